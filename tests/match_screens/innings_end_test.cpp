// The innings-end summary: score, run rates over the overs bowled, the chase
// line, and Continue into the second innings.
#include "match/innings_end.h"
#include "match/selection_screens_frame.h"
#include "match_screens_fixture.h"

// Numerator and denominator stay integers, so a half is exact: 5/20 is 0.25 and gives "0.3", and
// -5/20 gives "-0.3". A zero denominator gives "0.0", -1/30 loses its minus sign on rounding to
// zero, and 199/20 carries from 9.95 to "10.0".
TEST(InningsEndTexts, OneDecimalRoundsHalvesAwayFromZero) {
  struct Case {
    long long num, den;
    const char* text;
  };
  const Case cases[] = {
      {5, 20, "0.3"},   {15, 20, "0.8"},  {7, 20, "0.4"},  {23, 5, "4.6"},   {24, 5, "4.8"},
      {138, 20, "6.9"}, {0, 3, "0.0"},    {1, 3, "0.3"},   {2, 3, "0.7"},    {1, 0, "0.0"},
      {45, 100, "0.5"}, {55, 100, "0.6"}, {300, 1, "300.0"}, {-5, 20, "-0.3"}, {-1, 30, "0.0"},
      {199, 20, "10.0"},
  };
  for (const Case& k : cases) EXPECT_EQ(innings_end::OneDecimal(k.num, k.den), k.text) << k.num << "/" << k.den;
}

TEST(InningsEndTexts, RatesOverTheOversBowled) {
  // 3.2 overs means 3 overs and 2 balls, so 20 balls: 23 x 6 / 20 = 6.9.
  EXPECT_EQ(innings_end::BattingRate(23, 3, 2), "6.9");  // 23 runs in 3.2 overs
  EXPECT_EQ(innings_end::BattingRate(30, 5, 0), "6.0");
  EXPECT_EQ(innings_end::BattingRate(0, 0, 0), "0.0");
  // The chasing side needs one run more than was scored: 24 / 5 = 4.8.
  EXPECT_EQ(innings_end::RequiredRate(23, 5), "4.8");
  EXPECT_EQ(innings_end::RequiredRate(4, 20), "0.3");  // 5 / 20 = 0.25
}

namespace {
class InningsEnd : public MatchScreensTest {};
}  // namespace

TEST_F(InningsEnd, SummaryOfTheFirstInnings) {
  playerBats(true);
  gm->playerTeamIndex = 0;
  gm->opponentTeamIndex = 4;
  match->TotalOversToPlay = 5;
  match->CurrentMatchRuns = 23;
  // All out ends the innings after 3.2 of 5 overs. The run rate uses the 20 balls bowled, while
  // the required rate uses the full 5 overs.
  match->WicketCount = 10;
  match->NoOfOversDone = 3;
  match->goodBallCnt = 2;
  show(GAME_STATE::INNINGS_END);
  step();
  const std::string chasing = gm->TEAMS[4];
  for (const std::string& text :
       {std::string(" 5 OVERS MATCH "), std::string("YOUR TEAM "), std::string("OPPONENT TEAM "),
        "  " + gm->TEAMS[0], std::string("  23/10 of  3.2  overs"), std::string("6.9"),
        std::string("  0/0 of 0 overs"), std::string("4.8"), " " + chasing + " Needs 24 Runs to Win"})
    EXPECT_TRUE(drewText(text)) << text;
  // Each rate has its caption just above it, in its column.
  for (const auto& [caption, rate] : {std::pair{"RUN RATE", "6.9"}, std::pair{"REQUIRED RATE", "4.8"}}) {
    const eng::DrawCommand* c = draws().findText(caption);
    const eng::DrawCommand* r = draws().findText(rate);
    ASSERT_TRUE(c && r) << caption;
    EXPECT_NEAR(c->textBounds.x, r->textBounds.x, 1) << caption;
    // The caption's lower edge may dip less than 4 units into the rate's box, or end less than 20
    // above it.
    EXPECT_LT(c->textBounds.yMax(), r->textBounds.y + 4) << caption;
    EXPECT_GT(c->textBounds.yMax(), r->textBounds.y - 20) << caption;
  }
  // "YOUR TEAM " heads the left column when the player has batted.
  EXPECT_LT(draws().findText("YOUR TEAM ")->local.x, draws().findText("OPPONENT TEAM ")->local.x);
  // Only the batting side changes. The columns swap and the chase line names the player's team,
  // while the score stays as it was.
  playerBats(false);
  step();
  EXPECT_GT(draws().findText("YOUR TEAM ")->local.x, draws().findText("OPPONENT TEAM ")->local.x);
  EXPECT_TRUE(drewText(" " + gm->TEAMS[0] + " Needs 24 Runs to Win"));
}

TEST_F(InningsEnd, ContinueStartsTheChase) {
  playerBats(true);
  match->TotalOversToPlay = 3;
  match->CurrentMatchRuns = 31;
  show(GAME_STATE::INNINGS_END);
  gm->setGameStateAfter(GAME_STATE::MAIN_MENU, 2);  // a pending switch must not fire later
  tap(850, 40);
  // The target, 31 + 1, must be taken from the score before that is reset for the chase.
  EXPECT_EQ(match->TargetRuns, 32);
  EXPECT_EQ(match->CurrentMatchRuns, 0);
  EXPECT_FALSE(screens::PlayerBats(*gm));
  // Half a second past the pending 2 s switch, so one that was not cancelled would have fired by
  // now.
  seconds(2.5);
  EXPECT_NE(GameStates::currentState, GAME_STATE::MAIN_MENU);
}
