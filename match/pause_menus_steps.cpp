/*
 * Free functions without state of their own, acting on the ad handler, the tap control, the
 * analytics log or the GameManager passed in. The two that reach for a singleton do nothing when
 * it is absent.
 */
#include "match/pause_menus_steps.h"

#include "field/tap_control.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs_store.h"
#include "services/analytics_check.h"
#include "services/intestitial_ads_handler.h"
#include "shell/game_manager.h"
#include "shell/parts/shell_core.h"

namespace screens {

void Interstitial(AdPlacementNamesVideo placement) {
  if (IntestitialAdsHandler* ads = IntestitialAdsHandler::instance()) ads->ShowInterstitialAd(toString(placement));
}

void CancelPendingTap() {
  TapControl* tap = TapControl::SharedInstance();
  // Without a pending tap the control's routines are left running, because stopAllRoutines is not
  // limited to the waiting tap.
  if (!tap || !tap->checkTap) return;
  tap->stopAllRoutines();
  tap->checkTap = false;
}

void StopShellTimers(GameManager& gm) {
  gm.stopAllCoroutine = true;
  gm.stopAllRoutines();
}

// Only the fields in memory are reset; no pref is written, so stored match data stays as it was.
void ClearResultCopy(GameManager& gm) {
  gm.CurrentMatchRuns = 0;
  gm.TargetRuns = 0;
  gm.WicketCount = 0;
  gm.isBowlingOnly = false;
  gm.isBattingBowling = false;
  gm.isMatchDraw = false;
  gm.isPlayerTeamWin = false;
  gm.isPlayerBatting = false;
  gm.isBattingOnly = false;
}

void MatchEndEvent(const std::string& kind, const std::string& team, const std::string& opponent, long coins) {
  logAnalyticsEvent("MATCH_END", kind, team, opponent, "", "", "", "", "", "", "", "Source", "1",
                    std::to_string(coins), "", std::to_string(eng::Prefs::getInt("Initial_coin")));
}

}  // namespace screens
