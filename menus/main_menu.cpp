// The main menu: the icon column, the four mode buttons and the two banners.
#include <string>

#include "framework/coin_tally.h"
#include "framework/game_states.h"
#include "framework/gui.h"
#include "framework/gui_manager.h"
#include "framework/i_game_loading.h"
#include "framework/my_sound.h"
#include "framework/swipe_scrollable_objects.h"
#include "menus/main_menu_screen.h"
#include "menus/menu_strips.h"
#include "menus/stadium_rotation.h"
#include "platform/core/log.h"
#include "platform/device/application.h"
#include "platform/gui/gui.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/camera.h"
#include "platform/settings/settings.h"
#include "services/analytics_check.h"
#include "services/flurry_integration.h"
#include "services/game_social_adapter.h"
#include "services/gpgs_ids.h"
#include "services/intestitial_ads_handler.h"
#include "shell/cup_setup.h"
#include "shell/game_manager.h"
#include "shell/match_launch.h"
#include "shell/play_mode_keys.h"

using eng::Prefs;
using I = IMAGE_TYPE;

namespace {

// An ad is only a side step of a press: without a handler instance nothing is shown and the caller
// carries on with its change of state.
void interstitial(const char* placement) {
  if (IntestitialAdsHandler* ads = IntestitialAdsHandler::instance()) ads->ShowInterstitialAd(placement);
}

// With no GUI manager this answers false, so a missing manager counts as no popup. MainMenu asks
// it at the top of a pass and again, through its guard, at a press.
bool exitPopupUp() {
  GUIManager* root = GUIManager::SharedInstance();
  return root && root->store_popup_exit;
}

// The signed-in player's game-service screen, or a sign-in first.
void gameServiceScreen(bool achievements) {
  GameSocialAdapter* social = GameSocialAdapter::Instance();
  if (!social) return;
  // After asking for the sign-in the function ends without opening anything, and it does not
  // remember which of the two screens was wanted.
  if (!social->Authenicated()) {
    social->Login(true, true);
  } else if (achievements) {
    social->ShowAchievementsUI();
  } else {
    social->ShowLeaderboardUI(GPGSIds::leaderboard_global_runs());
  }
}

// Opens the social page in the browser; the reason it could not, else null.
const char* openSocialPage() {
  // Null is the success value here. MainMenu pays its one-time reward only on null, so a new way
  // to fail has to return a text.
  const std::string page = eng::Settings::get("social_page_url");
  if (page.empty()) return "no social page address is set";
  if (!eng::Application::openURL(page)) return "the address was refused or no browser could be started";
  return nullptr;
}

// The banner plate: TEX_QUICKMATCH_POPUP in a group rising from the bottom edge.
void bannerPlate(float x, float plateOffset, const char* text) {
  // The group's top is measured up from the bottom of the 640-high layout: offset 0 puts it at
  // 640, just out of view, and offset 100 puts it at 540.
  gui::BeginGroup(x, 640 - plateOffset, 530, 124, "");
  gui::DrawTexture(0, 0, 512, 64, I::TEX_QUICKMATCH_POPUP);
  // The text box runs from -46 to 114 inside the group, so its middle is at 34, close to the
  // middle (32) of the 64-high plate. With null text the plate is drawn bare.
  if (text) gui::Label(15, -46, 500, 160, text, 22, eng::Color::white(), eng::TextAnchor::MiddleCenter);
  gui::EndGroup();
}

// The plain insufficient-balance popup (neither balance flag set).
void openInsufficientPopup(GameManager& gm) {
  // InsufficientBal_PopUp picks its text by isInsufficientBal1, so a value left from a cup press
  // would show the 500-coin message here. isInsufficientBal2 would start the banner in MainMenu.
  gm.isInsufficientBal1 = false;
  gm.isInsufficientBal2 = false;
  GameStates::SetCurrent_State_TO(GAME_STATE::INSUFFICIENT_POPUP);
}

// Takes one of two paths: a saved match leads to the resume question with the stored stake
// untouched, and otherwise the mode flags and the stake are reset and the balance decides between
// team selection and the popup.
void quickMatchPressed(GameManager& gm) {
  gm.isQuickMatch = true;
  logAnalyticsEvent("MODE_SELECTION", "QUICK_MATCH");
  interstitial("QuickChallenge");
  // The prefix has to be in place before ResetBets, which builds its key from it and here writes
  // "QBetValue".
  gm.DataPrefix = "Q";
  // This test stands before ResetBets on purpose: both keys at 1 mean the resume question is
  // asked, and resetting first would overwrite the stake that the saved match was played for.
  if (Prefs::getInt("QisShowGameSaveDataPopup") == 1 && Prefs::getInt("QFistSaveData") == 1) {
    Prefs::setInt("QuickMatchSelected", 1);
    GameStates::SetCurrent_State_TO(GAME_STATE::GAMEDATASAVE_POPUP);
    gm.isPlayingQuickChallenges = false;
    return;
  }
  gm.isPlayingQuickChallenges = false;
  gm.isInsufficientBal2 = false;
  gm.IngameFlag = false;
  gm.isVunglePlayedForFreeCoins = false;
  gm.isFunMode = false;
  gm.isPlayingWeekly_Tournament = false;
  Prefs::setInt("isPlayingWeekly_Tournament", 0);
  gm.isgatchGame = false;
  gm.isPlayingIPL = false;
  MatchLaunch(gm).ResetBets();
  // A balance of exactly 50 gets in, 49 gets the popup. Nothing is deducted yet; that happens in
  // launchQuickMatch.
  if (gm.Total_Coins >= 50) {
    GameStates::SetCurrent_State_TO(GAME_STATE::SELECT_TEAM);
  } else {
    openInsufficientPopup(gm);
  }
}

// The stake reset of the challenge button. The prefix still held here may be
// another mode's with a saved match, whose stake must stay what it was played
// for; so the stake is reset under the challenge prefix, and the mode prefix
// itself is left as it was (the challenge launcher sets it).
void resetChallengeStake(GameManager& gm) {
  // This must be a copy. A reference would follow the change to "QC" and the last line would then
  // restore nothing.
  const std::string held = gm.DataPrefix;
  gm.DataPrefix = "QC";
  // Writes "QCBetValue". OverIndex and BetIndex also go to 0, and these two are shared by the
  // modes, not kept per prefix.
  MatchLaunch(gm).ResetBets();
  gm.DataPrefix = held;
}

void challengeModePressed(GameManager& gm) {
  gm.isQuickChallnege = true;
  logAnalyticsEvent("MODE_SELECTION", "QUICK_CHALLENGE");
  interstitial("QuickChallenge");
  gm.isgatchGame = false;
  gm.isInsufficientBal2 = false;
  gm.IngameFlag = false;
  resetChallengeStake(gm);
  gm.isPlayingTournament = false;
  gm.isPlayingWeekly_Tournament = false;
  gm.isPlayingIPL = false;
  gm.isPlayingQuickChallenges = false;
  gm.isFunMode = false;
  gm.isVunglePlayedForFreeCoins = false;
  gm.Tournament_PopUp_Flag = false;
  // The ground is switched off only if it is held and still active. MainMenu keeps the reference
  // and so does not switch it back on.
  if (eng::GameObject* ground = gm.GroundObject.get(); ground && ground->activeSelf()) ground->setActive(false);
  logFacadeEvent(ANALYTICS_EVENTS::QUICK_CHALLANGES);
  Prefs::setInt("isPlayingWeekly_Tournament", 0);
  // Repeated now that isPlayingTournament is false. ResetBets chooses the stake table by that
  // flag, so this second write leaves bet_QuickMatch[0] under "QC" whatever mode was set when the
  // button was pressed.
  resetChallengeStake(gm);
  // A challenge takes no stake, so a balance of 0 passes and only a negative one is turned away.
  if (gm.Total_Coins < 0) {
    openInsufficientPopup(gm);
  } else {
    GameStates::SetCurrent_State_TO(GAME_STATE::SELECT_TEAM_TOUR);
    // The index is static and outlives the screens, so it is put back to 0 to keep an earlier
    // choice from carrying over.
    SwipeScrollableObjects1::currentSelectedOption = 0;
  }
}

// Each branch only picks the next state, which is set once at the end. The tournament event is
// therefore logged for a resume question and for a refused entry as well.
void championsCupPressed(GameManager& gm) {
  gm.isChampionsCup = true;
  logAnalyticsEvent("MODE_SELECTION", "CHAMPIONS_CUP");
  interstitial("GameExit");
  gm.DataPrefix = "T";
  GAME_STATE next;
  // A saved cup goes straight to the resume question. The mode flags and the stake under "T" stay
  // as they are on this path.
  if (Prefs::getInt("TisShowGameSaveDataPopup") == 1 && Prefs::getInt("TFistSaveData") == 1) {
    Prefs::setInt("TournamentSelected", 1);
    next = GAME_STATE::GAMEDATASAVE_POPUP;
  } else {
    gm.isInsufficientBal2 = false;
    gm.IngameFlag = false;
    MatchLaunch(gm).ResetBets();
    gm.isPlayingQuickChallenges = false;
    gm.isFunMode = false;
    gm.isPlayingWeekly_Tournament = false;
    Prefs::setInt("isPlayingWeekly_Tournament", 0);
    gm.isPlayingIPL = false;
    gm.isVunglePlayedForFreeCoins = false;
    // 500 coins are enough, 499 are not. isInsufficientBal1 must be true here because it selects
    // the 500-coin text, which is why openInsufficientPopup, which clears it, is not used.
    if (gm.Total_Coins < 500) {
      gm.isInsufficientBal2 = false;
      gm.isInsufficientBal = false;
      gm.isInsufficientBal1 = true;
      next = GAME_STATE::INSUFFICIENT_POPUP;
    } else {
      gm.isPlayingTournament = true;
      storePlayMode("T", PlayMode::BattingBowling);
      if (Prefs::getInt("ShowTournamentTeamSelectScreen") != 0) {
        // The store's ownership test of the semi-final jump.
        if (Prefs::getInt(gm.StoreProducts[3]) == 1) gm.setJumpToSemiFinal_From_Menu();
        CupSetup(gm).setTournamentParameters();
        gm.Tournament_PopUp_Flag = true;
        // Round indexes 0, 1 and 2 open the group table; from 3 on the group stage is passed and
        // the match screen opens instead.
        next = gm.playerTournamentRoundIndex < 3 ? GAME_STATE::GROUP_POINTS_TABLE : GAME_STATE::TOUR_TEAMS_MATCH;
      } else {
        gm.Tournament_PopUp_Flag = false;
        next = GAME_STATE::SELECT_TEAM_TOUR;
      }
    }
  }
  GameStates::SetCurrent_State_TO(next);
  logFacadeEvent(ANALYTICS_EVENTS::TOURNAMENT);
}

}  // namespace

