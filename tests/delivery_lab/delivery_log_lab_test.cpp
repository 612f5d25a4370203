// The delivery's log line in the real scene: written when the outcome is
// booked, by the delivery's end or by the umpire's signal.
#include "field/umpire.h"
#include "lab_fixture.h"

namespace lab {

TEST_F(DeliveryLab, EachDeliveryWritesItsLineWhenItsOutcomeIsBooked) {
  struct Case {
    Delivery d;
    const char* line;
  } cases[] = {
      // Taken by the keeper: a dot ball as the bowler walks back.
      {{BOWLER_TYPE::FAST_BOWLER, BALL_LENGTH_TYPES::GOOD_LENGTH, -2, 0},
       "Delivery: over=0.1 kind=FAST_BOWLER length=GOOD_LENGTH spin=-2 batting=player stroke=none contact=keeper "
       "outcome=DOT runs=0"},
      // On the stumps: bowled, with the umpire's signal.
      {{BOWLER_TYPE::SPIN_BOWLER, BALL_LENGTH_TYPES::YORKER, 0, 0},
       "Delivery: over=0.1 kind=SPIN_BOWLER length=YORKER spin=0 batting=player stroke=none contact=stumps "
       "outcome=BOWLED runs=0"},
  };
  reload();
  for (const Case& c : cases) {
    SCOPED_TRACE(describe(c.d));
    ctl->BallsTypeList.clear();
    bowl(c.d, true);
    for (int i = 0; i < 50 * 3 && ball->deliveryLog.isOpen(); ++i) physicsStep();
    EXPECT_EQ(ball->deliveryLog.lastLine(), c.line);
  }
}

}  // namespace lab
