#include "platform/prefs/prefs_store.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/core/folder_lock.h"
#include "platform/core/log.h"
#include "tests/harness/read_only.h"
#include "tests/harness/stand_ins.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

class PrefsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "prefs_test_XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    path_ = (dir_ / "prefs.sqlite").string();
    log::setQuiet(true);
  }
  void TearDown() override {
    log::setQuiet(false);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // A second, raw connection to the file, as another process would see it.
  struct Raw {
    sqlite3* db = nullptr;
    explicit Raw(const std::string& path) { sqlite3_open(path.c_str(), &db); }
    ~Raw() { sqlite3_close(db); }
    std::string text(const char* sql) {
      sqlite3_stmt* s = nullptr;
      std::string out;
      if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW &&
          sqlite3_column_text(s, 0))
        out = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
      sqlite3_finalize(s);
      return out;
    }
    int64_t number(const char* sql) { return std::atoll(text(sql).c_str()); }
  };

  fs::path dir_;
  std::string path_;
};

// A file size limit stands in for a full disk while it lives: no file can
// grow past the bytes given (SQLite's log files among them).
class NoRoomPast {
 public:
  explicit NoRoomPast(uintmax_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    oldSignal_ = ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old_;
    small.rlim_cur = static_cast<rlim_t>(bytes);
    ok_ = ::setrlimit(RLIMIT_FSIZE, &small) == 0;
  }
  ~NoRoomPast() { lift(); }
  bool ok() const { return ok_; }
  void lift() {
    if (!ok_) return;
    ::setrlimit(RLIMIT_FSIZE, &old_);
    ::signal(SIGXFSZ, oldSignal_);
    ok_ = false;
  }

 private:
  struct rlimit old_ {};
  sighandler_t oldSignal_ = SIG_DFL;
  bool ok_ = false;
};

// Files kept aside in a folder (as "<name>.unreadable-<time>").
size_t keptAsideIn(const fs::path& folder) {
  size_t n = 0;
  for (const auto& entry : fs::directory_iterator(folder))
    n += entry.path().filename().string().find(".unreadable-") != std::string::npos;
  return n;
}

bool sameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

TEST_F(PrefsStoreTest, GettersReturnDefaultsForMissingKeysAndOtherTypes) {
  PrefsStore p;  // never opened: memory only
  EXPECT_EQ(p.getInt("none"), 0);
  EXPECT_EQ(p.getFloat("none"), 0.f);
  EXPECT_EQ(p.getString("none"), "");
  EXPECT_EQ(p.getInt("none", 7), 7);
  EXPECT_EQ(p.getFloat("none", 2.5f), 2.5f);
  EXPECT_EQ(p.getString("none", "dflt"), "dflt");

  p.setInt("i", 42);
  p.setFloat("f", 1.5f);
  p.setString("s", "text");
  struct Case {
    const char* key;
    int32_t asInt;
    float asFloat;
    std::string asString;
  } const cases[] = {
      {"i", 42, -1.f, "-"},
      {"f", -1, 1.5f, "-"},
      {"s", -1, -1.f, "text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_TRUE(p.hasKey(c.key));
    EXPECT_EQ(p.getInt(c.key, -1), c.asInt);
    EXPECT_EQ(p.getFloat(c.key, -1.f), c.asFloat);
    EXPECT_EQ(p.getString(c.key, "-"), c.asString);
  }
}

TEST_F(PrefsStoreTest, SettingAnotherTypeReplacesTheKeyAndPersists) {
  {
    PrefsStore p;
    ASSERT_TRUE(p.open(path_));
    p.setInt("a", 1);
    p.setString("a", "x");
    p.setFloat("z", 0.f);
    ASSERT_TRUE(p.save());
    // Same number, other type: a real change.
    p.setInt("z", 0);
    ASSERT_TRUE(p.save());
    EXPECT_EQ(p.lastSaveWrites(), 1);
    EXPECT_EQ(p.getInt("a", -1), -1);
    EXPECT_EQ(p.getString("a"), "x");
  }
  PrefsStore p;
  ASSERT_TRUE(p.open(path_));
  EXPECT_EQ(p.size(), 2u);
  EXPECT_EQ(p.getInt("a", -1), -1);
  EXPECT_EQ(p.getString("a"), "x");
  EXPECT_EQ(p.getInt("z", 7), 0);
  EXPECT_EQ(p.getFloat("z", 7.f), 7.f);
}

TEST_F(PrefsStoreTest, HasDeleteAndDeleteAll) {
  {
    PrefsStore p;
    ASSERT_TRUE(p.open(path_));
    for (int i = 0; i < 10; ++i) p.setInt("k" + std::to_string(i), i);
    ASSERT_TRUE(p.save());
    p.deleteKey("k3");
    p.deleteKey("missing");
    EXPECT_FALSE(p.hasKey("k3"));
    EXPECT_EQ(p.getInt("k3", -1), -1);
    ASSERT_TRUE(p.save());
    EXPECT_EQ(p.lastSaveWrites(), 1);
  }
  {
    PrefsStore p;
    ASSERT_TRUE(p.open(path_));
    EXPECT_EQ(p.size(), 9u);
    EXPECT_FALSE(p.hasKey("k3"));
    EXPECT_TRUE(p.hasKey("k4"));
    // Delete everything, then add one key before the same save.
    p.deleteAll();
    EXPECT_FALSE(p.hasKey("k4"));
    EXPECT_EQ(p.size(), 0u);
    p.setString("fresh", "after");
    ASSERT_TRUE(p.save());
    EXPECT_EQ(p.lastSaveWrites(), 10);  // 9 deleted + 1 written
  }
  PrefsStore p;
  ASSERT_TRUE(p.open(path_));
  EXPECT_EQ(p.size(), 1u);
  EXPECT_EQ(p.getString("fresh"), "after");
  EXPECT_FALSE(p.hasKey("k4"));
}

// The key hook hears every read and every write in order, also a write of
// the value a key holds and a read or delete of a key that is not there (a
// test that asks which keys a step reads back relies on each); once unset,
// nothing more.
TEST_F(PrefsStoreTest, TheKeyHookHearsEveryReadAndWrite) {
  PrefsStore p;
  p.setInt("a", 1);
  std::vector<std::string> heard;
  p.setKeyHookForTests([&](std::string_view key, PrefsStore::KeyAccess access) {
    heard.push_back((access == PrefsStore::KeyAccess::Read ? "read " : "write ") + std::string(key));
  });
  (void)p.getInt("a");
  p.setInt("a", 1);
  (void)p.getFloat("missing");
  (void)p.getString("a");
  (void)p.hasKey("b");
  p.setString("b", "x");
  p.deleteKey("gone");
  p.setKeyHookForTests(nullptr);
  (void)p.getInt("a");
  EXPECT_EQ(heard, (std::vector<std::string>{"read a", "write a", "read missing", "read a", "read b", "write b",
                                             "write gone"}));
}

// A bare deleteAll() is a change of its own: the save must empty the file.
TEST_F(PrefsStoreTest, SaveAfterOnlyDeleteAllEmptiesTheFile) {
  {
    PrefsStore p;
    ASSERT_TRUE(p.open(path_));
    p.setInt("a", 1);
    p.setFloat("b", 2.f);
    p.setString("c", "3");
    ASSERT_TRUE(p.save());
    p.deleteAll();
    EXPECT_TRUE(p.hasUnsavedChanges());
    ASSERT_TRUE(p.save());
    EXPECT_EQ(p.lastSaveWrites(), 3);
    EXPECT_EQ(Raw(path_).number("SELECT count(*) FROM prefs"), 0);
  }
  PrefsStore p;
  ASSERT_TRUE(p.open(path_));
  EXPECT_EQ(p.size(), 0u);
}

// Floats compare by their bits: a zero that changes sign is saved, an equal
// value is not.
TEST_F(PrefsStoreTest, ZeroChangingSignIsSaved) {
  struct Case {
    const char* key;
    float from, to;
    bool changed;
  } const cases[] = {
      {"plus to minus", 0.f, -0.f, true},
      {"minus to plus", -0.f, 0.f, true},
      {"same", 1.5f, 1.5f, false},
  };
  {
    PrefsStore p;
    ASSERT_TRUE(p.open(path_));
    for (const Case& c : cases) {
      SCOPED_TRACE(c.key);
      p.setFloat(c.key, c.from);
      ASSERT_TRUE(p.save());
      p.setFloat(c.key, c.to);
      EXPECT_EQ(p.hasUnsavedChanges(), c.changed);
      ASSERT_TRUE(p.save());
      EXPECT_EQ(p.lastSaveWrites(), c.changed ? 1 : 0);
    }
  }
  PrefsStore p;
  ASSERT_TRUE(p.open(path_));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const float got = p.getFloat(c.key, 7.f);
    EXPECT_EQ(got, c.to);
    EXPECT_EQ(std::signbit(got), std::signbit(c.to));
  }
}

