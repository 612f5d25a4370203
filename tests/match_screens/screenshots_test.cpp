// Window pictures of the in-match screens for review, written to the folder
// named by M2_SCREENSHOT_DIR (a picture maker, run under Xvfb by
// scripts/screens.sh; it fails without it).
#include "match/challenge_result_panel.h"
#include "match_screens_fixture.h"
#include "tests/framework/window_shot.h"

namespace {

// Takes pictures of the in-match screens by putting the game in a chosen state, showing a screen
// and saving a named file. The window shot is opened before the base fixture starts, attached to
// its GUI afterwards, and closed only after the base teardown. Within a test the pictures share
// one game state, so each one builds on the fields and GUIs left by those before it.
class Screenshots : public MatchScreensTest {
 protected:
  void SetUp() override {
    // A fatal failure here leaves SetUp before the base fixture is built; GoogleTest then skips
    // the test body but still calls TearDown, which is why that checks isOpen first.
    if (!shot.open("M2_SCREENSHOT_DIR")) GTEST_FAIL() << shot.error();
    MatchScreensTest::SetUp();
    shot.attach(gui_);
    useRealTeams();
  }
  void TearDown() override {
    if (!shot.isOpen()) return;
    MatchScreensTest::TearDown();
    shot.close(gui_);
  }
  void shoot(const std::string& name) {
    shot.shoot(name, [this] { step(2); });
  }
  WindowShot shot;
};

}  // namespace

TEST_F(Screenshots, InMatchScreens) {
  playerBats(true);
  match->TotalOversToPlay = 5;
  match->CurrentMatchRuns = 47;
  match->WicketCount = 3;
  match->NoOfOversDone = 4;
  match->goodBallCnt = 2;
  match->TotalGameExtras = 4;
  gm->BatsManIndex = 3;
  gm->RunnerIndex = 4;
  gm->BowlerIndex = 8;
  for (int i = 0; i < 3; ++i) {
    auto& p = *gm->PlayerTeam[static_cast<size_t>(i)];
    p.isOut = true;
    p.isAvailable = false;
    p.BatsmanRuns = 9 + 4 * i;
    p.BallsPlayed = 7 + i;
    p.outStatus = "b " + gm->OpponentTeam[8]->Name;
  }
  for (int i : {3, 4}) {
    gm->PlayerTeam[static_cast<size_t>(i)]->isAvailable = false;
    gm->PlayerTeam[static_cast<size_t>(i)]->BatsmanRuns = 6 + i;
  }
  // The bowling figures agree with the match: 17 and 26 runs plus 4 extras make 47, and these 3
  // wickets are the match's 3.
  gm->OpponentTeam[8]->Wickets = 3;
  gm->OpponentTeam[8]->OverCount = 2;
  gm->OpponentTeam[8]->BowlerRuns = 17;
  gm->OpponentTeam[9]->OverCount = 2.2f;
  gm->OpponentTeam[9]->BowlerRuns = 26;

  match->isDisplayHud = true;
  match->currentState = INGAME_STATES::SHOW_PITCH;
  show(GAME_STATE::PAUSE_MENU);
  shoot("pause-menu.png");
  gm->battingScoreBoard = true;
  show(GAME_STATE::SCORE_BOARD);
  shoot("scoreboard-batting.png");
  // The scoreboard keeps its last tab, so each picture sets the tab it needs.
  gm->battingScoreBoard = false;
  show(GAME_STATE::SCORE_BOARD);
  shoot("scoreboard-bowling.png");
  show(GAME_STATE::INNINGS_END);
  shoot("innings-end.png");
  show(GAME_STATE::NONE);
  playerBats(false);
  gm->selectBowler = true;
  show(GAME_STATE::BOWLER_SELECT_SCREEN);
  shoot("bowler-select.png");
  show(GAME_STATE::NONE);
  playerBats(true);
  gm->selectBatsman = true;
  show(GAME_STATE::BATSMAN_SELECT_SCREEN);
  shoot("batsman-select.png");

  show(GAME_STATE::NONE);
  eng::Time::setTimeScale(1);  // the pause menu held it at 0
  for (const auto& title : gm->AchievementIcons) eng::Prefs::setInt(title, 0);
  achievement->UnLock(ACHIEVEMENTS::SERIAL_HITTER);
  // The pointer is kept so that this GUI can be destroyed after its picture; otherwise its
  // full-canvas background would go on being drawn during the challenge result.
  auto* plate = addGui([this] {
    gui::DrawTexture(0, 0, 960, 640, IMAGE_TYPE::TEX_COMMON_BG);
    if (achievement->showAchievement) achievement->AchievementsGUI();
  });
  seconds(0.6);
  shoot("achievement-plate.png");
  eng::destroy(&plate->gameObject());

  gm->isQuickChallengeWin = true;
  gm->primaryCoins = 500;
  gm->secondary1Coins = 500;
  gm->secondary2Coins = 0;
  gm->ballsRemaining = 4;
  gm->showStamp = true;
  addGui([this] { ChallengeResultPanel(*gm).QuickChallengesAftergamedecision(); });
  shoot("challenge-result.png");
}

// The hit-and-score result: the new-best panel, the result after it, and the
// result of an innings that beat nothing (a first innings of no runs).
TEST_F(Screenshots, HitAndScoreResult) {
  gm->isFunMode = true;
  gm->DataPrefix = "H";
  match->DataPrefix = "H";
  gm->BatPowerMultiplier = 2;
  match->fumModeColor = {0, 210, 255, 1};
  show(GAME_STATE::NONE);
  // One GUI serves all three pictures; only the match fields changed between them choose what it
  // draws.
  addGui([this] { match->resetFunMode(); });
  match->CurrentMatchRuns = 37;
  match->no_FunBallsPlayed = 22;
  match->no_oldMatchRuns = 37;
  match->no_oldFunBallPlayed = 22;
  match->facebookpostflag = true;
  shoot("hit-and-score-new-best.png");
  // Clearing the flag does what the panel's OK button does, so the result itself is drawn next.
  match->facebookpostflag = false;
  shoot("hit-and-score-result-new-best.png");
  match->CurrentMatchRuns = 0;
  match->no_FunBallsPlayed = 4;
  match->no_oldMatchRuns = 0;
  match->no_oldFunBallPlayed = 0;
  shoot("hit-and-score-result.png");
}
