#pragma once
// OfflineAnalyticsQueue: the analytics requests that could not be delivered,
// kept in the files OfflineData0.bin .. OfflineData3.bin of the persistent
// data folder until a resend of them is delivered.
//
// A new record goes to the first file that is missing or holds fewer than 20
// records; when all hold 20 or more, to the file named by the preference
// "OfflineFileLastSaved", which then moves on (mod 4). A file keeps at most
// 200 records and 1 MB, dropping its oldest. A file that exists but cannot be
// read is never written; it is passed over as a target and skipped by
// removals and resends. repair() (once a run, before the first resend) moves
// a damaged file aside and puts its readable records back in its place; a
// file too large or not a regular file is left alone.
//
// The operations read and write whole files: the running game calls them on
// the queue's worker thread (OfflineQueueWorker), never in a frame.
#include <functional>
#include <optional>
#include <string>

#include "services/save_data.h"

class OfflineAnalyticsQueue {
 public:
  static constexpr int kEntryLimit = 20;        // records before the next file is chosen
  static constexpr int kFileLimit = 4;          // queue files
  static constexpr int kMaxEntriesPerFile = 200;
  static constexpr const char* kLastSavedPref = "OfflineFileLastSaved";

  explicit OfflineAnalyticsQueue(std::string baseName = "OfflineData") : baseName_(std::move(baseName)) {}

  std::string fileName(int n) const { return baseName_ + std::to_string(n); }
  // The file's full path: in `folder` if one was set, else in the data folder.
  std::string pathOf(int n) const;
  SaveData::Loaded load(int n) const { return SaveData::LoadFile(pathOf(n)); }
  // Fixes the folder (the worker thread must not look up the data folder itself).
  void setFolder(std::string folder) { folder_ = std::move(folder); }

  // The file a new record goes to (moving "OfflineFileLastSaved" on when all
  // are full), or nullopt when every file is unreadable.
  std::optional<int> chooseTarget();
  // Appends the record (headers without "Authorization"); false when it could not be stored.
  bool append(OfflineAnalyticConatainerObject record);
  // Removes the first record with this key (exact match) from the first file holding it.
  bool remove(const std::string& key);
  // Records in readable files.
  int size() const;
  // Damaged files: moved aside ("<name>.bin.damaged-<time>"), their readable
  // records written back in their place. Returns the records recovered.
  int repair();

  // Where "OfflineFileLastSaved" lives: the preferences unless replaced (the
  // worker thread keeps its own copy, since the preferences are main-thread only).
  struct Rotation {
    std::function<int()> get;
    std::function<void(int)> set;
  };
  void setRotation(Rotation rotation) { rotation_ = std::move(rotation); }

 private:
  int lastSaved() const;
  void setLastSaved(int n);

  std::string baseName_;
  std::string folder_;
  Rotation rotation_;
};
