// The scoreboard from the pause menu: whose lists each card shows, the
// "Not out" rules, the tab's pictures, the back key, and the fling on real
// time while the game is paused.
#include "match_screens_fixture.h"

namespace {

class Scoreboards : public MatchScreensTest {
 protected:
  void SetUp() override {
    MatchScreensTest::SetUp();
    gm->BatsManIndex = 2;
    gm->RunnerIndex = 3;
    for (int i : {0, 1, 2, 3}) gm->PlayerTeam[static_cast<size_t>(i)]->isAvailable = false;
    gm->PlayerTeam[0]->isOut = true;
    gm->PlayerTeam[0]->outStatus = "c O1 b O6";
    gm->PlayerTeam[1]->isOut = true;
    gm->PlayerTeam[1]->outStatus = "b O7";
    gm->OpponentTeam[6]->OverCount = 2;
    gm->OpponentTeam[7]->OverCount = 1.5f;
    match->CurrentMatchRuns = 42;
    match->NoOfOversDone = 4;
    match->goodBallCnt = 1;
    match->TotalGameExtras = 3;
    eng::Time::setTimeScale(0);  // opened from the pause menu
  }
  int count(const std::string& text) const {
    int n = 0;
    for (const auto& c : draws().commands) n += c.text == text;
    return n;
  }
};

}  // namespace

TEST_F(Scoreboards, PlayerBatsBattingCardThenComputersBowlers) {
  playerBats(true);
  show(GAME_STATE::SCORE_BOARD);
  step();
  EXPECT_TRUE(drewText("RUNS : 42"));
  EXPECT_TRUE(drewText("OVERS : 4.1"));
  EXPECT_TRUE(drewText("EXTRAS : 3"));
  EXPECT_TRUE(drewText("P0"));
  EXPECT_TRUE(drewText("c O1 b O6"));
  EXPECT_EQ(count("Not out"), 2);  // the two at the crease; those yet to bat show nothing
  EXPECT_TRUE(drewTexture("BTN_SCOREBOARD_BOWLING_NORMAL"));
  tap(120, 590);  // the bowling tab
  EXPECT_FALSE(gm->battingScoreBoard);
  step();
  EXPECT_TRUE(drewText("O6"));
  EXPECT_TRUE(drewText("2 Overs"));
  EXPECT_TRUE(drewText("1.5 Overs"));
  EXPECT_FALSE(drewText("O0"));  // no bowling kind
  EXPECT_TRUE(drewTexture("BTN_SCOREBOARD_BATTING_NORMAL"));
  pressBack();
  EXPECT_EQ(GameStates::currentState, GAME_STATE::PAUSE_MENU);
  EXPECT_FALSE(gm->battingScoreBoard);  // the tab is kept for next time
}

TEST_F(Scoreboards, ComputerBatsElevenRowsEveryNotOut) {
  playerBats(false);
  gm->OpponentTeam.push_back(std::make_shared<Player_Details>(*gm->OpponentTeam[0]));
  gm->OpponentTeam.back()->Name = "O11";
  gm->OpponentTeam[5]->isOut = true;
  show(GAME_STATE::SCORE_BOARD);
  step();
  EXPECT_FALSE(drewText("O11"));
  EXPECT_EQ(count("Not out"), 10);
}

TEST_F(Scoreboards, FlingRunsOnRealTimeWhilePaused) {
  playerBats(true);
  show(GAME_STATE::SCORE_BOARD);
  // A quick upward drag released: the list keeps moving for a moment.
  input_.pointerDown(400, 400);
  step();
  for (int i = 1; i <= 4; ++i) {
    input_.pointerMove(400, 400.f - 30.f * static_cast<float>(i));
    step();
  }
  const float dragged = gm->scrollPosition_PlayerScoreCard.y;
  EXPECT_GT(dragged, 0);
  input_.pointerUp(400, 260);
  step();
  EXPECT_NE(gm->scrollVelocity_PlayerScoreCard, 0);
  step(5);
  const float flung = gm->scrollPosition_PlayerScoreCard.y;
  EXPECT_GT(flung, dragged);
  seconds(0.5);
  EXPECT_EQ(gm->scrollVelocity_PlayerScoreCard, 0);
  const float rest = gm->scrollPosition_PlayerScoreCard.y;
  step(10);
  EXPECT_EQ(gm->scrollPosition_PlayerScoreCard.y, rest);
}
