// The way out of a running match and back: the match screen's pause button,
// the pause menu (and the hit-and-score pause panel), and the question
// before leaving for the main menu, which saves the match for resuming.
#include "field/ball_indicator_script.h"
#include "field/batsman_slow_animation.h"
#include "field/bowler_script.h"
#include "field/camera_manager.h"
#include "field/umpire.h"
#include "framework/game_states.h"
#include "framework/gui.h"
#include "framework/i_game_loading.h"
#include "framework/my_sound.h"
#include "framework/popup_plate.h"
#include "match/in_gamecontroller.h"
#include "match/pause_menus_steps.h"
#include "match/pause_screens.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/gui/gui.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/camera.h"
#include "services/game_social_adapter.h"
#include "services/gpgs_ids.h"
#include "shell/game_manager.h"
#include "shell/match_save_data.h"

using eng::Prefs;
using I = IMAGE_TYPE;

namespace {

// The pause menu's resume paths, both the normal menu and the hit-and-score
// panel: the match goes on, its crowd loop with it.
void resumeMatch(GameManager& gm, bool alwaysResumeSound) {
  // PauseMenu sets the time scale to 0 on each pass, so it has to go back to 1 here for play to
  // move again.
  gm.setTimeScale(1);
  // The normal menu passes false, so its sound resumes only where "soundON" is 0; the
  // hit-and-score panel passes true and skips that test.
  if (alwaysResumeSound || Prefs::getInt("soundON") == 0) {
    if (MySound* sound = MySound::SharedInstance()) sound->ResumeSound();
  }
  GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
  if (InGamecontroller* match = InGamecontroller::SharedInstance())
    MySound::playSound(SOUND_CLIP::INGAME_CROWD_MUSIC, &match->gameObject(), true);
}

// With no text and the none style the button shows nothing but still takes clicks. It widens the
// touch area of a small icon: the close symbol is 32 by 32, the area laid over it 110 by 85.
bool invisibleButton(float x, float y, float w, float h) { return gui::Button(x, y, w, h, "", eng::GuiStyle::none()); }

// True for the modes whose pause menu shows a title in place of the two team names and has no
// scoreboard button.
bool leagueOrWeekly(const GameManager& gm) { return gm.isPlayingIPL || gm.isPlayingWeekly_Tournament; }

// One team name from a strip of the eight names, 20 units each.
void teamName(float x, float y, IMAGE_TYPE strip, int teamIndex) {
  gui::BeginGroup(x, y, 163, 20, "");
  // The strip moves up 20 units per index inside a group 20 high, which clips the other names
  // away. Index 3 draws it at y -60 and leaves the band from 60 to 80 in view. The strip is 160
  // high, so the index must lie between 0 and 7.
  gui::DrawTexture(0, -20.f * static_cast<float>(teamIndex), 163, 160, strip);
  gui::EndGroup();
}

// The crowd sounds are stopped on each object that may carry one. The four singletons are tested
// separately, so an absent one does not keep the others from falling silent.
void stopCrowdSounds() {
  if (InGamecontroller* match = InGamecontroller::SharedInstance())
    MySound::StopSound(SOUND_CLIP::INGAME_CROWD_MUSIC, &match->gameObject());
  if (BallIndicatorScript* indicator = BallIndicatorScript::SharedInstance())
    MySound::StopSound(SOUND_CLIP::INGAME_CROWD_MUSIC, &indicator->gameObject());
  if (BowlerScript* bowler = BowlerScript::SharedInstance())
    MySound::StopSound(SOUND_CLIP::CROWD_MEDIUM, &bowler->gameObject());
  if (Umpire* umpire = Umpire::SharedInstance()) MySound::StopSound(SOUND_CLIP::CROWD_MEDIUM, &umpire->gameObject());
}

}  // namespace

// ---- The match screen ------------------------------------------------------

void PauseScreens::InGame() {
  // Stands ahead of setTimeScale(1) and UpdateState, so this method touches neither the time scale
  // nor the match while the overlay is up.
  if (gm._IsBattingTutorialShown) return;  // the match waits for the tutorial overlay
  gm.setTimeScale(1);
  // The mark is kept per mode through DataPrefix. The test keeps this method, which runs on each
  // pass of the match, from writing the pref again and again.
  if (Prefs::getInt(gm.DataPrefix + "FistSaveData") == 0) Prefs::setInt(gm.DataPrefix + "FistSaveData", 1);
  InGamecontroller* match = InGamecontroller::SharedInstance();
  if (!match) return;
  if (match->isDisplayHud) {
    gui::DrawTexture(0, 0, 213, 75, I::TEX_PAUSEHUD);
    match->isInGameSettingON = false;
  }
  // No pausing during the batsman's slow animation, during an umpire decision or with the HUD
  // hidden. The match still updates below in those cases.
  if (!Batsman_Slow_Animation::is_BatsmanSlow_Animation_Playing &&
      match->currentState != INGAME_STATES::UMPIRE_DECISION && match->isDisplayHud) {
    // The invisible area spans x 100 to 200 and y 5 to 90 and so encloses the whole icon. When it
    // takes the click, || skips the icon's button for that pass, which does not matter because the
    // method then returns.
    const bool pressed = invisibleButton(100, 5, 100, 85) ||
                         gui::Button(122, 27, 26, 31, I::BTN_PAUSE_NORMAL, I::BTN_PAUSE_ACTIVE, false, nullptr, "");
    if (pressed) {
      screens::Interstitial(AdPlacementNamesVideo::PauseMenu);
      gm.setTimeScale(0);
      GameStates::SetCurrent_State_TO(GAME_STATE::PAUSE_MENU);
      // Returning here skips UpdateState, so the match takes no further step in the pass that
      // opens the menu.
      return;
    }
  }
  match->UpdateState();
}

