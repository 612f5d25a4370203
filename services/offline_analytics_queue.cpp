#include "services/offline_analytics_queue.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/prefs/prefs_store.h"

std::optional<int> OfflineAnalyticsQueue::chooseTarget() {
  bool readable[kFileLimit] = {};
  for (int n = 0; n < kFileLimit; ++n) {
    const auto f = load(n);
    if (f.state == SaveData::FileState::Missing) return n;
    if (f.state == SaveData::FileState::Unreadable) continue;
    readable[n] = true;
    if (static_cast<int>(f.list.OfflineAnalyticConatainerObjectlist.size()) < kEntryLimit) return n;
  }
  // All full (or unreadable): rotate through the readable ones.
  int next = eng::Prefs::getInt(kLastSavedPref, 0);
  if (next < 0 || next >= kFileLimit) next = 0;
  for (int tries = 0; tries < kFileLimit; ++tries) {
    const int n = (next + tries) % kFileLimit;
    if (!readable[n]) continue;
    eng::Prefs::setInt(kLastSavedPref, (n + 1) % kFileLimit);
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
  return SaveData::StoreLocalFile(fileName(*target), f.list);
}

bool OfflineAnalyticsQueue::remove(const std::string& key) {
  for (int n = 0; n < kFileLimit; ++n) {
    auto f = load(n);
    if (f.state != SaveData::FileState::Ok) continue;
    auto& list = f.list.OfflineAnalyticConatainerObjectlist;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r.uniqueKey == key; });
    if (it == list.end()) continue;
    list.erase(it);
    return SaveData::StoreLocalFile(fileName(n), f.list);
  }
  return false;
}

int OfflineAnalyticsQueue::size() const {
  int total = 0;
  for (int n = 0; n < kFileLimit; ++n) {
    const auto f = load(n);
    if (f.state == SaveData::FileState::Ok) total += static_cast<int>(f.list.OfflineAnalyticConatainerObjectlist.size());
  }
  return total;
}
