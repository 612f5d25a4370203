/*
 * A scripted ad network for tests: calls are noted through record() for count() and placements()
 * to query, and the answers follow preset fields. Load and show calls post their events to the
 * queue, so they arrive when deliver() runs, while the fire functions invoke them at once, inside
 * the call. A test can thus let a flow play out or push single events by hand.
 */
#include "platform/vendor/fake_ad_network.h"

#include <algorithm>

namespace eng {
namespace {
const char* boolText(bool b) { return b ? "true" : "false"; }
}  // namespace

FakeAdNetwork::FakeAdNetwork() : hook_([this] { deliver(); }) {}

// Changes the state silently; fireRewardedAvailability() changes it and tells the handlers too.
void FakeAdNetwork::setRewardedAvailable(bool available) { rewardedAvailable_ = available; }

void FakeAdNetwork::setCapped(const std::string& placement, bool capped) {
  // Erased first in both cases, so a placement is listed at most once and capping it twice still
  // takes one call to undo.
  std::erase(capped_, placement);
  if (capped) capped_.push_back(placement);
}

// The flag is set before the event, so a handler may show the interstitial straight away.
void FakeAdNetwork::fireInterstitialReady() {
  interstitialReady_ = true;
  events_.interstitialReady.invoke();
}
void FakeAdNetwork::fireInterstitialLoadFailed(AdError e) {
  interstitialReady_ = false;
  events_.interstitialLoadFailed.invoke(e);
}
void FakeAdNetwork::fireInterstitialClosed() { events_.interstitialClosed.invoke(); }
void FakeAdNetwork::fireRewardedAvailability(bool available) {
  rewardedAvailable_ = available;
  events_.rewardedAvailabilityChanged.invoke(available);
}
// Sends the reward alone, without the opened, started or closed events, and with a free choice of
// amount.
void FakeAdNetwork::fireRewarded(const std::string& placement, int amount) {
  events_.rewarded.invoke({placement, "reward", amount});
}
void FakeAdNetwork::fireRewardedClosed() { events_.rewardedClosed.invoke(); }
void FakeAdNetwork::fireRewardedShowFailed(AdError e) { events_.rewardedShowFailed.invoke(e); }

int FakeAdNetwork::count(const std::string& name) const {
  return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.name == name; }));
}

// Gives the recorded argument of each matching call in call order, with repeats. It works for
// names without a placement too: for "setAdaptersDebug" it lists "true" or "false".
std::vector<std::string> FakeAdNetwork::placements(const std::string& name) const {
  std::vector<std::string> out;
  for (const auto& c : calls_)
    if (c.name == name) out.push_back(c.arg);
  return out;
}

void FakeAdNetwork::setUserId(const std::string& userId) { record("setUserId", userId); }
void FakeAdNetwork::setClientSideCallbacks(bool on) { record("setClientSideCallbacks", boolText(on)); }
void FakeAdNetwork::shouldTrackNetworkState(bool on) { record("shouldTrackNetworkState", boolText(on)); }
void FakeAdNetwork::setAdaptersDebug(bool on) { record("setAdaptersDebug", boolText(on)); }
std::string FakeAdNetwork::advertiserId() {
  record("advertiserId");
  return advertiserId_;
}
void FakeAdNetwork::validateIntegration() { record("validateIntegration"); }

void FakeAdNetwork::init(const std::string& appKey, const std::vector<std::string>& adUnits) {
  std::string units;
  // The units are joined with commas, such as "interstitial,rewardedvideo". The app key goes to
  // its own field and stays out of the recorded argument.
  for (const auto& u : adUnits) units += (units.empty() ? "" : ",") + u;
  record("init", units);
  appKey_ = appKey;
  initialized_ = true;
}

void FakeAdNetwork::loadInterstitial() {
  record("loadInterstitial");
  // The fill is taken at the time of the call, so a test may change it for the next load while
  // this one is still queued. No init() is needed first.
  const bool fill = fill_;
  queue_.post([this, fill] {
    if (fill) fireInterstitialReady();
    else fireInterstitialLoadFailed();
  });
}

void FakeAdNetwork::showInterstitial(const std::string& placement) {
  record("showInterstitial", placement);
  if (!interstitialReady_) {
    queue_.post([this] { events_.interstitialShowFailed.invoke({520, "no interstitial loaded"}); });
    return;
  }
  // Used up by the call itself, so a second show before another load ends in the failed event.
  interstitialReady_ = false;
  // Opened, succeeded and closed arrive together in one delivery, as no card stays up in between.
  queue_.post([this] {
    events_.interstitialOpened.invoke();
    events_.interstitialShowSucceeded.invoke();
    events_.interstitialClosed.invoke();
  });
}

void FakeAdNetwork::showRewardedVideo(const std::string& placement) {
  record("showRewardedVideo", placement);
  // Without an available video the preset outcome is overruled and the show fails. The choice is
  // made now, so later changes do not reach a show already queued.
  const RewardedOutcome outcome = rewardedAvailable_ ? outcome_ : RewardedOutcome::ShowFailed;
  queue_.post([this, outcome, placement] {
    switch (outcome) {
      case RewardedOutcome::Complete:
        events_.rewardedOpened.invoke();
        events_.rewardedStarted.invoke();
        events_.rewardedEnded.invoke();
        events_.rewarded.invoke({placement, "reward", 1});
        events_.rewardedClosed.invoke();
        break;
      // The same as Complete but without the ended and rewarded events, so the close arrives with
      // no reward before it.
      case RewardedOutcome::Skip:
        events_.rewardedOpened.invoke();
        events_.rewardedStarted.invoke();
        events_.rewardedClosed.invoke();
        break;
      case RewardedOutcome::ShowFailed:
        events_.rewardedShowFailed.invoke({520, "no video available"});
        break;
      // No event at all, which lets a test see how the caller copes with a show that is never
      // answered.
      case RewardedOutcome::Nothing:
        break;
    }
  });
}

bool FakeAdNetwork::isRewardedVideoPlacementCapped(const std::string& placement) {
  // Even this query is recorded, so a test can check that the game asked about a placement before
  // showing it.
  record("isRewardedVideoPlacementCapped", placement);
  return std::find(capped_.begin(), capped_.end(), placement) != capped_.end();
}

void FakeAdNetwork::onApplicationPause(bool paused) { record("onApplicationPause", boolText(paused)); }

}  // namespace eng
