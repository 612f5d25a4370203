#include "framework/gui.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/gui/gui_skin.h"
#include "platform/prefs/prefs_store.h"
#include "shell/match_launch.h"
#include "tests/layout_check/screen_cases.h"

void ScreenFixture::SetUp() {
  MatchScreensTest::SetUp();
  // The same draws every run (the batsmen's names, the loading tip), so a
  // case and its picture come out the same.
  eng::Random::seed(1);
  // The label skin, as the game loads it (the engine reset dropped its loader).
  eng::GuiSkin::registerLoader();
  useRealTeams();
  gm->setTextColours();  // as the game writes its screens
  // The longest values the fields take, so a text cut at its box or the
  // canvas edge shows: a two-digit level, five-digit runs and balance, the
  // longest team name.
  gm->Total_Coins = kBalance;
  eng::Prefs::setInt("Initial_coin", kBalance);
  gm->Total_Runs = 88888;
  eng::Prefs::setInt("Total_Runs", gm->Total_Runs);
  gm->Total_level = 15;
  gm->opponentTeamIndex = kLongestTeam;
  gm->OpponentTeam = MatchLaunch(*gm).GetTeamInfo(kLongestTeam);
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

void ScreenFixture::overBackdrop(std::function<void()> draw) { over(true, std::move(draw)); }

void ScreenFixture::overMatchScene(std::function<void()> draw) { over(false, std::move(draw)); }

void ScreenFixture::over(bool backdrop, std::function<void()> draw) {
  drawing = std::move(draw);
  backdrop_ = backdrop;
  GameStates::RegisterStates(GAME_STATE::CREDITS, [this] {
    if (backdrop_) gui::DrawTexture(0, 0, 960, 640, IMAGE_TYPE::TEX_COMMON_BG);
    if (drawing) drawing();
  });
  GameStates::SetCurrent_State_TO(GAME_STATE::CREDITS);
  step(2);
}
