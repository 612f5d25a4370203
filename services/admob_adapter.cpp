/*
 * Loads ad-unit ids from the settings and carries the coin balance between the preferences and the
 * shell hooks. The one adapter sits in a static handle that awake claims and Instance looks up.
 * The stored balance is pushed to the shell at start; after that, a frame does work only when the
 * credit flag is set.
 */
#include "services/admob_adapter.h"

#include <optional>

#include "framework/coin_tally.h"
#include "platform/core/log.h"
#include "platform/prefs/prefs_store.h"
#include "platform/settings/settings.h"
#include "services/kept_instance.h"
#include "services/service_hooks.h"

AdmobAdapter* AdmobAdapter::Instance() { return kept_instance::find(sInstance); }

void AdmobAdapter::DestroyInstance() {
  // The object is reached through the handle, so this has to come before the reset; with no live
  // adapter only the reset happens.
  if (auto* a = sInstance.get()) eng::destroy(&a->gameObject());
  sInstance.reset();
}

void AdmobAdapter::awake() {
  // An adapter that fails the claim returns here with its ids left empty.
  if (!kept_instance::claim(sInstance, *this)) return;
  const auto ids = eng::Settings::getMap("admob_ad_unit_ids");
  // A name absent from the map gives an empty id.
  auto id = [&](const char* name) {
    auto it = ids.find(name);
    return it == ids.end() ? std::string() : it->second;
  };
  adUnitIdSettings = id("adUnitIdSettings");
  adUnitIdStore = id("adUnitIdStore");
  adUnitIdQuickChallenge = id("adUnitIdQuickChallenge");
  adUnitIdHitAndScore = id("adUnitIdHitAndScore");
  adUnitIdHitAndScoreRestart = id("adUnitIdHitAndScoreRestart");
  adUnitIdPauseMenu = id("adUnitIdPauseMenu");
  adUnitIdLearn = id("adUnitIdLearn");
  adUnitIdBatsmenExit2Wickets = id("adUnitIdBatsmenExit2Wickets");
  adUnitIdGameDecision = id("adUnitIdGameDecision");
  adUnitIdGameExit = id("adUnitIdGameExit");
  adUnitIdHitAndScoreSubMenu = id("adUnitIdHitAndScoreSubMenu");
  adUnitIdSpinToWin = id("adUnitIdSpinToWin");
  adUnitIdFreeCoins = id("adUnitIdFreeCoins");
  adUnitIdRewardDoubler = id("adUnitIdRewardDoubler");
  adUnitIdBanner = id("adUnitIdBanner");
  adUnitIdLaunch = id("adUnitIdLaunch");
}

void AdmobAdapter::start() {
  // The balance is read from the store; every coin change writes the store in
  // the same step, so this only ever re-reads the value the shell holds.
  ServiceHooks::get().setCoins(eng::Prefs::getInt("Initial_coin"));
}

void AdmobAdapter::update() {
  if (!misUpadteCoins) return;
  // Cleared before the balance is asked for, so one request credits at most once; if the shell has
  // no balance at that moment, the request is dropped.
  misUpadteCoins = false;
  ServiceHooks& shell = ServiceHooks::get();
  if (const std::optional<int> coins = shell.coins()) {
    const int balance = addToTally(*coins, 100);
    // The same sum goes to the shell and the preferences, which keeps the two equal as start
    // expects.
    shell.setCoins(balance);
    eng::Prefs::setInt("Initial_coin", balance);
  }
}

void AdmobAdapter::HandleRewardDoublerVideoClosed() { eng::log::info("User rewarded with: "); }
