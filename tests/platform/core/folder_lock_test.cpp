// One process at a time in a data folder: a second taker is refused and
// writes nothing, whatever is done meanwhile to a file in the folder; a lock
// dies with its process (a kill -9 too), the programs the game starts do not
// keep it, and where a folder cannot be locked the lock file is, or the
// taker is told that nothing is locked.
#include "platform/core/folder_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>

#include "tests/harness/read_only.h"
#include "tests/harness/scratch_dir.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
using State = FolderLock::State;

class FolderLockTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = test_harness::makeScratchDir("folder_lock"); }
  void TearDown() override {
    FolderLock::setFolderLockFaultForTests(0);
    FolderLock::setDescriptorPathsForTests(true);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // What a taker could have changed: the names, sizes and times of everything there.
  std::set<std::string> snapshot() const {
    std::set<std::string> out;
    for (const auto& e : fs::directory_iterator(dir_)) {
      struct stat st {};
      ::lstat(e.path().c_str(), &st);
      out.insert(e.path().filename().string() + " " + std::to_string(st.st_size) + " " +
                 std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec) + " " +
                 std::to_string(st.st_ctim.tv_nsec));
    }
    return out;
  }

  // A child process that takes the folder and waits to be killed.
  pid_t holdInChild() {
    int ready[2];
    EXPECT_EQ(::pipe(ready), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
      FolderLock lock(dir_.string());
      const char held = lock.state() == State::Held ? 'y' : 'n';
      (void)!::write(ready[1], &held, 1);
      for (;;) ::pause();
    }
    char held = 0;
    EXPECT_EQ(::read(ready[0], &held, 1), 1);
    EXPECT_EQ(held, 'y');
    ::close(ready[0]);
    ::close(ready[1]);
    return pid;
  }

  fs::path dir_;
};

TEST_F(FolderLockTest, ASecondTakerIsRefusedAndWritesNothing) {
  std::optional<FolderLock> first(std::in_place, dir_.string());
  ASSERT_EQ(first->state(), State::Held);
  std::ofstream(dir_ / "prefs.sqlite") << "the first game's profile";
  const auto before = snapshot();
  {
    FolderLock second(dir_.string());
    EXPECT_EQ(second.state(), State::HeldElsewhere);
  }
  EXPECT_EQ(snapshot(), before);
  first.reset();
  EXPECT_EQ(FolderLock(dir_.string()).state(), State::Held);  // free once the first is gone
}

TEST_F(FolderLockTest, AKilledHolderBlocksNoLaterStart) {
  const pid_t pid = holdInChild();
  EXPECT_EQ(FolderLock(dir_.string()).state(), State::HeldElsewhere);
  ::kill(pid, SIGKILL);
  ASSERT_EQ(::waitpid(pid, nullptr, 0), pid);
  EXPECT_EQ(FolderLock(dir_.string()).state(), State::Held);
}

// The browser the game opens may outlive it: it must not hold the folder on.
TEST_F(FolderLockTest, AProgramTheGameStartsDoesNotKeepTheLock) {
  pid_t program = -1;
  {
    FolderLock lock(dir_.string());
    ASSERT_EQ(lock.state(), State::Held);
    // Read to its end once the program runs: the pipe closes at the exec.
    int started[2];
    ASSERT_EQ(::pipe2(started, O_CLOEXEC), 0);
    program = ::fork();
    if (program == 0) {
      ::execlp("sleep", "sleep", "60", static_cast<char*>(nullptr));
      _exit(127);
    }
    ASSERT_GT(program, 0);
    ::close(started[1]);
    char byte;
    EXPECT_EQ(::read(started[0], &byte, 1), 0);
    ::close(started[0]);
  }
  const State next = FolderLock(dir_.string()).state();
  ::kill(program, SIGKILL);
  ::waitpid(program, nullptr, 0);
  EXPECT_EQ(next, State::Held);
}

// The folder itself is held: removing the lock file an older version left,
// or putting anything else in its place, while the first holds the folder
// lets no second taker in, and what stands there is left as it is.
TEST_F(FolderLockTest, NothingDoneToTheLockFileLetsASecondTakerIn) {
  const fs::path lockFile = dir_ / FolderLock::kFileName;
  const fs::path elsewhere = test_harness::makeScratchDir("folder_lock_elsewhere");
  struct Case {
    const char* name;
    std::function<bool()> make;  // false: cannot be made here
  } cases[] = {
      {"removed", [] { return true; }},
      {"a new empty file", [&] { return std::ofstream(lockFile).good(); }},
      {"a folder", [&] { return fs::create_directory(lockFile); }},
      {"a dangling link", [&] { fs::create_symlink(elsewhere / "gone", lockFile); return true; }},
      {"a link to a file elsewhere",
       [&] {
         std::ofstream(elsewhere / "notes") << "someone's notes";
         fs::create_symlink(elsewhere / "notes", lockFile);
         return true;
       }},
      {"a FIFO", [&] { return ::mkfifo(lockFile.c_str(), 0600) == 0; }},
      {"a read-only folder", [&] { return test_harness::makeReadOnly(dir_, true); }},
  };
  std::ofstream(lockFile).flush();  // left by an older version
  FolderLock first(dir_.string());
  ASSERT_EQ(first.state(), State::Held);
  EXPECT_EQ(fs::file_size(lockFile), 0u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test_harness::makeReadOnly(dir_, false);
    fs::remove_all(lockFile);
    if (!c.make()) {
      std::printf("%s: case left out (%s)\n", c.name, test_harness::kNoReadOnly);
      continue;
    }
    const auto before = snapshot();
    EXPECT_EQ(FolderLock(dir_.string()).state(), State::HeldElsewhere);
    EXPECT_EQ(snapshot(), before);
  }
  test_harness::makeReadOnly(dir_, false);
  std::ifstream in(elsewhere / "notes");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "someone's notes");
  fs::remove_all(elsewhere);
}

