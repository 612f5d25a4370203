#pragma once
// AdsManager: the run-long ad manager. At start-up it admits the rewarded-video
// networks this device may use (by memory, system version and priority, from
// a copy of StaticGameData's rows) and lists their clients in priority order;
// a rewarded-video request goes to the first listed client with a video ready.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "services/ads_network_priority.h"
#include "services/ads_priority.h"

class IronSourceVideoAdsWrapper;

class AdsManager : public eng::Behaviour {
 public:
  using AdsNetworkPriority = ::AdsNetworkPriority;

  // One row of the manager.
  struct CAdData {
    int pMemorySize = 0;  // the device's memory in MB when the row was made
    AdsNetworkPriority mAdNetworkPriority = AdsNetworkPriority::NONE;
    int mRam = 0;
    int mPriority = 0;
    // Whether `network` qualifies, judged by its own configured row.
    bool ShouldInit(AdsNetworkPriority network) const;
  };

  // The live manager (found and kept over loads on first use); null when none.
  static AdsManager* Instance();

  std::vector<AdNetworkClientRef> aAdsNetworkList;
  bool isShowAdsCalled = false;
  bool isListFilled = false;
  int mAdIndex = 0;
  AdNetworkClientRef aZAPRClassObj, aFBClassObj, aIronSourceClassObj, aZedoClassObj;
  std::vector<int> osValues;
  std::vector<int> DBValues;
  bool isAdAllow = true;
  std::vector<CAdData> mAdsData;
  // The launch data's rows in document order, copied when they are ready:
  // the holder lives only as long as the first scene, the manager for the run.
  std::vector<AdsPriority> mList_AdsPriority;

  void awake() override;
  void start() override;

  // The two start-up steps. Each goes on at once when what it waits for is
  // there already, so the whole chain runs in the manager's start when the
  // rows are filled: the first scene may be left at the end of that frame.
  eng::Routine GetAdsRelatedInfo();
  eng::Routine InitalizeAdsRelatedInfo();
  void InitializeAdsNetwork();

  // Rewarded videos: the callback is called with true once the reward is
  // earned; with no client ready the toast "NO ADS AVAILABLE" is shown.
  void ShowRewardedAds(std::function<void(bool)> aAdCompletedCallback, const std::string& aPlacementName);
  bool CanShowAds();
  bool IsAdsPlacementCappedForIronSource(const std::string& aPlacementName);

  // The device's version components (computed once).
  std::vector<int> GetOsValues();
  std::vector<int> GetDBValues(int IndexValue);
  bool CheckAdAllow(const std::vector<int>& actualValue, const std::vector<int>& DbValue, size_t index);

  // Pure helpers.
  // Every shortest run from `begin` to the next `end` removed (delimiters too).
  static std::string RemoveBetween(const std::string& s, char begin, char end);
  // The system text cut to version components: '/'..')' runs removed, the
  // last char dropped (an empty text stays empty), [0-9.] kept, split at '.',
  // read up to the first empty part (later places 0). Optionally logs the cut
  // text and its digits.
  static std::vector<int> OsVersionValues(const std::string& osText, bool logTexts = false);
  // Strictly greater, component-wise from `index`; a longer equal prefix counts as greater.
  static bool VersionGreater(const std::vector<int>& actual, const std::vector<int>& configured, size_t index = 0);
  static int GetCompareValue(int x, int y) { return x > y ? 0 : (x < y ? 1 : 2); }
  static bool IsGreaterThen(int x, int y) { return x > y; }
  static bool IsLessThen(int x, int y) { return x < y; }

 private:
  const AdsPriority* configuredRow(AdsNetworkPriority network) const;
  static inline eng::Ref<AdsManager> sInstance;
  bool osValuesComputed_ = false;
};
