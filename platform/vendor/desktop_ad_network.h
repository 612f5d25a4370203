#pragma once
// The ad network on the desktop: no real ads. An interstitial or rewarded
// video shows as a full-screen card for a few seconds of real time (3 by
// default), which a tap also closes, and fires the events a real network
// would. Settings choose the fill and outcomes (read at each call):
//   ads_fill          "always" (default) | "never"   loads and videos available or not
//   rewarded_outcome  "complete" (default) | "skip"  whether a closed video pays out
//   ads_card_seconds  seconds a card stays up (default 3)
// Register frameHook() with the Engine: it delivers the events and times the card.
#include <string>

#include "platform/vendor/ad_network.h"
#include "platform/vendor/callback_queue.h"
#include "platform/vendor/overlay_view.h"

namespace eng {

class DesktopAdNetwork : public AdNetwork {
 public:
  enum class Card { None, Interstitial, Rewarded };
  static constexpr int kNoFillCode = 509;
  static constexpr int kNotReadyCode = 520;

  DesktopAdNetwork();
  ~DesktopAdNetwork() override = default;

  void setUserId(const std::string& userId) override;
  void setClientSideCallbacks(bool on) override;
  void shouldTrackNetworkState(bool on) override;
  void setAdaptersDebug(bool on) override;
  std::string advertiserId() override;
  void validateIntegration() override;
  void init(const std::string& appKey, const std::vector<std::string>& adUnits) override;
  bool initialized() const override { return initialized_; }

  void loadInterstitial() override;
  bool isInterstitialReady() const override { return interstitialLoaded_; }
  void showInterstitial(const std::string& placement) override;

  bool isRewardedVideoAvailable() const override { return rewardedAvailable_; }
  void showRewardedVideo(const std::string& placement) override;
  bool isRewardedVideoPlacementCapped(const std::string& placement) override;

  void onApplicationPause(bool paused) override;

  FrameSubsystem& frameHook() { return hook_; }
  // Delivers queued events and closes a card whose time is up (the frame hook).
  void tick();

  Card card() const { return card_; }
  const std::string& cardPlacement() const { return placement_; }
  double cardSecondsLeft() const;
  // What a tap on the card does.
  void tapCard();
  bool paused() const { return paused_; }

 private:
  bool fills() const;
  void openCard(Card kind, const std::string& placement);
  void closeCard();
  void drawCard();

  CallbackQueue queue_;
  FrameHook hook_;
  OverlaySlot overlay_{"DesktopAdCard"};
  bool initialized_ = false;
  bool interstitialLoaded_ = false;
  bool rewardedAvailable_ = false;
  bool paused_ = false;
  Card card_ = Card::None;
  std::string placement_;
  double closesAt_ = 0;
};

}  // namespace eng
