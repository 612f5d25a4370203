#pragma once
// IronSourceVideoAdsWrapper: the rewarded-video client of the ad network
// (network SUPERSONIC). The ad manager adds it to its own object when the
// network qualifies; it tracks the network's video availability and hands the
// reward back through the callback of the request it showed.
#include <functional>
#include <string>

#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "services/ad_placement_names_video.h"
#include "services/ads_network_priority.h"

namespace eng {
class AdNetwork;
struct AdError;
struct AdPlacementInfo;
}  // namespace eng

class IronSourceVideoAdsWrapper : public eng::Behaviour, public IAdNetworksBaseClass {
 public:
  using AdPlacementNamesVideo = ::AdPlacementNamesVideo;

  // The live client (found and kept over loads on first use); null when none.
  static IronSourceVideoAdsWrapper* Instance();

  bool isIronSorceAdsAvailable = false;
  // The callback of the last request shown; called once, then cleared.
  static inline std::function<void(bool)> _RewardRecived;

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onApplicationPause(bool paused) override;

  AdsNetworkPriority GetIdentifierForAdsNetwork() override { return AdsNetworkPriority::SUPERSONIC; }
  void InitMethod() override {}
  void ShowMethod(std::function<void(bool)> aAdCompletedCallback, const std::string& aPlacementName) override;
  bool DoesAdsMeetConfig() override;
  bool IsAdsPlacementCapped(const std::string& aPlacementName);

  // Event handlers.
  void RewardedVideoAvailabilityChangedEvent(bool canShowAd);
  void RewardedVideoAdOpenedEvent();
  void RewardedVideoAdRewardedEvent(const eng::AdPlacementInfo& ssp);
  void RewardedVideoAdClosedEvent();
  void RewardedVideoAdStartedEvent();
  void RewardedVideoAdEndedEvent();
  void RewardedVideoAdShowFailedEvent(const eng::AdError& error);

 private:
  static inline eng::Ref<IronSourceVideoAdsWrapper> sInstance;
  eng::AdNetwork* subscribed_ = nullptr;
};
