// Whole-file writes that never lose the old file, and reads that never hang
// or swallow memory.
#include "platform/core/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/core/log.h"
#include "tests/harness/read_only.h"
#include "tests/harness/scratch_dir.h"
#include "tests/harness/stand_ins.h"

namespace fs = std::filesystem;

namespace {

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = test_harness::makeScratchDir("files_test");
  }
  void TearDown() override {
    eng::setWriteFaultForTests(nullptr);
    fs::remove_all(dir_);
  }
  std::string path(const char* name) const { return (dir_ / name).string(); }
  static std::string contents(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  }
  fs::path dir_;
};

// The temporary file is complete and synced before it replaces the old one,
// and the folder is synced after: the steps in order, each on its file.
TEST_F(FilesTest, TheTemporaryFileIsSyncedBeforeTheRename) {
  using S = eng::WriteStep;
  const std::string p = path("game_service.json");
  ASSERT_TRUE(eng::writeFileAtomically(p, "old", "the scores"));
  struct Call {
    S step;
    std::string path, tempHolds, targetHolds;
  };
  std::vector<Call> calls;
  eng::setWriteFaultForTests([&](S step, const std::string& file) {
    calls.push_back({step, file, contents(p + ".tmp"), contents(p)});
    return 0;
  });
  ASSERT_TRUE(eng::writeFileAtomically(p, "new scores", "the scores"));
  eng::setWriteFaultForTests(nullptr);
  const S order[] = {S::Open, S::Write, S::Sync, S::Close, S::Rename, S::SyncFolder};
  ASSERT_EQ(calls.size(), std::size(order));
  for (size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(calls[i].step, order[i]) << i;
  EXPECT_EQ(calls[2].path, p + ".tmp");
  EXPECT_EQ(calls[2].tempHolds, "new scores");  // all written when synced
  EXPECT_EQ(calls[2].targetHolds, "old");       // and the old file still in place
  EXPECT_EQ(calls[4].path, p);
  EXPECT_EQ(calls[5].path, dir_.string());
  EXPECT_EQ(contents(p), "new scores");
}

TEST_F(FilesTest, AFailedStepKeepsTheOldFileAndSaysWhatWasNotSaved) {
  using S = eng::WriteStep;
  for (S failing : {S::Open, S::Write, S::Sync, S::Close, S::Rename}) {
    SCOPED_TRACE(static_cast<int>(failing));
    const std::string p = path("scores.json");
    ASSERT_TRUE(eng::writeFileAtomically(p, "old and good", "the scores"));
    eng::setWriteFaultForTests([failing](S step, const std::string&) { return step == failing ? ENOSPC : 0; });
    eng::LogCapture cap;
    EXPECT_FALSE(eng::writeFileAtomically(p, "new", "the scores"));
    EXPECT_EQ(contents(p), "old and good");
    EXPECT_FALSE(fs::exists(p + ".tmp"));
    ASSERT_EQ(cap.lines().size(), 1u);
    EXPECT_EQ(cap.lines()[0].level, eng::LogLevel::Error);
    EXPECT_NE(cap.lines()[0].text.find("the scores not saved"), std::string::npos);
    EXPECT_NE(cap.lines()[0].text.find(std::strerror(ENOSPC)), std::string::npos);
    eng::setWriteFaultForTests(nullptr);
  }
  // Once renamed the new file is in place: a folder that cannot be synced is a warning only.
  eng::setWriteFaultForTests([](S step, const std::string&) { return step == S::SyncFolder ? EIO : 0; });
  eng::LogCapture cap;
  EXPECT_TRUE(eng::writeFileAtomically(path("scores.json"), "newer", "the scores"));
  EXPECT_EQ(contents(path("scores.json")), "newer");
  EXPECT_TRUE(cap.contains("could not sync the folder"));
}

TEST_F(FilesTest, WritesIntoAMissingOrReadOnlyFolderFailCleanly) {
  eng::LogCapture cap;
  EXPECT_FALSE(eng::writeFileAtomically(path("no/such/folder/x"), "x", "the thing"));
  EXPECT_TRUE(cap.contains("the thing not saved"));
  const std::string p = path("kept");
  ASSERT_TRUE(eng::writeFileAtomically(p, "before", "the thing"));
  if (!test_harness::makeReadOnly(dir_, true)) GTEST_SKIP() << test_harness::kNoReadOnly;
  EXPECT_FALSE(eng::writeFileAtomically(p, "after", "the thing"));
  test_harness::makeReadOnly(dir_, false);
  EXPECT_EQ(contents(p), "before");
}

TEST_F(FilesTest, BoundedReadsTakeRegularFilesOnly) {
  std::ofstream(path("small")) << "hello";
  std::ofstream(path("big")) << std::string(2000, 'x');
  ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);  // opening it must not wait for a writer
  ASSERT_TRUE(test_harness::makeSocketFile(path("socket")));  // stands in for a device
  struct Case {
    std::string path;
    eng::ReadStatus status;
  } cases[] = {
      {path("small"), eng::ReadStatus::Ok},
      {path("missing"), eng::ReadStatus::Missing},
      {path("big"), eng::ReadStatus::TooLarge},
      {path("fifo"), eng::ReadStatus::NotRegular},
      {dir_.string(), eng::ReadStatus::NotRegular},
      {path("socket"), eng::ReadStatus::NotRegular},
  };
  for (const auto& c : cases) {
    const auto r = eng::readFileBounded(c.path, 1000);
    EXPECT_EQ(r.status, c.status) << c.path;
    EXPECT_EQ(r.bytes, c.status == eng::ReadStatus::Ok ? "hello" : "") << c.path;
  }
}

