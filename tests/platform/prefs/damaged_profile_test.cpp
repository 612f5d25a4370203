// A damaged profile is never used changed: the rows are held to their
// checksum at open, a file cut short is refused, and the new profile that
// takes an unreadable one's place survives a kill at every step of it, the
// player's file kept and the notice still to tell.
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <string>
#include <variant>

#include "platform/core/log.h"
#include "platform/prefs/prefs_store.h"
#include "tests/harness/scratch_dir.h"

namespace eng {
namespace damaged_profile_test {

namespace fs = std::filesystem;

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeAll(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

void exec(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

using Value = std::variant<int, float, std::string>;

class DamagedProfile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = test_harness::makeScratchDir("damaged_profile");
    log::setQuiet(true);
  }
  void TearDown() override {
    log::setQuiet(false);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  std::string pathIn(const std::string& folder) {
    fs::create_directories(dir_ / folder);
    return (dir_ / folder / "prefs.sqlite").string();
  }

  // A profile as the game leaves it: coins, a saved match, squads' cards.
  std::map<std::string, Value> saveProfile(const std::string& path) {
    std::map<std::string, Value> keys;
    for (int i = 0; i < 40; ++i) {
      keys["QNoOfOversDoneSET" + std::to_string(i)] = i * 7;
      keys["QRunRateSET" + std::to_string(i)] = 0.25f * static_cast<float>(i);
      keys["Qplayer" + std::to_string(i)] = "bat " + std::to_string(i) + " runs " + std::to_string(3 * i);
    }
    keys["Initial_coin"] = 3950;
    PrefsStore p;
    EXPECT_TRUE(p.open(path));
    for (const auto& [key, value] : keys) {
      if (const int* n = std::get_if<int>(&value)) p.setInt(key, *n);
      else if (const float* f = std::get_if<float>(&value)) p.setFloat(key, *f);
      else p.setString(key, std::get<std::string>(value));
    }
    return keys;
  }

  // The store holds exactly these values.
  static bool holdsExactly(const PrefsStore& p, const std::map<std::string, Value>& keys) {
    if (p.size() != keys.size()) return false;
    for (const auto& [key, value] : keys) {
      if (!p.hasKey(key)) return false;
      if (const int* n = std::get_if<int>(&value)) {
        if (p.getInt(key, *n + 1) != *n) return false;
      } else if (const float* f = std::get_if<float>(&value)) {
        if (p.getFloat(key, *f + 1) != *f) return false;
      } else if (p.getString(key, "?") != std::get<std::string>(value)) {
        return false;
      }
    }
    return true;
  }

  fs::path dir_;
};

// 100 single-bit flips of a saved profile (half of them in the bytes of its
// keys and values), and the file cut by its last byte and by a page: each is
// used exactly as saved, or kept aside byte for byte and told; none is used
// changed.
TEST_F(DamagedProfile, AFlippedBitIsUsedUnchangedOrKeptAsideAndTold) {
  const std::string original = pathIn("original");
  const auto keys = saveProfile(original);
  const std::string bytes = readAll(original);
  ASSERT_GT(bytes.size(), 4096u);
  std::vector<size_t> inRows;  // where the keys and values lie
  for (const auto& [key, value] : keys)
    for (size_t at = bytes.find(key); at != std::string::npos; at = bytes.find(key, at + 1))
      for (size_t i = 0; i < key.size() + 8 && at + i < bytes.size(); ++i) inRows.push_back(at + i);
  ASSERT_FALSE(inRows.empty());

  std::mt19937 rng(40);
  std::vector<std::pair<std::string, std::string>> damaged;
  for (int i = 0; i < 100; ++i) {
    const size_t at = i % 2 ? inRows[rng() % inRows.size()] : rng() % bytes.size();
    const int bit = static_cast<int>(rng() % 8);
    std::string flipped = bytes;
    flipped[at] = static_cast<char>(flipped[at] ^ (1 << bit));
    damaged.emplace_back("bit " + std::to_string(bit) + " of byte " + std::to_string(at), flipped);
  }
  damaged.emplace_back("cut by its last byte", bytes.substr(0, bytes.size() - 1));
  damaged.emplace_back("cut by a page", bytes.substr(0, bytes.size() - 4096));

  int keptAside = 0;
  for (size_t i = 0; i < damaged.size(); ++i) {
    const auto& [what, contents] = damaged[i];
    SCOPED_TRACE(what);
    const std::string path = pathIn("flip" + std::to_string(i));
    writeAll(path, contents);
    PrefsStore p;
    EXPECT_TRUE(p.open(path));
    if (p.openProblem() == PrefsStore::OpenProblem::MovedAside) {
      ++keptAside;
      EXPECT_TRUE(readAll(p.keptAs()) == contents);
      EXPECT_NE(p.problemMessage().find(p.keptAs()), std::string::npos);
      EXPECT_EQ(p.size(), 0u);
    } else {
      EXPECT_EQ(p.openProblem(), PrefsStore::OpenProblem::None);
      EXPECT_TRUE(holdsExactly(p, keys)) << "used changed";
    }
  }
  EXPECT_GT(keptAside, 20);
}

// A profile saved before the store kept a checksum is used as it is, and its
// next save writes one: from then on a changed row is caught.
TEST_F(DamagedProfile, AProfileFromBeforeTheChecksumIsUsedAndGetsOneAtItsNextSave) {
  const std::string path = pathIn("old");
  exec(path,
       "PRAGMA journal_mode=WAL;"
       "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, int_value INTEGER,"
       " float_value REAL, text_value TEXT) WITHOUT ROWID;"
       "INSERT INTO prefs VALUES('Initial_coin', 1, 3950, NULL, NULL), ('Bat0', 3, NULL, NULL, 'true');");
  {
    PrefsStore p;
    ASSERT_TRUE(p.open(path));
    EXPECT_EQ(p.openProblem(), PrefsStore::OpenProblem::None);
    EXPECT_EQ(p.getInt("Initial_coin"), 3950);
  }  // nothing changed: nothing written, still a profile from before
  {
    PrefsStore p;
    ASSERT_TRUE(p.open(path));
    EXPECT_EQ(p.openProblem(), PrefsStore::OpenProblem::None);
    p.setInt("Total_Runs", 12);
  }
  exec(path, "UPDATE prefs SET int_value = 203950 WHERE key = 'Initial_coin'");
  PrefsStore p;
  ASSERT_TRUE(p.open(path));
  EXPECT_EQ(p.openProblem(), PrefsStore::OpenProblem::MovedAside);
  EXPECT_EQ(p.getInt("Initial_coin"), 0);
}

// The checksum follows every kind of commit: sets, deletes, another type,
// the whole store cleared, and changes made before the open.
TEST_F(DamagedProfile, EveryKindOfCommitKeepsTheChecksumTrue) {
  const std::string path = pathIn("commits");
  const std::function<void(PrefsStore&)> steps[] = {
      [](PrefsStore& p) {
        p.setInt("a", 1);
        p.setFloat("b", -0.f);
        p.setString("c", std::string("x\0y", 3));
      },
      [](PrefsStore& p) {
        p.deleteKey("a");
        p.setString("b", "now text");
      },
      [](PrefsStore& p) {
        p.deleteAll();
        p.setInt("d", 4);
      },
      [](PrefsStore& p) {
        p.setInt("d", 5);
        p.deleteKey("d");
        p.setInt("e", 6);
      },
  };
  int n = 0;
  for (const auto& step : steps) {
    SCOPED_TRACE(n++);
    {
      PrefsStore p;
      if (n == 4) p.setInt("before open", 7);
      ASSERT_TRUE(p.open(path));
      ASSERT_EQ(p.openProblem(), PrefsStore::OpenProblem::None);
      step(p);
      ASSERT_TRUE(p.save());
    }
    PrefsStore reopened;
    ASSERT_TRUE(reopened.open(path));
    EXPECT_EQ(reopened.openProblem(), PrefsStore::OpenProblem::None);
  }
}

// The steps of putting a new profile in place of an unreadable one, as the
// store's test seam names them, in their order, and what the folder holds
// right after each (so after a kill there): each step has done its own
// move and none of the later ones.
struct SwitchStep {
  const char* name;
  bool oldInPlace;    // the unreadable profile still at its name
  bool oldLogBeside;  // its -wal and -shm still at theirs
  bool freshMade;     // the new profile at its own name (".new")
  bool newInPlace;    // the new profile at the profile's name
};
const SwitchStep kSwitchSteps[] = {
    {"made", true, true, true, false},
    {"moved aside", false, true, true, false},
    {"log moved aside", false, false, true, false},
    {"in place", false, false, false, true},
};

// A start that opens the profile at path in a child process, killed right
// after the step.
void openAndKillAt(const std::string& path, const char* killedAt) {
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    log::setQuiet(true);
    PrefsStore::setSwitchStepHookForTests([killedAt](const char* step) {
      if (std::string(step) == killedAt) _exit(0);
    });
    PrefsStore p;
    p.open(path);
    _exit(1);  // the step never came
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// A start killed at any step of putting a new profile in place of an
// unreadable one (its log files with it) leaves the player's file kept as it
// was, a whole profile (or none) to open, and the next start tells where the
// file went, once told never again.
TEST_F(DamagedProfile, AKillWhileTheNewProfileIsPutInPlaceLosesNeitherTheFileNorTheNotice) {
  for (const SwitchStep& step : kSwitchSteps) {
    const char* killedAt = step.name;
    SCOPED_TRACE(killedAt);
    const std::string path = pathIn(std::string("kill ") + killedAt);
    saveProfile(path);
    std::string damaged = readAll(path);
    damaged.replace(damaged.size() / 2, 3000, std::string(3000, '\x13'));
    writeAll(path, damaged);
    writeAll(path + "-wal", std::string(5000, '\x07'));  // a log left by the damaged profile
    openAndKillAt(path, killedAt);

    PrefsStore next;
    EXPECT_TRUE(next.open(path));
    ASSERT_EQ(next.openProblem(), PrefsStore::OpenProblem::MovedAside);
    EXPECT_TRUE(readAll(next.keptAs()) == damaged) << next.keptAs();
    EXPECT_EQ(next.size(), 0u);
    EXPECT_FALSE(fs::exists(PrefsStore::freshProfilePath(path)));
    EXPECT_TRUE(fs::file_size(path) >= 512);  // whole, not a half-made file
    next.setInt("Initial_coin", 4000);
    next.problemTold();
    next.close();
    PrefsStore after;
    ASSERT_TRUE(after.open(path));
    EXPECT_EQ(after.openProblem(), PrefsStore::OpenProblem::None);
    EXPECT_EQ(after.getInt("Initial_coin"), 4000);
  }
}

// The player's log goes aside with the old file, never beside the new
// profile, where it would be read into it: after a kill at any step the
// folder holds what that step promises (the old file and its log kept, in
// place or aside; the new profile never in place beside them), and the next
// start finds the new profile empty, the old file and its log kept.
TEST_F(DamagedProfile, AKillNeverLeavesTheOldLogBesideTheNewProfile) {
  for (const SwitchStep& step : kSwitchSteps) {
    const char* killedAt = step.name;
    SCOPED_TRACE(killedAt);
    const std::string path = pathIn(std::string("log kill ") + killedAt);
    saveProfile(path);
    {
      PrefsStore more;  // pages enough that the log holds only some
      ASSERT_TRUE(more.open(path));
      for (int i = 0; i < 200; ++i) more.setString("Qcard" + std::to_string(i), std::string(60, 'c'));
    }
    // A real log: the next commit, left in it by a game killed before the
    // log was folded into the file.
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      PrefsStore p;
      p.open(path);
      p.setInt("Initial_coin", 4100);
      _exit(p.save() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const std::string oldLog = readAll(path + "-wal");
    ASSERT_GT(oldLog.size(), 32u);
    // The file damaged in a page the log does not hold (each frame: a
    // 24-byte header starting with its page number, then the page).
    constexpr size_t kPage = 4096, kLogHeader = 32, kFrameHeader = 24;
    std::set<size_t> logged;
    for (size_t at = kLogHeader; at + kFrameHeader + kPage <= oldLog.size(); at += kFrameHeader + kPage)
      logged.insert(static_cast<unsigned char>(oldLog[at]) << 24 | static_cast<unsigned char>(oldLog[at + 1]) << 16 |
                    static_cast<unsigned char>(oldLog[at + 2]) << 8 | static_cast<unsigned char>(oldLog[at + 3]));
    std::string damaged = readAll(path);
    size_t page = damaged.size() / kPage;
    while (page > 1 && logged.count(page)) --page;
    ASSERT_GT(page, 1u);
    damaged.replace((page - 1) * kPage + 100, 3000, std::string(3000, '\x13'));
    writeAll(path, damaged);
    openAndKillAt(path, killedAt);

    const fs::path folder = fs::path(path).parent_path();
    auto keptAside = [&folder](const std::string& bytes) {
      for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().string().find(".unreadable-") != std::string::npos && readAll(entry.path()) == bytes)
          return true;
      return false;
    };
    const bool there = fs::exists(path);
    const bool oldInPlace = there && readAll(path) == damaged;
    const bool oldLogBeside = fs::exists(path + "-wal") && readAll(path + "-wal") == oldLog;
    EXPECT_EQ(oldInPlace, step.oldInPlace);
    EXPECT_EQ(oldLogBeside, step.oldLogBeside);
    EXPECT_EQ(fs::exists(path + "-shm"), step.oldLogBeside) << "the -shm goes with its log";
    EXPECT_EQ(fs::exists(PrefsStore::freshProfilePath(path)), step.freshMade);
    EXPECT_EQ(there && !oldInPlace, step.newInPlace);
    EXPECT_TRUE(oldInPlace || keptAside(damaged)) << "the old file is neither in place nor kept";
    EXPECT_TRUE(oldLogBeside || keptAside(oldLog)) << "the old log is neither beside the old file nor kept";
    EXPECT_FALSE(there && !oldInPlace && (fs::exists(path + "-wal") || fs::exists(path + "-shm")))
        << "the new profile is in place beside a log";
    PrefsStore next;
    EXPECT_TRUE(next.open(path));
    ASSERT_EQ(next.openProblem(), PrefsStore::OpenProblem::MovedAside);
    EXPECT_TRUE(readAll(next.keptAs()) == damaged) << next.keptAs();
    EXPECT_EQ(next.size(), 0u);  // nothing of the old log read into it
    EXPECT_TRUE(keptAside(oldLog));
  }
}

}  // namespace damaged_profile_test
}  // namespace eng
