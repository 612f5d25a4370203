#pragma once
// The ad network as the game calls it: set-up, interstitials and rewarded
// videos by placement, and their events. Events are multicast (eng::Event)
// and always fire on the main thread, from the implementation's frame hook,
// never inside the call that caused them.
#include <string>
#include <vector>

#include "platform/core/event.h"

namespace eng {

struct AdError {
  int code = 0;
  std::string description;
};

// What a rewarded video paid out, for the placement it was shown for.
struct AdPlacementInfo {
  std::string placementName;
  std::string rewardName;
  int rewardAmount = 0;
};

// The 14 events, 7 per ad kind.
struct AdNetworkEvents {
  Event<> interstitialReady;
  Event<AdError> interstitialLoadFailed;
  Event<> interstitialShowSucceeded;
  Event<AdError> interstitialShowFailed;
  Event<> interstitialClicked;
  Event<> interstitialOpened;
  Event<> interstitialClosed;

  Event<bool> rewardedAvailabilityChanged;
  Event<> rewardedOpened;
  Event<AdPlacementInfo> rewarded;
  Event<> rewardedClosed;
  Event<> rewardedStarted;
  Event<> rewardedEnded;
  Event<AdError> rewardedShowFailed;

  // Removes every handler added with `key` (an owner unsubscribing in onDisable).
  void removeKey(const void* key);
};

class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  AdNetworkEvents& events() { return events_; }

  // --- Set-up (in the order the game calls them) ---
  virtual void setUserId(const std::string& userId) = 0;
  virtual void setClientSideCallbacks(bool on) = 0;
  virtual void shouldTrackNetworkState(bool on) = 0;
  virtual void setAdaptersDebug(bool on) = 0;
  virtual std::string advertiserId() = 0;
  virtual void validateIntegration() = 0;
  // Units: "interstitial", "rewardedvideo". The app key is never logged.
  virtual void init(const std::string& appKey, const std::vector<std::string>& adUnits) = 0;
  virtual bool initialized() const = 0;

  // --- Interstitials ---
  virtual void loadInterstitial() = 0;
  virtual bool isInterstitialReady() const = 0;
  virtual void showInterstitial(const std::string& placement) = 0;

  // --- Rewarded videos ---
  // The current availability (the events report changes).
  virtual bool isRewardedVideoAvailable() const = 0;
  virtual void showRewardedVideo(const std::string& placement) = 0;
  virtual bool isRewardedVideoPlacementCapped(const std::string& placement) = 0;

  virtual void onApplicationPause(bool paused) = 0;

 protected:
  AdNetworkEvents events_;
};

}  // namespace eng
