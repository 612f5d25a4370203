#pragma once
// A scriptable ad network for tests. Records every call (with its placement)
// and answers by script: fill decides what loadInterstitial answers, the
// rewarded outcome what a shown video does. Scripted answers are queued and
// fire in deliver() (or from frameHook() when registered with the Engine);
// the fire* calls raise an event at once, as if the network had sent it now.
#include <string>
#include <vector>

#include "platform/vendor/ad_network.h"
#include "platform/vendor/callback_queue.h"

namespace eng {

class FakeAdNetwork : public AdNetwork {
 public:
  enum class RewardedOutcome { Complete, Skip, ShowFailed, Nothing };
  struct Call {
    std::string name;   // "init", "loadInterstitial", "showInterstitial", ...
    std::string arg;    // placement, user id, "true"/"false", ad units joined by ','
  };

  FakeAdNetwork();

  // --- Script ---
  void setFill(bool fills) { fill_ = fills; }                 // what loadInterstitial answers (default true)
  void setRewardedAvailable(bool available);                   // current availability (no event)
  void setRewardedOutcome(RewardedOutcome o) { outcome_ = o; } // default Complete
  void setCapped(const std::string& placement, bool capped);
  void setAdvertiserId(std::string id) { advertiserId_ = std::move(id); }
  int deliver() { return queue_.deliver(); }
  FrameSubsystem& frameHook() { return hook_; }

  // --- Events now ---
  void fireInterstitialReady();
  void fireInterstitialLoadFailed(AdError e = {509, "no fill"});
  void fireInterstitialClosed();
  void fireRewardedAvailability(bool available);
  void fireRewarded(const std::string& placement, int amount = 1);
  void fireRewardedClosed();
  void fireRewardedShowFailed(AdError e = {520, "show failed"});

  // --- Records ---
  const std::vector<Call>& calls() const { return calls_; }
  int count(const std::string& name) const;
  std::vector<std::string> placements(const std::string& name) const;  // args of `name` calls
  void clearCalls() { calls_.clear(); }

  // --- AdNetwork ---
  void setUserId(const std::string& userId) override;
  void setClientSideCallbacks(bool on) override;
  void shouldTrackNetworkState(bool on) override;
  void setAdaptersDebug(bool on) override;
  std::string advertiserId() override;
  void validateIntegration() override;
  void init(const std::string& appKey, const std::vector<std::string>& adUnits) override;
  bool initialized() const override { return initialized_; }
  void loadInterstitial() override;
  bool isInterstitialReady() const override { return interstitialReady_; }
  void showInterstitial(const std::string& placement) override;
  bool isRewardedVideoAvailable() const override { return rewardedAvailable_; }
  void showRewardedVideo(const std::string& placement) override;
  bool isRewardedVideoPlacementCapped(const std::string& placement) override;
  void onApplicationPause(bool paused) override;

  const std::string& appKey() const { return appKey_; }

 private:
  void record(std::string name, std::string arg = "") { calls_.push_back({std::move(name), std::move(arg)}); }

  CallbackQueue queue_;
  FrameHook hook_;
  std::vector<Call> calls_;
  std::vector<std::string> capped_;
  std::string advertiserId_ = "fake-advertiser-id";
  std::string appKey_;
  bool fill_ = true;
  bool initialized_ = false;
  bool interstitialReady_ = false;
  bool rewardedAvailable_ = false;
  RewardedOutcome outcome_ = RewardedOutcome::Complete;
};

}  // namespace eng
