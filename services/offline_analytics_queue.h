#pragma once
// OfflineAnalyticsQueue: the analytics requests that could not be delivered,
// kept in the files OfflineData0.bin .. OfflineData3.bin of the persistent
// data folder until a resend of them is delivered.
//
// A new record goes to the first file that is missing or holds fewer than 20
// records; when all hold 20 or more, to the file named by the preference
// "OfflineFileLastSaved", which then moves on (mod 4). A file keeps at most
// 200 records, dropping its oldest. A file that exists but cannot be read is
// never written (its records may still be recovered); it is passed over as a
// target and skipped by removals and resends.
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
  SaveData::Loaded load(int n) const { return SaveData::LoadLocalFile(fileName(n)); }

  // The file a new record goes to (moving "OfflineFileLastSaved" on when all
  // are full), or nullopt when every file is unreadable.
  std::optional<int> chooseTarget();
  // Appends the record (headers without "Authorization"); false when it could not be stored.
  bool append(OfflineAnalyticConatainerObject record);
  // Removes the first record with this key (exact match) from the first file holding it.
  bool remove(const std::string& key);
  // Records in readable files.
  int size() const;

 private:
  std::string baseName_;
};
