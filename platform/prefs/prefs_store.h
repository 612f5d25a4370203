#pragma once
// Key-value preferences (int, float, string) backed by one SQLite file.
// Reads come from memory; writes stay in memory until save(), which commits
// only what changed since the last save in one transaction.
// Main thread only: the store is not synchronised.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include "platform/core/folder_lock.h"

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

// The store behind the game's preferences. Works in memory until open()
// succeeds; if the file cannot be opened it keeps working in memory.
//
// A file that is not a usable profile (random bytes, cut short, damaged
// pages, rows that do not match their checksum, another table layout) is
// moved aside as "<file>.unreadable-YYYYMMDD-HHMMSS" and a new profile is
// started in its place; the new profile notes where the old one went until
// the player is told (problemTold()), so a kill before that tells it at the
// next start. A profile that can be read but not written (a read-only file or
// folder) is loaded and kept in memory: progress is not saved. One that
// cannot be written for want of space (no room for its bytes, or no inode
// for it, its log files or its folder) is loaded too, and every later save
// tries the file again until there is room. A file the game never managed
// to write (0 bytes, or an SQLite file without a table) is a new profile.
// Either way problemMessage() tells the player. Its files are made and
// opened only in the folder its opener reaches, so a folder moved while the
// disk was full keeps its profile, and one made at its path gets nothing.
class PrefsStore {
 public:
  enum class OpenProblem {
    None,
    MovedAside,  // unreadable; kept aside (keptAs()), a new profile started
    ReadOnly,    // loaded, but changes cannot be saved
    NoSpace,     // loaded, the disk full: saving starts once there is room
    NotSaved,    // could not be opened at all; in memory only
  };

  PrefsStore() = default;
  ~PrefsStore();
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  // Reaches the profile's folder for each try of its file (the open, and
  // each save's try while there was no room): the path the folder's files
  // are made and opened by, or none with the errno and the words why.
  // ENOSPC or EDQUOT is no room to make the folder yet (the next save asks
  // again); anything else stops the tries for the run. The runner's makes a
  // data folder that is missing, takes it (the lock), and gives the path
  // that reaches the folder it holds, wherever it is now (FolderLock::reach).
  using FolderReacher = std::function<FolderReach()>;

  // Opens (creating if needed) the database at path and loads every value.
  // Changes made before open() are kept and applied on top of the file.
  // On failure logs an error, returns false and stays in memory.
  // path is the profile's name for the player and the logs; its folder is
  // reached by folder (without one, by path's own folder, not made where
  // missing). A folder there is no room to make (no inode left) is a full
  // disk: every later save asks again until it is made, then opens the file.
  bool open(const std::string& path, FolderReacher folder = {});
  // Saves, then detaches from the file; values stay readable in memory.
  // The folder's reacher is not called after.
  void close();
  bool isOpen() const { return db_ != nullptr; }
  const std::string& path() const { return path_; }
  // What the last open() ran into, and where an unreadable profile went.
  OpenProblem openProblem() const { return problem_; }
  const std::string& keptAs() const { return keptAs_; }
  // The words for the player ("" when there was no problem).
  std::string problemMessage() const;
  // The player has been told of the profile kept aside: the new profile's
  // note of it goes with the next save. Until then every open tells it again.
  void problemTold();
  // Where a new profile is made before it takes the place of an unreadable one.
  static std::string freshProfilePath(const std::string& path) { return path + ".new"; }
  // Test seam: hears each step of putting a new profile in place of an
  // unreadable one ("made", "moved aside", "log moved aside", "in place"),
  // right after it; a test's child process ends there to act a kill.
  static void setSwitchStepHookForTests(std::function<void(const char* step)> hook);

  // A key holding another type reads as the default.
  int32_t getInt(std::string_view key, int32_t def = 0) const;
  float getFloat(std::string_view key, float def = 0.f) const;
  std::string getString(std::string_view key, std::string_view def = {}) const;

  // Setting a key replaces whatever type it held.
  void setInt(std::string_view key, int32_t value);
  void setFloat(std::string_view key, float value);
  void setString(std::string_view key, std::string_view value);

  bool hasKey(std::string_view key) const;
  void deleteKey(std::string_view key);
  void deleteAll();

  // Commits the changes since the last successful save. Returns true when the
  // file holds the current state (also when nothing changed). On failure the
  // changes are kept for the next save. Inside a PrefsTransaction the commit
  // waits for the transaction's end.
  bool save();
  // A failed save, told once per run of failures: the words for the player
  // (why, as far as the player can act on it: no space, another program
  // holding the profile, the profile cannot be written) the first time it is
  // asked after a failure, "" otherwise, until a save succeeds again. Saves
  // that stop trying (loaded with no room, then the folder gone, taken by
  // another game, or the file still not writable) say that nothing from this
  // run is saved, once, even after the full disk was told.
  std::string takeSaveProblem();
  // True while there are changes not yet in the file.
  bool hasUnsavedChanges() const { return dirty_; }
  // Rows written or deleted by the last save that reached the database (0
  // for a save with nothing to do). For tests and diagnostics.
  int64_t lastSaveWrites() const { return lastSaveWrites_; }
  // Called after every commit that reached the file, with the keys it wrote
  // or deleted, sorted. For tests: how many commits a step makes, and what
  // each holds. An empty hook (the default) costs nothing.
  using CommitHook = std::function<void(const std::vector<std::string>& keys)>;
  void setCommitHook(CommitHook hook) { commitHook_ = std::move(hook); }
  // Test seam: hears the key of every read (each get and hasKey) and every
  // write (each set and deleteKey, also of the value the key holds) while
  // set. For tests: which keys a step reads, and which it writes first. None
  // (the default) costs one test of an empty hook a call.
  enum class KeyAccess { Read, Write };
  using KeyHook = std::function<void(std::string_view key, KeyAccess access)>;
  void setKeyHookForTests(KeyHook hook) { keyHook_ = std::move(hook); }
  size_t size() const { return values_.size(); }