// ---- Pause menu ---------------------------------------------------------------

void PauseScreens::PauseMenu() {
  // Set on each pass, and ahead of the fun mode branch, so time and sound stand still under both
  // kinds of pause panel.
  gm.setTimeScale(0);
  if (MySound* sound = MySound::SharedInstance()) sound->PauseSound();
  if (gm.isFunMode) {
    FunModePause();
    return;
  }
  const eng::Color white = eng::Color::white();
  gui::DrawTexture(74, 48, 814, 558, I::TEXT_HITPLAY_BG);
  gui::DrawTexture(882, 48, 60, 71, I::TEX_BLACKBG_CLOSE);
  const bool titled = leagueOrWeekly(gm);
  if (gm.isPlayingIPL) gui::Label(255, 110, 900, 200, "T20 Tournament", 60, gm.myOrangeColor);
  if (gm.isPlayingWeekly_Tournament) gui::Label(320, 100, 900, 200, "Weekly Tournament", 50, gm.myOrangeColor);
  if (titled) {
    gui::Label(367, 202, 320, 300, "PAUSED", 60, white);
  } else {
    gui::Label(122, 138, 200, 200, "YOUR TEAM", 22, gm.myGrayColor);
    teamName(123, 168, I::TEX_COUNTRY_NAME_CENTER_UPPERLEFT, gm.playerTeamIndex);
    gui::Label(425, 134, 200, 200, "V.S", 50, gm.myOrangeColor);
    gui::Label(367, 203, 300, 300, "PAUSED", 60, white);
    gui::Label(668, 138, 200, 200, "OPPONENT TEAM", 22, gm.myGrayColor);
    teamName(675, 168, I::TEX_COUNTRY_NAME_CENTER_UPPERRIGHT, gm.opponentTeamIndex);
  }

  if (invisibleButton(855, 40, 110, 85) ||
      gui::Button(892, 65, 32, 32, I::BTN_NORMAL_HITPLAY_CLOSE_SYMBOL, I::BTN_ACTIVE_HITPLAY_CLOSE_SYMBOL, false,
                  nullptr, "")) {
    // A tap still waiting in the batting input would otherwise act on the match after the menu
    // click. The other buttons drop it for the same reason.
    screens::CancelPendingTap();
    resumeMatch(gm, false);
    gm.scrollPosition_leaderboard = {0, 0};
    return;
  }
  if (gui::Button(505, 356, 240, 68, I::BTN_PAUSE_HELP_NORMAL, I::BTN_PAUSE_HELP_ACTIVE, false, nullptr, "")) {
    screens::CancelPendingTap();
    GameStates::SetCurrent_State_TO(GAME_STATE::HELP);
    return;
  }
  if (gui::Button(175, 356, 240, 68, I::BTN_PAUSE_STORE_NORMAL, I::BTN_PAUSE_STORE_ACTIVE, false, nullptr, "")) {
    screens::CancelPendingTap();
    // The field view camera is switched off and the flag raised before the state changes, so both
    // already hold when the store first runs.
    if (CameraManager* cameras = CameraManager::SharedInstance())
      if (eng::Camera* overview = cameras->FieldViewCamera.get()) overview->setEnabled(false);
    gm.isStoreButtonFromPauseClicked = true;
    GameStates::SetCurrent_State_TO(GAME_STATE::STORE);
    return;
  }
  // The main menu button changes place with the layout: below the store button at (175, 446) when
  // titled, otherwise above the help button at (505, 264), opposite the scoreboard button.
  const float menuX = titled ? 175.f : 505.f, menuY = titled ? 446.f : 264.f;
  if (gui::Button(menuX, menuY, 240, 68, I::BTN_PAUSE_MAIN_MENU_NORMAL, I::BTN_PAUSE_MAIN_MENU_ACTIVE, false, nullptr,
                  "") ||
      gui::isBackKeyPressed) {
    screens::CancelPendingTap();
    screens::Interstitial(AdPlacementNamesVideo::PauseMenu);
    // Pause_Main_Menu reads the same flag as a "no". Left set, a single back press would open the
    // question and dismiss it at once.
    gui::isBackKeyPressed = false;
    GameStates::SetCurrent_State_TO(GAME_STATE::PAUSE_TO_MAIN_MENU);
    return;
  }
  if (!titled &&
      gui::Button(175, 264, 240, 68, I::BTN_PAUSE_SCOREBOARD_NORMAL, I::BTN_PAUSE_SCOREBOARD_ACTIVE, false, nullptr, "")) {
    screens::CancelPendingTap();
    GameStates::SetCurrent_State_TO(GAME_STATE::SCORE_BOARD);
  }
}

