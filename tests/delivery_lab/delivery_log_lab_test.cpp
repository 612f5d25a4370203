// The delivery's log line in the real scene: written when the outcome is
// booked, by the delivery's end or by the umpire's signal; a no-ball on
// which the batsman is run out says it was a no-ball.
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

// A no-ball is no legal ball: the ball after it has its number. A run-out
// off it (the one dismissal a no-ball allows) books the no-ball's extra with
// the runs and marks the line, so the repeated number reads as it is.
TEST_F(DeliveryLab, ARunOutOffANoBallIsLoggedAsOne) {
  playsOut = true;
  difficulty = 0;
  reload();
  ctl->BallsTypeList.clear();
  Delivery d{BOWLER_TYPE::FAST_BOWLER, BALL_LENGTH_TYPES::GOOD_LENGTH, 0, 0};
  const Result left = bowl(d, true);
  playOut();
  ctl->BallsTypeList.clear();
  d.noBall = true;
  eng::Random::seed(seed);
  const Result r = bowl(d, true, swipeEndingAt(static_cast<int>(BATSMAN_STATES::STRAIGHT_DRIVE),
                                               left.arrivalAt - left.releasedAt - 0.3f));
  bool called = false;
  const std::string runOut = playOut(12, [&] {
    // A call two and a half seconds late: mid-on's throw beats him.
    if (!called && r.contactAt > 0 && eng::Time::time() - r.contactAt > 2.6f) {
      called = true;
      tapRunButton();
    }
  });
  EXPECT_NE(runOut.find("over=0.1 "), std::string::npos) << runOut;
  EXPECT_NE(runOut.find(" outcome=RUN_OUT runs=1 extra=NO_BALL"), std::string::npos) << runOut;
  d.noBall = false;
  bowl(d, true);
  const std::string next = playOut();
  EXPECT_NE(next.find("over=0.1 "), std::string::npos) << "the ball after the no-ball: " << next;
  EXPECT_EQ(next.find("extra="), std::string::npos) << next;
}

}  // namespace lab
