#pragma once
// What the store's file takes: every value of one key, flush by flush
// (triggers on the file record each committed write), and the commits of a
// step (the store's commit hook).
#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/prefs/prefs_store.h"

class FlushWatch {
 public:
  FlushWatch(const std::string& path, std::string key) : key_(std::move(key)) {
    if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) return;
    sqlite3_exec(db_,
                 "CREATE TABLE IF NOT EXISTS seen(key TEXT, v INTEGER);"
                 "DELETE FROM seen;"
                 "CREATE TRIGGER IF NOT EXISTS seen_set AFTER INSERT ON prefs"
                 " BEGIN INSERT INTO seen VALUES(new.key, new.int_value); END;"
                 "CREATE TRIGGER IF NOT EXISTS seen_drop AFTER DELETE ON prefs"
                 " BEGIN INSERT INTO seen VALUES(old.key, NULL); END;",
                 nullptr, nullptr, nullptr);
  }
  ~FlushWatch() { sqlite3_close(db_); }
  FlushWatch(const FlushWatch&) = delete;
  FlushWatch& operator=(const FlushWatch&) = delete;

  // The values written for the key, in order (-1 for a delete).
  std::vector<int> values() const {
    std::vector<int> out;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db_, "SELECT coalesce(v, -1) FROM seen WHERE key = ?1 ORDER BY rowid", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, key_.c_str(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(st) == SQLITE_ROW) out.push_back(sqlite3_column_int(st, 0));
    sqlite3_finalize(st);
    return out;
  }

 private:
  sqlite3* db_ = nullptr;
  std::string key_;
};

// What a kill would leave: the int a key holds in the store's file (-1 when
// the file has no such row).
inline int committedInt(const std::string& path, const std::string& key) {
  sqlite3* db = nullptr;
  int out = -1;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT int_value FROM prefs WHERE key = ?1", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(st) == SQLITE_ROW) out = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return out;
}

// Every commit the store makes while this lives: the keys each one wrote.
class CommitLog {
 public:
  CommitLog() {
    eng::prefs().setCommitHook([this](const std::vector<std::string>& keys) { commits_.push_back(keys); });
  }
  ~CommitLog() { eng::prefs().setCommitHook(nullptr); }
  CommitLog(const CommitLog&) = delete;
  CommitLog& operator=(const CommitLog&) = delete;

  size_t count() const { return commits_.size(); }
  // Whether commit i wrote key.
  bool wrote(size_t i, const std::string& key) const {
    return i < commits_.size() && std::binary_search(commits_[i].begin(), commits_[i].end(), key);
  }

 private:
  std::vector<std::vector<std::string>> commits_;
};
