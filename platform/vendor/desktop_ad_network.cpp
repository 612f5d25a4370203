/*
 * Plays the ad flow without real ads: load and show calls check the state, read the settings and
 * post the resulting events to the queue, which a later tick() delivers. At most one card is open
 * at a time; card_, placement_ and closesAt_ describe it, and openCard() sets them. A card ends by
 * the timer in tick() or by a tap, both through closeCard(). Without a regular tick() no event
 * arrives and no card times out. Both the loaded flag and the video availability start false and
 * turn true in delivered calls, so a show right after init() or loadInterstitial() still fails.
 */
#include "platform/vendor/desktop_ad_network.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/device/screen.h"
#include "platform/gui/gui.h"
#include "platform/settings/settings.h"

namespace eng {
namespace {

// The whole text must be a finite number of zero or more, else 3 seconds apply: "2.5" gives 2.5,
// while "5s", "-1" and "inf" give 3. "0" is accepted and closes the card on the next tick.
double cardSeconds() {
  const std::string s = Settings::get("ads_card_seconds");
  if (s.empty()) return 3.0;
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  return (end && *end == '\0' && std::isfinite(v) && v >= 0) ? v : 3.0;
}

// Interstitials pass without a card unless the setting asks for one (to
// check where the game places them).
bool interstitialCardWanted() { return Settings::get("ads_interstitial_card") == "show"; }

}  // namespace

DesktopAdNetwork::DesktopAdNetwork() : hook_([this] { tick(); }) {}

void DesktopAdNetwork::setUserId(const std::string&) { log::debug("Ads (desktop): user id set"); }
void DesktopAdNetwork::setClientSideCallbacks(bool) {}
void DesktopAdNetwork::shouldTrackNetworkState(bool) {}
void DesktopAdNetwork::setAdaptersDebug(bool) {}
// No tracking identifier on the desktop: the all-zero id, as with ad tracking limited.
std::string DesktopAdNetwork::advertiserId() { return "00000000-0000-0000-0000-000000000000"; }
void DesktopAdNetwork::validateIntegration() { log::info("Ads (desktop): integration is the desktop stand-in"); }

bool DesktopAdNetwork::fills() const { return Settings::get("ads_fill") != "never"; }

// Only the "rewardedvideo" unit has an effect here; interstitials wait for loadInterstitial().
void DesktopAdNetwork::init(const std::string&, const std::vector<std::string>& adUnits) {
  initialized_ = true;
  log::info("Ads (desktop): init with " + std::to_string(adUnits.size()) + " ad units");
  if (std::find(adUnits.begin(), adUnits.end(), "rewardedvideo") != adUnits.end()) {
    const bool available = fills();
    queue_.post([this, available] {
      // Only a change is reported. As availability starts false, a first init with ads_fill
      // "never" fires nothing, and neither does a repeated init with the same fill.
      if (rewardedAvailable_ == available) return;
      rewardedAvailable_ = available;
      events_.rewardedAvailabilityChanged.invoke(available);
    });
  }
}

void DesktopAdNetwork::loadInterstitial() {
  if (!initialized_) {
    queue_.post([this] { events_.interstitialLoadFailed.invoke({kNotReadyCode, "not initialised"}); });
    return;
  }
  // Read now and captured, so changing the setting before delivery does not alter a load already
  // requested.
  const bool fill = fills();
  queue_.post([this, fill] {
    if (fill) {
      interstitialLoaded_ = true;
      events_.interstitialReady.invoke();
    } else {
      events_.interstitialLoadFailed.invoke({kNoFillCode, "no fill"});
    }
  });
}

// A refused show leaves a loaded interstitial in place, so it can still be shown once the open
// card has closed.
void DesktopAdNetwork::showInterstitial(const std::string& placement) {
  if (!interstitialLoaded_ || card_ != Card::None) {
    const std::string why = card_ != Card::None ? "an ad is already showing" : "no interstitial loaded";
    queue_.post([this, why] { events_.interstitialShowFailed.invoke({kNotReadyCode, why}); });
    return;
  }
  // One load pays for one show: the flag drops at once, so a second call before the next load
  // fails even though the first one's events are still queued.
  interstitialLoaded_ = false;
  if (!interstitialCardWanted()) {
    log::info("Ads (desktop): interstitial for placement " + placement + " passed without a card");
    queue_.post([this] {
      events_.interstitialOpened.invoke();
      events_.interstitialShowSucceeded.invoke();
      events_.interstitialClosed.invoke();
    });
    return;
  }
  // The card opens inside this call, but its opened event waits for the next delivery. The queue
  // keeps order, so even an immediate tap posts the closed event behind it.
  openCard(Card::Interstitial, placement);
  queue_.post([this] {
    events_.interstitialOpened.invoke();
    events_.interstitialShowSucceeded.invoke();
  });
}

// Availability is not used up by a show, so videos can follow one another without a new load.
void DesktopAdNetwork::showRewardedVideo(const std::string& placement) {
  if (!rewardedAvailable_ || card_ != Card::None) {
    const std::string why = card_ != Card::None ? "an ad is already showing" : "no video available";
    queue_.post([this, why] { events_.rewardedShowFailed.invoke({kNotReadyCode, why}); });
    return;
  }
  openCard(Card::Rewarded, placement);
  queue_.post([this] {
    events_.rewardedOpened.invoke();
    events_.rewardedStarted.invoke();
  });
}

bool DesktopAdNetwork::isRewardedVideoPlacementCapped(const std::string&) { return false; }

void DesktopAdNetwork::onApplicationPause(bool paused) { paused_ = paused; }

void DesktopAdNetwork::openCard(Card kind, const std::string& placement) {
  card_ = kind;
  placement_ = placement;
  // The length is fixed when the card opens; a setting changed meanwhile counts from the next
  // card.
  closesAt_ = Time::realtimeSinceStartup() + cardSeconds();
  log::info(std::string("Ads (desktop): showing ") + (kind == Card::Rewarded ? "rewarded video" : "interstitial") +
            " for placement " + placement);
  overlay_.show([this] { drawCard(); });
}

// Shared end of both card kinds, by tap or by timeout. It does not know which of the two happened,
// so a video tapped away early pays out just like one that ran its full time.
void DesktopAdNetwork::closeCard() {
  // Copied before card_ is cleared, since the choice of events below still needs them.
  const Card kind = card_;
  const std::string placement = placement_;
  card_ = Card::None;
  overlay_.hide();
  if (kind == Card::Interstitial) {
    queue_.post([this] { events_.interstitialClosed.invoke(); });
  } else if (kind == Card::Rewarded) {
    const bool complete = Settings::get("rewarded_outcome") != "skip";
    // The placement is captured by value because another card may replace placement_ before this
    // runs. On completion the order is ended, rewarded, closed, so a handler of the closed event
    // already knows whether a reward came.
    queue_.post([this, complete, placement] {
      if (complete) {
        events_.rewardedEnded.invoke();
        events_.rewarded.invoke({placement, "reward", 1});
      }
      events_.rewardedClosed.invoke();
    });
  }
}

void DesktopAdNetwork::tapCard() {
  if (card_ != Card::None) closeCard();
}

double DesktopAdNetwork::cardSecondsLeft() const {
  return card_ == Card::None ? 0.0 : std::max(0.0, closesAt_ - Time::realtimeSinceStartup());
}

// Delivery comes before the timeout check, so the closing events of a card that expires here go
// out on the next tick. Even a card of 0 seconds thus reports its opening one tick before its
// closing.
void DesktopAdNetwork::tick() {
  queue_.deliver();
  if (card_ != Card::None && Time::realtimeSinceStartup() >= closesAt_) closeCard();
}

// The card: a dark full-screen panel with a caption and the time left,
// closed by a tap anywhere. The placement stays in the log: its name is the
// game's own, not the player's.
void DesktopAdNetwork::drawCard() {
  const Rect screen{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  const bool rewarded = card_ == Card::Rewarded;
  // The colour is shared Gui state: it is put back right after the panel so that later drawing is
  // not tinted.
  const Color saved = Gui::color();
  Gui::setColor(Color{0.05f, 0.05f, 0.1f, 0.92f});
  Gui::box(screen);
  Gui::setColor(saved);

  GuiStyle title = Gui::skin().label;
  title.normal.textColor = Color::white();
  title.fontSize = 48;
  title.alignment = TextAnchor::MiddleCenter;
  Gui::label({0, screen.height * 0.3f, screen.width, 80}, rewarded ? "REWARDED VIDEO" : "AD", title);
  GuiStyle small = title;
  small.fontSize = 20;
  // Rounded up, so 2.1 seconds left reads as 3 and the caption does not reach 0 while time
  // remains.
  const int left = static_cast<int>(std::ceil(cardSecondsLeft()));
  Gui::label({0, screen.height * 0.3f + 100, screen.width, 30},
             "closes in " + std::to_string(left) + " s - tap to close", small);

  // A tap anywhere closes the card. The overlay runs first in input passes,
  // so this button takes the pointer before any control of the game below.
  static const GuiStyle invisible;
  if (Gui::button(screen, GuiContent::none(), invisible)) tapCard();
}

}  // namespace eng