TEST_F(PrefsStoreTest, DeletedKeySetAgainBeforeSaveKeepsNewValue) {
  {
    PrefsStore p;
    ASSERT_TRUE(p.open(path_));
    p.setInt("a", 1);
    ASSERT_TRUE(p.save());
    p.deleteKey("a");
    p.setInt("a", 2);
    p.deleteAll();
    p.setInt("b", 3);
    p.deleteKey("b");
    ASSERT_TRUE(p.save());
  }
  PrefsStore p;
  ASSERT_TRUE(p.open(path_));
  EXPECT_EQ(p.size(), 0u);
}

TEST_F(PrefsStoreTest, SaveWritesOnlyWhatChanged) {
  PrefsStore p;
  ASSERT_TRUE(p.open(path_));
  for (int i = 0; i < 100; ++i) p.setInt("k" + std::to_string(i), i);
  ASSERT_TRUE(p.save());
  EXPECT_EQ(p.lastSaveWrites(), 100);

  Raw other(path_);
  const int64_t version = other.number("PRAGMA data_version");

  // Nothing changed, or only values set to what they already hold: no transaction at all.
  EXPECT_TRUE(p.save());
  EXPECT_EQ(p.lastSaveWrites(), 0);
  p.setInt("k5", 5);
  EXPECT_FALSE(p.hasUnsavedChanges());
  EXPECT_TRUE(p.save());
  EXPECT_EQ(p.lastSaveWrites(), 0);
  EXPECT_EQ(other.number("PRAGMA data_version"), version);

  p.setInt("k1", 1001);
  p.setInt("k2", 1002);
  p.setFloat("k3", 3.5f);
  p.setInt("k2", 2002);  // twice before one save: one write
  p.deleteKey("k4");
  p.setInt("k6", 6);  // unchanged
  ASSERT_TRUE(p.save());
  EXPECT_EQ(p.lastSaveWrites(), 4);
  EXPECT_NE(other.number("PRAGMA data_version"), version);

  // The other rows are untouched and the new ones are in the file.
  EXPECT_EQ(other.number("SELECT count(*) FROM prefs"), 99);
  EXPECT_EQ(other.number("SELECT int_value FROM prefs WHERE key = 'k2'"), 2002);
  EXPECT_EQ(other.text("SELECT float_value FROM prefs WHERE key = 'k3'"), "3.5");
  EXPECT_EQ(other.number("SELECT int_value FROM prefs WHERE key = 'k99'"), 99);
}

TEST_F(PrefsStoreTest, ValuesAndOddKeysSurviveReopen) {
  const std::string nulKey("nul\0key", 7);
  const std::string nulText("a\0b", 3);
  const std::string longKey(1000, 'k');
  const std::string bigText(100000, 'x');
  struct IntCase { std::string key; int32_t v; };
  struct FloatCase { std::string key; float v; };
  struct TextCase { std::string key; std::string v; };
  const std::vector<IntCase> ints = {
      {"", 1},
      {" ", std::numeric_limits<int32_t>::min()},
      {"with space", std::numeric_limits<int32_t>::max()},
      {"a.b.c", -1},
      {"!", 0},
      {nulKey, 5},
  };
  const std::vector<FloatCase> floats = {
      {"ünïcødé 🏏", 3.14159f},
      {"quote'\"; DROP TABLE prefs;--", -1e30f},
      {"inf", std::numeric_limits<float>::infinity()},
      {"nan", std::numeric_limits<float>::quiet_NaN()},
      {"denormal", std::numeric_limits<float>::denorm_min()},
      {"negzero", -0.f},
  };
  const std::vector<TextCase> texts = {
      {"empty", ""},
      {"unicode", "Grüße, 日本語 🏏"},
      {"nul", nulText},
      {longKey, bigText},
      {"Key?With=Odd&Chars%", "'); DELETE FROM prefs; --"},
  };
  {
    PrefsStore p;
    ASSERT_TRUE(p.open(path_));
    for (const auto& c : ints) p.setInt(c.key, c.v);
    for (const auto& c : floats) p.setFloat(c.key, c.v);
    for (const auto& c : texts) p.setString(c.key, c.v);
    // close() saves
  }
  PrefsStore p;
  ASSERT_TRUE(p.open(path_));
  EXPECT_EQ(p.size(), ints.size() + floats.size() + texts.size());
  for (const auto& c : ints) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(p.getInt(c.key, 77), c.v);
  }
  for (const auto& c : floats) {
    SCOPED_TRACE(c.key);
    EXPECT_TRUE(sameBits(p.getFloat(c.key, 77.f), c.v)) << p.getFloat(c.key, 77.f);
  }
  for (const auto& c : texts) {
    SCOPED_TRACE(c.key.substr(0, 20));
    EXPECT_EQ(p.getString(c.key, "?"), c.v);
  }
  // Reloaded values compare equal to themselves: nothing dirty, NaN included.
  p.setFloat("nan", std::numeric_limits<float>::quiet_NaN());
  p.setString(longKey, bigText);
  EXPECT_FALSE(p.hasUnsavedChanges());
}