TEST_F(FilesTest, MoveAsideKeepsTheFileUnderADatedName) {
  const std::string p = path("prefs.sqlite");
  std::ofstream(p) << "damaged";
  const std::string first = eng::moveAside(p, "unreadable");
  ASSERT_FALSE(first.empty());
  EXPECT_FALSE(fs::exists(p));
  EXPECT_EQ(first.rfind(p + ".unreadable-", 0), 0u);
  EXPECT_EQ(contents(first), "damaged");
  // A second copy in the same second gets a name of its own.
  std::ofstream(p) << "again";
  const std::string second = eng::moveAside(p, "unreadable");
  EXPECT_NE(second, first);
  EXPECT_EQ(contents(second), "again");
  EXPECT_EQ(eng::moveAside(path("missing"), "unreadable"), "");
}

// Only a regular file is ever moved: what stands in its place (a link to a
// file elsewhere, a FIFO, a folder, a special file like a device) stays where
// it is, and a link's target is never touched.
TEST_F(FilesTest, MoveAsideLeavesAnythingButARegularFileInPlace) {
  fs::create_directory(dir_ / "elsewhere");
  const std::string outside = (dir_ / "elsewhere" / "profile").string();
  std::ofstream(outside) << "someone else's";
  fs::create_symlink(outside, path("link"));
  fs::create_symlink(dir_ / "elsewhere", path("folder_link"));
  ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
  fs::create_directory(path("folder"));
  ASSERT_TRUE(test_harness::makeSocketFile(path("socket")));
  for (const char* name : {"link", "folder_link", "fifo", "folder", "socket"}) {
    SCOPED_TRACE(name);
    const fs::file_status before = fs::symlink_status(path(name));
    eng::LogCapture log;
    EXPECT_EQ(eng::moveAside(path(name), "unreadable"), "");
    EXPECT_TRUE(log.contains("left in place"));
    EXPECT_EQ(fs::symlink_status(path(name)).type(), before.type());
  }
  EXPECT_EQ(contents(outside), "someone else's");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 6);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "elsewhere"), fs::directory_iterator()), 1);
}

}  // namespace
