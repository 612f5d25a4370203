// Wides in the real scene: a ball that passes beyond the striker on his own
// side, out of his reach, is called wide by the umpire after the keeper's
// take; one on his off side, at him or at the stumps is not; and of the
// computer's own deliveries a few in a hundred are wide.
#include <string>

#include "lab_fixture.h"

namespace lab {

TEST_F(DeliveryLab, AWideIsCalledOnlyBeyondTheStrikerOnHisOwnSide) {
  struct Case {
    const char* what;
    float x;  // the pitch marker's x for a right-hander; a left-hander mirrors it
    BALL_LENGTH_TYPES length;
    bool wide;
  } cases[] = {
      {"well outside his legs", 6.5f, BALL_LENGTH_TYPES::GOOD_LENGTH, true},
      {"outside his legs, pitched up", 5, BALL_LENGTH_TYPES::FULL_PITCHED, true},
      {"at his pads", 2.4f, BALL_LENGTH_TYPES::GOOD_LENGTH, false},
      {"at the stumps", 0, BALL_LENGTH_TYPES::GOOD_LENGTH, false},
      {"wide of his off stump, in his reach", -6.5f, BALL_LENGTH_TYPES::GOOD_LENGTH, false},
  };
  playsOut = true;
  reload();
  Table table;
  for (BATSMAN_TYPE hand : {BATSMAN_TYPE::RH_BATSMAN, BATSMAN_TYPE::LH_BATSMAN}) {
    const float side = hand == BATSMAN_TYPE::LH_BATSMAN ? -1.0f : 1.0f;
    for (const Case& c : cases) {
      const Delivery d{BOWLER_TYPE::FAST_BOWLER, c.length, 0, side * c.x, hand};
      const Result r = bowl(d, true);
      const std::string outcome = outcomeOf(playOut());
      const bool calledWide = outcome == "outcome=WIDE runs=1";
      std::string problem;
      if (calledWide != c.wide) problem = c.wide ? "not called wide" : "called wide";
      table.add(describe(d) + " (" + c.what + ")", describe(r) + " -> " + outcome, problem);
    }
  }
  EXPECT_EQ(0, table.failed()) << table.str();
  table.report();
}

// The computer bowls its own lines (the marker's draw about each length and
// the spin it gives): a few of them stray far enough down the leg side.
TEST_F(DeliveryLab, AFewInAHundredOfTheComputersDeliveriesAreWide) {
  playsOut = true;
  reload();
  eng::Random::seed(11);
  Table table;
  int wides = 0, balls = 0;
  for (int i = 0; i < 240; ++i) {
    const BATSMAN_TYPE hand = i % 2 ? BATSMAN_TYPE::LH_BATSMAN : BATSMAN_TYPE::RH_BATSMAN;
    const Delivery d = computersDelivery(std::data(kAllKinds)[(i / 2) % kAllKinds.size()], hand);
    const Result r = bowl(d, true);
    const std::string outcome = outcomeOf(playOut());
    ++balls;
    if (outcome == "outcome=WIDE runs=1") ++wides;
    table.add(describe(d), describe(r) + " -> " + outcome);
  }
  EXPECT_GE(wides * 100, balls) << table.str();
  EXPECT_LE(wides * 100, 6 * balls) << table.str();
  std::printf("%d wides in %d of the computer's deliveries\n", wides, balls);
  table.report();
}

}  // namespace lab
