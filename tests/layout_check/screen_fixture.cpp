#include "framework/gui.h"
#include "platform/core/time.h"
#include "platform/gui/gui_skin.h"
#include "tests/layout_check/screen_cases.h"

void ScreenFixture::SetUp() {
  MatchScreensTest::SetUp();
  // The label skin, as the game loads it (the engine reset dropped its loader).
  eng::GuiSkin::registerLoader();
  useRealTeams();
  gm->myBlueColor = {0.2f, 0.5f, 1, 1};
  gm->Total_Coins = 4000;
  match->TotalOversToPlay = 5;
}

void ScreenFixture::TearDown() {
  eng::Time::setTimeScale(1);
  MatchScreensTest::TearDown();
}

void ScreenFixture::open(GAME_STATE s) {
  GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
  GameStates::SetCurrent_State_TO(s);
  step(2);
}

void ScreenFixture::overBackdrop(std::function<void()> draw) {
  drawing = std::move(draw);
  GameStates::RegisterStates(GAME_STATE::CREDITS, [this] {
    gui::DrawTexture(0, 0, 960, 640, IMAGE_TYPE::TEX_COMMON_BG);
    if (drawing) drawing();
  });
  GameStates::SetCurrent_State_TO(GAME_STATE::CREDITS);
  step(2);
}