void PauseScreens::FunModePause() {
  gui::DrawTexture(100, 124, 759, 393, I::TEX_PAUSE_FUN_BG);
  if (gui::Button(680, 265, 70, 69, I::BTN_STORE_NORMAL, I::BTN_STORE_ACTIVE, false, nullptr, "")) {
    screens::CancelPendingTap();
    GameStates::SetCurrent_State_TO(GAME_STATE::STORE);
    return;
  }
  if (gui::Button(358, 174, 240, 68, I::BTN_PAUSE_RESUME_NORMAL, I::BTN_PAUSE_RESUME_ACTIVE, false, nullptr, "")) {
    screens::CancelPendingTap();
    resumeMatch(gm, true);
    return;
  }
  if (gui::Button(358, 261, 240, 68, I::BTN_PAUSE_HELP_NORMAL, I::BTN_PAUSE_HELP_ACTIVE, false, nullptr, "")) {
    screens::CancelPendingTap();
    GameStates::SetCurrent_State_TO(GAME_STATE::HELP);
    gm.helpCount = 3;  // the hit-and-score guide
    return;
  }
  if (gui::Button(358, 348, 240, 68, I::BTN_PAUSE_MAIN_MENU_NORMAL, I::BTN_PAUSE_MAIN_MENU_ACTIVE, false, nullptr,
                  "")) {
    screens::CancelPendingTap();
    GameStates::SetCurrent_State_TO(GAME_STATE::PAUSE_TO_MAIN_MENU);
  }
}

// ---- Leaving for the main menu ---------------------------------------------------

void PauseScreens::Pause_Main_Menu() {
  eng::Gui::setDepth(-10);
  gui::DrawTexture(0, 0, 960, 640, I::TEX_QUIT_GAME_BG);
  if (gm.isPlayingQuickChallenges) popup_plate::draw(95, 505);  // two lines more: the challenge's data is lost
  else popup_plate::draw();
  if (gm.isPlayingQuickChallenges)
    gui::Label(285, 110, 400, 250,
               "Do you want to return \n\nto main menu? \n\nAll your current data \n\nwill be lost.", 28,
               eng::Color::white(), eng::TextAnchor::MiddleCenter);
  else
    gui::Label(285, 150, 400, 250, "Do you want to return \n\nto main menu?", 28, eng::Color::white(),
               eng::TextAnchor::MiddleCenter);

  if (gui::Button(420, 345, 146, 59, I::BTN_YES_NORMAL, I::BTN_YES_ACTIVE, false, nullptr, "")) {
    // The lifetime runs with this innings, reported once as the player leaves.
    InGamecontroller* match = InGamecontroller::SharedInstance();
    // Total_Runs does not hold the running innings yet, so its runs are added for this submission
    // alone and gm.Total_Runs stays as it is. With 1200 lifetime runs and 45 in this innings, 1245
    // is sent; without a match object the innings counts as 0.
    if (GameSocialAdapter* service = GameSocialAdapter::Instance())
      service->SubmitLeaderboardScore(GPGSIds::leaderboard_global_runs(),
                                      static_cast<long>(gm.Total_Runs) + (match ? match->CurrentMatchRuns : 0));
    // The pause left the time scale at 0. It is restored before the scene changes, or anything in
    // the main menu that runs on scaled time would stand still.
    gm.setTimeScale(1);
    if (IGameLoading* loader = IGameLoading::_loadingmanager.get()) {
      loader->SetLoader(false);
      loader->SetLoaderForIPL(false);
    }
    // The crowd loops are stopped before ResumeSound lifts the pause, so they are not heard again
    // on the way to the menu.
    stopCrowdSounds();
    if (MySound* sound = MySound::SharedInstance()) sound->ResumeSound();
    // Saved while the match scene is still loaded, before the timers stop and "MainMenu" replaces
    // it.
    MatchSaveData(gm).SaveMatchForResume();
    screens::StopShellTimers(gm);
    GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
    eng::SceneManager::loadScene("MainMenu");
    return;
  }
  if (gui::Button(420, 415, 146, 59, I::BTN_NO_NORMAL, I::BTN_NO_ACTIVE, false, nullptr, "") || gui::isBackKeyPressed) {
    // Cleared before going back, because PauseMenu takes a set flag as a request to leave and
    // would ask the question again.
    gui::isBackKeyPressed = false;
    GameStates::SetCurrent_State_TO(GameStates::previousState);
  }
}

void PauseScreens::noAdsPopup() { gm.currentPopUp(POP_TYPE::NOADSAVAILABLE); }
