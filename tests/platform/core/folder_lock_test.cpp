// One process at a time in a data folder: a second taker is refused and
// writes nothing, a lock dies with its process (a kill -9 too), the programs
// the game starts do not keep it, and a folder whose lock file cannot be used
// is locked itself.
#include "platform/core/folder_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <cstdio>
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

// Where the lock file cannot be made or is not a plain file, the folder
// itself is locked: a second taker is still refused, and what stands in the
// lock file's place (and what a link names) is left as it was.
TEST_F(FolderLockTest, AFolderWhoseLockFileCannotBeUsedIsLockedItself) {
  const fs::path elsewhere = test_harness::makeScratchDir("folder_lock_elsewhere");
  struct Case {
    const char* name;
    std::function<bool(const fs::path& folder)> make;  // false: cannot be made here
    std::function<void(const fs::path& folder)> undo;
  } cases[] = {
      {"a read-only folder", [](const fs::path& f) { return test_harness::makeReadOnly(f, true); },
       [](const fs::path& f) { test_harness::makeReadOnly(f, false); }},
      {"a link to a file elsewhere",
       [&elsewhere](const fs::path& f) {
         std::ofstream(elsewhere / "notes") << "someone's notes";
         fs::create_symlink(elsewhere / "notes", f / FolderLock::kFileName);
         return true;
       },
       nullptr},
      {"a FIFO", [](const fs::path& f) { return ::mkfifo((f / FolderLock::kFileName).c_str(), 0600) == 0; }, nullptr},
      {"a folder", [](const fs::path& f) { return fs::create_directory(f / FolderLock::kFileName); }, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = dir_ / c.name;
    fs::create_directories(folder);
    if (!c.make(folder)) {
      std::printf("%s: case left out (%s)\n", c.name, test_harness::kNoReadOnly);
      continue;
    }
    const auto typeBefore = fs::symlink_status(folder / FolderLock::kFileName).type();
    {
      FolderLock first(folder.string());
      EXPECT_EQ(first.state(), State::Held);
      EXPECT_EQ(FolderLock(folder.string()).state(), State::HeldElsewhere);
    }
    EXPECT_EQ(FolderLock(folder.string()).state(), State::Held);
    EXPECT_EQ(fs::symlink_status(folder / FolderLock::kFileName).type(), typeBefore);
    if (c.undo) c.undo(folder);
  }
  std::ifstream in(elsewhere / "notes");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "someone's notes");
  fs::remove_all(elsewhere);
}

}  // namespace
}  // namespace eng
