#include "platform/prefs/prefs_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <limits>
#include <optional>

#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/prefs/names_as_given_vfs.h"

namespace eng {
namespace {

// Stored in the type column; never renumber.
enum StoredType : int { kInt = 1, kFloat = 2, kString = 3 };

// Short so that a save retried on every GUI pass while another process holds
// the lock does not stall frames for long.
constexpr int kBusyTimeoutMs = 10;

// Smaller than one page of the smallest SQLite file: no profile, whatever it
// holds (a file cut to nothing, or never more than created).
constexpr off_t kSmallestProfileBytes = 512;

// The write-ahead log is folded into the file and emptied once it holds more
// pages than the file has, plus this slack; it never grows far past the file.
constexpr int kWalSlackPages = 32;

const char* const kSchema =
    "CREATE TABLE IF NOT EXISTS prefs("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type INTEGER NOT NULL,"
    " int_value INTEGER,"
    " float_value REAL,"
    " text_value TEXT"
    ") WITHOUT ROWID";

// What the store keeps about its rows, beside them: "checksum", the sum of
// every row's hash, written in the same commit as the rows; "kept_as", in a
// profile started in place of an unreadable one, where that one was kept,
// until the player is told.
const char* const kMetaSchema =
    "CREATE TABLE IF NOT EXISTS prefs_meta("
    " name TEXT PRIMARY KEY NOT NULL,"
    " value"
    ") WITHOUT ROWID";

std::function<void(const char*)>& switchStepHook() {
  static std::function<void(const char*)> hook;
  return hook;
}

void switchStep(const char* step) {
  if (switchStepHook()) switchStepHook()(step);
}

// One row's hash: FNV-1a over the key's length and bytes, the type and the
// value's bytes (little-endian), then mixed (splitmix64's finaliser) so that
// a sum of many rows still changes with any bit of any one of them.
uint64_t rowHash(std::string_view key, const std::variant<int32_t, float, std::string>& value) {
  uint64_t h = 0xcbf29ce484222325ull;
  auto byte = [&h](unsigned char b) { h = (h ^ b) * 0x100000001b3ull; };
  auto word = [&byte](uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) byte(static_cast<unsigned char>(v >> (8 * i)));
  };
  word(key.size(), 8);
  for (char c : key) byte(static_cast<unsigned char>(c));
  byte(static_cast<unsigned char>(value.index()));
  if (const int32_t* i = std::get_if<int32_t>(&value)) {
    word(static_cast<uint32_t>(*i), 4);
  } else if (const float* f = std::get_if<float>(&value)) {
    word(std::bit_cast<uint32_t>(*f), 4);
  } else {
    const std::string& text = std::get<std::string>(value);
    word(text.size(), 8);
    for (char c : text) byte(static_cast<unsigned char>(c));
  }
  h ^= h >> 30;
  h *= 0xbf58476d1ce4e5b9ull;
  h ^= h >> 27;
  h *= 0x94d049bb133111ebull;
  return h ^ (h >> 31);
}

// No room to write: SQLite's "database or disk is full", or the system's
// errno of the failed write or create (SQLite reports some as I/O errors).
bool isNoSpace(int code, int sysErr) {
  return (code & 0xff) == SQLITE_FULL || sysErr == ENOSPC || sysErr == EFBIG || sysErr == EDQUOT;
}

// The words for a profile that cannot be written for want of space.
const char* const kNoSpaceWords =
    "Your progress cannot be saved: the device is full. Free some space; the game keeps trying to save.";

// A file the game never managed to write: no table, nothing at all in its
// schema (a file of 0 bytes reads so). A new profile, not a damaged one.
bool neverWritten(sqlite3* db) {
  sqlite3_stmt* stmt = nullptr;
  bool empty = false;
  if (sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master LIMIT 1", -1, &stmt, nullptr) == SQLITE_OK)
    empty = sqlite3_step(stmt) == SQLITE_DONE;
  sqlite3_finalize(stmt);
  return empty;
}

bool exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

// SQLite reports a file it could not make (the profile, its -wal, -shm or
// -journal) as SQLITE_CANTOPEN with the errno of its read-only retry
// (ENOENT): the create's own answer, ENOSPC when no inode is left, is lost.
// So the system is asked again: each of those files that is not there is
// made here, empty, and removed at once; the errno of the first refused is
// the cause (0: each could be made).
int errnoOfMakingFilesOf(const std::string& path) {
  for (const char* side : {"", "-wal", "-shm", "-journal"}) {
    const std::string name = path + side;
    if (exists(name)) continue;
    const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return errno;
    ::close(fd);
    ::unlink(name.c_str());
  }
  return 0;
}

bool isRegularFile(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A new profile being made, with what SQLite may have left of it.
void removeFreshProfile(const std::string& fresh) {
  for (const char* side : {"", "-journal", "-wal", "-shm"}) ::unlink((fresh + side).c_str());
}

// An empty profile at fresh that notes where the unreadable one goes
// (keptAs); complete and synced before that one is moved.
bool writeFreshProfile(const std::string& fresh, const std::string& keptAs) {
  removeFreshProfile(fresh);  // a start killed while it made one: it holds nothing
  sqlite3* db = nullptr;
  sqlite3_stmt* note = nullptr;
  auto exec = [&db](const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; };
  // A rollback journal with FULL syncs the file at the commit and leaves it whole, alone.
  bool ok = sqlite3_open_v2(fresh.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                            namesAsGivenVfs()) == SQLITE_OK &&
            exec("PRAGMA synchronous=FULL") && exec("BEGIN IMMEDIATE") && exec(kSchema) && exec(kMetaSchema) &&
            exec("INSERT INTO prefs_meta(name, value) VALUES('checksum', 0)") &&
            sqlite3_prepare_v2(db, "INSERT INTO prefs_meta(name, value) VALUES('kept_as', ?1)", -1, &note, nullptr) ==
                SQLITE_OK &&
            sqlite3_bind_text(note, 1, keptAs.data(), static_cast<int>(keptAs.size()), SQLITE_STATIC) == SQLITE_OK &&
            sqlite3_step(note) == SQLITE_DONE;
  sqlite3_finalize(note);
  ok = ok && exec("COMMIT");
  if (!ok) log::error("prefs: a new profile could not be made at " + fresh + " (" +
                      (db ? sqlite3_errmsg(db) : "no handle") + ")");
  sqlite3_close_v2(db);
  if (!ok) {
    removeFreshProfile(fresh);
    return false;
  }
  switchStep("made");
  return true;
}

// The new profile takes the place of the one moved aside (in this start, or
// in one killed on the way). The old one's log files go aside first: a log
// left beside the new profile would be read into it.
bool putFreshProfileInPlace(const std::string& path) {
  for (const char* side : {"-wal", "-shm"})
    if (exists(path + side) && moveAside(path + side, "unreadable").empty()) return false;
  switchStep("log moved aside");
  if (!renameWithoutReplacing(PrefsStore::freshProfilePath(path), path)) {
    log::error("prefs: the new profile could not be put in place of " + path + " (" + std::strerror(errno) + ")");
    return false;
  }
  syncFolderOf(path);
  switchStep("in place");
  return true;
}

bool sameValue(const std::variant<int32_t, float, std::string>& a,
               const std::variant<int32_t, float, std::string>& b) {
  if (a.index() != b.index()) return false;
  // Bitwise for floats: NaN equals itself, -0 differs from 0.
  if (const float* fa = std::get_if<float>(&a))
    return std::bit_cast<uint32_t>(*fa) == std::bit_cast<uint32_t>(std::get<float>(b));
  return a == b;
}

// Steps a prepared statement to completion and readies it for reuse.
int run(sqlite3_stmt* stmt) {
  int rc = sqlite3_step(stmt);
  while (rc == SQLITE_ROW) rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return rc;
}

void finalize(sqlite3_stmt*& stmt) {
  sqlite3_finalize(stmt);
  stmt = nullptr;
}

}  // namespace

PrefsStore::~PrefsStore() { close(); }

void PrefsStore::setSwitchStepHookForTests(std::function<void(const char* step)> hook) {
  switchStepHook() = std::move(hook);
}

std::string PrefsStore::startNewProfile() {
  const std::string fresh = freshProfilePath(file_);
  const std::string kept = moveAside(file_, "unreadable", [this, &fresh](const std::string& target) {
    return writeFreshProfile(fresh, shownName(target));
  });
  if (kept.empty()) {
    removeFreshProfile(fresh);
    return "";
  }
  switchStep("moved aside");
  return putFreshProfileInPlace(file_) ? shownName(kept) : "";
}

std::string PrefsStore::shownName(const std::string& reached) const {
  return reached.compare(0, file_.size(), file_) == 0 ? path_ + reached.substr(file_.size()) : reached;
}

PrefsStore::Failure PrefsStore::reachFolder(std::string& why) {
  file_ = path_;
  if (!reach_) return Failure::None;
  const FolderReach folder = reach_();
  if (folder.path.empty()) {
    unreached_ = folder.err;
    why = "its folder: " + folder.why;
    return isNoSpace(SQLITE_OK, folder.err) ? Failure::NoSpace : Failure::Other;
  }
  file_ = (std::filesystem::path(folder.path) / std::filesystem::path(path_).filename()).string();
  return Failure::None;
}

bool PrefsStore::open(const std::string& path, FolderReacher folder) {
  try {
    if (db_) close();
    reach_ = std::move(folder);
    path_ = path;
    problem_ = OpenProblem::None;
    awaitingRoom_ = false;
    keptAs_.clear();
    dropKeptNote_ = false;
    Loaded loaded;
    std::string why;
    Failure f = reachFolder(why);
    const bool reached = f == Failure::None;
    // A new profile left beside the one it replaces: a start was killed
    // while it put it in place (the old one gone aside), or before that (the
    // old one still there, and it goes again below).
    if (reached && isRegularFile(freshProfilePath(file_))) {
      if (!exists(file_))
        putFreshProfileInPlace(file_);
      else
        removeFreshProfile(freshProfilePath(file_));
    }
    if (reached) f = tryOpen(loaded, why);
    if (f == Failure::Unusable) {
      log::error("prefs: " + path + " is not a usable profile (" + why + ")");
      // Kept for the player (or support) rather than overwritten; its
      // companion files go with it, so the new profile starts clean. The new
      // one is made beside it first and says where it went, so a kill at any
      // step leaves the old file kept and a whole profile (or none) to open.
      const std::string kept = startNewProfile();
      if (!kept.empty()) {
        log::error("prefs: the old profile was kept as " + kept + "; a new profile is started");
        loaded = {};
        f = tryOpen(loaded, why);
      }
    }
    // No room for the file or its log files (or its folder): loaded as it
    // is, and every later save tries the file again, so saving starts once
    // there is room.
    if (f == Failure::NoSpace) {
      closeDatabase();
      loaded = {};
      if (!reached || !exists(file_) || loadReadOnly(loaded)) {
        problem_ = OpenProblem::NoSpace;
        awaitingRoom_ = true;
        saveProblemTold_ = true;  // the open's notice says it
        log::error("prefs: no room to write " + path + " (" + why +
                   "); the profile is loaded, saving starts once there is room");
        adopt(std::move(loaded.rows));
        return false;
      }
      f = Failure::Other;
    }
    // Not writable (read-only, or another failure on a file that is there):
    // the profile is still loaded, so nothing the player earned is hidden.
    if (reached && (f == Failure::ReadOnly || (f == Failure::Other && ::access(file_.c_str(), F_OK) == 0))) {
      closeDatabase();
      loaded = {};
      if (loadReadOnly(loaded)) {
        problem_ = OpenProblem::ReadOnly;
        log::error("prefs: " + path + " can be read but not written (" + why +
                   "); the profile is loaded, progress will not be saved");
        adopt(std::move(loaded.rows));
        return false;
      }
      f = Failure::Other;
    }
    if (f != Failure::None) {
      closeDatabase();
      if (problem_ == OpenProblem::None) problem_ = OpenProblem::NotSaved;
      log::error("prefs: cannot use " + path + " (" + why + "); keeping preferences in memory only");
      return false;
    }
    adopt(std::move(loaded.rows));
    // A profile started in place of an unreadable one, the player not yet told.
    if (!loaded.keptAs.empty()) {
      problem_ = OpenProblem::MovedAside;
      keptAs_ = loaded.keptAs;
    }
    saveFailing_ = false;
    log::info("prefs: opened " + path + " (" + std::to_string(values_.size()) + " keys)");
    return true;
  } catch (const std::exception& e) {
    log::error(std::string("prefs: open failed: ") + e.what());
    closeDatabase();
    problem_ = OpenProblem::NotSaved;
    return false;
  }
}

void PrefsStore::adopt(Rows loaded) {
  committed_.clear();
  checksum_ = 0;
  for (const auto& [key, value] : loaded) {
    const uint64_t h = rowHash(key, value);
    committed_.emplace(key, h);
    checksum_ += h;
  }
  // Changes made before opening (or left by a failed save) win over the file.
  if (clearAll_) loaded.clear();
  for (const std::string& key : changed_) {
    auto it = values_.find(key);
    if (it != values_.end())
      loaded.insert_or_assign(key, it->second);
    else
      loaded.erase(key);
  }
  values_ = std::move(loaded);
}

PrefsStore::Failure PrefsStore::tryOpen(Loaded& out, std::string& why) {
  Failure f = openDatabase(file_, out, why);
  if (f != Failure::None) closeDatabase();
  return f;
}

PrefsStore::Failure PrefsStore::openDatabase(const std::string& path, Loaded& out, std::string& why) {
  auto fail = [&](Failure kind, const char* what) {
    // SQLite does not keep the errno of every failed write (a file size
    // limit's, a quota's): the one the failed call left is read first.
    const int lastErrno = errno;
    const int code = db_ ? sqlite3_errcode(db_) & 0xff : SQLITE_CANTOPEN;
    int sysErr = db_ && sqlite3_system_errno(db_) ? sqlite3_system_errno(db_) : lastErrno;
    why = std::string(what) + ": " + (db_ ? sqlite3_errmsg(db_) : "no handle");
    if (kind == Failure::Other && (code == SQLITE_NOTADB || code == SQLITE_CORRUPT)) kind = Failure::Unusable;
    if (kind == Failure::Other && code == SQLITE_READONLY) kind = Failure::ReadOnly;
    if (kind == Failure::Other && code == SQLITE_CANTOPEN) {
      if (const int made = errnoOfMakingFilesOf(path)) {
        sysErr = made;
        why += std::string(", making its files: ") + std::strerror(made);
      }
    }
    if (kind == Failure::Other && isNoSpace(code, sysErr)) kind = Failure::NoSpace;
    return kind;
  };
  // A profile (and the folder its log files live in) that cannot be written
  // is still loaded; SQLite alone would report it as one of several errors.
  const std::string folder = std::filesystem::path(path).parent_path().string();
  struct stat st {};
  const bool exists = ::stat(path.c_str(), &st) == 0;
  if (exists && !S_ISREG(st.st_mode)) {
    // Never opened: a FIFO or a device would block the game at start.
    why = S_ISDIR(st.st_mode) ? "a folder is in its place" : "not a regular file";
    return Failure::NotAFile;
  }
  if (exists && st.st_size > 0 && st.st_size < kSmallestProfileBytes) {
    why = "only " + std::to_string(st.st_size) + " bytes long";
    return Failure::Unusable;
  }
  const bool folderWritable = ::access(folder.empty() ? "." : folder.c_str(), W_OK) == 0;
  if (exists && (!folderWritable || ::access(path.c_str(), W_OK) != 0)) {
    why = folderWritable ? "the file is read-only" : "its folder is read-only";
    return Failure::ReadOnly;
  }
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                      namesAsGivenVfs()) != SQLITE_OK)
    return fail(Failure::Other, "open");
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  if (sqlite3_db_readonly(db_, "main") == 1) return fail(Failure::ReadOnly, "read-only");

