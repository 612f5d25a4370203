// The help screen: the chooser between the batting and the bowling guide,
// their swipeable picture pages, the hit-and-score page, and the close button
// that also ends a first-time guide inside a match.
#include "framework/game_states.h"
#include "framework/gui.h"
#include "framework/image_display.h"
#include "framework/image_type.h"
#include "framework/swipe_control.h"
#include "match/in_gamecontroller.h"
#include "menus/help_screens.h"
#include "platform/core/object.h"
#include "platform/core/templates.h"
#include "shell/game_manager.h"

using I = IMAGE_TYPE;

namespace {

void createPager(int pages, bool rewind) {
  eng::Templates::instantiate("Prefabs/ImageDisplay");
  if (ImageDisplay* pager = ImageDisplay::SharedInstance()) pager->totalScreens = pages;
  if (SwipeControl1* swipe = SwipeControl1::SharedInstance()) {
    if (rewind) swipe->currentValue = 0;
    swipe->maxValue = pages - 1;
  }
}

void destroyPager() {
  if (eng::GameObject* pager = eng::GameObject::find("ImageDisplay(Clone)")) eng::destroy(pager);
}

void guideFrame(bool batting) {
  gui::DrawTexture(735, 27, 80, 79, batting ? I::TEX_HELP_BATTING_ACTIVE : I::TEX_HELP_BATTING_NORMAL);
  gui::DrawTexture(862, 27, 70, 81, batting ? I::TEX_HELP_BOWLING_NORMAL : I::TEX_HELP_BOWLING_ACTIVE);
  gui::DrawTexture(0, 55, 960, 509, I::TEX_GUIDE_2);
}

}  // namespace

void HelpScreens::help() {
  gui::DrawTexture(0, 0, 960, 640, I::TEX_COMMON_BG);
  gui::isBackKeyPressed = false;
  if (gm.isFunMode) gm.helpCount = 3;
  if (gm.helpCount < 0 || gm.helpCount > 3) return;
  if (gm.helpCount == 0) {
    gui::DrawTexture(0, 0, 960, 533, I::TEX_GUIDE_1);
    if (gui::Button(112, 179, 240, 265, I::BTN_HELP_BAT_NORMAL, I::BTN_HELP_BAT_ACTIVE, true, nullptr, "")) {
      gm.helpCount = 1;
      createPager(8, false);
    }
    if (gui::Button(613, 199, 244, 246, I::BTN_HELP_BOWL_NORMAL, I::BTN_HELP_BOWL_ACTIVE, true, nullptr, "")) {
      gm.helpCount = 2;
      createPager(5, true);
    }
  } else if (gm.helpCount == 1) {
    battingTutorial();
  } else if (gm.helpCount == 2) {
    bowlingTutorial();
  } else {
    funModeTutorial();
  }
  if (!gui::Button(796, 578, 130, 43, I::BTN_HELP_CLOSE_NORMAL, I::BTN_HELP_CLOSE_ACTIVE, true, nullptr, "")) return;
  if (gm.helpCount == 3) {
    GameStates::SetCurrent_State_TO(GameStates::previousState);
    return;
  }
  gm.helpCount = 0;
  destroyPager();
  InGamecontroller* match = InGamecontroller::SharedInstance();
  if (!match) {
    GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
    return;
  }
  if (GameStates::currentState == GAME_STATE::HELP && GameStates::previousState == GAME_STATE::PAUSE_MENU) {
    // Opened from the pause menu: back to it, the match still held (the menu
    // keeps time stopped; running it in between would move the match).
    GameStates::SetCurrent_State_TO(GAME_STATE::PAUSE_MENU);
  } else {
    gm.setTimeScale(1);
    // A first-time guide is drawn on the match screen itself; closing it
    // returns to the gate between balls it came from.
    GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
  }
  if (match->showBowlingTutorial) match->showBowlingTutorial = false;
  else if (match->showBattingtutorial) match->showBattingtutorial = false;
  else if (match->showFunModeTutorial) match->showFunModeTutorial = false;
  if (match->currentState == INGAME_STATES::TUTORIAL_BATTING || match->currentState == INGAME_STATES::TUTORIAL_BOWLING)
    match->setCurrentInGameStateTo(INGAME_STATES::SHOW_PITCH);
}

void HelpScreens::battingTutorial() {
  guideFrame(true);
  if (!InGamecontroller::SharedInstance() &&
      gui::Button(18, 578, 130, 43, I::BTN_BACK_HELP_NORMAL, I::BTN_BACK_HELP_ACTIVE, true, nullptr, "")) {
    destroyPager();
    gm.helpCount = 0;
  }
}

void HelpScreens::bowlingTutorial() {
  guideFrame(false);
  if (!InGamecontroller::SharedInstance() &&
      gui::Button(18, 578, 130, 43, I::BTN_BACK_HELP_NORMAL, I::BTN_BACK_HELP_ACTIVE, true, nullptr, "")) {
    destroyPager();
    gm.helpCount = 0;
  }
}

void HelpScreens::funModeTutorial() {
  gui::DrawTexture(74, 48, 814, 508, I::TEXT_HITPLAY_BG);
  gui::DrawTexture(160, 95, 670, 386, I::TEX_GUIDE_10);
}
