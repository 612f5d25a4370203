// Hit-and-score ("FunGame"): the computer bowls spin at the three fuller
// lengths to a right-hander. Every such delivery left alone reaches the
// stumps, the body or the keeper, and a stroke swiped at the release to its
// line meets it.
#include "lab_fixture.h"

namespace lab {

TEST_F(DeliveryLab, FunGameDeliveriesAreMetOrReachTheStumpsBodyOrKeeper) {
  scene_ = "FunGame";
  reload();
  Table table;
  for (BALL_LENGTH_TYPES length : {BALL_LENGTH_TYPES::YORKER, BALL_LENGTH_TYPES::FULL_PITCHED, BALL_LENGTH_TYPES::GOOD_LENGTH}) {
    for (int spin : kSpins) {
      for (float line : kLines) {
        const Delivery d{BOWLER_TYPE::SPIN_BOWLER, length, spin, line * markerXLimit()};
        const Result left = bowl(d, true);
        std::string problem;
        if (left.contact != "stumps" && left.contact != "body" && left.contact != "keeper") problem = "beat the keeper";
        table.add(describe(d) + " left", describe(left), problem);

        // The stroke for the ball's line as it reaches the bat.
        const float x = left.atStriker.x;
        const BATSMAN_STATES stroke = x < -2.4f ? BATSMAN_STATES::SQUARE_CUT
                                      : x < 1.5f ? BATSMAN_STATES::STRAIGHT_DRIVE
                                                 : BATSMAN_STATES::LEG_GLANCE;
        const Result played = bowl(d, true, swipeEndingAt(static_cast<int>(stroke), 0.06f));
        table.add(describe(d) + " " + toString(stroke), describe(played), played.contact == "bat" ? "" : "missed");
      }
    }
  }
  EXPECT_EQ(0, table.failed()) << table.str();
  table.report();
}

}  // namespace lab
