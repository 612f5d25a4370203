// The log-out reset of the sign-in flags.
#include "platform/prefs/prefs_store.h"
#include "shell/framework_calls.h"
#include "shell/game_manager.h"
#include "shell/match_save_data.h"
#include "shell/sign_in.h"

using eng::Prefs;

// Touches preferences only and does not flush them; settingsLogOut does that once, after its own
// writes.
void SignIn::clearSignInFlags() {
  Prefs::setInt("isLoginAsFacebookUser", 0);
  Prefs::setString("NewFacebookUser", "yes");
  Prefs::setString("isSucessfulLogin", "no");
  Prefs::setString("ServerLoginCredit", "no");
  Prefs::setString("CheckFirstTimeForUser", "no");
  Prefs::setString("PrevLoginFbID", "0");
}

void SignIn::settingsLogOut() {
  // A signed-in player leaving during today's league match.
  const bool leavingLeagueMatch =
      Prefs::getInt("isTodayMatchLogin") == 1 && Prefs::getInt("isLoginAsGuest") == 0 && gm.isPlayingIPL;
  // Worked out once before the resets and tested again after them, so both branches agree whatever
  // the resets change.
  if (leavingLeagueMatch) {
    Prefs::setString("isPlayedCurrentT20", "yes");
    framework_calls::showLeagueSpinner();
    gm.isUserAllowToLogOut = true;
  }
  Prefs::setInt("UniqueUser", 0);
  Prefs::setInt("UserPreviousIPlRuns", 0);
  gm.IsIPLRewarded = false;
  clearSignInFlags();
  Prefs::setInt("WCurrentMatchRunsSET", 0);
  Prefs::setInt("Weekly_Tournament_TotalRuns", 0);
  Prefs::setInt("WTotal_PowerUp", 0);
  // A league player stays in the current state behind the spinner, with isUserAllowToLogOut set.
  // With isTodayMatchLogin 1, isLoginAsGuest 0 and isPlayingIPL true the menu change is skipped; a
  // guest, with isLoginAsGuest 1, goes to the main menu at once.
  if (!leavingLeagueMatch) framework_calls::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
  gm.issavedata = false;
  Prefs::setString("firstTimeUser", "yes");
  framework_calls::stopMenuMusic();
  framework_calls::stopCrowdMusic();
  Prefs::setInt("WisShowGameSaveDataPopup", 0);
  gm.IngameFlag = false;
  MatchSaveData(gm).ResetNormalMatchPrefs();
  MatchSaveData(gm).ResetWeeklyMatchPrefs();
  // Written again after the two match resets, so the log-out ends with both at "no" whatever those
  // calls store.
  Prefs::setString("ServerLoginCredit", "no");
  Prefs::setString("CheckFirstTimeForUser", "no");
  gm.isTryToConnectServer = false;
  Prefs::save();
}
