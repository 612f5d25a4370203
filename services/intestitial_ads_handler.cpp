/*
 * Configures the ad network for the run and reloads interstitials as they are used. awake settles
 * which copy lives and reads the key, onEnable hooks the network's events, and start initialises
 * the network and asks for the first load. From then on events drive it: a ready or failed load
 * clears loadInFlight_, and closing an ad asks for the next one. ShowInterstitialAd and the closed
 * event test loadInFlight_ before calling RequestAd, which does not test it itself.
 */
#include "services/intestitial_ads_handler.h"

#include "platform/core/log.h"
#include "platform/device/application.h"
#include "platform/settings/settings.h"
#include "platform/vendor/vendors.h"

namespace {

std::string errorText(const eng::AdError& e) { return std::to_string(e.code) + " " + e.description; }

}  // namespace

void IntestitialAdsHandler::awake() {
  // instance() may have found this very object before its awake ran, so a filled slot alone does
  // not mean a duplicate; a different object in it does.
  if (instance_ && instance_.get() != this) {
    eng::destroyImmediate(&gameObject());
    return;
  }
  instance_ = this;
  eng::dontDestroyOnLoad(&gameObject());
  appKey = eng::Settings::get("ad_app_key");
}

void IntestitialAdsHandler::onEnable() {
  eng::AdNetwork* network = eng::Vendors::adNetwork();
  if (!network) return;
  subscribed_ = network;
  auto& ev = network->events();
  // Each handler is added under the key this, so onDisable can drop them together with one
  // removeKey call. One added under another key would keep its captured pointer after the object
  // is gone.
  ev.interstitialReady.add([this] { InterstitialAdReadyEvent(); }, this);
  ev.interstitialLoadFailed.add([this](eng::AdError e) { InterstitialAdLoadFailedEvent(e); }, this);
  ev.interstitialShowSucceeded.add([this] { InterstitialAdShowSucceededEvent(); }, this);
  ev.interstitialShowFailed.add([this](eng::AdError e) { InterstitialAdShowFailedEvent(e); }, this);
  ev.interstitialClicked.add([this] { InterstitialAdClickedEvent(); }, this);
  ev.interstitialOpened.add([this] { InterstitialAdOpenedEvent(); }, this);
  ev.interstitialClosed.add([this] { InterstitialAdClosedEvent(); }, this);
}

void IntestitialAdsHandler::onDisable() {
  // Only a network still installed is known to be alive.
  if (subscribed_ && subscribed_ == eng::Vendors::adNetwork()) subscribed_->events().removeKey(this);
  subscribed_ = nullptr;
}

void IntestitialAdsHandler::start() {
  eng::AdNetwork* network = eng::Vendors::adNetwork();
  if (!network) {
    eng::log::info("InterstitialAd: no ad network; interstitials are off");
    return;
  }
  network->setUserId(eng::Application::deviceUniqueIdentifier());
  eng::log::info("InterstitialAd: start-up");
  network->setClientSideCallbacks(true);
  network->shouldTrackNetworkState(true);
  network->setAdaptersDebug(true);
  eng::log::info("InterstitialAd: advertiser id " + network->advertiserId());
  network->validateIntegration();
  eng::log::info("InterstitialAd: engine version " + eng::Application::engineVersion());
  // The user id and options are set before init, and the first load is asked for after it. The
  // rewarded-video client depends on its ad unit being named here, because its own InitMethod does
  // nothing.
  network->init(appKey, {"interstitial", "rewardedvideo"});
  eng::log::info("Get Ads Related Data :: network name :: Supersonic :: initilaze call");
  RequestAd();
}

void IntestitialAdsHandler::RequestAd() {
  _IsInitialised = true;
  _AdLoaded = true;
  eng::log::info("InterstitialAd:_IsInitialised Success");
  eng::AdNetwork* network = eng::Vendors::adNetwork();
  if (!network) return;
  // Raised before the call, so that a ready or failed event fired from inside loadInterstitial
  // clears it for good.
  loadInFlight_ = true;
  network->loadInterstitial();
}

void IntestitialAdsHandler::ShowInterstitialAd(const std::string& eAdPlacement) {
  eng::log::info("InterstitialAd: Show Ad");
  lastPlacement = eAdPlacement;
  _AdLoaded = false;
  eng::AdNetwork* network = eng::Vendors::adNetwork();
  if (!network) return;
  const bool loaded = network->isInterstitialReady();
  network->showInterstitial(eAdPlacement);
  // When an ad was ready, the closed event brings the next load; when a load is pending, its
  // result is still to come. With neither, as after a failed load, a new one starts here.
  if (!loaded && !loadInFlight_) RequestAd();
}

void IntestitialAdsHandler::InterstitialAdReadyEvent() {
  _AdLoaded = true;
  loadInFlight_ = false;
  eng::log::info("InterstitialAd: InterstitialReadyEvent: ");
}

void IntestitialAdsHandler::InterstitialAdLoadFailedEvent(const eng::AdError& error) {
  // There is no retry here: clearing the flag lets the next ShowInterstitialAd start a load.
  loadInFlight_ = false;
  eng::log::info("InterstitialAd: failed  InterstitialAdShownEvent: " + errorText(error));
}

void IntestitialAdsHandler::InterstitialAdShowSucceededEvent() {
  eng::log::info("InterstitialAd: Delay InterstitialAdShownEvent: ");
}

void IntestitialAdsHandler::InterstitialAdShowFailedEvent(const eng::AdError& error) {
  eng::log::info("InterstitialAd: InterstitialAdShowFailedEvent: " + errorText(error));
}

void IntestitialAdsHandler::InterstitialAdClosedEvent() {
  if (!loadInFlight_) RequestAd();
  eng::log::info("InterstitialAd: InterstitialAdClosedEvent: ");
}

void IntestitialAdsHandler::RewardedVideoAdStartedEvent() {
  eng::log::info("InterstitialAd: Delay RewardedVideoAdStartedEvent: ");
}