  // Until the file is known to be a sound profile nothing may change it: it
  // is kept aside byte for byte otherwise. So the checks run before the
  // switch to the write-ahead log, and closing does not fold a log into it.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_stmt* stmt = nullptr;
  // The full check (the file is small): pages out of order and bad records
  // pass the quick one.
  if (sqlite3_prepare_v2(db_, "PRAGMA integrity_check", -1, &stmt, nullptr) != SQLITE_OK)
    return fail(Failure::Other, "check");
  std::string verdict;
  const int checked = sqlite3_step(stmt);
  if (checked == SQLITE_ROW && sqlite3_column_text(stmt, 0) != nullptr)
    verdict = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
  // A check that found no room to run says nothing of the file.
  const bool noRoom = checked != SQLITE_ROW && isNoSpace(checked, errno);
  sqlite3_finalize(stmt);
  if (noRoom) return fail(Failure::NoSpace, "check");
  if (verdict != "ok") {
    why = "damaged pages" + (verdict.empty() ? std::string() : ": " + verdict.substr(0, 120));
    return Failure::Unusable;
  }

  // A file that was there holds our table; a database without it is not our
  // profile (its other tables are kept aside with it). One with nothing in
  // it at all was never written: a new profile.
  if (exists && !neverWritten(db_)) {
    stmt = nullptr;
    bool hasTable = false;
    if (sqlite3_prepare_v2(db_, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", -1, &stmt,
                           nullptr) == SQLITE_OK)
      hasTable = sqlite3_step(stmt) == SQLITE_ROW;
    sqlite3_finalize(stmt);
    if (!hasTable) {
      why = "no prefs table";
      return Failure::Unusable;
    }
    // Its columns are ours: a prefs table of another layout is not our profile.
    stmt = nullptr;
    const bool ours = sqlite3_prepare_v2(db_, "SELECT key, type, int_value, float_value, text_value FROM prefs",
                                         -1, &stmt, nullptr) == SQLITE_OK;
    sqlite3_finalize(stmt);
    if (!ours) return fail(Failure::Unusable, "layout");
    // Cut short within a page: the store only ever writes whole pages.
    stmt = nullptr;
    sqlite3_int64 page = 0;
    if (sqlite3_prepare_v2(db_, "PRAGMA page_size", -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
      page = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    if (page > 0 && st.st_size % page != 0) {
      why = "cut short: " + std::to_string(st.st_size) + " bytes, not whole pages of " + std::to_string(page);
      return Failure::Unusable;
    }
    // The rows, held to their checksum, while the file is still as found.
    if (const Failure f = loadRows(out, why); f != Failure::None) return f;
  }
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

  // journal_mode answers with the mode in force; anything but "wal" means the
  // file is unusable (not a database, read-only, or on a file system without locks).
  stmt = nullptr;
  if (sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &stmt, nullptr) != SQLITE_OK)
    return fail(Failure::Other, "journal");
  bool wal = sqlite3_step(stmt) == SQLITE_ROW &&
             sqlite3_column_text(stmt, 0) != nullptr &&
             std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) == "wal";
  sqlite3_finalize(stmt);
  if (!wal) return fail(Failure::Other, "journal");
  // FULL: every commit is synced to the log before save() returns, so a saved
  // state survives power loss as well as a killed process.
  if (sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr) != SQLITE_OK)
    return fail(Failure::Other, "pragma");

  if (sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK ||
      sqlite3_exec(db_, kMetaSchema, nullptr, nullptr, nullptr) != SQLITE_OK)
    return fail(Failure::Other, "schema");
  sqlite3_wal_hook(
      db_,
      [](void* self, sqlite3*, const char*, int pages) {
        static_cast<PrefsStore*>(self)->boundLog(pages);
        return SQLITE_OK;
      },
      this);

  struct Prep {
    sqlite3_stmt** out;
    const char* sql;
  } const preps[] = {
      {&begin_, "BEGIN IMMEDIATE"},
      {&commit_, "COMMIT"},
      {&rollback_, "ROLLBACK"},
      {&upsert_,
       "INSERT OR REPLACE INTO prefs(key, type, int_value, float_value, text_value) VALUES(?1, ?2, ?3, ?4, ?5)"},
      {&delete_, "DELETE FROM prefs WHERE key = ?1"},
      {&deleteAll_, "DELETE FROM prefs"},
      {&putChecksum_, "INSERT OR REPLACE INTO prefs_meta(name, value) VALUES('checksum', ?1)"},
      {&deleteNote_, "DELETE FROM prefs_meta WHERE name = 'kept_as'"},
  };
  for (const Prep& p : preps)
    if (sqlite3_prepare_v3(db_, p.sql, -1, SQLITE_PREPARE_PERSISTENT, p.out, nullptr) != SQLITE_OK)
      // A prefs table of another layout: not our profile.
      return fail((sqlite3_errcode(db_) & 0xff) == SQLITE_ERROR ? Failure::Unusable : Failure::Other, "layout");
  return Failure::None;
}

