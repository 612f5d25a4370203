// Window pictures of the quick-match set-up, the toss, the target panel,
// the HUD and the result panels, written to the folder named by
// M_SCREENSHOT_DIR (a picture maker, run under Xvfb by scripts/screens.sh;
// it fails without it).
#include "framework/game_states.h"
#include "match/result_screens.h"
#include "tests/framework/window_shot.h"
#include "tests/match/match_fixture.h"

// Draws the game's screens and panels in a real window and saves a picture of each. SetUp opens
// the window before the match fixture is built and switches the match off. The test then puts
// figures into match or shell, picks a screen or hands show a handler, and calls shoot. A handler
// stays in place until the next show, so changing the figures alone is enough for another picture
// of the same panel.
class Screenshots : public MatchTest {
 protected:
  void SetUp() override {
    // GTEST_FAIL returns from SetUp here, so the base fixture is not built. TearDown still runs
    // after such a failure, which is why it checks isOpen first.
    if (!shot.open("M_SCREENSHOT_DIR")) GTEST_FAIL() << shot.error();
    MatchTest::SetUp();
    eng::Resources::setAssetRoot(std::string(ENG_BINARY_DIR) + "/assets");
    shot.attach(gui_);
    match->setEnabled(false);
    shell->myOrangeColor = {1, 0.6f, 0.1f, 1};
    shell->myBlueColor = {0.2f, 0.5f, 1, 1};
    shell->myGrayColor = {0.35f, 0.35f, 0.4f, 1};
    shell->Total_Coins = 4000;
    shell->playerTeamIndex = 0;
    shell->opponentTeamIndex = 4;
  }
  void TearDown() override {
    if (!shot.isOpen()) return;
    MatchTest::TearDown();
    shot.close(gui_);
  }
  void shoot(const std::string& name) {
    shot.shoot(name, [this] { step(2); });
  }
  // A stand-in screen that draws one match handler each pass.
  void show(std::function<void()> draw) {
    drawing = std::move(draw);
    GameStates::RegisterStates(GAME_STATE::CREDITS, [this] {
      gui::DrawTexture(0, 0, 960, 640, IMAGE_TYPE::TEX_COMMON_BG);  // the window keeps old frames otherwise
      // Calling an empty std::function would throw.
      if (drawing) drawing();
    });
    GameStates::SetCurrent_State_TO(GAME_STATE::CREDITS);
  }
  std::function<void()> drawing;
  WindowShot shot;
};

TEST_F(Screenshots, QuickMatchAndItsPanels) {
  GameStates::SetCurrent_State_TO(GAME_STATE::SELECT_TEAM);
  shoot("setup-select-team.png");
  GameStates::SetCurrent_State_TO(GAME_STATE::OTHER_SELECTION);
  shoot("setup-ground.png");
  GameStates::SetCurrent_State_TO(GAME_STATE::PLAY_MODE);
  shoot("setup-play-mode.png");

  match->playerWinToss = true;
  show([this] { match->TossResult(); });
  shoot("toss-won.png");
  match->playerWinToss = false;
  match->opponentSelectToBat = true;
  shoot("toss-lost.png");

  match->TargetRuns = 42;
  match->TotalOversToPlay = 5;
  show([this] { match->TargetScreeen(); });
  shoot("target-panel.png");

  // The target panel's 42 runs and five overs still stand: at 23 after 2.4 overs, 19 are needed
  // from 14 balls.
  match->isBattingOnly = true;
  match->isPlayerBatting = true;
  match->CurrentMatchRuns = 23;
  match->WicketCount = 2;
  match->NoOfOversDone = 2;
  match->goodBallCnt = 4;
  match->isShowTapToPlay = true;
  match->currentState = INGAME_STATES::SHOW_PITCH;
  show([this] { match->DisplayHUD(); });
  shoot("hud-in-play.png");

  eng::Prefs::setInt("QBetValue", 100);
  shell->isPlayerTeamWin = true;
  shell->isPlayerBatting = true;
  shell->CurrentMatchRuns = 45;
  shell->TargetRuns = 43;
  shell->WicketCount = 4;
  shell->BatPowerMultiplier = 2;
  shell->count = 100000;
  show([this] { ResultScreens(*shell).Aftergamedecision(); });
  shoot("result-win.png");
  shell->isPlayerTeamWin = false;
  shell->CurrentMatchRuns = 40;
  shoot("result-lose.png");
  shell->isMatchDraw = true;
  // One short of the target of 43 is a tie; 45 was the win and 40 the loss.
  shell->CurrentMatchRuns = 42;
  shoot("result-tie.png");
}
