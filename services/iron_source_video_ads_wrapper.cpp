/*
 * Tracks whether a rewarded video can be shown and passes the reward to whoever asked for the
 * video. awake seeds the availability flag and the availability event keeps it current, so
 * DoesAdsMeetConfig answers without asking the network. ShowMethod stores the caller's callback
 * and starts the video; the reward event later takes that callback out and runs it. The remaining
 * video events are only logged. The network itself must be initialised elsewhere, since InitMethod
 * is empty.
 */
#include "services/iron_source_video_ads_wrapper.h"

#include <utility>

#include "platform/core/log.h"
#include "platform/vendor/vendors.h"
#include "services/kept_instance.h"

namespace {
constexpr const char* kPrefix = "Get Ads Related Data :: network name :: Supersonic :: ";
}

IronSourceVideoAdsWrapper* IronSourceVideoAdsWrapper::Instance() { return kept_instance::find(sInstance); }

// kept_instance::claim does not fit here because it destroys the whole game object of a later
// copy, while this one must remove just the component.
void IronSourceVideoAdsWrapper::awake() {
  if (sInstance && sInstance.get() != this) {
    // Only this copy goes: its object carries the ad manager.
    eng::destroyImmediate(this);
    return;
  }
  sInstance = this;
  eng::dontDestroyOnLoad(&gameObject());
  // The network was set up before this client existed: ask for the current
  // availability rather than wait for an event that may already have gone by.
  if (auto* network = eng::Vendors::adNetwork()) isIronSorceAdsAvailable = network->isRewardedVideoAvailable();
}

void IronSourceVideoAdsWrapper::onEnable() {
  eng::AdNetwork* network = eng::Vendors::adNetwork();
  if (!network) return;
  // Remembered so that onDisable can tell whether the installed network is still the one these
  // handlers were added to.
  subscribed_ = network;
  auto& ev = network->events();
  ev.rewardedOpened.add([this] { RewardedVideoAdOpenedEvent(); }, this);
  ev.rewardedClosed.add([this] { RewardedVideoAdClosedEvent(); }, this);
  ev.rewardedAvailabilityChanged.add([this](bool a) { RewardedVideoAvailabilityChangedEvent(a); }, this);
  ev.rewardedStarted.add([this] { RewardedVideoAdStartedEvent(); }, this);
  ev.rewardedEnded.add([this] { RewardedVideoAdEndedEvent(); }, this);
  ev.rewarded.add([this](eng::AdPlacementInfo p) { RewardedVideoAdRewardedEvent(p); }, this);
  ev.rewardedShowFailed.add([this](eng::AdError e) { RewardedVideoAdShowFailedEvent(e); }, this);
}

void IronSourceVideoAdsWrapper::onDisable() {
  // The stored pointer is compared before it is used: a network that has been replaced may no
  // longer exist, and its event lists must not be touched.
  if (subscribed_ && subscribed_ == eng::Vendors::adNetwork()) subscribed_->events().removeKey(this);
  subscribed_ = nullptr;
}

void IronSourceVideoAdsWrapper::onApplicationPause(bool paused) {
  eng::log::info(std::string("IronSource :: application paused ") + (paused ? "True" : "False"));
  if (auto* network = eng::Vendors::adNetwork()) network->onApplicationPause(paused);
}

void IronSourceVideoAdsWrapper::ShowMethod(std::function<void(bool)> aAdCompletedCallback,
                                           const std::string& aPlacementName) {
  // Stored before the show call, so an event fired from inside it already finds the callback.
  // There is a single static slot: a second request replaces the first one's callback, which is
  // then not called.
  _RewardRecived = std::move(aAdCompletedCallback);
  eng::log::info(std::string(kPrefix) + "Meets Config of Capping and Ad availability then show ads");
  if (auto* network = eng::Vendors::adNetwork()) network->showRewardedVideo(aPlacementName);
}

bool IronSourceVideoAdsWrapper::DoesAdsMeetConfig() {
  eng::log::info(std::string(kPrefix) + "Meets " + (isIronSorceAdsAvailable ? "True" : "False"));
  return isIronSorceAdsAvailable;
}

bool IronSourceVideoAdsWrapper::IsAdsPlacementCapped(const std::string& aPlacementName) {
  auto* network = eng::Vendors::adNetwork();
  // Without a network the answer is false, meaning not capped, so this cannot stand in for an
  // availability check; DoesAdsMeetConfig gives that.
  return network && network->isRewardedVideoPlacementCapped(aPlacementName);
}

void IronSourceVideoAdsWrapper::RewardedVideoAvailabilityChangedEvent(bool canShowAd) {
  isIronSorceAdsAvailable = canShowAd;
  eng::log::info(std::string(kPrefix) + (canShowAd ? "Ad availability " : "No Ad availability"));
  eng::log::info(std::string(kPrefix) + "Ad" + (canShowAd ? "True" : "False"));
}

void IronSourceVideoAdsWrapper::RewardedVideoAdRewardedEvent(const eng::AdPlacementInfo&) {
  eng::log::info(std::string(kPrefix) + "reward");
  // Once per request: a repeated or stray event pays nothing more.
  auto callback = std::exchange(_RewardRecived, nullptr);
  // The slot was emptied before this call, so a callback that starts another video through
  // ShowMethod keeps the new callback it stores there.
  if (callback) callback(true);
}

void IronSourceVideoAdsWrapper::RewardedVideoAdOpenedEvent() { eng::log::info(std::string(kPrefix) + "ad opened"); }
void IronSourceVideoAdsWrapper::RewardedVideoAdClosedEvent() { eng::log::info(std::string(kPrefix) + "closed"); }
void IronSourceVideoAdsWrapper::RewardedVideoAdStartedEvent() { eng::log::info(std::string(kPrefix) + "start"); }
void IronSourceVideoAdsWrapper::RewardedVideoAdEndedEvent() { eng::log::info(std::string(kPrefix) + "End"); }

void IronSourceVideoAdsWrapper::RewardedVideoAdShowFailedEvent(const eng::AdError& error) {
  // Code 7 with the description "timeout" gives "7, description : timeout", used by both log
  // lines.
  const std::string detail = std::to_string(error.code) + ", description : " + error.description;
  eng::log::info(std::string(kPrefix) + "error  " + detail);
  eng::log::info("I got RewardedVideoAdShowFailedEvent, code :  " + detail);
}
