#pragma once
// AdmobAdapter: a disused client of a second ad network. Its ad operations do
// nothing; only its coin lines act (a start-up sync of the balance and a
// pending +100 credit that nothing requests).
#include <string>

#include "platform/core/object.h"
#include "platform/core/ref.h"

class AdmobAdapter : public eng::Behaviour {
 public:
  // The live adapter (found and kept over loads on first use); null when none.
  static AdmobAdapter* Instance();
  static void DestroyInstance();

  // Ad-unit ids (setting "admob_ad_unit_ids", a map by field name); unread.
  std::string adUnitIdSettings, adUnitIdStore, adUnitIdQuickChallenge, adUnitIdHitAndScore,
      adUnitIdHitAndScoreRestart, adUnitIdPauseMenu, adUnitIdLearn, adUnitIdBatsmenExit2Wickets,
      adUnitIdGameDecision, adUnitIdGameExit, adUnitIdHitAndScoreSubMenu, adUnitIdSpinToWin, adUnitIdFreeCoins,
      adUnitIdRewardDoubler, adUnitIdBanner, adUnitIdLaunch;
  bool rewardBasedEventHandlersSet = false, isFreeCoinsAdSHown = false, isDoubleAdSHown = false,
       misDoubleCoins = false;
  bool misUpadteCoins = false;  // credit 100 coins on the next frame

  void awake() override;
  void start() override;
  void update() override;

  void RequestBanner() {}
  void DestroyMainMenu() {}
  void ShowMainMenu() {}
  void requestRewardingAds() {}
  void requestRewardingAdsDouble() {}
  void CancelInterstitialAtSettings() {}
  void CancelInterstitialAtStore() {}
  void CancelInterstitialAtQuickChallenge() {}
  void CancelInterstitialAtPauseMenu() {}
  void CancelInterstitialAtLearn() {}
  void CancelInterstitialAtHitAndScoreSubMenu() {}
  void RequestInterstitial(const std::string&) {}
  void ShowInterstitialAtSettings() {}
  void ShowInterstitialAtStore() {}
  void ShowInterstitialAtHitAndScore() {}
  void ShowInterstitialAtPauseMenu() {}
  void ShowInterstitialAtLearn() {}
  void ShowInterstitialAtGameExit() {}
  void ShowInterstitialAtLaunch() {}
  void HandleOnAdLoadedSettings() {}
  void HandleRewardBasedVideoFailedtoload() {}
  void HandleRewardDoubleBasedVideoFailedtoload() {}
  void HandleRewardDoublerVideoClosed();

 private:
  static inline eng::Ref<AdmobAdapter> sInstance;
};
