// What the result screen does once, or at its moment, while it is drawn pass
// after pass: the panel 3 s after the decision, the lifetime runs to the
// leaderboard once a change, "MATCH_END" once a match, and the cup's other
// group pair decided 51 to 49.
#include <set>

#include "match/tournament_progress.h"
#include "match_screens_fixture.h"

using eng::Prefs;

namespace {

class ResultScreenEvents : public MatchScreensTest {
 protected:
  void SetUp() override {
    MatchScreensTest::SetUp();
    InGamecontroller::_instance.reset();  // the result screen runs after the match
    gm->isBattingOnly = true;
    gm->isPlayerBatting = true;
    gm->isPlayerTeamWin = true;
    gm->CurrentMatchRuns = 45;
    gm->TargetRuns = 40;
    Prefs::setInt("QBetValue", 50);
    Prefs::setInt("QCoinsAdded", 1);  // booked with the decision
  }
};

}  // namespace

TEST_F(ResultScreenEvents, ThePanelComesUpThreeSecondsAfterTheDecision) {
  show(GAME_STATE::GAME_DECISION);
  seconds(2.9);
  EXPECT_FALSE(gm->showWinScreen);
  EXPECT_FALSE(drewText("YOU WON !"));
  seconds(0.2);
  EXPECT_TRUE(gm->showWinScreen);
  EXPECT_TRUE(drewText("YOU WON !"));
}

TEST_F(ResultScreenEvents, TheLeaderboardHearsTheLifetimeRunsOnceEachTheyChange) {
  gm->Total_Runs = 120;
  show(GAME_STATE::GAME_DECISION);
  seconds(4);  // the screen and its panel, pass after pass
  EXPECT_EQ(reports("reportScore"), 1);
  gm->Total_Runs = 130;  // the video's reward or a second booking would move it
  seconds(1);
  EXPECT_EQ(reports("reportScore"), 2);
}

TEST_F(ResultScreenEvents, TheWinPanelReportsTheMatchEndOnce) {
  AnalyticsPeer analytics;
  gm->isQuickmatchStart = true;
  show(GAME_STATE::GAME_DECISION);
  seconds(6);  // the panel for three seconds
  EXPECT_EQ(analytics.sent("MATCH_END").size(), 1u);
}

// The group round's other match is never tied; its second team (b) wins on 51
// of the 100 draws, 0 to 50, and the first (a) on the other 49. Every draw is
// met by some seed.
TEST_F(ResultScreenEvents, TheOtherGroupPairIsDecidedFiftyOneToFortyNine) {
  constexpr int a = 2, b = 3;
  std::set<int> drawsSeen;
  int bWins = 0;
  for (uint32_t seed = 1; drawsSeen.size() < 100 && seed < 20000; ++seed) {
    eng::Random::seed(seed);
    const int draw = eng::Random::range(0, 100);
    if (!drawsSeen.insert(draw).second) continue;
    gm->GroupTable = {};
    gm->playerTeamGroupIndex = 0;
    gm->opponentTeamGroupindex = 1;
    gm->otherGroupTeam_1 = a;
    gm->otherGroupTeam_2 = b;
    gm->isPlayerTeamWin = true;
    gm->isMatchDraw = false;
    eng::Random::seed(seed);
    TournamentProgress(*gm).setGroupTablePoints();
    const auto W = static_cast<size_t>(GROUP_TABLE::WIN);
    EXPECT_EQ(gm->GroupTable[a][W] + gm->GroupTable[b][W], 1) << "draw " << draw;
    EXPECT_EQ(gm->GroupTable[b][W], draw <= 50 ? 1 : 0) << "draw " << draw;
    bWins += gm->GroupTable[b][W];
  }
  ASSERT_EQ(drawsSeen.size(), 100u);
  EXPECT_EQ(bWins, 51);
}
