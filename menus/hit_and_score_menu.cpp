// The small menu in front of hit-and-score: the hit-and-score launch (or the
// offer to resume its saved match), spin-to-win, and back to the main menu.
#include "framework/game_states.h"
#include "framework/gui.h"
#include "framework/image_type.h"
#include "menus/hit_and_score_menu.h"
#include "platform/prefs/prefs_store.h"
#include "services/analytics_check.h"
#include "services/flurry_integration.h"
#include "services/intestitial_ads_handler.h"
#include "shell/fun_mode_setup.h"
#include "shell/game_manager.h"

using eng::Prefs;
using I = IMAGE_TYPE;

namespace {

// Does nothing when there is no ads handler, so the buttons work without one.
void interstitial(const char* placement) {
  if (IntestitialAdsHandler* ads = IntestitialAdsHandler::instance()) ads->ShowInterstitialAd(placement);
}

}  // namespace

// Draws the menu and handles its presses in the same GUI pass. Each of the two game buttons
// returns after its press, so no later button is handled once the state has changed.
void HitAndScoreMenu::Hit_N_Score_Sub_Menu() {
  gui::isBackKeyPressed = false;  // only the on-screen back button leaves
  gui::DrawTexture(0, 0, 960, 640, I::TEX_COMMON_BG);
  gui::DrawTexture(94, 98, 776, 410, I::TEX_FUNNEARN_BG);

  if (gui::Button(525, 213, 237, 206, I::BTN_HITNSCORE_NORMAL, I::BTN_HITNSCORE_ACTIVE, true, nullptr, "")) {
    logAnalyticsEvent("MODE_SELECTION", "HIT_N_SCORE");
    logAnalyticsEvent("MATCH_START", "HIT_N_SCORE");
    interstitial("HitAndScore");
    gm.isAddsFree_Clicked = gm.isVunglePlayedForFreeCoins = gm.isPlayingQuickChallenges = false;
    gm.DataPrefix = std::string("H");  // a plain literal here trips a false -Wrestrict in g++ 12
    // Both prefs must be 1 for the resume offer. The launch is then left out, so the team, ground
    // and overs stored under "H" are not overwritten before the player answers.
    if (Prefs::getInt("HisShowGameSaveDataPopup") == 1 && Prefs::getInt("HFistSaveData") == 1) {
      GameStates::SetCurrent_State_TO(GAME_STATE::GAMEDATASAVE_POPUP);
    } else {
      gm.isPlayingWeekly_Tournament = false;
      // The weekly tournament flag is cleared in prefs as well as in memory, so a later read of
      // the pref agrees with the field.
      Prefs::setInt("isPlayingWeekly_Tournament", 0);
      gm.isPlayingTournament = gm.isInsufficientBal2 = gm.isPlayingIPL = gm.isPlayingQuickChallenges = false;
      gm.IngameFlag = gm.isgatchGame = false;
      // Has to come after DataPrefix is set, because the setup builds its pref keys from it. The
      // temporary object works on gm, so nothing of it needs to be kept.
      FunModeSetup(gm).setFunModeParameters();
    }
    logFacadeEvent(ANALYTICS_EVENTS::HIT_AND_SCORE);
    return;
  }

  if (gui::Button(200, 214, 217, 206, I::BTN_SPINTOWIN_NORMAL, I::BTN_SPINTOWIN_ACTIVE, true, nullptr, "")) {
    logAnalyticsEvent("MODE_SELECTION", "SPIN_TO_WIN");
    interstitial("SpinToWin");
    logFacadeEvent(ANALYTICS_EVENTS::SPIN_TO_WIN);
    gm.isPlayingQuickChallenges = gm.isVunglePlayedForFreeCoins = gm.isAddsFree_Clicked = false;
    // Only the state changes here; unlike the hit-and-score launch, no scene is loaded and
    // DataPrefix stays as it was.
    GameStates::SetCurrent_State_TO(GAME_STATE::SPIN_TO_WIN);
    return;
  }

  if (gui::Button(48, 542, 162, 83, I::BTN_BACK_NORMAL, I::BTN_BACK_ACTIVE, true, nullptr, "")) {
    interstitial("PauseMenu");
    GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
  }
}
