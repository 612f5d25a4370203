// The spin-to-win outcome table: every band edge of the three draws, the
// odds of each outcome under the game's seeded random source (both ends of
// 1..99 drawn), and the coins per run by the spins bought.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "menus/gacha_outcome_table.h"
#include "platform/core/random.h"

namespace {

// Checks the mapping from three draws to a spin's outcome, first row by row at the band edges,
// then by statistics over many seeded spins. A row holds the draws and the outcome expected from
// them. The expected odds are computed from the table itself, so the second test checks the random
// draws, while the first pins down the table. A last test covers the coin rate for each number of
// spins.
struct Row {
  int r1, r2, r3;
  const char* output;
  int runs, extraSpins;
  bool wicket;
  const char* eyes;
  const char* mouth;
  bool firework;
};

TEST(GachaOutcomeTable, EveryBandEdgeLandsOnItsRow) {
  // Bands are mostly given by their first and last value, so moving an edge by one breaks a row.
  // In the main band r3 is 0, a value outside 1..99, as r2 alone decides. A no ball is worth a run
  // by itself, so TEX_NO_BALL_1_RUN gives 2 runs.
  const Row rows[] = {
      // main band, r1 1..90: r2 decides
      {1, 1, 0, "Wicket", 0, 0, true, "TEX_WICKET", "TEX_YOU_LOSE", false},
      {90, 5, 0, "Wicket", 0, 0, true, "TEX_WICKET", "TEX_YOU_LOSE", false},
      {90, 6, 0, "0Run", 0, 0, false, "TEX_YOU_WIN", "TEX_0RUN", false},
      {1, 30, 0, "0Run", 0, 0, false, "TEX_YOU_WIN", "TEX_0RUN", false},
      {1, 31, 0, "1Run", 1, 0, false, "TEX_YOU_WIN", "TEX_1RUN", false},
      {1, 45, 0, "1Run", 1, 0, false, "TEX_YOU_WIN", "TEX_1RUN", false},
      {1, 46, 0, "2Runs", 2, 0, false, "TEX_YOU_WIN", "TEX_2RUNS", false},
      {1, 60, 0, "2Runs", 2, 0, false, "TEX_YOU_WIN", "TEX_2RUNS", false},
      {1, 61, 0, "3Runs", 3, 0, false, "TEX_YOU_WIN", "TEX_3RUNS", false},
      {1, 70, 0, "3Runs", 3, 0, false, "TEX_YOU_WIN", "TEX_3RUNS", false},
      {1, 71, 0, "Four Runs", 4, 0, false, "TEX_YOU_WIN", "TEX_4RUNS", true},
      {1, 75, 0, "Four Runs", 4, 0, false, "TEX_YOU_WIN", "TEX_4RUNS", true},
      {1, 76, 0, "TEX_NO_BALL", 1, 1, false, "TEX_COIN", "TEX_NO_BALL", false},
      {1, 85, 0, "TEX_NO_BALL", 1, 1, false, "TEX_COIN", "TEX_NO_BALL", false},
      {1, 86, 0, "TEX_EXTRA_SPIN", 0, 1, false, "TEX_COIN", "TEX_EXTRA_SPIN", true},
      {1, 95, 0, "TEX_EXTRA_SPIN", 0, 1, false, "TEX_COIN", "TEX_EXTRA_SPIN", true},
      {1, 96, 0, "Six Runs", 6, 0, false, "TEX_YOU_WIN", "TEX_6RUNS", true},
      {90, 99, 0, "Six Runs", 6, 0, false, "TEX_YOU_WIN", "TEX_6RUNS", true},
      // no-ball band, r1 91..98: r3 decides (r2 is not read)
      {91, 1, 1, "TEX_NO_BALL_1_RUN", 2, 1, false, "TEX_COIN", "TEX_NO_BALL_1_RUN", false},
      {98, 1, 85, "TEX_NO_BALL_1_RUN", 2, 1, false, "TEX_COIN", "TEX_NO_BALL_1_RUN", false},
      {95, 1, 86, "TEX_NO_BALL_2_RUN", 3, 1, false, "TEX_COIN", "TEX_NO_BALL_2_RUN", false},
      {95, 1, 88, "TEX_NO_BALL_2_RUN", 3, 1, false, "TEX_COIN", "TEX_NO_BALL_2_RUN", false},
      {95, 1, 90, "TEX_NO_BALL_2_RUN", 3, 1, false, "TEX_COIN", "TEX_NO_BALL_2_RUN", false},
      {95, 1, 91, "TEX_NO_BALL_3_RUN", 4, 1, false, "TEX_COIN", "TEX_NO_BALL_3_RUN", false},
      {95, 1, 97, "TEX_NO_BALL_3_RUN", 4, 1, false, "TEX_COIN", "TEX_NO_BALL_3_RUN", false},
      {95, 1, 98, "Wicket", 0, 0, true, "TEX_WICKET", "TEX_YOU_LOSE", false},
      {98, 50, 99, "Wicket", 0, 0, true, "TEX_WICKET", "TEX_YOU_LOSE", false},
      // r1 99
      {99, 50, 50, "Wicket", 0, 0, true, "TEX_WICKET", "TEX_YOU_LOSE", false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.r1 << "/" << r.r2 << "/" << r.r3);
    const GachaOutcome o = GachaOutcomeTable(r.r1, r.r2, r.r3);
    EXPECT_EQ(r.output, o.gachaOutput);
    EXPECT_EQ(r.runs, o.runs);
    EXPECT_EQ(r.extraSpins, o.extraSpins);
    EXPECT_EQ(r.wicket, o.wicket);
    // The rows hold bare texture names, while the outcome carries them with this folder in front.
    EXPECT_EQ(std::string("TEXTURES/") + r.eyes, o.eyes);
    EXPECT_EQ(std::string("TEXTURES/") + r.mouth, o.mouth);
    EXPECT_EQ(r.firework, o.firework);
  }
  // Sounds are optional, so they are checked apart from the rows: a wicket, a four and a six have
  // one, while two runs (r2 50) and a no ball with one run (r3 50) have none.
  EXPECT_EQ(SOUND_CLIP::GACHA_OUT, GachaOutcomeTable(99, 1, 1).sound);
  EXPECT_EQ(SOUND_CLIP::GACHA_FOUR, GachaOutcomeTable(1, 73, 1).sound);
  EXPECT_EQ(SOUND_CLIP::GACHA_SIX, GachaOutcomeTable(1, 99, 1).sound);
  EXPECT_FALSE(GachaOutcomeTable(1, 50, 1).sound.has_value());
  EXPECT_FALSE(GachaOutcomeTable(95, 1, 50).sound.has_value());
}

// Probabilities from the table with every draw uniform over 1..99.
std::map<std::string, double> tableOdds() {
  std::map<std::string, double> p;
  // One loop value serves as both r2 and r3, which is enough because no band reads both. For
  // example "0Run" needs r1 1..90 and r2 6..30, so it gets 90 * 25 of the 9801 pairs, about 0.23.
  for (int r1 = 1; r1 <= 99; ++r1)
    for (int r = 1; r <= 99; ++r) p[GachaOutcomeTable(r1, r, r).gachaOutput] += 1.0 / (99.0 * 99.0);
  return p;
}

TEST(GachaOutcomeTable, SeededDrawsMatchTheTablesOddsOverAllOfOneToNinetyNine) {
  // A draw that left out 99 (or took in 0 or 100) moves the wicket share by
  // about a hundredth: several standard deviations at this many spins.
  constexpr int kSpins = 60000;
  // The fixed seed gives the same spins on each run, so the result cannot change from one run to
  // the next.
  eng::Random::seed(20261218);
  std::map<std::string, int> seen;
  for (int i = 0; i < kSpins; ++i) ++seen[drawGachaOutcome(1).gachaOutput];
  const auto odds = tableOdds();
  // Equal counts catch an outcome that never came up, or one the table does not give. The lookup
  // in the loop below would add a missing name with a count of 0.
  EXPECT_EQ(odds.size(), seen.size());
  for (const auto& [name, p] : odds) {
    SCOPED_TRACE(name);
    // This is the standard deviation of a share over kSpins independent spins. For "0Run", p is
    // about 0.23, which gives about 0.0017 and a tolerance near 0.008.
    const double sd = std::sqrt(p * (1 - p) / kSpins);
    EXPECT_NEAR(p, static_cast<double>(seen[name]) / kSpins, 4.5 * sd);
  }
}

TEST(GachaOutcomeTable, CoinsPerRunFollowTheSpinsBought) {
  // The 77 passed in is the fallback rate. It comes back for 7, 0 and -5, which are not among the
  // listed spin bundles, while the six bundles have rates of their own.
  const std::pair<int, int> rates[] = {{5, 100}, {12, 100}, {20, 100}, {28, 150}, {36, 150}, {50, 200},
                                       {7, 77},  {0, 77},   {-5, 77}};
  for (auto [spins, rate] : rates) EXPECT_EQ(rate, gachaRateForSpins(spins, 77)) << spins;
}

}  // namespace