// One pass of an immediate-mode screen: each button call both draws and reports a press, so this
// runs again for every pass. The order is set-up, the loading gate, icons, mode buttons and
// finally the banners, which therefore lie on top.
void MainMenuScreen::MainMenu() {
  if (exitPopupUp()) return;
  gm.SetGameLevel();
  // The search by name is repeated on each pass until the ground is found. Once it is held the
  // block is skipped, so a ground switched off by the challenge button stays off.
  if (!gm.GroundObject) {
    if (eng::GameObject* ground = eng::GameObject::find("BRIT OVAL PREFAB")) {
      gm.GroundObject = ground;
      ground->setActive(true);
    }
  }
  if (IGameLoading* spinner = IGameLoading::_loadingmanager.get()) spinner->SetLoader(false);
  // The menu music is tied to the main camera's object, and MatchLaunch::LoadLevel stops it
  // through the main camera too.
  if (eng::Camera* cam = eng::Camera::main()) MySound::playSound(SOUND_CLIP::MAIN_MENU, &cam->gameObject(), true);
  gm.isLoading = false;

  // Until the stadium has finished loading and the menu is marked as loaded, only the loading
  // picture is drawn. Returning here means that no button exists yet to be pressed.
  if (StadiumRotation::IS_STADIUM_LOADING || !StadiumRotation::IS_MAINMENU_LOADED) {
    gui::DrawTexture(0, 0, 960, 640, I::TEX_LOADING_SCREEN);
    return;
  }

  gui::DrawTexture(0, 0, 960, 640, I::TEX_MENU_BG);
  // A guarded press acts only with no popup over the menu.
  auto guarded = [this] { return !exitPopupUp() && gm.currentPopUp() == POP_TYPE::NONE; };

  // The button call stands before the guard in this and the later tests. With the guard first,
  // short-circuiting would skip the call and the button would vanish while a popup is up.
  if (gui::Button(5, 5, 61, 59, I::BTN_ABOUT_US_NORMAL, I::BTN_ABOUT_US_ACTIVE, false, nullptr, "") && guarded())
    GameStates::SetCurrent_State_TO(GAME_STATE::ABOUT_US);
  eng::Gui::setEnabled(true);

  // This button has its own guard, the two share flags, and does not ask for open popups as the
  // others do.
  if (gui::Button(-4, 80, 85, 85, I::BTN_FB_NORMAL, I::BTN_FB_ACTIVE, false, nullptr, "") && !gm.isFBShare &&
      !gm.isallowFbshare) {
    logFacadeEvent(ANALYTICS_EVENTS::FACEBOOK_PAGE_LIKE);
    if (const char* failure = openSocialPage()) {
      eng::log::warning(std::string("Exception in FB OpenURL ") + failure);
    } else if (Prefs::getInt("isLikePage") == 0) {
      // The 500 coins are paid once, on the first press that really opens the page. They must
      // reach "Initial_coin", because DrawPowerStrip reloads Total_Coins from it and a sum held
      // only in the field would be lost.
      gm.Total_Coins = addToTally(gm.Total_Coins, 500);
      Prefs::setInt("Initial_coin", gm.Total_Coins);
      Prefs::setInt("isLikePage", 1);
      Prefs::save();
    }
  }

  gui::DrawTexture(861, 125, 54, 22, I::TEXT_LEARN_MENU);
  if (gui::Button(847, 30, 77, 76, I::BTN_HELP_NORMAL, I::BTN_HELP_ACTIVE, false, nullptr, "") && guarded()) {
    interstitial("Learn");
    GameStates::SetCurrent_State_TO(GAME_STATE::HELP);
    gm.helpCount = 0;
  }
  gui::DrawTexture(849, 279, 80, 23, I::TEXT_SETTINGS_MENU);
  if (gui::Button(850, 184, 77, 76, I::BTN_SETTINGS_NORMAL, I::BTN_SETTINGS_ACTIVE, false, nullptr, "") &&
      guarded()) {
    interstitial("Settings");
    GameStates::SetCurrent_State_TO(GAME_STATE::SETTINGS);
  }
  gui::DrawTexture(864, 430, 48, 23, I::TEXT_STORE_MENU);
  if (gui::Button(847, 333, 77, 76, I::BTN_STORE_NORMAL, I::BTN_STORE_ACTIVE, false, nullptr, "") && guarded()) {
    interstitial("Store");
    GameStates::SetCurrent_State_TO(GAME_STATE::STORE);
  }
  gui::DrawTexture(844, 584, 92, 24, I::TEXT_ACHIEVEMENTS_MENU);
  if (gui::Button(850, 487, 77, 76, I::BTN_ACHIEVMENT_NORMAL, I::BTN_ACHIEVMENT_ACTIVE, false, nullptr, "") &&
      guarded())
    gameServiceScreen(true);
  // The height is negative, so the rectangle runs from y 640 up to 512.
  gui::DrawTexture(0, 640, 145, -128, I::BG_LEADERBOARD_MENU);
  gui::DrawTexture(30, 607, 80, 20, I::TEXT_LEADERBOARD_MENU);
  if (gui::Button(23, 527, 84, 85, I::BTN_LEADERBOARD_NORMAL, I::BTN_LEADERBOARD_ACTIVE, false, nullptr, "") &&
      guarded())
    gameServiceScreen(false);
  eng::Gui::setEnabled(true);

  // The four mode buttons cover y 164 to 234, 243 to 315, 326 to 395 and 405 to 475. They do not
  // overlap, so the order of these tests does not decide which one gets a press.
  if (gui::Button(104, 243, 370, 72, I::BTN_QUICK_MATCH_NORMAL, I::BTN_QUICK_MATCH_ACTIVE, false, nullptr, "") &&
      guarded())
    quickMatchPressed(gm);
  if (gui::Button(104, 405, 370, 70, I::BTN_FUN_N_EARN_NORMAL, I::BTN_FUN_N_EARN_ACTIVE, false, nullptr, "") &&
      guarded()) {
    gm.isplaynearn = true;
    interstitial("HitAndScoreSubMenu");
    GameStates::SetCurrent_State_TO(GAME_STATE::HIT_N_SCORE_SUB_MENU);
  }
  if (gui::Button(104, 326, 370, 69, I::BTN_QUICKCHALLENGE_NORMAL, I::BTN_QUICKCHALLENGE_ACTIVE, false, nullptr,
                  "") &&
      guarded())
    challengeModePressed(gm);
  if (gui::Button(101, 164, 370, 70, I::BTN_TOURNAMENT_NORMAL, I::BTN_TOURNAMENT_ACTIVE, false, nullptr, "") &&
      guarded())
    championsCupPressed(gm);

  // The banners hold nothing to press, so input is switched off before they are drawn.
  eng::Gui::setEnabled(false);
  // The plate is drawn first and moved afterwards. The step clears the flag when the plate has
  // sunk again, which ends the banner from the next pass on.
  if (gm.isInsufficientBal2) {
    bannerPlate(138, gm.PlateOffset, nullptr);
    MenuStrips(gm).moveBannerForWeekly();
  }
  if (gm.isNotAllowToPlay_IPL) {
    bannerPlate(261.5f, gm.PlateOffset, "You already finished with today's IPL Match");
    MenuStrips(gm).moveBannerIPL();
  }
}

