/*
 * Turns the priority document into rows by way of a keyed loading list. awake() or start()
 * registers the fill under the key, a routine then calls it, and a successful fill marks the entry
 * done. Despite the download names, the text comes from priorityDocument, and the key only
 * identifies the list entry.
 */
#include "services/static_game_data.h"

#include <cctype>
#include <charconv>

#include "platform/core/log.h"
#include "services/json_helper.h"

// The scene sets the key before the holder wakes, so the rows are filled
// here, before the first frame of the scene (whose gate may leave it in that
// frame).
void StaticGameData::awake() {
  sInstance = this;
  if (_AdsPriorityDBURL) FetchInitiaLaunchData();
}

// A holder whose key was set only after it woke fetches now.
void StaticGameData::start() {
  // An empty list is the sign that awake() found no key and registered nothing.
  if (mLoadingList.empty()) FetchInitiaLaunchData();
}

void StaticGameData::AddDownloadedData(const std::string& url, DownloadDelegate aMethod) {
  eng::log::info(" url = " + url);
  if (mLoadingList.count(url)) return;
  // Stored before the routine starts, because LoadData() finds its method through this entry.
  mLoadingList[url] = LoadingData{std::move(aMethod), false};
  startRoutine(LoadData(url));
}

// Takes the key by value so that the routine's frame owns its copy; a reference could dangle once
// the caller has returned.
eng::Routine StaticGameData::LoadData(std::string key) {
  auto it = mLoadingList.find(key);
  if (it != mLoadingList.end() && !it->second._Done && it->second._Method) it->second._Method();
  co_await eng::NextFrame{};
}

void StaticGameData::FetchInitiaLaunchData() {
  if (!_AdsPriorityDBURL) {
    eng::log::warning("StaticGameData: no priority key set; no ad network will be listed");
    return;
  }
  AddDownloadedData(*_AdsPriorityDBURL, [this] { FillAdPriorityRelatedData(); });
}

// Trims outer spaces, then converts the text between dots. For " 4.10 " the bounds are 1 and 5,
// and the parts 4 and 10 give {4, 10}. Empty text, "1." and "1..2" fail because a part is empty.
std::optional<std::vector<int>> StaticGameData::ParseVersion(const std::string& text) {
  size_t b = 0, e = text.size();
  while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
  std::vector<int> out;
  size_t from = b;
  while (true) {
    size_t dot = text.find('.', from);
    if (dot == std::string::npos || dot > e) dot = e;
    int v = 0;
    const char* first = text.data() + from;
    const char* last = text.data() + dot;
    auto [ptr, ec] = std::from_chars(first, last, v);
    // ptr must reach the end of the part, which rejects "4a"; a number too large for int fails
    // through ec.
    if (first == last || ec != std::errc() || ptr != last) return std::nullopt;
    out.push_back(v);
    if (dot >= e) return out;
    from = dot + 1;
  }
}

bool StaticGameData::FillAdPriorityRelatedData() {
  // Cleared first, so a failed fill leaves no rows from an earlier one.
  mList_AdsPriority.clear();
  auto items = JsonHelper::FromJson(priorityDocument);
  if (!items || items->empty()) {
    eng::log::warning("StaticGameData: the ad priority document cannot be read");
    return false;
  }
  const AdsPriorityFillData& d = items->front();
  const size_t n = d._NetworkName.size();
  // The name column sets the row count. A shorter column would be read past its end below; extra
  // entries in a longer one are ignored.
  if (d._PriorityAndroid.size() < n || d._AndroidRam.size() < n || d._AndroidOS.size() < n) {
    eng::log::warning("StaticGameData: the ad priority document has a short column");
    return false;
  }
  // Collected apart, so a bad version in a later row does not leave a partial list.
  std::vector<AdsPriority> rows;
  for (size_t i = 0; i < n; ++i) {
    auto version = ParseVersion(d._AndroidOS[i]);
    if (!version) {
      eng::log::warning("StaticGameData: bad version in the ad priority document");
      return false;
    }
    rows.push_back({d._PriorityAndroid[i], d._NetworkName[i], d._AndroidRam[i], std::move(*version)});
  }
  mList_AdsPriority = std::move(rows);
  if (_AdsPriorityDBURL) mLoadingList[*_AdsPriorityDBURL]._Done = true;
  isInitialDataFetched = true;
  return true;
}

eng::Routine StaticGameData::FetchData() {
  eng::WaitUntil fetched([this] { return isInitialDataFetched; });
  co_await fetched;
  FetchInitiaLaunchData();
}