// A folder is locked without making anything in it, a read-only one too.
TEST_F(FolderLockTest, TakingAFolderMakesNothingInIt) {
  for (const bool readOnly : {false, true}) {
    SCOPED_TRACE(readOnly ? "read-only" : "writable");
    if (readOnly && !test_harness::makeReadOnly(dir_, true)) {
      std::printf("read-only: case left out (%s)\n", test_harness::kNoReadOnly);
      continue;
    }
    {
      FolderLock first(dir_.string());
      EXPECT_EQ(first.state(), State::Held);
      EXPECT_TRUE(first.why().empty());
      EXPECT_EQ(FolderLock(dir_.string()).state(), State::HeldElsewhere);
    }
    EXPECT_EQ(FolderLock(dir_.string()).state(), State::Held);
    test_harness::makeReadOnly(dir_, false);
    EXPECT_TRUE(fs::is_empty(dir_));
  }
}

// Where a folder cannot be locked (some network file systems), the lock file
// is made and locked in its place; where that cannot be used either, the
// taker is told why, and nothing stops a second one.
TEST_F(FolderLockTest, AFolderThatCannotBeLockedFallsBackToTheLockFile) {
  const fs::path lockFile = dir_ / FolderLock::kFileName;
  FolderLock::setFolderLockFaultForTests(ENOLCK);
  {
    FolderLock first(dir_.string());
    EXPECT_EQ(first.state(), State::Held);
    EXPECT_EQ(fs::symlink_status(lockFile).type(), fs::file_type::regular);
    EXPECT_EQ(FolderLock(dir_.string()).state(), State::HeldElsewhere);
  }
  EXPECT_EQ(FolderLock(dir_.string()).state(), State::Held);
  EXPECT_EQ(fs::file_size(lockFile), 0u);

  fs::remove(lockFile);
  ASSERT_EQ(::mkfifo(lockFile.c_str(), 0600), 0);
  {
    FolderLock first(dir_.string());
    EXPECT_EQ(first.state(), State::NotLocked);
    EXPECT_NE(first.why().find("cannot lock " + dir_.string() + ": " + std::strerror(ENOLCK)), std::string::npos)
        << first.why();
    EXPECT_NE(first.why().find(lockFile.string() + ": not a plain file"), std::string::npos) << first.why();
    EXPECT_EQ(FolderLock(dir_.string()).state(), State::NotLocked);
  }
  EXPECT_EQ(fs::symlink_status(lockFile).type(), fs::file_type::fifo);
}

// The folder taken is the one its files are reached in: moved or renamed
// while held, reach() still leads there, and a folder made at its old path
// gets nothing. Where the system gives no path through the descriptor, the
// folder's own path is given only while the folder there is the one taken.
// A folder removed, or held by another process, is not reached at all.
TEST_F(FolderLockTest, TheFolderTakenIsReachedWhereverItGoes) {
  const fs::path folder = dir_ / "data", moved = dir_ / "moved";
  auto put = [](const FolderReach& reach, const char* name) {
    std::ofstream(fs::path(reach.path) / name) << name;
  };
  struct Case {
    const char* name;
    int fault;             // the folder's own lock fails so: the lock file is locked instead
    bool descriptorPaths;  // the system reaches a folder through its descriptor (/proc)
  } const cases[] = {
      {"the folder locked", 0, true},
      {"the lock file locked", ENOLCK, true},
      {"no descriptor paths", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::create_directories(folder);
    FolderLock::setFolderLockFaultForTests(c.fault);
    FolderLock::setDescriptorPathsForTests(c.descriptorPaths);
    std::optional<FolderLock> lock(std::in_place, folder.string());
    EXPECT_EQ(FolderLock(folder.string()).reach().err, EWOULDBLOCK);
    FolderLock::setDescriptorPathsForTests(true);
    FolderLock::setFolderLockFaultForTests(0);
    ASSERT_EQ(lock->state(), State::Held);
    const FolderReach there = lock->reach();
    EXPECT_EQ(there.path == folder.string(), !c.descriptorPaths) << there.path;
    put(there, "before");
    EXPECT_TRUE(fs::exists(folder / "before"));

    fs::rename(folder, moved);
    const FolderReach gone = lock->reach();
    if (c.descriptorPaths) {
      EXPECT_EQ(gone.path, there.path);
    } else {
      EXPECT_EQ(gone.path, "");
      EXPECT_EQ(gone.err, ENOENT);
      EXPECT_EQ(gone.why, "it is no longer at " + folder.string());
    }
    fs::create_directories(folder);
    const FolderReach replaced = lock->reach();
    if (c.descriptorPaths) {
      put(replaced, "after");
      EXPECT_TRUE(fs::exists(moved / "after"));
    } else {
      EXPECT_EQ(replaced.path, "");
      EXPECT_EQ(replaced.err, ESTALE);
      EXPECT_EQ(replaced.why, "another folder is at " + folder.string());
    }
    EXPECT_TRUE(fs::is_empty(folder));
    fs::remove_all(moved);
    const FolderReach removed = lock->reach();
    EXPECT_EQ(removed.path, "");
    EXPECT_EQ(removed.err, ENOENT);
    EXPECT_EQ(removed.why, "it was removed");
    lock.reset();
    fs::remove_all(folder);
  }
}

}  // namespace
}  // namespace eng
