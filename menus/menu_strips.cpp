// Pieces shared by the front-end screens: the power strip, the sliding
// message banner, the coin popups, the back-key return question and a few
// small resets.
#include <string>

#include "framework/game_states.h"
#include "framework/gui.h"
#include "framework/popup_plate.h"
#include "framework/strip_level.h"
#include "match/selection_screens_frame.h"
#include "menus/menu_strips.h"
#include "menus/spin_to_win_toggle_action.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/gui/gui.h"
#include "platform/prefs/prefs_store.h"
#include "shell/game_manager.h"

using eng::Prefs;
using I = IMAGE_TYPE;

namespace {

void whiteLabel(float x, float y, float w, float h, const std::string& text, int size,
                eng::TextAnchor anchor = eng::TextAnchor::MiddleCenter) {
  gui::Label(x, y, w, h, text, size, eng::Color::white(), anchor);
}

// One pass of the banner animation shared by every banner; `flag` is the
// banner's own flag, cleared once the plate is back below the edge.
void bannerStep(GameManager& gm, bool& flag) {
  // The plate climbs 4 per pass while it is at or below PlateMovement, so it stops just above that
  // mark: with a PlateMovement of 100 it goes from 100 to 104 and then holds.
  if (gm.PlateOffset <= gm.PlateMovement && !gm.reverse) {
    gm.PlateOffset += 4;
  } else {
    // The turn is taken once. Stamping StartTime on every pass would keep the elapsed time at zero
    // and the plate would not come down.
    if (!gm.reverse) {
      gm.reverse = true;
      gm.StartTime = eng::Time::time();
    }
    // After three seconds at the top the plate sinks 4 per pass. The test includes 0, so the last
    // steps are 4, 0 and -4, and the pass that finds -4 falls through to the reset below.
    if (gm.reverse && gm.PlateOffset >= 0 && eng::Time::time() - gm.StartTime >= 3) {
      gm.PlateOffset -= 4;
      return;
    }
  }
  // The flag is a reference to the caller's own, so clearing it ends that banner. PlateOffset,
  // reverse and StartTime are shared by the banners, so they go back to their start for the next
  // one.
  if (gm.reverse && gm.PlateOffset <= 0 && flag) {
    flag = false;
    gm.reverse = false;
    gm.PlateOffset = 0;
  }
}

}  // namespace

// The totals are read from the preferences on every call, so a change made only in the fields is
// overwritten here. Whoever changes a total has to store it as well.
void MenuStrips::DrawPowerStrip() {
  gm.Total_Coins = Prefs::getInt("Initial_coin");
  gm.Total_PowerUp = Prefs::getInt("Total_PowerUp");
  gm.Total_Runs = Prefs::getInt("Total_Runs");
  gm.Weekly_Total_PowerUp = Prefs::getInt("WTotal_PowerUp");
  gm.Weekly_Tournament_TotalRuns(Prefs::getInt("Weekly_Tournament_TotalRuns"));
  gm.IPL_TotalRuns = Prefs::getInt("IPL_TotalRuns");
  gm.IPL_Total_PowerUp = Prefs::getInt("IPLTotal_PowerUp");

  gui::DrawTexture(498, 0, 681, 42, I::TEX_STRIP_POWERUP);
  // The league mode is taken from the shared instance and is tested first, so it wins if the
  // weekly flag is set too.
  const PlayModes* shared = GameManager::SharedInstance();
  int runs = gm.Total_Runs, powerUps = gm.Total_PowerUp;
  if (shared && shared->isPlayingIPL) {
    runs = Prefs::getInt("IPLCurrentMatchRunsSET");
    powerUps = gm.IPL_Total_PowerUp;
  } else if (gm.isPlayingWeekly_Tournament) {
    runs = gm.Weekly_Tournament_TotalRuns();
    powerUps = gm.Weekly_Total_PowerUp;
  }
  whiteLabel(554, 9, 200, 50, std::to_string(runs), 20, eng::TextAnchor::UpperLeft);
  whiteLabel(698, 9, 200, 50, std::to_string(powerUps), 20, eng::TextAnchor::UpperLeft);
  whiteLabel(695, -2, 250, 50, std::to_string(gm.Total_Coins), 20);
  // Reads 10 in a quick challenge.
  const eng::Rect& level = strip_level::kBox;
  whiteLabel(level.x, level.y, level.width, level.height, std::to_string(gm.isPlayingQuickChallenges ? 10 : gm.Total_level),
             20, eng::TextAnchor::UpperCenter);
}

void MenuStrips::moveBanner() { bannerStep(gm, gm.isInsufficientBal); }
void MenuStrips::moveBannerForWeekly() { bannerStep(gm, gm.isInsufficientBal2); }
void MenuStrips::moveBannerIPL() { bannerStep(gm, gm.isNotAllowToPlay_IPL); }
void MenuStrips::moveBanner1() { bannerStep(gm, gm.isInsufficientBal1); }

