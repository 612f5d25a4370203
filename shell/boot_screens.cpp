// The boot and placeholder screens (tribute, logo, loading, sound switch,
// celebration, multiplayer, leaderboard) and the small level and star helpers.
#include <climits>
#include <string>

#include "framework/game_states.h"
#include "framework/gui.h"
#include "framework/i_game_loading.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/prefs/prefs_store.h"
#include "shell/boot_screens.h"
#include "shell/game_manager.h"

using eng::Prefs;
using I = IMAGE_TYPE;

void BootScreens::Tribute_Screen() {
  gui::DrawTexture(0, 0, 960, 640, I::TEX_TRIBUTE_BG);
  gm.isTryToConnectServer = false;
}

void BootScreens::Logo_Screen() {
  // Lets the splash sound start once, however often the screen is drawn. The flag is set before
  // the prefab is created, so a failed creation is not tried again on the next pass.
  if (gm.isactivated) return;
  gm.isactivated = true;
  if (eng::GameObject* splash = eng::Templates::instantiate("Prefabs/SplashSound")) eng::destroy(splash, 5);
}

void BootScreens::Loading() {
  gui::DrawTexture(0, 0, 960, 640, I::TEX_BG_LOADING);
  // With a StartTime of 12, the first pass at time 17 or later moves on. StartTime is then renewed
  // for whatever measures from it next.
  if (eng::Time::time() - gm.StartTime >= 5) {
    gm.StartTime = eng::Time::time();
    GameStates::SetCurrent_State_TO(GAME_STATE::SOUND_ONOFF);
  }
}

void BootScreens::SoundOnOff() {
  // SPLASH_SCREEN has no screen of its own, so the main menu follows.
  if (gui::Button(450, 70, 50, 30, I::BTN_PLAY_NORMAL, I::BTN_PLAY_ACTIVE, true, nullptr, ""))
    GameStates::SetCurrent_State_TO(GAME_STATE::SPLASH_SCREEN);
  if (gui::Button(570, 70, 50, 30, "On")) GameStates::SetCurrent_State_TO(GAME_STATE::SPLASH_SCREEN);
}

// The routine's handle is kept in gm, so while the delay runs, further passes only redraw the
// picture.
void BootScreens::CelebrationScreen() {
  gui::DrawTexture(0, 0, 960, 640, I::TEX_CELEBRATION_SCREEN);
  gm.stopAllCoroutine = false;
  // One delayed return per visit, not one per GUI pass.
  if (gm.celebrationDelay.done())
    gm.celebrationDelay = gm.startRoutine("StateDelay", gm.StateDelay(GAME_STATE::MAIN_MENU, 5));
}

// Back goes to whatever previousState holds at the press, not to a fixed menu.
void BootScreens::MultiPlayer() {
  gui::DrawTexture(0, 0, 960, 640, I::TEX_COMING_SOON);
  if (gui::Button(113, 530, 163, 68, I::BTN_BACK_NORMAL, I::BTN_BACK_ACTIVE, false, nullptr, ""))
    GameStates::SetCurrent_State_TO(GameStates::previousState);
}

void BootScreens::LeaderBoard() {
  gui::DrawTexture(0, 0, 960, 640, I::TEX_COMMON_BG);
  if (gui::Button(111, 531, 163, 68, I::BTN_BACK_NORMAL, I::BTN_BACK_ACTIVE, false, nullptr, "")) {
    GameStates::SetCurrent_State_TO(GameStates::previousState);
    // The loading manager may not exist; the state has already changed by then, so Back works
    // without it.
    if (IGameLoading* spinner = IGameLoading::_loadingmanager.get()) spinner->SetLoader(false);
  }
  // Drawn after the background so that these parts lie on top of it. The strip ends at y 185 (119
  // + 66), just above the frame at 187.
  gui::DrawTexture(210, 39, 291, 31, I::TEX_LEADERBOARD_TEXT);
  gui::DrawTexture(100, 15, 84, 85, I::BTN_LEADERBOARD_NORMAL);
  gui::DrawTexture(33, 119, 861, 66, I::TEX_LEADERBOARD_POWERSTRIP);
  gui::DrawTexture(33, 187, 861, 362, I::TEX_LEADERBOARD_FRAME);
}

void BootScreens::ChangeGoTomainMenu() {
  GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
  // Writes only when the stored value differs, so later visits do not touch the preference.
  if (Prefs::getString("CheckFirstTimeForUser") != "yes") Prefs::setString("CheckFirstTimeForUser", "yes");
}

void ShellProfile::GetTotal_Level() {
  Total_Runs = Prefs::getInt("Total_Runs");
  // Up to 99 runs the stored level is taken as it is; from 100 on it is worked out from the runs.
  if (Total_Runs <= 99) {
    Total_level = Prefs::getInt("Total_level");
    return;
  }
  // SetGameLevel leaves the level alone on a band edge; the marker tells which.
  Total_level = INT_MIN;
  SetGameLevel();
  // If SetGameLevel() chose 3, then 3 is stored and read back. If it left INT_MIN, nothing is
  // stored, and the read below brings back the earlier level, so the marker never stays in
  // Total_level.
  if (Total_level != INT_MIN) Prefs::setInt("Total_level", Total_level);
  Total_level = Prefs::getInt("Total_level");
}

void ShellProfile::GetAchievementsStar() {
  static constexpr const char* kStars[] = {"One Star Rated", "Two Star Rated", "Three Star Rated"};
  // The range check protects the index: a count of 2 shows kStars[1], "Two Star Rated", while 0 or
  // 4 draws nothing.
  if (StarCount >= 1 && StarCount <= 3) gui::Label(10, 20, 200, 200, kStars[StarCount - 1]);
}