PrefsStore::Failure PrefsStore::loadRows(Loaded& loaded, std::string& why) {
  Rows& out = loaded.rows;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, type, int_value, float_value, text_value FROM prefs", -1, &stmt,
                         nullptr) != SQLITE_OK) {
    why = std::string("layout: ") + sqlite3_errmsg(db_);
    return Failure::Unusable;
  }
  int rc;
  size_t skipped = 0;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    const char* k = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    std::string key(k ? k : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
    switch (sqlite3_column_int(stmt, 1)) {
      case kInt: {
        sqlite3_int64 v = sqlite3_column_int64(stmt, 2);
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
          ++skipped;
          break;
        }
        out.insert_or_assign(std::move(key), static_cast<int32_t>(v));
        break;
      }
      case kFloat:
        // The bits are exact (-0, NaN); float_value is there for people reading the file.
        if (sqlite3_column_type(stmt, 2) == SQLITE_INTEGER)
          out.insert_or_assign(std::move(key),
                               std::bit_cast<float>(static_cast<uint32_t>(sqlite3_column_int64(stmt, 2))));
        else
          out.insert_or_assign(std::move(key), static_cast<float>(sqlite3_column_double(stmt, 3)));
        break;
      case kString: {
        const char* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 4));
        out.insert_or_assign(std::move(key), std::string(t ? t : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 4))));
        break;
      }
      default:
        ++skipped;
    }
  }
  sqlite3_finalize(stmt);
  auto readFailure = [&](int code) {
    why = std::string("read: ") + sqlite3_errmsg(db_);
    return (code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB ? Failure::Unusable : Failure::Other;
  };
  if (rc != SQLITE_DONE) return readFailure(rc);
  // The checksum, where the file has one (a profile saved before the store
  // kept one has none, and gets it at its next save).
  std::optional<uint64_t> checksum;
  stmt = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT name, value FROM prefs_meta", -1, &stmt, nullptr) == SQLITE_OK) {
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
      const std::string_view name(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                                  static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
      if (name == "checksum") {
        if (sqlite3_column_type(stmt, 1) != SQLITE_INTEGER) {
          sqlite3_finalize(stmt);
          why = "its checksum is not a number";
          return Failure::Unusable;
        }
        checksum = std::bit_cast<uint64_t>(sqlite3_column_int64(stmt, 1));
      } else if (name == "kept_as") {
        const char* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
        loaded.keptAs.assign(t ? t : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 1)));
      }
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) return readFailure(rc);
  } else {
    sqlite3_finalize(stmt);
  }
  if (checksum) {
    uint64_t sum = 0;
    for (const auto& [key, value] : out) sum += rowHash(key, value);
    if (*checksum != sum) {
      why = "the stored rows do not match their checksum";
      return Failure::Unusable;
    }
  }
  if (skipped) log::warning("prefs: skipped " + std::to_string(skipped) + " unreadable rows in " + path_);
  return Failure::None;
}