// The live-score plate has no flag of its own: it only rises, it never sinks back.
void MenuStrips::moveBannerIPL_LiveScore() {
  if (gm.PlateOffset <= gm.PlateMovement && !gm.reverse) gm.PlateOffset += 4;
}

// Only the three balance flags go down. The plate's position and direction stay, as does the
// league banner's flag.
void MenuStrips::ResetBannerFlags() {
  gm.isInsufficientBal = false;
  gm.isInsufficientBal1 = false;
  gm.isInsufficientBal2 = false;
}

void MenuStrips::InsufficientBal_PopUp() {
  gui::DrawTexture(0, 0, 960, 640, I::TEX_FACEBOOK_BG);
  gui::DrawTexture(75, 170, 807, 352, I::TEX_POP_UP_BG);
  // isInsufficientBal1 is tested first, then the weekly flag, and the quick-match text is what
  // remains. A caller therefore has to clear the flags that do not apply before it opens this
  // popup.
  const char* text = gm.isInsufficientBal1            ? "You Need To Have Mininum 500 Coins To Play Tournament "
                     : gm.isPlayingWeekly_Tournament ? "You Need To Have Mininum 5000 Coins To Play Weekly Tournament"
                                                  : "You Need To Have Mininum 50 Coins To Play Quick Match ";
  whiteLabel(200, 278, 520, 60, text, 28);
  if (gui::Button(840, 174, 38, 37, I::BTN_NORMAL_HITPLAY_CLOSE_SYMBOL, I::BTN_ACTIVE_HITPLAY_CLOSE_SYMBOL, false,
                  nullptr, ""))
    GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
}

void MenuStrips::PopUp_Insufficient_Coins_Quick_Challenges() {
  // The back-key mark is dropped on every pass, so a back press does not stay pending while this
  // popup is drawn.
  gui::isBackKeyPressed = false;
  gui::DrawTexture(0, 0, 960, 670, I::TEX_PAUSE_MENU_BG);
  // A plate of its own, so the message does not stand on the screen's rows.
  gui::DrawTexture(200, 230, 560, 240, I::TEX_POP_UP_BG);
  gui::Label(355, 270, 600, 150, "  Insufficient coins !\n\nBuy or Win more Coins ! ", 26, eng::Color::white());
  if (gui::Button(400, 370, 151, 69, I::BTN_OK_NORMAL, I::BTN_OK_ACTIVE, false, nullptr, "")) {
    GameStates::SetCurrent_State_TO(GAME_STATE::STORE);
    gm.showppopupflag = false;
  }
}

void MenuStrips::GoTO_Main_Menu_Popup() {
  gm.isPop = true;
  eng::Gui::setEnabled(true);
  gui::DrawTexture(0, 0, 960, 640, I::TEX_QUIT_GAME_BG);
  popup_plate::draw();
  whiteLabel(285, 140, 390, 280, "DO YOU WANT TO RETURN \nTO\nMAIN MENU?", 24);
  if (gui::Button(420, 345, 152, 68, I::BTN_YES_NORMAL, I::BTN_YES_NORMAL, false, nullptr, "")) {
    eng::Gui::setDepth(-120);
    // Yes leaves the rest of the work to GoTOMainMenu and returns at once, so the No branch cannot
    // also run in this pass.
    gm.GoTOMainMenu();
    return;
  }
  const bool no = gui::Button(420, 415, 152, 68, I::BTN_NO_NORMAL, I::BTN_NO_ACTIVE, false, nullptr, "");
  // A second press of the back key counts as No. Key mark and counter are both reset, or the next
  // time the question comes up it would be answered straight away.
  if (no || gui::backKeycount >= 2) {
    eng::Gui::setDepth(-120);
    // No lets the game run on: time goes back to normal speed and the current state is set again.
    gm.setTimeScale(1);
    gui::isBackKeyPressed = false;
    gui::backKeycount = 0;
    GameStates::SetCurrent_State_TO(GameStates::currentState);
    gm.isPop = false;
  }
}

void MenuStrips::None() {}

void MenuStrips::SetScroll_Position() { screens::ListScrollReset(gm); }

void MenuStrips::resetOtherButtons(int ignoreThisNumber) {
  // Empty slots are skipped. The row with the given number is left as it is, not selected, and a
  // number outside the list, such as -1, deselects all rows.
  for (size_t i = 0; i < gm.buttonList.size(); ++i)
    if (ToggleAction* row = gm.buttonList[i].get(); row && static_cast<int>(i) != ignoreThisNumber) row->isSelected = false;
}

// The name is taken by value so that it is kept in the coroutine across the one-second wait; a
// reference could dangle by then. Being static, the routine does not depend on a MenuStrips
// object, which usually lives for one call.
eng::Routine MenuStrips::WaitForLoadingScreen(std::string LevelName) {
  co_await eng::WaitForSeconds{1};
  eng::SceneManager::loadScene(LevelName);
}
