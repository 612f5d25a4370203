// The figures the balance is taken from, read off the game's lines: a wide
// or a no-ball is no legal ball (the overs, and so the runs and wickets an
// over, count legal balls only), byes and leg byes by what the ball met.
#include <gtest/gtest.h>

#include "tests/player_model/match_figures.h"

namespace player_model {
namespace {

TEST(MatchFigures, AnOverIsSixLegalBallsWhateverTheExtras) {
  const std::string head = "Delivery: kind=FAST_BOWLER length=GOOD_LENGTH spin=0 batting=computer striker=2 ";
  MatchLines m;
  m.read({
      head + "over=0.1 stroke=none contact=none outcome=WIDE runs=1",
      head + "over=0.1 stroke=OFF_DRIVE contact=bat outcome=RUNS runs=2",
      head + "over=0.2 stroke=OFF_DRIVE contact=bat outcome=NO_BALL runs=5",
      head + "over=0.2 stroke=none contact=keeper outcome=DOT runs=0",
      head + "over=0.3 stroke=none contact=none outcome=BYES runs=4",
      head + "over=0.4 stroke=none contact=body outcome=BYES runs=1",
      head + "over=0.5 stroke=PULL contact=bat outcome=RUN_OUT runs=2 extra=NO_BALL",
      head + "over=0.5 stroke=PULL contact=bat outcome=CAUGHT runs=0",
      head + "over=0.6 stroke=PULL contact=bat outcome=FOUR runs=4",
      "Match decision: LOSS player 10/3 opponent 19/1",
  });
  ASSERT_TRUE(m.decided);
  EXPECT_EQ(m.opponentRuns, 19);
  Figures f;
  f.add(m);
  const SideFigures& s = f.computer;
  EXPECT_EQ(s.balls, 9);
  EXPECT_EQ(s.legalBalls, 6) << "a wide or a no-ball is no legal ball";
  EXPECT_EQ(s.runs, 19);
  EXPECT_DOUBLE_EQ(s.runsPerOver(), 19);
  EXPECT_DOUBLE_EQ(s.wicketsPerOver(), 2);
  EXPECT_EQ(s.wides, 1);
  EXPECT_EQ(s.byes, 1);
  EXPECT_EQ(s.legByes, 1);
  EXPECT_EQ(s.runOuts, 1);
  EXPECT_EQ(s.batContacts, 5);
  EXPECT_EQ(s.batContactsWithRuns, 4);
  EXPECT_EQ(f.player.balls, 0);

  // What the striker's card gets of each line.
  const int strikerRuns[] = {0, 2, 4, 0, 4, 1, 1, 0, 4};
  ASSERT_EQ(m.deliveries.size(), std::size(strikerRuns));
  for (size_t i = 0; i < m.deliveries.size(); ++i) {
    EXPECT_EQ(m.deliveries[i].strikerRuns(), strikerRuns[i]) << i;
    EXPECT_EQ(m.deliveries[i].striker, 2);
  }
}

// The match test's own lines: the n-th release's line goes with the n-th
// delivery (none when their counts differ), and the player's strokes are
// counted by how long before the ball they ended.
TEST(MatchFigures, ReleasesGoWithTheirDeliveriesAndStrokesByTheirLead) {
  const std::string head = "Delivery: over=0.1 kind=FAST_BOWLER spin=0 batting=computer striker=1 stroke=STRAIGHT_DRIVE ";
  const std::vector<std::string> lines = {
      head + "length=GOOD_LENGTH contact=bat outcome=SIX runs=6",
      head + "length=GOOD_LENGTH contact=bat outcome=DOT runs=0",
      head + "length=GOOD_LENGTH contact=bat outcome=SIX runs=6",
      head + "length=FULL_PITCHED contact=bat outcome=FOUR runs=4",
      releaseLine(0.4f),
      releaseLine(-0.9f),
      releaseLine(2.5f),  // wide of the stumps
      releaseLine(std::nullopt),
      strokeLine({0.05, false}),
      strokeLine({0.1, true}),
      strokeLine({0.27, true}),
      strokeLine({0.4, false}),
      strokeLine({0.9, true}),
  };
  MatchLines m;
  m.read(lines);
  ASSERT_EQ(m.deliveries.size(), 4u);
  EXPECT_FALSE(m.deliveries[3].lineAtStumps.has_value());
  Figures f;
  f.add(m);
  EXPECT_EQ(f.computer.goodOnStumps, 2);
  EXPECT_EQ(f.computer.goodOnStumpsSixes, 1);
  EXPECT_EQ(f.computer.sixes, 2);
  EXPECT_EQ(f.computer.fours, 1);
  EXPECT_EQ(f.computer.dots, 1);
  EXPECT_EQ(f.strokes.inSpread, 3);
  EXPECT_EQ(f.strokes.metInSpread, 2);
  EXPECT_EQ(f.strokes.strokes[1], 1);  // 0.05 to 0.1 s
  EXPECT_EQ(f.strokes.met[StrokeFigures::kBands - 1], 1) << "the last band holds every later stroke";

  // A release short: no delivery gets a line.
  MatchLines shortOne;
  shortOne.read({lines[0], lines[1], lines[4]});
  EXPECT_FALSE(shortOne.deliveries[0].lineAtStumps.has_value());
}

}  // namespace
}  // namespace player_model