bool PrefsStore::loadReadOnly(Loaded& out) {
  // Read-only first (sees a log left by a killed run when its files are
  // there); then as an immutable file, which needs no lock files at all.
  std::string uri = "file:";
  for (char c : file_) {
    if (c == '?' || c == '#' || c == '%') {
      static const char* hex = "0123456789ABCDEF";
      uri += '%';
      uri += hex[static_cast<unsigned char>(c) >> 4];
      uri += hex[c & 15];
    } else {
      uri += c;
    }
  }
  std::string why;
  for (const std::string& name : {uri, uri + "?immutable=1"}) {
    if (sqlite3_open_v2(name.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                        namesAsGivenVfs()) == SQLITE_OK) {
      Loaded rows;
      if (neverWritten(db_) || loadRows(rows, why) == Failure::None) {
        closeDatabase();
        out = std::move(rows);
        return true;
      }
    }
    closeDatabase();
  }
  // Never used damaged: it cannot be moved aside from here, so it is not loaded.
  if (!why.empty()) log::error("prefs: " + path_ + " cannot be loaded (" + why + ")");
  return false;
}

void PrefsStore::boundLog(int walPages) {
  struct stat st {};
  const int filePages = ::stat(file_.c_str(), &st) == 0 ? static_cast<int>(st.st_size / 4096) : 0;
  if (walPages <= filePages + kWalSlackPages) return;
  // Folded into the file and cut back to nothing; a failure (no space) leaves
  // the log as it was, and the next commit tries again.
  sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

std::string PrefsStore::takeSaveProblem() {
  const SaveProblem problem = untold_;
  untold_ = SaveProblem::None;
  if (problem != SaveProblem::None) saveProblemTold_ = true;
  switch (problem) {
    case SaveProblem::None: return "";
    case SaveProblem::NoSpace: return kNoSpaceWords;
    case SaveProblem::Locked:
      return "Your progress cannot be saved: another program is using your profile " + path_ +
             ". Close it; the game keeps trying to save.";
    case SaveProblem::NotWritten:
      return "Your progress cannot be saved: your profile " + path_ +
             " cannot be written. The game keeps trying to save.";
    case SaveProblem::FolderTaken:
    case SaveProblem::FolderLost:
    case SaveProblem::StillNotWritable: {
      const std::string folder = std::filesystem::path(path_).parent_path().string();
      const std::string why = problem == SaveProblem::FolderTaken  ? "another game took your profile's folder " + folder
                              : problem == SaveProblem::FolderLost ? "your profile's folder " + folder +
                                                                         " was moved or removed"
                                                                   : "your profile " + path_ + " cannot be written";
      return "Your progress in this game is not saved: " + why + ", so the game has stopped trying to save.";
    }
  }
  return "";
}

std::string PrefsStore::problemMessage() const {
  switch (problem_) {
    case OpenProblem::None: return "";
    case OpenProblem::MovedAside:
      return "Your saved progress could not be read. It was kept as " + keptAs_ + " and a new profile was started.";
    case OpenProblem::ReadOnly:
      return "Your profile " + path_ + " cannot be written. You can play, but your progress will not be saved.";
    case OpenProblem::NoSpace: return kNoSpaceWords;
    case OpenProblem::NotSaved:
      return "Your profile " + path_ + " cannot be opened. You can play, but your progress will not be saved.";
  }
  return "";
}

void PrefsStore::problemTold() {
  if (problem_ != OpenProblem::MovedAside || !db_) return;
  dropKeptNote_ = true;
  dirty_ = true;
}

void PrefsStore::close() {
  if (db_ || awaitingRoom_) {
    if (!save()) log::error("prefs: unsaved changes at close of " + path_);
    closeDatabase();
    awaitingRoom_ = false;
  }
  reach_ = nullptr;
}

bool PrefsStore::reopenWithRoom() {
  Loaded loaded;
  std::string why;
  Failure f = reachFolder(why);
  bool reached = f == Failure::None;
  if (reached) f = tryOpen(loaded, why);
  if (f == Failure::NoSpace) return false;  // still none; the open told it
  awaitingRoom_ = false;
  // A folder removed or taken while the file was tried is told as such, not
  // as a file that cannot be written.
  if (reached && f != Failure::None) {
    std::string lost;
    if (reachFolder(lost) != Failure::None) {
      reached = false;
      why = lost;
    }
  }
  if (f != Failure::None) {
    // The tries stop: told, even after the full disk was.
    untold_ = reached                                    ? SaveProblem::StillNotWritable
              : unreached_ == EWOULDBLOCK                ? SaveProblem::FolderTaken
              : unreached_ == ENOENT || unreached_ == ESTALE ? SaveProblem::FolderLost
                                                         : SaveProblem::StillNotWritable;
    saveProblemTold_ = false;
    log::error("prefs: " + (reached ? path_ + " still cannot be written" : "the folder of " + path_ + " is lost") +
               " (" + why + "); saving stops, this game's progress is not saved");
    return false;
  }
  // The file's rows as they are now, under every change made meanwhile.
  adopt(std::move(loaded.rows));
  log::info("prefs: there is room to write " + path_ + " again; saving resumes");
  return true;
}

void PrefsStore::closeDatabase() {
  for (sqlite3_stmt** s : {&begin_, &commit_, &rollback_, &upsert_, &delete_, &deleteAll_, &putChecksum_, &deleteNote_})
    finalize(*s);
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

// Out of line: the reads and writes pay only the test of the empty hook.
[[gnu::noinline]] void PrefsStore::heard(std::string_view key, KeyAccess access) const { keyHook_(key, access); }

[[gnu::always_inline]] inline const PrefsStore::Value* PrefsStore::find(std::string_view key) const {
  if (keyHook_) [[unlikely]] heard(key, KeyAccess::Read);
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

int32_t PrefsStore::getInt(std::string_view key, int32_t def) const {
  const Value* v = find(key);
  const int32_t* i = v ? std::get_if<int32_t>(v) : nullptr;
  return i ? *i : def;
}

float PrefsStore::getFloat(std::string_view key, float def) const {
  const Value* v = find(key);
  const float* f = v ? std::get_if<float>(v) : nullptr;
  return f ? *f : def;
}

std::string PrefsStore::getString(std::string_view key, std::string_view def) const {
  const Value* v = find(key);
  const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
  return s ? *s : std::string(def);
}

bool PrefsStore::hasKey(std::string_view key) const { return find(key) != nullptr; }

void PrefsStore::setInt(std::string_view key, int32_t value) { set(key, value); }
void PrefsStore::setFloat(std::string_view key, float value) { set(key, value); }
void PrefsStore::setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

void PrefsStore::set(std::string_view key, Value value) {
  if (keyHook_) [[unlikely]] heard(key, KeyAccess::Write);
  try {
    auto it = values_.find(key);
    if (it != values_.end()) {
      if (sameValue(it->second, value)) return;
      it->second = std::move(value);
      changed_.emplace(it->first);
    } else {
      auto [ins, _] = values_.emplace(std::string(key), std::move(value));
      changed_.emplace(ins->first);
    }
    dirty_ = true;
  } catch (const std::exception& e) {
    log::error(std::string("prefs: set failed: ") + e.what());
  }
}

void PrefsStore::deleteKey(std::string_view key) {
  if (keyHook_) [[unlikely]] heard(key, KeyAccess::Write);
  try {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    changed_.emplace(it->first);
    values_.erase(it);
    dirty_ = true;
  } catch (const std::exception& e) {
    log::error(std::string("prefs: delete failed: ") + e.what());
  }
}

void PrefsStore::deleteAll() {
  values_.clear();
  changed_.clear();
  clearAll_ = true;
  dirty_ = true;
}

bool PrefsStore::save() {
  if (!dirty_) {
    lastSaveWrites_ = 0;
    return true;
  }
  // In memory only (the reason was logged at open), or loaded while the disk
  // was full: then the file is tried again.
  if (!db_ && !(awaitingRoom_ && reopenWithRoom())) return false;
  if (holds_ > 0) return true;  // committed at the end of the transaction
  bool ok = false;
  errno = 0;
  try {
    ok = writeChanges();
  } catch (const std::exception& e) {
    log::error(std::string("prefs: save failed: ") + e.what());
  }
  if (!ok) {
    // SQLite reports a write that found no space as "full" or as an I/O error;
    // the system's errno of the failed write tells which.
    const int lastErrno = errno;
    const std::string why = sqlite3_errmsg(db_);  // before the rollback replaces it
    const int code = sqlite3_errcode(db_) & 0xff;
    const int sysErr = sqlite3_system_errno(db_) ? sqlite3_system_errno(db_) : lastErrno;
    if (sqlite3_get_autocommit(db_) == 0) run(rollback_);
    if (!saveProblemTold_)
      untold_ = isNoSpace(code, sysErr)                         ? SaveProblem::NoSpace
                : code == SQLITE_BUSY || code == SQLITE_LOCKED ? SaveProblem::Locked
                                                               : SaveProblem::NotWritten;
    if (!saveFailing_)
      log::error("prefs: save to " + path_ + " failed: " + why +
                 "; changes kept, retrying on the next save (further failures not logged)");
    saveFailing_ = true;
    return false;
  }
  if (commitHook_) {
    std::vector<std::string> keys(changed_.begin(), changed_.end());
    std::sort(keys.begin(), keys.end());
    commitHook_(keys);
  }
  if (saveFailing_) log::info("prefs: save to " + path_ + " succeeded again");
  saveFailing_ = false;
  untold_ = SaveProblem::None;
  saveProblemTold_ = false;
  changed_.clear();
  clearAll_ = false;
  dropKeptNote_ = false;
  dirty_ = false;
  return true;
}

bool PrefsStore::writeChanges() {
  if (run(begin_) != SQLITE_DONE) return false;
  const sqlite3_int64 before = sqlite3_total_changes64(db_);
  if (clearAll_ && run(deleteAll_) != SQLITE_DONE) return false;
  // The checksum moves by the rows written: each one's old hash out, its new one in.
  uint64_t sum = clearAll_ ? 0 : checksum_;
  written_.clear();
  for (const std::string& key : changed_) {
    auto it = values_.find(key);
    if (!clearAll_)
      if (auto old = committed_.find(key); old != committed_.end()) sum -= old->second;
    const uint64_t h = it == values_.end() ? 0 : rowHash(key, it->second);
    sum += h;
    written_.push_back({&key, it != values_.end(), h});
    int rc;
    if (it == values_.end()) {
      sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
      rc = run(delete_);
    } else {
      sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
      const Value& v = it->second;
      if (const int32_t* i = std::get_if<int32_t>(&v)) {
        sqlite3_bind_int(upsert_, 2, kInt);
        sqlite3_bind_int(upsert_, 3, *i);
      } else if (const float* f = std::get_if<float>(&v)) {
        sqlite3_bind_int(upsert_, 2, kFloat);
        sqlite3_bind_int64(upsert_, 3, std::bit_cast<uint32_t>(*f));
        sqlite3_bind_double(upsert_, 4, static_cast<double>(*f));  // NULL for NaN
      } else {
        const std::string& s = std::get<std::string>(v);
        sqlite3_bind_int(upsert_, 2, kString);
        sqlite3_bind_text(upsert_, 5, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
      }
      rc = run(upsert_);
    }
    if (rc != SQLITE_DONE) return false;
  }
  const sqlite3_int64 writes = sqlite3_total_changes64(db_) - before;
  sqlite3_bind_int64(putChecksum_, 1, std::bit_cast<sqlite3_int64>(sum));
  if (run(putChecksum_) != SQLITE_DONE) return false;
  if (dropKeptNote_ && run(deleteNote_) != SQLITE_DONE) return false;
  if (run(commit_) != SQLITE_DONE) return false;
  lastSaveWrites_ = writes;
  if (clearAll_) committed_.clear();
  for (const Written& w : written_) {
    if (w.present)
      committed_.insert_or_assign(*w.key, w.hash);
    else
      committed_.erase(*w.key);
  }
  checksum_ = sum;
  return true;
}

PrefsTransaction::PrefsTransaction(PrefsStore& store) : store_(store) { ++store_.holds_; }
PrefsTransaction::PrefsTransaction() : PrefsTransaction(prefs()) {}
PrefsTransaction::~PrefsTransaction() {
  if (--store_.holds_ == 0) store_.save();
}

PrefsStore& prefs() {
  static PrefsStore store;
  return store;
}

}  // namespace eng
