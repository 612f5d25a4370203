/*
 * Stores undelivered analytics records across a fixed set of files. Nothing is cached: each
 * operation loads a file, changes its list in memory and stores the whole file again. append asks
 * chooseTarget for a file and trims the oldest records to fit, while remove and size visit the
 * readable files. There is no locking here, so calls must not overlap.
 */
#include "services/offline_analytics_queue.h"

#include <algorithm>

#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/prefs/prefs_store.h"

std::optional<int> OfflineAnalyticsQueue::chooseTarget() {
  // Filled by the first pass, so the rotation below can skip unreadable files without loading them
  // again.
  bool readable[kFileLimit] = {};
  for (int n = 0; n < kFileLimit; ++n) {
    const auto f = load(n);
    if (f.state == SaveData::FileState::Missing) return n;
    if (f.state == SaveData::FileState::Unreadable) continue;
    readable[n] = true;
    // Files holding 20, 20 and 7 records give 2, whatever the fourth one holds.
    if (static_cast<int>(f.list.OfflineAnalyticConatainerObjectlist.size()) < kEntryLimit) return n;
  }
  // All full (or unreadable): rotate through the readable ones.
  int next = lastSaved();
  if (next < 0 || next >= kFileLimit) next = 0;
  for (int tries = 0; tries < kFileLimit; ++tries) {
    const int n = (next + tries) % kFileLimit;
    if (!readable[n]) continue;
    // With 3 saved and file 3 readable, 0 is saved and 3 returned. If file 3 is unreadable, the
    // search wraps to file 0 and saves 1.
    setLastSaved((n + 1) % kFileLimit);
    return n;
  }
  return std::nullopt;
}

bool OfflineAnalyticsQueue::append(OfflineAnalyticConatainerObject record) {
  record.headers.erase("Authorization");
  const auto target = chooseTarget();
  if (!target) {
    eng::log::warning("OfflineAnalyticsQueue: no queue file can be written; record dropped");
    return false;
  }
  auto f = load(*target);
  if (f.state == SaveData::FileState::Unreadable) return false;
  auto& list = f.list.OfflineAnalyticConatainerObjectlist;
  list.push_back(std::move(record));
  if (list.size() > static_cast<size_t>(kMaxEntriesPerFile)) {
    const size_t drop = list.size() - kMaxEntriesPerFile;
    list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(drop));
    eng::log::info("OfflineAnalyticsQueue: " + fileName(*target) + " full; oldest record dropped");
  }
  // The file must stay readable (1 MB): the oldest records make room.
  size_t bytes = SaveData::Serialize(f.list).size();
  // The new record is at the back, so stopping at one entry keeps it from being dropped.
  while (bytes > SaveData::kMaxFileBytes && list.size() > 1) {
    // Subtracting spares serializing the whole list on each pass. A front record of 508 bytes on
    // its own takes 500 off, as the 8 header bytes stay.
    bytes -= SaveData::Serialize({{list.front()}}).size() - 8;  // the header counts once
    list.erase(list.begin());
    eng::log::info("OfflineAnalyticsQueue: " + fileName(*target) + " at its size limit; oldest record dropped");
  }
  if (bytes > SaveData::kMaxFileBytes) {
    eng::log::error("OfflineAnalyticsQueue: a record larger than a queue file was not queued");
    return false;
  }
  return SaveData::StoreFile(pathOf(*target), f.list);
}

bool OfflineAnalyticsQueue::remove(const std::string& key) {
  for (int n = 0; n < kFileLimit; ++n) {
    auto f = load(n);
    if (f.state != SaveData::FileState::Ok) continue;
    auto& list = f.list.OfflineAnalyticConatainerObjectlist;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r.uniqueKey == key; });
    if (it == list.end()) continue;
    list.erase(it);
    // A list that has become empty is still stored. False can mean a failed write as well as an
    // unknown key.
    return SaveData::StoreFile(pathOf(n), f.list);
  }
  return false;
}

std::string OfflineAnalyticsQueue::pathOf(int n) const {
  return folder_.empty() ? SaveData::PathOf(fileName(n)) : SaveData::PathIn(folder_, fileName(n));
}

int OfflineAnalyticsQueue::lastSaved() const {
  // get and set are tested separately, so a replacement Rotation must supply both; otherwise reads
  // and writes go to different places.
  return rotation_.get ? rotation_.get() : eng::Prefs::getInt(kLastSavedPref, 0);
}

void OfflineAnalyticsQueue::setLastSaved(int n) {
  if (rotation_.set)
    rotation_.set(n);
  else
    eng::Prefs::setInt(kLastSavedPref, n);
}

int OfflineAnalyticsQueue::repair() {
  int recovered = 0;
  for (int n = 0; n < kFileLimit; ++n) {
    auto f = load(n);
    if (f.state != SaveData::FileState::Unreadable) continue;
    const std::string name = fileName(n) + ".bin";
    if (!f.damaged) {
      eng::log::warning("Analytics queue: " + name + " " + f.problem + "; left as it is");
      continue;
    }
    const auto records = SaveData::Recover(f.bytes);
    // The records were recovered from the bytes already loaded, so the file can be moved first.
    // Writing before the move would overwrite the damaged original.
    const std::string kept = eng::moveAside(pathOf(n), "damaged");
    if (kept.empty()) continue;  // logged; the file stays where it was, unwritten
    const int count = static_cast<int>(records.OfflineAnalyticConatainerObjectlist.size());
    // With nothing recovered no file is written, and chooseTarget then sees the slot as missing
    // and can use it. A failed write is not counted.
    if (count > 0 && !SaveData::StoreFile(pathOf(n), records)) continue;
    recovered += count;
    eng::log::warning("Analytics queue: " + name + " was damaged; " + std::to_string(count) +
                      " records recovered, the file kept as " + kept);
  }
  return recovered;
}

int OfflineAnalyticsQueue::size() const {
  int total = 0;
  for (int n = 0; n < kFileLimit; ++n) {
    const auto f = load(n);
    if (f.state == SaveData::FileState::Ok) total += static_cast<int>(f.list.OfflineAnalyticConatainerObjectlist.size());
  }
  return total;
}