TEST_F(PrefsStoreTest, ChangesBeforeOpenApplyOnTopOfTheFile) {
  {
    PrefsStore p;
    ASSERT_TRUE(p.open(path_));
    p.setInt("kept", 1);
    p.setInt("overridden", 1);
    p.setInt("deleted", 1);
  }
  PrefsStore p;
  p.setInt("overridden", 2);
  p.setInt("deleted", 0);
  p.deleteKey("deleted");
  p.setString("new", "n");
  EXPECT_FALSE(p.save());  // not open yet: nothing reaches a file
  ASSERT_TRUE(p.open(path_));
  EXPECT_EQ(p.getInt("kept"), 1);
  EXPECT_EQ(p.getInt("overridden"), 2);
  EXPECT_FALSE(p.hasKey("deleted"));
  EXPECT_EQ(p.getString("new"), "n");
  ASSERT_TRUE(p.save());
  p.close();
  ASSERT_TRUE(p.open(path_));
  EXPECT_EQ(p.size(), 3u);
  EXPECT_EQ(p.getInt("overridden"), 2);
}

// Every unreadable profile is kept aside, never silently lost; the player
// starts a new profile that saves normally.
TEST_F(PrefsStoreTest, UnreadableProfileIsMovedAsideAndANewOneSaved) {
  auto bytesOf = [](const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  // A profile with real progress, then damaged in several ways.
  const std::string good = (dir_ / "good.sqlite").string();
  {
    PrefsStore p;
    ASSERT_TRUE(p.open(good));
    for (int i = 0; i < 2000; ++i) p.setString("key" + std::to_string(i), std::string(50, 'v'));
    p.setInt("Initial_coin", 4000);
  }
  const std::string original = bytesOf(good);
  std::string badHeader = "SQLite format 3";
  badHeader.push_back('\0');
  badHeader += std::string(4096, '\xff');
  std::string damagedPages = original;
  damagedPages.replace(damagedPages.size() / 2, 9000, std::string(9000, '\x13'));
  // Rows out of key order (one key rewritten in place): the quick check
  // passes it, the full one does not.
  std::string outOfOrder = original;
  outOfOrder.replace(outOfOrder.find("key1000"), 7, "key9999");
  // The same damage in a file of the rollback-journal mode (header bytes 18
  // and 19), which an open must not switch to the write-ahead log first.
  auto inRollbackMode = [](std::string bytes) {
    bytes[18] = bytes[19] = '\x01';
    return bytes;
  };
  struct Case {
    const char* name;
    std::string contents;
    const char* sql = nullptr;  // made by SQL instead
  } cases[] = {
      {"random bytes", std::string(8192, '\x5a')},
      {"bad header", badHeader},
      {"cut short", original.substr(0, original.size() / 3)},
      {"damaged pages", damagedPages},
      {"rows out of order", outOfOrder},
      {"damaged pages, rollback journal", inRollbackMode(damagedPages)},
      {"rows out of order, rollback journal", inRollbackMode(outOfOrder)},
      {"one byte", "S"},
      {"another table layout", "", "CREATE TABLE prefs(k TEXT, v TEXT); INSERT INTO prefs VALUES('a', 'b')"},
      {"no prefs table", "", "CREATE TABLE other(k TEXT); INSERT INTO other VALUES('a')"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = (dir_ / (std::string(c.name) + ".sqlite")).string();
    if (c.sql) {
      Raw raw(path);
      sqlite3_exec(raw.db, c.sql, nullptr, nullptr, nullptr);
    } else {
      std::ofstream(path, std::ios::binary) << c.contents;
    }
    const std::string before = bytesOf(path);
    LogCapture cap;
    PrefsStore p;
    p.setInt("early", 1);  // a change made before opening survives
    EXPECT_TRUE(p.open(path));
    EXPECT_EQ(p.openProblem(), PrefsStore::OpenProblem::MovedAside);
    ASSERT_FALSE(p.keptAs().empty());
    EXPECT_EQ(p.keptAs().rfind(path + ".unreadable-", 0), 0u);
    EXPECT_TRUE(bytesOf(p.keptAs()) == before);  // kept byte for byte, as it was found
    EXPECT_NE(p.problemMessage().find(p.keptAs()), std::string::npos);
    EXPECT_TRUE(cap.contains("is not a usable profile"));
    EXPECT_FALSE(cap.contains("not an error"));
    p.setInt("Initial_coin", 4000);
    EXPECT_TRUE(p.save());
    p.close();
    {
      // Never told (a kill before the card came up): the next start tells it.
      PrefsStore untold;
      ASSERT_TRUE(untold.open(path));
      EXPECT_EQ(untold.openProblem(), PrefsStore::OpenProblem::MovedAside);
      EXPECT_EQ(untold.keptAs(), p.keptAs());
      untold.problemTold();
    }
    PrefsStore again;
    ASSERT_TRUE(again.open(path));
    EXPECT_EQ(again.openProblem(), PrefsStore::OpenProblem::None);
    EXPECT_EQ(again.getInt("Initial_coin"), 4000);
    EXPECT_EQ(again.getInt("early"), 1);
  }
}

TEST_F(PrefsStoreTest, ProfileThatCannotBeOpenedKeepsWorkingInMemory) {
  fs::create_directories(dir_ / "a_directory");
  // A FIFO in the profile's place: any open of it for reading would wait for
  // a writer for ever.
  const std::string fifo = (dir_ / "a_fifo").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  // A special file stands in for a device.
  const std::string socket = (dir_ / "a_socket").string();
  ASSERT_TRUE(test_harness::makeSocketFile(socket));
  // A link to an unreadable file in another folder: neither the link nor the
  // file it names is moved aside.
  fs::create_directories(dir_ / "elsewhere");
  const std::string target = (dir_ / "elsewhere" / "notes").string();
  std::ofstream(target) << "not a profile";
  const std::string link = (dir_ / "a_link").string();
  fs::create_symlink(target, link);
  const std::string cases[] = {(dir_ / "a_directory").string(), (dir_ / "no" / "such" / "prefs.sqlite").string(),
                               fifo, socket, link};
  for (const std::string& path : cases) {
    SCOPED_TRACE(path);
    LogCapture cap;
    PrefsStore p;
    EXPECT_FALSE(p.open(path));
    EXPECT_FALSE(p.isOpen());
    EXPECT_EQ(p.openProblem(), PrefsStore::OpenProblem::NotSaved);
    EXPECT_NE(p.problemMessage().find("will not be saved"), std::string::npos);
    EXPECT_TRUE(cap.contains("prefs: cannot use"));
    p.setInt("a", 3);
    EXPECT_EQ(p.getInt("a"), 3);
    EXPECT_FALSE(p.save());
    EXPECT_TRUE(p.hasUnsavedChanges());
    p.close();
    EXPECT_EQ(p.getInt("a"), 3);
  }
  // Each left where it was.
  EXPECT_EQ(fs::symlink_status(fifo).type(), fs::file_type::fifo);
  EXPECT_EQ(fs::symlink_status(socket).type(), fs::file_type::socket);
  EXPECT_EQ(fs::symlink_status(link).type(), fs::file_type::symlink);
  std::ifstream in(target);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not a profile");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "elsewhere"), fs::directory_iterator()), 1);
  EXPECT_EQ(keptAsideIn(dir_), 0u);
}

using test_harness::makeReadOnly;

TEST_F(PrefsStoreTest, ReadOnlyProfileIsLoadedButNotSaved) {
  for (bool folder : {false, true}) {
    SCOPED_TRACE(folder ? "read-only folder" : "read-only file");
    const fs::path sub = dir_ / (folder ? "ro_folder" : "ro_file");
    fs::create_directories(sub);
    const std::string path = (sub / "prefs.sqlite").string();
    {
      PrefsStore p;
      ASSERT_TRUE(p.open(path));
      p.setInt("Initial_coin", 7300);
    }
    const fs::path target = folder ? sub : fs::path(path);
    if (!makeReadOnly(target, true)) GTEST_SKIP() << test_harness::kNoReadOnly;
    LogCapture cap;
    PrefsStore p;
    EXPECT_FALSE(p.open(path));
    EXPECT_EQ(p.openProblem(), PrefsStore::OpenProblem::ReadOnly);
    EXPECT_EQ(p.getInt("Initial_coin"), 7300);  // loaded, not thrown away
    EXPECT_NE(p.problemMessage().find("will not be saved"), std::string::npos);
    EXPECT_TRUE(cap.contains("can be read but not written"));
    p.setInt("Initial_coin", 1);
    EXPECT_FALSE(p.save());
    // Writable again while the game runs: still not written, for the whole run.
    makeReadOnly(target, false);
    EXPECT_FALSE(p.save());
    p.close();
    PrefsStore after;
    ASSERT_TRUE(after.open(path));
    EXPECT_EQ(after.getInt("Initial_coin"), 7300);  // the file was never touched
  }
}

// A start with no room for the log files (or, for a new player, the file
// itself) loads the profile and tells the player the device is full; the
// saves that follow try the file again, and once there is room the match's
// result, and everything changed meanwhile, is saved. A run that ends with
// the disk still full leaves the file as it was: the next start opens it,
// told nothing.
TEST_F(PrefsStoreTest, AStartWithNoRoomSavesOnceThereIsRoom) {
  for (const bool newPlayer : {false, true}) {
    for (const bool roomInTheRun : {true, false}) {
      SCOPED_TRACE(std::string(newPlayer ? "a new player" : "a saved profile") +
                   (roomInTheRun ? ", room in the run" : ", no room all the run"));
      const fs::path sub = dir_ / (std::string(newPlayer ? "new" : "saved") + (roomInTheRun ? "_room" : "_full"));
      fs::create_directories(sub);
      const std::string path = (sub / "prefs.sqlite").string();
      if (!newPlayer) {
        PrefsStore saved;
        ASSERT_TRUE(saved.open(path));
        saved.setInt("Initial_coin", 3950);
        saved.setInt("QisShowGameSaveDataPopup", 1);  // a staked match offered
      }
      LogCapture cap;
      PrefsStore p;
      {
        NoRoomPast full(1024);
        ASSERT_TRUE(full.ok());
        EXPECT_FALSE(p.open(path));
        EXPECT_EQ(p.openProblem(), PrefsStore::OpenProblem::NoSpace);
        EXPECT_NE(p.problemMessage().find("the device is full"), std::string::npos) << p.problemMessage();
        EXPECT_EQ(p.getInt("Initial_coin"), newPlayer ? 0 : 3950);  // loaded, not thrown away
        p.setInt("Initial_coin", 4080);                               // the match decided and booked
        p.setInt("QisShowGameSaveDataPopup", 0);
        EXPECT_FALSE(p.save());
        EXPECT_FALSE(p.save());
        EXPECT_EQ(p.takeSaveProblem(), "");  // told once, by the open's notice
        EXPECT_TRUE(p.hasUnsavedChanges());
        if (!roomInTheRun) p.close();
      }
      if (roomInTheRun) {
        EXPECT_TRUE(p.save());
        EXPECT_TRUE(p.isOpen());
        EXPECT_FALSE(p.hasUnsavedChanges());
        EXPECT_TRUE(cap.contains("saving resumes"));
        p.setInt("Total_Runs", 25);  // and saves go on as usual
        EXPECT_TRUE(p.save());
        p.close();
      }
      PrefsStore next;
      EXPECT_TRUE(next.open(path));
      EXPECT_EQ(next.openProblem(), PrefsStore::OpenProblem::None);
      if (roomInTheRun) {
        EXPECT_EQ(next.getInt("Initial_coin"), 4080);
        EXPECT_EQ(next.getInt("QisShowGameSaveDataPopup"), 0);
        EXPECT_EQ(next.getInt("Total_Runs"), 25);
      } else {
        EXPECT_EQ(next.getInt("Initial_coin"), newPlayer ? 0 : 3950);
        EXPECT_EQ(next.getInt("QisShowGameSaveDataPopup"), newPlayer ? 0 : 1);
      }
      EXPECT_EQ(keptAsideIn(sub), 0u);
    }
  }
}

// A file system of its own on a folder (a small tmpfs; needs the right to
// mount) whose inodes can be used up with empty files: then no file can be
// made there, however much room its blocks have.
class FewInodes {
 public:
  explicit FewInodes(const fs::path& folder) : folder_(folder) {
    fs::create_directories(folder);
    mounted_ = ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=4m,nr_inodes=64") == 0;
  }
  ~FewInodes() {
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
  }
  FewInodes(const FewInodes&) = delete;
  FewInodes& operator=(const FewInodes&) = delete;
  bool ok() const { return mounted_; }
  void useUp() {
    for (;;) {
      const int fd = ::open(filler(fillers_).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
      if (fd < 0) break;
      ::close(fd);
      ++fillers_;
    }
  }
  void giveBack() {
    while (fillers_ > 0) ::unlink(filler(--fillers_).c_str());
  }
  bool remount(bool readOnly) {
    return ::mount("tmpfs", folder_.c_str(), "tmpfs", MS_REMOUNT | (readOnly ? MS_RDONLY : 0), nullptr) == 0;
  }

 private:
  std::string filler(int n) const { return (folder_ / ("filler" + std::to_string(n))).string(); }
  fs::path folder_;
  bool mounted_ = false;
  int fillers_ = 0;
};

// Makes a folder as the runner does, folders above it included, and reaches it by its path.
PrefsStore::FolderReacher makerOf(const fs::path& folder) {
  return [folder]() -> FolderReach {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return {"", ec.value(), ec.message()};
    return {folder.string(), 0, ""};
  };
}

// No inode left is a full disk too: SQLite cannot make the profile (a new
// player) or the files it needs beside it (-wal, -shm, a -journal for a
// profile in the rollback journal's mode), and a new player's folder cannot
// be made. The start loads what the file holds, tells the player the device
// is full, and saves once files can be made again. A read-only file or file
// system on it is still read-only.
TEST_F(PrefsStoreTest, AStartWithNoInodesLeftIsAFullDisk) {
  FewInodes small(dir_ / "small");
  if (!small.ok()) GTEST_SKIP() << "no right to mount a small file system here";
  struct Case {
    const char* name;
    const char* journal;  // the saved profile's journal mode; null: a new player
    bool folder;          // the profile's folder is there at the start
  } const cases[] = {
      {"a new player", nullptr, true},
      {"a profile with a write-ahead log", "wal", true},
      {"a profile with a rollback journal", "delete", true},
      {"a new player with no folder yet/data", nullptr, false},
  };
  auto pathOf = [this](const Case& c) { return (dir_ / "small" / c.name / "prefs.sqlite").string(); };
  auto folderOf = [&pathOf](const Case& c) { return fs::path(pathOf(c)).parent_path(); };
  for (const Case& c : cases) {
    if (!c.folder) continue;
    fs::create_directories(folderOf(c));
    if (!c.journal) continue;
    {
      PrefsStore saved;
      ASSERT_TRUE(saved.open(pathOf(c)));
      saved.setInt("Initial_coin", 3950);
      saved.setInt("QisShowGameSaveDataPopup", 1);  // a staked match offered
    }
    Raw raw(pathOf(c));
    ASSERT_EQ(raw.text((std::string("PRAGMA journal_mode=") + c.journal).c_str()), c.journal);
  }
  small.useUp();
  {
    std::vector<std::unique_ptr<PrefsStore>> stores;
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      stores.push_back(std::make_unique<PrefsStore>());
      PrefsStore& p = *stores.back();
      EXPECT_FALSE(p.open(pathOf(c), makerOf(folderOf(c))));
      EXPECT_EQ(p.openProblem(), PrefsStore::OpenProblem::NoSpace);
      EXPECT_NE(p.problemMessage().find("the device is full"), std::string::npos) << p.problemMessage();
      EXPECT_EQ(p.getInt("Initial_coin"), c.journal ? 3950 : 0);
      p.setInt("Initial_coin", 4080);  // the match decided and booked
      p.setInt("QisShowGameSaveDataPopup", 0);
      EXPECT_FALSE(p.save());
      EXPECT_EQ(p.takeSaveProblem(), "");  // told by the open's notice
    }
    small.giveBack();
    for (size_t i = 0; i < stores.size(); ++i) {
      SCOPED_TRACE(cases[i].name);
      LogCapture cap;
      EXPECT_TRUE(stores[i]->save());
      EXPECT_TRUE(cap.contains("saving resumes"));
    }
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrefsStore next;
    EXPECT_TRUE(next.open(pathOf(c)));
    EXPECT_EQ(next.getInt("Initial_coin"), 4080);
    EXPECT_EQ(next.getInt("QisShowGameSaveDataPopup"), 0);
  }

  // Read-only stays read-only, inodes or not: a file made so, then the whole
  // file system (where a new player cannot be opened at all).
  small.useUp();
  const std::string saved = pathOf(cases[1]);
  if (test_harness::makeReadOnly(saved, true)) {
    PrefsStore p;
    EXPECT_FALSE(p.open(saved));
    EXPECT_EQ(p.openProblem(), PrefsStore::OpenProblem::ReadOnly);
    test_harness::makeReadOnly(saved, false);
  }
  fs::remove(pathOf(cases[0]));
  fs::remove_all(folderOf(cases[3]).parent_path());
  ASSERT_TRUE(small.remount(true));
  for (const Case& c : {cases[0], cases[1], cases[3]}) {
    SCOPED_TRACE(c.name);
    PrefsStore p;
    EXPECT_FALSE(p.open(pathOf(c), makerOf(folderOf(c))));
    EXPECT_EQ(p.openProblem(), c.journal ? PrefsStore::OpenProblem::ReadOnly : PrefsStore::OpenProblem::NotSaved);
    EXPECT_EQ(p.problemMessage().find("the device is full"), std::string::npos) << p.problemMessage();
  }
  small.remount(false);
}

// A profile's folder missing at open is made by its opener. One there is no
// room to make is a full disk: each save asks again, and once it is made the
// file is opened and everything changed meanwhile saved; it is not asked
// again after. Any other refusal is a profile that cannot be opened (told as
// before). One at a later try (another game took the folder meanwhile, the
// file system became read-only) stops the tries: nothing is written there,
// and the player is told, once, that nothing from this run is saved.
TEST_F(PrefsStoreTest, AMissingFolderIsMadeByTheOpener) {
  struct Case {
    const char* name;
    // The opener's, in turn (0: it makes the folder; -1: a path whose file
    // cannot be opened, as a folder removed while the file is tried).
    std::vector<int> answers;
    PrefsStore::OpenProblem problem;
    bool saved;            // the first save that finds the folder made writes the file
    const char* stopped;   // the words when the tries stop
  } const cases[] = {
      {"made at once", {0}, PrefsStore::OpenProblem::None, true, nullptr},
      {"no inode left, then room", {ENOSPC, ENOSPC, 0}, PrefsStore::OpenProblem::NoSpace, true, nullptr},
      {"over quota, then room", {EDQUOT, 0}, PrefsStore::OpenProblem::NoSpace, true, nullptr},
      {"a read-only file system", {EROFS}, PrefsStore::OpenProblem::NotSaved, false, nullptr},
      {"no permission", {EACCES}, PrefsStore::OpenProblem::NotSaved, false, nullptr},
      {"taken by another game once made", {ENOSPC, EWOULDBLOCK}, PrefsStore::OpenProblem::NoSpace, false,
       "another game took your profile's folder "},
      {"read-only once there is room", {ENOSPC, EROFS}, PrefsStore::OpenProblem::NoSpace, false,
       "cannot be written"},
      {"removed while its file was tried", {ENOSPC, -1, ENOENT}, PrefsStore::OpenProblem::NoSpace, false,
       "was moved or removed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = dir_ / c.name / "data";
    const std::string path = (folder / "prefs.sqlite").string();
    size_t asked = 0;
    auto maker = [&]() -> FolderReach {
      const int answer = c.answers.at(std::min(asked++, c.answers.size() - 1));
      if (answer == -1) {
        fs::create_directories(folder.parent_path());
        std::ofstream(folder.string()) << "not a folder";
        return {folder.string(), 0, ""};
      }
      if (answer != 0) return {"", answer, std::strerror(answer)};
      fs::create_directories(folder);
      return {folder.string(), 0, ""};
    };
    LogCapture cap;
    PrefsStore p;
    EXPECT_EQ(p.open(path, maker), c.problem == PrefsStore::OpenProblem::None);
    EXPECT_EQ(p.openProblem(), c.problem);
    const std::string told = p.problemMessage();
    if (c.problem == PrefsStore::OpenProblem::NoSpace) {
      EXPECT_NE(told.find("the device is full"), std::string::npos) << told;
    }
    if (c.problem == PrefsStore::OpenProblem::NotSaved) {
      EXPECT_NE(told.find("cannot be opened"), std::string::npos) << told;
      EXPECT_TRUE(cap.contains("keeping preferences in memory only"));
    }
    p.setInt("Initial_coin", 4080);  // the match decided and booked
    // The opener is asked once a save, and once more where the file it led to could not be opened.
    const size_t saves = c.answers.size() - 1 - std::count(c.answers.begin(), c.answers.end(), -1);
    for (size_t i = 1; i <= saves; ++i) EXPECT_EQ(p.save(), c.saved && i == saves);
    const std::string stopTold = p.takeSaveProblem();
    if (c.stopped) {
      EXPECT_EQ(stopTold.rfind("Your progress in this game is not saved: ", 0), 0u) << stopTold;
      EXPECT_NE(stopTold.find(c.stopped), std::string::npos) << stopTold;
      EXPECT_NE(stopTold.find("the game has stopped trying to save"), std::string::npos) << stopTold;
      EXPECT_TRUE(cap.contains("saving stops, this game's progress is not saved"));
    } else {
      EXPECT_EQ(stopTold, "");
    }
    p.setInt("Total_Runs", 25);
    EXPECT_EQ(p.save(), c.saved);
    EXPECT_EQ(p.takeSaveProblem(), "");  // told once
    EXPECT_EQ(asked, c.answers.size());  // never asked once made, or after another refusal
    p.close();
    EXPECT_EQ(asked, c.answers.size());
    if (!c.saved) {
      EXPECT_FALSE(fs::exists(path));
      continue;
    }
    PrefsStore next;
    ASSERT_TRUE(next.open(path));
    EXPECT_EQ(next.getInt("Initial_coin"), 4080);
    EXPECT_EQ(next.getInt("Total_Runs"), 25);
  }
}

// A profile opened with no room, its folder moved away and another made at
// its path before the room came back: the saves that follow go to the folder
// taken, wherever it went, with all its rows; the folder at the path keeps
// what it had (nothing, or a second game's own profile). Where the system
// gives no path through the held descriptor, the folder at the path is found
// not to be the one taken; and a folder taken that was removed is gone. Then
// the tries stop, nothing is written anywhere, and the player is told once
// that nothing from this run is saved.
TEST_F(PrefsStoreTest, AFolderMovedWhileThereWasNoRoomKeepsItsOwnProfile) {
  struct Case {
    const char* name;
    bool descriptorPaths;  // the system reaches a folder through its descriptor (/proc)
    bool removed;          // the folder taken is removed, not moved
    bool secondGame;       // a second game saves its own profile in the folder at the path
    bool saved;            // the changes reach the folder taken
  } const cases[] = {
      {"moved, an empty folder at its path", true, false, false, true},
      {"moved, a second game in the folder at its path", true, false, true, true},
      {"moved, no descriptor paths", false, false, true, false},
      {"removed", true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = dir_ / c.name / "data", moved = dir_ / c.name / "moved";
    const std::string path = (folder / "prefs.sqlite").string();
    fs::create_directories(folder);
    {
      PrefsStore saved;
      ASSERT_TRUE(saved.open(path));
      for (int i = 0; i < 40; ++i) saved.setInt("Key" + std::to_string(i), i);
      saved.setInt("Initial_coin", 3950);
    }
    FolderLock::setDescriptorPathsForTests(c.descriptorPaths);
    const FolderLock lock(folder.string());
    FolderLock::setDescriptorPathsForTests(true);
    ASSERT_EQ(lock.state(), FolderLock::State::Held);
    LogCapture cap;
    PrefsStore p;
    {
      NoRoomPast full(1024);
      ASSERT_TRUE(full.ok());
      EXPECT_FALSE(p.open(path, [&lock] { return lock.reach(); }));
      EXPECT_EQ(p.openProblem(), PrefsStore::OpenProblem::NoSpace);
      EXPECT_EQ(p.getInt("Initial_coin"), 3950);
      p.setInt("Initial_coin", 4080);  // the match decided and booked
      EXPECT_FALSE(p.save());
      if (c.removed)
        fs::remove_all(folder);
      else
        fs::rename(folder, moved);
      fs::create_directories(folder);
    }
    std::optional<FolderLock> secondLock;
    PrefsStore second;
    if (c.secondGame) {
      secondLock.emplace(folder.string());
      ASSERT_EQ(secondLock->state(), FolderLock::State::Held);  // not the folder the first holds
      ASSERT_TRUE(second.open(path, [&secondLock] { return secondLock->reach(); }));
      second.setInt("Initial_coin", 50);
      ASSERT_TRUE(second.save());
    }
    EXPECT_EQ(p.save(), c.saved);
    const std::string told = p.takeSaveProblem();
    if (c.saved) {
      EXPECT_EQ(told, "");
      EXPECT_TRUE(cap.contains("saving resumes"));
    } else {
      EXPECT_EQ(told, "Your progress in this game is not saved: your profile's folder " + folder.string() +
                          " was moved or removed, so the game has stopped trying to save.");
      EXPECT_TRUE(cap.contains("saving stops, this game's progress is not saved"));
    }
    p.setInt("Total_Runs", 25);
    EXPECT_EQ(p.save(), c.saved);
    if (c.secondGame) {
      second.setInt("Total_Runs", 7);
      EXPECT_TRUE(second.save());
    }
    EXPECT_EQ(p.takeSaveProblem(), "");  // told once
    p.close();
    second.close();

    if (c.secondGame) {
      PrefsStore there;
      ASSERT_TRUE(there.open(path));
      EXPECT_EQ(there.size(), 2u);
      EXPECT_EQ(there.getInt("Initial_coin"), 50);
      EXPECT_EQ(there.getInt("Total_Runs"), 7);
    } else {
      EXPECT_TRUE(fs::is_empty(folder));
    }
    if (c.removed) continue;
    PrefsStore kept;
    ASSERT_TRUE(kept.open((moved / "prefs.sqlite").string()));
    EXPECT_EQ(kept.openProblem(), PrefsStore::OpenProblem::None);
    EXPECT_EQ(kept.size(), c.saved ? 42u : 41u);
    EXPECT_EQ(kept.getInt("Key39"), 39);
    EXPECT_EQ(kept.getInt("Initial_coin"), c.saved ? 4080 : 3950);
    EXPECT_EQ(kept.getInt("Total_Runs"), c.saved ? 25 : 0);
  }
}

// A file the game never managed to write (left by a start on a full disk,
// or killed before its first commit) is a new profile: nothing kept aside,
// nothing told, saved as usual.
TEST_F(PrefsStoreTest, AProfileNeverWrittenIsANewOne) {
  struct Case {
    const char* name;
    const char* sql;  // run on the file by SQLite; null: an empty file
  } cases[] = {
      {"0 bytes", nullptr},
      {"a header and nothing else", "PRAGMA journal_mode=WAL"},
      {"its only table dropped", "CREATE TABLE t(x); DROP TABLE t"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path sub = dir_ / c.name;
    fs::create_directories(sub);
    const std::string path = (sub / "prefs.sqlite").string();
    if (c.sql) {
      Raw raw(path);
      ASSERT_EQ(sqlite3_exec(raw.db, c.sql, nullptr, nullptr, nullptr), SQLITE_OK);
    } else {
      std::ofstream(path, std::ios::binary);
    }
    {
      LogCapture cap;
      PrefsStore p;
      EXPECT_TRUE(p.open(path));
      EXPECT_EQ(p.openProblem(), PrefsStore::OpenProblem::None);
      EXPECT_EQ(p.problemMessage(), "");
      EXPECT_FALSE(cap.contains("is not a usable profile"));
      p.setInt("Initial_coin", 4000);
    }
    PrefsStore again;
    ASSERT_TRUE(again.open(path));
    EXPECT_EQ(again.getInt("Initial_coin"), 4000);
    EXPECT_EQ(keptAsideIn(sub), 0u);
  }
}

TEST_F(PrefsStoreTest, FailedSaveKeepsChangesAndRetries) {
  PrefsStore p;
  ASSERT_TRUE(p.open(path_));
  p.setInt("a", 1);
  ASSERT_TRUE(p.save());

  Raw other(path_);
  ASSERT_EQ(sqlite3_exec(other.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  LogCapture cap;
  p.setInt("a", 2);
  p.deleteKey("a");
  p.setInt("b", 3);
  EXPECT_FALSE(p.save());
  EXPECT_FALSE(p.save());
  EXPECT_TRUE(p.hasUnsavedChanges());
  EXPECT_EQ(cap.count("save to"), 1u);  // a failing save on every GUI pass logs once
  sqlite3_exec(other.db, "ROLLBACK", nullptr, nullptr, nullptr);

  ASSERT_TRUE(p.save());
  EXPECT_EQ(p.lastSaveWrites(), 2);
  EXPECT_FALSE(p.hasUnsavedChanges());
  EXPECT_EQ(other.number("SELECT count(*) FROM prefs WHERE key = 'a'"), 0);
  EXPECT_EQ(other.number("SELECT int_value FROM prefs WHERE key = 'b'"), 3);
}

TEST_F(PrefsStoreTest, ASaveThatFindsNoSpaceTellsThePlayerOnce) {
  PrefsStore p;
  ASSERT_TRUE(p.open(path_));
  p.setInt("Initial_coin", 3950);
  ASSERT_TRUE(p.save());
  // The log cannot grow.
  NoRoomPast full(fs::file_size(path_) + fs::file_size(path_ + "-wal") + 100);
  ASSERT_TRUE(full.ok());
  LogCapture cap;
  p.setString("big", std::string(64 * 1024, 'x'));
  const bool firstSave = p.save();
  const std::string told = p.takeSaveProblem();
  const bool secondSave = p.save();
  const std::string toldAgain = p.takeSaveProblem();
  full.lift();
  EXPECT_FALSE(firstSave);
  EXPECT_FALSE(secondSave);
  EXPECT_NE(told.find("cannot be saved"), std::string::npos) << told;
  EXPECT_EQ(toldAgain, "");  // once, not on every GUI pass
  EXPECT_TRUE(p.save());     // space again: saved, and nothing more to say
  EXPECT_EQ(p.takeSaveProblem(), "");
  EXPECT_EQ(PrefsStore().takeSaveProblem(), "");
  // A new run of failures, for another cause, is told again in its own words.
  Raw other(path_);
  ASSERT_EQ(sqlite3_exec(other.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  p.setInt("Initial_coin", 4000);
  EXPECT_FALSE(p.save());
  const std::string locked = p.takeSaveProblem();
  EXPECT_EQ(locked.find("full"), std::string::npos) << locked;
  EXPECT_NE(locked.find("another program"), std::string::npos) << locked;
  sqlite3_exec(other.db, "ROLLBACK", nullptr, nullptr, nullptr);
  EXPECT_TRUE(p.save());
}

// Every way a save can fail is told, once while it keeps failing: the words
// say what the player can do about it and name the profile.
TEST_F(PrefsStoreTest, EveryFailedSaveIsToldOncePerRunOfFailures) {
  struct Case {
    const char* name;
    std::function<void(const std::string& path)> before;  // with the profile closed
    const char* words;
  } cases[] = {
      {"a FIFO in place of the log", [](const std::string& path) { ::mkfifo((path + "-wal").c_str(), 0600); },
       "cannot be written"},
      {"a folder in place of the shared memory",
       [](const std::string& path) { fs::create_directory(path + "-shm"); }, "cannot be written"},
      {"a lock held by another program", nullptr, "another program is using"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path sub = dir_ / c.name;
    fs::create_directories(sub);
    const std::string path = (sub / "prefs.sqlite").string();
    {
      PrefsStore p;
      ASSERT_TRUE(p.open(path));
      p.setInt("Initial_coin", 3950);
    }
    std::error_code ec;
    fs::remove(path + "-wal", ec);
    fs::remove(path + "-shm", ec);
    if (c.before) c.before(path);
    PrefsStore p;
    ASSERT_TRUE(p.open(path));
    EXPECT_EQ(p.getInt("Initial_coin"), 3950);
    std::optional<Raw> other;
    if (!c.before) {
      other.emplace(path);
      ASSERT_EQ(sqlite3_exec(other->db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    EXPECT_EQ(p.takeSaveProblem(), "");  // nothing has failed yet
    p.setInt("Initial_coin", 4150);
    EXPECT_FALSE(p.save());
    const std::string told = p.takeSaveProblem();
    EXPECT_NE(told.find("Your progress cannot be saved"), std::string::npos) << told;
    EXPECT_NE(told.find(c.words), std::string::npos) << told;
    EXPECT_NE(told.find(path), std::string::npos) << told;
    p.setInt("Initial_coin", 4200);
    EXPECT_FALSE(p.save());
    EXPECT_EQ(p.takeSaveProblem(), "");  // not on every GUI pass
    if (other) sqlite3_exec(other->db, "ROLLBACK", nullptr, nullptr, nullptr);
  }
}

TEST_F(PrefsStoreTest, TheLogNeverGrowsFarPastTheFile) {
  PrefsStore p;
  ASSERT_TRUE(p.open(path_));
  uintmax_t largestLog = 0, fileThen = 0;
  for (int round = 0; round < 400; ++round) {
    for (int k = 0; k < 30; ++k) p.setString("key" + std::to_string(k), "round " + std::to_string(round));
    ASSERT_TRUE(p.save());
    std::error_code ec;
    const uintmax_t log = fs::file_size(path_ + "-wal", ec);
    if (!ec && log > largestLog) {
      largestLog = log;
      fileThen = fs::file_size(path_);
    }
  }
  EXPECT_LE(largestLog, fileThen + 40 * 4096) << "file " << fileThen;
  p.close();
  PrefsStore again;
  ASSERT_TRUE(again.open(path_));
  EXPECT_EQ(again.getString("key29"), "round 399");
}

TEST_F(PrefsStoreTest, ATransactionCommitsItsSavesOnceAtItsEnd) {
  PrefsStore p;
  ASSERT_TRUE(p.open(path_));
  Raw raw(path_);
  std::vector<std::vector<std::string>> commits;  // as the commit hook hears them
  p.setCommitHook([&](const std::vector<std::string>& keys) { commits.push_back(keys); });
  {
    PrefsTransaction outer(p);
    p.setInt("Initial_coin", 3950);
    EXPECT_TRUE(p.save());
    {
      PrefsTransaction inner(p);
      p.setInt("QisShowGameSaveDataPopup", 1);
      EXPECT_TRUE(p.save());
    }
    EXPECT_EQ(raw.number("SELECT count(*) FROM prefs"), 0);  // nothing on disk mid-step
    EXPECT_TRUE(p.hasUnsavedChanges());
  }
  EXPECT_FALSE(p.hasUnsavedChanges());
  EXPECT_EQ(p.lastSaveWrites(), 2);
  EXPECT_EQ(raw.number("SELECT count(*) FROM prefs"), 2);
  EXPECT_EQ(commits, (std::vector<std::vector<std::string>>{{"Initial_coin", "QisShowGameSaveDataPopup"}}));
  EXPECT_TRUE(p.save());  // nothing changed: no commit
  EXPECT_EQ(commits.size(), 1u);
}

TEST_F(PrefsStoreTest, StaticFacadeForwardsToTheDefaultStore) {
  ASSERT_FALSE(prefs().isOpen());
  Prefs::setInt("facade int", 4);
  Prefs::setFloat("facade float", 0.25f);
  Prefs::setString("facade text", "t");
  ASSERT_TRUE(prefs().open(path_));  // earlier changes carry over
  EXPECT_TRUE(Prefs::hasKey("facade int"));
  EXPECT_EQ(Prefs::getInt("facade int"), 4);
  EXPECT_EQ(Prefs::getFloat("facade float"), 0.25f);
  EXPECT_EQ(Prefs::getString("facade text"), "t");
  Prefs::deleteKey("facade int");
  EXPECT_TRUE(Prefs::save());
  prefs().close();
  {
    PrefsStore p;
    ASSERT_TRUE(p.open(path_));
    EXPECT_EQ(p.size(), 2u);
    EXPECT_EQ(p.getString("facade text"), "t");
  }
  Prefs::deleteAll();
  EXPECT_FALSE(Prefs::hasKey("facade text"));
}

// A writer killed at random moments must leave the state of some complete save:
// every key holds the same generation, never older than the last acknowledged save.
TEST_F(PrefsStoreTest, KilledWriterLeavesLastSavedStateIntact) {
  constexpr int kKeys = 30;
  constexpr int kRounds = 8;
  std::mt19937 rng(12345);
  int32_t lastKnown = 0;  // generation the file must hold at least
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(round);
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      log::setQuiet(true);
      PrefsStore p;
      if (!p.open(path_)) _exit(2);
      for (int32_t gen = p.getInt("gen") + 1;; ++gen) {
        for (int k = 0; k < kKeys; ++k) {
          const std::string n = std::to_string(k);
          p.setInt("i " + n, gen);
          p.setFloat("f." + n, static_cast<float>(gen) + 0.5f);
          p.setString("s!" + n, "gen " + std::to_string(gen));
        }
        p.setInt("gen", gen);
        if (!p.save()) _exit(3);
        if (write(fds[1], &gen, sizeof gen) != sizeof gen) _exit(4);
      }
    }
    close(fds[1]);
    int32_t acked = lastKnown, g;
    // Every other writer is killed only after a save of its own was told, so
    // the file holds some generation however slow the machine; the others may
    // die before their first.
    if (round % 2 == 1) {
      ASSERT_EQ(read(fds[0], &g, sizeof g), static_cast<ssize_t>(sizeof g)) << "the writer saved nothing";
      acked = g;
    }
    usleep(std::uniform_int_distribution<useconds_t>(2000, 60000)(rng));
    ASSERT_EQ(kill(pid, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
    while (read(fds[0], &g, sizeof g) == sizeof g) acked = g;
    close(fds[0]);

    Raw raw(path_);
    ASSERT_EQ(raw.text("PRAGMA integrity_check"), "ok");
    PrefsStore p;
    ASSERT_TRUE(p.open(path_));
    const int32_t gen = p.getInt("gen");
    EXPECT_GE(gen, acked);
    EXPECT_LE(gen, acked + 1);  // at most the save in flight when killed
    if (gen == 0) {
      EXPECT_EQ(p.size(), 0u);
      continue;
    }
    EXPECT_EQ(p.size(), 3u * kKeys + 1);
    for (int k = 0; k < kKeys; ++k) {
      const std::string n = std::to_string(k);
      ASSERT_EQ(p.getInt("i " + n), gen) << k;
      ASSERT_EQ(p.getFloat("f." + n), static_cast<float>(gen) + 0.5f) << k;
      ASSERT_EQ(p.getString("s!" + n), "gen " + std::to_string(gen)) << k;
    }
    lastKnown = gen;
  }
  EXPECT_GT(lastKnown, 0);
}

}  // namespace
}  // namespace eng
