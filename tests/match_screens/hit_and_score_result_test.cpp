// The hit-and-score result: the new-best panel first, the result panel's
// texts, and try again adding the innings to the lifetime runs once.
#include "match_screens_fixture.h"

using eng::Prefs;

namespace {

class HitAndScoreResult : public MatchScreensTest {
 protected:
  void SetUp() override {
    MatchScreensTest::SetUp();
    gm->isFunMode = true;
    gm->DataPrefix = "H";
    match->DataPrefix = "H";
    gm->BatPowerMultiplier = 4;
    show(GAME_STATE::NONE);
    addGui([this] { match->resetFunMode(); });
  }
};

}  // namespace

TEST_F(HitAndScoreResult, NewBestThenResult) {
  match->CurrentMatchRuns = 1;
  match->no_FunBallsPlayed = 1;
  match->no_oldMatchRuns = 1;
  match->no_oldFunBallPlayed = 1;
  match->facebookpostflag = true;
  step();
  EXPECT_TRUE(drewTexture("TEX_FUNGAME_HIGHSCORE"));
  EXPECT_TRUE(drewText(" 1 RUN IN 1 BALL "));  // the singular words
  EXPECT_FALSE(drewText("Post your score on facebook? "));
  tap(465, 514);  // OK
  EXPECT_FALSE(match->facebookpostflag);
  step();
  EXPECT_TRUE(drewText("BEST SCORE"));
  EXPECT_TRUE(drewText("1 RUN "));
  EXPECT_TRUE(drewText("1 BALL "));
  EXPECT_TRUE(drewText("Coins Earned : 1 X 4 = 4"));
  EXPECT_EQ(eng::Time::timeScale(), 0);
}

// The best under "BEST SCORE" by what is stored: no best yet shows the
// innings just played; "IN" stays clear of the runs and balls either side.
// The line under the coins is the same whatever was played, a new best too.
TEST_F(HitAndScoreResult, TheBestLineReadsWhatWasPlayed) {
  struct Case {
    const char* name;
    int runs, balls, bestRuns, bestBalls;
    const char* shownRuns;
    const char* shownBalls;
  } cases[] = {
      {"a first innings of no runs", 0, 4, 0, 0, "0 RUN ", "4 BALLS "},
      {"a new best", 37, 22, 37, 22, "37 RUNS ", "22 BALLS "},
      {"short of the best", 12, 11, 37, 22, "37 RUNS ", "22 BALLS "},
      {"a long best", 5, 3, 148, 111, "148 RUNS ", "111 BALLS "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    match->CurrentMatchRuns = c.runs;
    match->no_FunBallsPlayed = c.balls;
    match->no_oldMatchRuns = c.bestRuns;
    match->no_oldFunBallPlayed = c.bestBalls;
    step();
    const eng::DrawCommand* runs = draws().findText(c.shownRuns);
    const eng::DrawCommand* in = draws().findText("IN");
    const eng::DrawCommand* balls = draws().findText(c.shownBalls);
    ASSERT_TRUE(runs && in && balls);
    EXPECT_LT(runs->textBounds.x + runs->textBounds.width, in->textBounds.x);
    EXPECT_LT(in->textBounds.x + in->textBounds.width, balls->textBounds.x);
    EXPECT_TRUE(drewText("You Can Do Much Better"));
  }
}

TEST_F(HitAndScoreResult, ThePanelHoldsTheMatchStillWithTheLoftArmed) {
  match->isLaftShot = true;
  step(2);
  EXPECT_TRUE(drewText("BEST SCORE"));
  EXPECT_EQ(eng::Time::timeScale(), 0);
}

TEST_F(HitAndScoreResult, FacebookYesDoesNothing) {
  Prefs::setInt("isLoginAsFacebookUser", 1);
  match->facebookpostflag = true;
  match->CurrentMatchRuns = 12;
  match->no_FunBallsPlayed = 9;
  step();
  // The question reads between the score and the buttons, under neither.
  const eng::DrawCommand* score = draws().findText(" 12 RUNS IN 9 BALLS ");
  const eng::DrawCommand* question = draws().findText("Post your score on facebook? ");
  const eng::DrawCommand* yes = draws().findTexture("BTN_YES_NORMAL");
  const eng::DrawCommand* no = draws().findTexture("BTN_NO_NORMAL");
  ASSERT_TRUE(score && question && yes && no);
  EXPECT_LT(score->textBounds.yMax(), question->textBounds.y);
  EXPECT_FALSE(question->textBounds.overlaps(yes->rect));
  EXPECT_FALSE(question->textBounds.overlaps(no->rect));
  tap(383, 514);  // YES
  EXPECT_TRUE(match->facebookpostflag);
  tap(565, 514);  // NO closes
  EXPECT_FALSE(match->facebookpostflag);
}

TEST_F(HitAndScoreResult, TryAgainBooksTheInningsOnce) {
  gm->Total_Runs = 100;
  match->CurrentMatchRuns = 25;
  match->no_FunBallsPlayed = 14;
  Prefs::setInt("FunModeCurrentMatchRunsSET", 25);
  step();
  EXPECT_TRUE(drewText("Coins Earned : 25 X 4 = 100"));
  tap(367, 439);  // YES: try again
  EXPECT_EQ(gm->Total_Runs, 125);
  EXPECT_EQ(Prefs::getInt("Total_Runs"), 125);
  EXPECT_EQ(match->CurrentMatchRuns, 0);
  EXPECT_EQ(match->no_FunBallsPlayed, 0);
  EXPECT_EQ(Prefs::getInt("FunModeCurrentMatchRunsSET"), 0);
  EXPECT_EQ(Prefs::getInt("no_FunBallsPlayedSET"), 0);
  EXPECT_EQ(eng::Time::timeScale(), 1);
}

TEST_F(HitAndScoreResult, LeaveClearsTheResumeFlag) {
  gm->Total_Runs = 10;
  match->CurrentMatchRuns = 5;
  Prefs::setInt("HisShowGameSaveDataPopup", 1);
  step();
  tap(610, 439);  // NO: leave
  EXPECT_EQ(gm->Total_Runs, 15);
  EXPECT_EQ(Prefs::getInt("HisShowGameSaveDataPopup"), 0);
  EXPECT_FALSE(gm->isFunMode);
  EXPECT_EQ(GameStates::currentState, GAME_STATE::MAIN_MENU);
}

TEST_F(HitAndScoreResult, LeaveReportsTheMatchEndInTheQuickMatchLayout) {
  AnalyticsPeer analytics;
  match->CurrentMatchRuns = 5;  // 5 x 4 = 20 coins
  Prefs::setInt("Initial_coin", 300);
  step();
  tap(610, 439);  // NO: leave
  const auto sent = analytics.sent("MATCH_END");
  ASSERT_FALSE(sent.empty()) << "a MATCH_END event was sent";
  const std::string& body = sent.back();
  // Source, coins and balance in the fields the quick match sends them in.
  EXPECT_NE(body.find("&param1=HIT_N_SCORE&param2=&param3=&param4=&param5=&param6=&param7=&param8=&param9=&param10="
                      "&param11=Source&param12=1&param13=20&param14=&param15=300"),
            std::string::npos)
      << body;
}
