/*
 * Turns the configured network rows into a list of clients and sends rewarded-video requests along
 * it. Two routines run at start: one copies and sorts the rows, the other waits for isListFilled
 * and then creates, lists and initialises the clients. Admission compares the device's memory and
 * system version with the configured row. Requests share mAdIndex, which remembers where the scan
 * stands between calls.
 */
#include "services/ads_manager.h"

#include <algorithm>
#include <charconv>

#include "framework/show_toast.h"
#include "platform/core/log.h"
#include "platform/device/application.h"
#include "services/iron_source_video_ads_wrapper.h"
#include "services/kept_instance.h"
#include "services/static_game_data.h"
#include "services/text_cut.h"

namespace {

constexpr const char* kNoAds = "NO ADS AVAILABLE";

// The toast bridge may be missing (then no toast); it refuses a toast while one is pending.
void ShowServiceToast(const std::string& text) {
  if (auto* toast = ShowToast::Instance()) toast->ShowToastOnUiThread(text);
}

}  // namespace

AdsManager* AdsManager::Instance() { return kept_instance::find(sInstance); }

void AdsManager::awake() { kept_instance::claim(sInstance, *this); }

// The first routine sets the flag the second one waits on; started in this order, both can finish
// within this call when the rows are already there.
void AdsManager::start() {
  startRoutine(GetAdsRelatedInfo());
  startRoutine(InitalizeAdsRelatedInfo());
}

eng::Routine AdsManager::GetAdsRelatedInfo() {
  auto rowsReady = [] {
    auto* data = StaticGameData::Instance();
    return data && data->isInitialDataFetched;
  };
  if (!rowsReady()) co_await eng::WaitUntil(rowsReady);
  // Fetched again after the wait, because the holder may have changed or gone while the routine
  // was suspended.
  auto* data = StaticGameData::Instance();
  if (!data) co_return;
  mList_AdsPriority = data->pAdsPriorityData();
  std::vector<CAdData> rows;
  for (const AdsPriority& row : mList_AdsPriority) {
    auto network = parseAdsNetworkPriority(row._NetworkName);
    if (!network) {
      // An unknown network spoils the document: nothing is listed.
      eng::log::warning("Get Ads Related Data :: unknown network " + row._NetworkName);
      // Leaves isListFilled false, so the second routine goes on waiting and no client is created.
      // An empty set of rows ends the same way.
      co_return;
    }
    CAdData d;
    d.pMemorySize = eng::Application::systemMemorySize();
    d.mAdNetworkPriority = *network;
    d.mPriority = row._Priority;
    d.mRam = row._Ram;
    eng::log::info("Get Ads Related Data :: " + row._NetworkName + " :: priority : " + std::to_string(d.mPriority) +
                   " :: Ram : " + std::to_string(d.mRam));
    rows.push_back(d);
  }
  // Lowest number first; the stable sort keeps rows of equal priority in document order.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const CAdData& a, const CAdData& b) { return a.mPriority < b.mPriority; });
  mAdsData = std::move(rows);
  isListFilled = !mAdsData.empty();
}

eng::Routine AdsManager::InitalizeAdsRelatedInfo() {
  auto listFilled = [this] { return isListFilled; };
  if (!listFilled()) co_await eng::WaitUntil(listFilled);
  InitializeAdsNetwork();
}

// With several rows for one network, the first in document order wins.
const AdsPriority* AdsManager::configuredRow(AdsNetworkPriority network) const {
  for (const AdsPriority& row : mList_AdsPriority)
    if (parseAdsNetworkPriority(row._NetworkName) == network) return &row;
  return nullptr;
}

// All conditions must hold, and the memory test is strict: a device with 2048 is refused by a row
// asking for 2048 and admitted by one asking for 2047. A priority of -1 switches the network off.
bool AdsManager::CAdData::ShouldInit(AdsNetworkPriority network) const {
  auto* manager = AdsManager::Instance();
  if (!manager) return false;
  const AdsPriority* row = manager->configuredRow(network);
  if (!row) return false;
  if (!(pMemorySize > row->_Ram)) return false;
  if (!manager->CheckAdAllow(manager->GetOsValues(), row->_OS, 0)) return false;
  return mPriority != -1;
}

void AdsManager::InitializeAdsNetwork() {
  auto supersonic = std::find_if(mAdsData.begin(), mAdsData.end(), [](const CAdData& d) {
    return d.mAdNetworkPriority == AdsNetworkPriority::SUPERSONIC;
  });
  if (supersonic != mAdsData.end() && supersonic->ShouldInit(AdsNetworkPriority::SUPERSONIC)) {
    eng::log::info("Get Ads Related Data :: network name :: Supersonic :: Meets Config of RAM & OS and Priority");
    // An existing client is reused, so a second one is not added to the object.
    if (!aIronSourceClassObj) aIronSourceClassObj = gameObject().addComponent<IronSourceVideoAdsWrapper>();
  } else {
    eng::log::info("Get Ads Related Data :: network name :: supersonic :: does not Meet Config of RAM & OS and Priority");
  }
  for (const CAdData& row : mAdsData) {
    // The outer loop follows the sorted rows, which gives the list its priority order; empty slots
    // are skipped, and so are clients whose network has no row.
    for (const AdNetworkClientRef* slot : {&aZAPRClassObj, &aFBClassObj, &aIronSourceClassObj, &aZedoClassObj}) {
      if (auto* client = slot->get(); client && client->GetIdentifierForAdsNetwork() == row.mAdNetworkPriority)
        aAdsNetworkList.push_back(*slot);
    }
  }
  eng::log::info("Get Ads Related Data :: " + std::to_string(aAdsNetworkList.size()));
  for (const auto& c : aAdsNetworkList)
    if (auto* client = c.get()) client->InitMethod();
  eng::log::info("Get Ads Related Data :: " + std::to_string(aAdsNetworkList.size()));
}

