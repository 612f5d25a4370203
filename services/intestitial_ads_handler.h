#pragma once
// IntestitialAdsHandler: starts the ad network for the whole game (both ad
// units) and shows interstitials by placement name. The run-long service
// object; callers reach it through instance() and skip the ad when there is none.
#include <string>

#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace eng {
class AdNetwork;
struct AdError;
}  // namespace eng

class IntestitialAdsHandler : public eng::Behaviour {
 public:
  // The live handler (cached; found again once the cached one is gone), or nullptr.
  static IntestitialAdsHandler* instance() {
    if (!instance_) instance_ = eng::findObjectOfType<IntestitialAdsHandler>();
    return instance_.get();
  }

  std::string appKey;          // the network's application key (a setting)
  bool _IsInitialised = false;
  bool _AdLoaded = false;
  std::string lastPlacement;   // the placement of the last request

  void awake() override;
  void onEnable() override;
  void start() override;
  void onDisable() override;

  // Asks the network to show an interstitial for the placement; when none is
  // loaded it also asks for a new load, so a failed load does not end
  // interstitials for the run.
  void ShowInterstitialAd(const std::string& eAdPlacement);
  void RequestAd();

  // Event handlers.
  void InterstitialAdReadyEvent();
  void InterstitialAdLoadFailedEvent(const eng::AdError& error);
  void InterstitialAdShowSucceededEvent();
  void InterstitialAdShowFailedEvent(const eng::AdError& error);
  void InterstitialAdClickedEvent() {}
  void InterstitialAdOpenedEvent() {}
  void InterstitialAdClosedEvent();
  void RewardedVideoAdStartedEvent();

  bool loadInFlight() const { return loadInFlight_; }

 private:
  static inline eng::Ref<IntestitialAdsHandler> instance_;
  eng::AdNetwork* subscribed_ = nullptr;  // the network whose events we hold
  bool loadInFlight_ = false;
};
