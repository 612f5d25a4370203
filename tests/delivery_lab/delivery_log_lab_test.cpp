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
       "Delivery: over=0.1 kind=FAST_BOWLER length=GOOD_LENGTH spin=-2 batting=player striker=0 stroke=none contact=keeper "
       "outcome=DOT runs=0"},
      // On the stumps: bowled, with the umpire's signal.
      {{BOWLER_TYPE::SPIN_BOWLER, BALL_LENGTH_TYPES::YORKER, 0, 0},
       "Delivery: over=0.1 kind=SPIN_BOWLER length=YORKER spin=0 batting=player striker=0 stroke=none contact=stumps "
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
    // A call made as mid-on's throw comes in: it beats him.
    if (!called && r.contactAt > 0 && throwArriving(*ball)) {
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

namespace lab {

// The balls whole matches once booked wrong, each played out in the scene:
// the score gains what the ball's line says, the striker's card gets his
// ball and his runs. A single off a no-ball on which the throw comes in too
// late (not out: the umpire's nod clears the no-ball flag before the
// delivery ends) is a no-ball of two; a ball met by the bat before it
// pitches is a ball faced.
TEST_F(DeliveryLab, EveryRunAndBallOfADeliveryIsOnTheCardAsOnItsLine) {
  struct Case {
    const char* name;
    Delivery d;
    float callRunAfterContact;  // seconds; below 0, no run called
    const char* outcome;
    int ballsFaced;
  } cases[] = {
      {"a single off a no-ball, not out", {BOWLER_TYPE::FAST_BOWLER, BALL_LENGTH_TYPES::GOOD_LENGTH, 0, 0, {}, 0, true},
       0.2f, "outcome=NO_BALL runs=2", 0},
      {"a full toss met before it pitches", {BOWLER_TYPE::FAST_BOWLER, BALL_LENGTH_TYPES::YORKER, 0, 0, {}, 2.5f},
       -1, "", 1},
  };
  playsOut = true;
  difficulty = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reload();
    ctl->BallsTypeList.clear();
    Delivery probe = c.d;
    probe.noBall = false;
    const Result left = bowl(probe, true);
    playOut();
    eng::Random::seed(seed);
    const int before = ctl->CurrentMatchRuns;
    ctl->BallsTypeList.clear();
    const Result r = bowl(c.d, true, swipeEndingAt(static_cast<int>(BATSMAN_STATES::STRAIGHT_DRIVE),
                                                 left.arrivalAt - left.releasedAt - 0.3f));
    const std::shared_ptr<Player_Details> striker = bat->BatsmanObject;
    bool called = c.callRunAfterContact < 0;
    const std::string line = playOut(12, [&] {
      if (!called && r.contactAt > 0 && eng::Time::time() - r.contactAt > c.callRunAfterContact) {
        called = true;
        tapRunButton();
      }
    });
    // The umpire's last signals of the delivery (a nod, the free hit) come after its line.
    for (int i = 0; i < 50 * 4; ++i) physicsStep();
    ASSERT_FALSE(line.empty()) << "not booked";
    EXPECT_EQ(r.contact, "bat");
    EXPECT_NE(line.find(c.outcome), std::string::npos) << line;
    const int runs = std::atoi(line.substr(line.find(" runs=") + 6).c_str());
    EXPECT_EQ(ctl->CurrentMatchRuns - before, runs) << line;
    EXPECT_EQ(striker->BallsPlayed, c.ballsFaced) << line;
    EXPECT_EQ(striker->BatsmanRuns, c.d.noBall ? runs - 1 : runs) << line;
  }
}

}  // namespace lab