// The callback is handed on only when a client is ready; in the other outcomes it is dropped
// uncalled. After a success mAdIndex stays put, so the next request starts at the client that
// showed last. A scan that runs off the end shows the toast and sets the index back to 0.
void AdsManager::ShowRewardedAds(std::function<void(bool)> aAdCompletedCallback, const std::string& aPlacementName) {
  if (aAdsNetworkList.empty()) {
    isShowAdsCalled = false;
    eng::log::info("no ads");
    ShowServiceToast(kNoAds);
    return;
  }
  // Turns away a request made from inside a client call while the scan is still running.
  if (isShowAdsCalled) return;
  isShowAdsCalled = true;
  while (mAdIndex < static_cast<int>(aAdsNetworkList.size())) {
    IAdNetworksBaseClass* client = aAdsNetworkList[static_cast<size_t>(mAdIndex)].get();
    eng::log::info("AdsManager :: trying index " + std::to_string(mAdIndex));
    if (client && client->DoesAdsMeetConfig()) {
      // Moving the callback inside the loop is fine because the function returns right after.
      client->ShowMethod(std::move(aAdCompletedCallback), aPlacementName);
      isShowAdsCalled = false;
      return;
    }
    ++mAdIndex;
  }
  isShowAdsCalled = false;
  eng::log::info("AdsManager :: no client ready at index " + std::to_string(mAdIndex));
  mAdIndex = 0;
  ShowServiceToast(kNoAds);
}

// Looks through the whole list from the front and leaves mAdIndex alone, so asking does not affect
// where the next request starts.
bool AdsManager::CanShowAds() {
  for (const auto& c : aAdsNetworkList) {
    const bool meets = c && c->DoesAdsMeetConfig();
    eng::log::info(std::string("aAdsNetworkList[j].DoesAdsMeetConfig() ") + (meets ? "True" : "False"));
    if (meets) return true;
  }
  return false;
}

bool AdsManager::IsAdsPlacementCappedForIronSource(const std::string& aPlacementName) {
  auto* client = IronSourceVideoAdsWrapper::Instance();
  // With no IronSource client the placement counts as not capped.
  return client && client->IsAdsPlacementCapped(aPlacementName);
}

std::string AdsManager::RemoveBetween(const std::string& s, char begin, char end) {
  return text_cut::RemoveBetween(s, begin, end);
}

// For example "Android OS 8.1.0 / API-27 (X)" loses the run from '/' to ')', then the trailing
// space, keeps "8.1.0" and gives {8, 1, 0}. A text without digits or dots gives {0}, so the result
// has at least one component.
std::vector<int> AdsManager::OsVersionValues(const std::string& osText, bool logTexts) {
  std::string cut = RemoveBetween(osText, '/', ')');
  if (!cut.empty()) cut.pop_back();
  std::string kept;
  for (char c : cut)
    if ((c >= '0' && c <= '9') || c == '.') kept += c;
  if (logTexts) {
    eng::log::info("Get Ads Related Data :: OS cut : " + cut);
    eng::log::info("Get Ads Related Data :: OS digits : " + kept);
  }
  std::vector<std::string> parts(1);
  for (char c : kept) {
    if (c == '.')
      parts.emplace_back();
    else
      parts.back() += c;
  }
  std::vector<int> values(parts.size(), 0);
  for (size_t i = 0; i < parts.size(); ++i) {
    // "8..1" splits into "8", "" and "1", and stops here as {8, 0, 0}.
    if (parts[i].empty()) break;
    int v = 0;
    auto [ptr, ec] = std::from_chars(parts[i].data(), parts[i].data() + parts[i].size(), v);
    (void)ptr;
    // On overflow from_chars leaves v at 0, so a huge component is set to the maximum and doesn't
    // compare as the smallest.
    values[i] = ec == std::errc::result_out_of_range ? INT32_MAX : v;
  }
  return values;
}

std::vector<int> AdsManager::GetOsValues() {
  if (!osValuesComputed_) {
    const std::string os = eng::Application::operatingSystem();
    eng::log::info("Get Ads Related Data :: OS : " + os);
    osValues = OsVersionValues(os, true);
    osValuesComputed_ = true;
  }
  return osValues;
}

std::vector<int> AdsManager::GetDBValues(int IndexValue) {
  // A bad index returns an empty list and leaves DBValues as it was.
  if (IndexValue < 0 || static_cast<size_t>(IndexValue) >= mList_AdsPriority.size()) return {};
  DBValues = mList_AdsPriority[static_cast<size_t>(IndexValue)]._OS;
  return DBValues;
}

// {8, 1} beats {8} because it has more components, {8} does not beat {8, 0}, and equal versions
// give false. An empty configured version is beaten by any device version that has a component at
// the index.
bool AdsManager::VersionGreater(const std::vector<int>& actual, const std::vector<int>& configured, size_t index) {
  if (index >= actual.size()) return false;
  if (index >= configured.size()) return true;
  if (actual[index] != configured[index]) return actual[index] > configured[index];
  const bool actualMore = index + 1 < actual.size();
  const bool configuredMore = index + 1 < configured.size();
  if (actualMore && configuredMore) return VersionGreater(actual, configured, index + 1);
  return actualMore;
}

bool AdsManager::CheckAdAllow(const std::vector<int>& actualValue, const std::vector<int>& DbValue, size_t index) {
  // The member keeps the latest verdict only, so each check overwrites the one before.
  isAdAllow = VersionGreater(actualValue, DbValue, index);
  return isAdAllow;
}