 private:
  using Value = std::variant<int32_t, float, std::string>;
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
  };
  using KeyEq = std::equal_to<>;

  const Value* find(std::string_view key) const;
  void heard(std::string_view key, KeyAccess access) const;  // the key hook, told
  void set(std::string_view key, Value value);
  // Why a file could not be used: its content, or the right to write it.
  enum class Failure { None, Unusable, ReadOnly, NotAFile, NoSpace, Other };
  using Rows = std::unordered_map<std::string, Value, KeyHash, KeyEq>;
  // What a file holds: its rows, and the note of an old profile kept aside.
  struct Loaded {
    Rows rows;
    std::string keptAs;
  };
  Failure reachFolder(std::string& why);
  Failure openDatabase(const std::string& path, Loaded& out, std::string& why);
  Failure loadRows(Loaded& out, std::string& why);
  Failure tryOpen(Loaded& out, std::string& why);
  bool loadReadOnly(Loaded& out);
  bool reopenWithRoom();
  std::string startNewProfile();
  // A name beside file_ (a kept copy) as the player knows it: beside path_.
  std::string shownName(const std::string& reached) const;
  void adopt(Rows loaded);
  bool writeChanges();
  void boundLog(int walPages);
  void closeDatabase();

  std::unordered_map<std::string, Value, KeyHash, KeyEq> values_;
  // Each row's hash as the file holds it, and their sum: the checksum a
  // commit writes with the rows, updated by the rows it writes.
  std::unordered_map<std::string, uint64_t, KeyHash, KeyEq> committed_;
  uint64_t checksum_ = 0;
  // The rows a commit writes, applied to committed_ once it is in the file.
  struct Written {
    const std::string* key;
    bool present;
    uint64_t hash;
  };
  std::vector<Written> written_;
  bool dropKeptNote_ = false;  // the player was told: the note goes at the next save
  // Keys set or deleted since the last save; a deleted key is absent from values_.
  std::unordered_set<std::string, KeyHash, KeyEq> changed_;
  bool clearAll_ = false;  // deleteAll() since the last save
  bool dirty_ = false;     // anything for the next commit, checked first by save()
  // Why saves are failing, as the player is told it; the last three stop them.
  enum class SaveProblem { None, NoSpace, Locked, NotWritten, FolderTaken, FolderLost, StillNotWritable };
  bool saveFailing_ = false;  // last save failed; suppresses repeated logs
  SaveProblem untold_ = SaveProblem::None;  // failing, the player not yet told
  bool saveProblemTold_ = false;            // told; quiet until a save succeeds
  bool awaitingRoom_ = false;  // loaded without room to write: saves try the file again
  FolderReacher reach_;        // the opener's way to the folder, until close()
  int unreached_ = 0;          // the errno of the last try that found no folder
  int holds_ = 0;              // open PrefsTransactions
  friend class PrefsTransaction;
  int64_t lastSaveWrites_ = 0;
  CommitHook commitHook_;
  KeyHook keyHook_;
  OpenProblem problem_ = OpenProblem::None;
  std::string keptAs_;

  std::string path_;  // the profile as the player and the logs know it
  std::string file_;  // the same file as this try reaches it, in the folder reached
  sqlite3* db_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
  sqlite3_stmt* putChecksum_ = nullptr;
  sqlite3_stmt* deleteNote_ = nullptr;
};

// One store transaction for a step of several writes and saves: every save()
// while it lives commits nothing, its end commits all of it at once (nested
// ones at the outermost end). A kill finds the store before or after the step.
class PrefsTransaction {
 public:
  explicit PrefsTransaction(PrefsStore& store);
  PrefsTransaction();  // the process-wide store
  ~PrefsTransaction();
  PrefsTransaction(const PrefsTransaction&) = delete;
  PrefsTransaction& operator=(const PrefsTransaction&) = delete;

 private:
  PrefsStore& store_;
};

// The process-wide store. The runner opens it with the data folder; before
// that it works in memory only.
PrefsStore& prefs();

// Static forwarding to prefs(), for game code.
struct Prefs {
  static int32_t getInt(std::string_view key, int32_t def = 0) { return prefs().getInt(key, def); }
  static float getFloat(std::string_view key, float def = 0.f) { return prefs().getFloat(key, def); }
  static std::string getString(std::string_view key, std::string_view def = {}) {
    return prefs().getString(key, def);
  }
  static void setInt(std::string_view key, int32_t value) { prefs().setInt(key, value); }
  static void setFloat(std::string_view key, float value) { prefs().setFloat(key, value); }
  static void setString(std::string_view key, std::string_view value) { prefs().setString(key, value); }
  static bool hasKey(std::string_view key) { return prefs().hasKey(key); }
  static void deleteKey(std::string_view key) { prefs().deleteKey(key); }
  static void deleteAll() { prefs().deleteAll(); }
  static bool save() { return prefs().save(); }
};

}  // namespace eng
