// Running between the wickets in the real match scene: the striker set off
// from his stance crosses the real crease zones, books each run at the far
// popping crease and stops there, inside his ground and short of the stumps;
// a run turned back books nothing. Played on to the booking: the player's
// presses of the run button and the computer's own calls complete runs, and
// a run-out is given only when the throw beats the batsman.
#include <cmath>

#include "field/runner.h"
#include "lab_fixture.h"

namespace lab {
namespace {

using S = BATSMAN_STATES;

// Where a batsman who has made his ground stands: behind the popping crease,
// short of the stumps, at the end `sign` (+1 the keeper's, -1 the bowler's).
bool inHisGround(const eng::Vec3& p, float sign) {
  const float z = p.z * sign;
  return z > field_layout::kPoppingCreaseZ && z < field_layout::kStumpsZ;
}

// Steps until the striker stands (the run's end) or `limit` seconds pass;
// the seconds it took.
float runUntilHeStands(const BatsmanScript& bat, float limit = 4) {
  const float from = eng::Time::time();
  while (eng::Time::time() - from < limit && bat._currentState != BatsmanScript::tickOf(S::RUNNER_STAND))
    DeliveryLab::physicsStep();
  return eng::Time::time() - from;
}

bool running(const BatsmanScript& bat) {
  return bat._currentState == BatsmanScript::tickOf(S::RUN) || bat._currentState == BatsmanScript::tickOf(S::CANCEL_RUN);
}

// Where the striker stood when he was given out, and whether he was in his
// ground then (a run-out given to a batsman who had got home is no run-out).
struct Dismissal {
  bool out = false;
  float z = 0;
};

}  // namespace

TEST_F(DeliveryLab, EachRunEndsInsideTheFarCreaseAndIsBooked) {
  struct Case {
    bool leftSideBowler, playerBats;
  } cases[] = {{true, true}, {false, true}, {true, false}, {false, false}};
  reload();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.leftSideBowler ? "left-side" : "right-side") + " bowler, " +
                 (c.playerBats ? "the player's" : "the computer's") + " batsmen");
    ctl->isLeftSideBowler = c.leftSideBowler;
    readyForDelivery({}, c.playerBats);
    Runner* runner = Runner::SharedInstance();
    ASSERT_TRUE(runner);
    runner->StartRunner();
    physicsStep();
    const float speed = runner->runMoveSpeed;

    for (int run = 1; run <= 3; ++run) {
      SCOPED_TRACE("run " + std::to_string(run));
      const float sign = run % 2 == 1 ? -1.0f : 1.0f;  // the end he runs to
      bat->setCurrentStateTo(S::RUN);
      ASSERT_EQ(bat->_currentState, BatsmanScript::tickOf(S::RUN));
      const float took = runUntilHeStands(*bat);
      const eng::Vec3 at = bat->transform().position();
      EXPECT_EQ(bat->RunningRuns, run) << "he stands at z " << at.z;
      EXPECT_TRUE(bat->insideCrease);
      EXPECT_TRUE(inHisGround(at, sign)) << "he stands at z " << at.z;
      EXPECT_TRUE(inHisGround(runner->transform().position(), -sign))
          << "the runner stands at z " << runner->transform().position().z;
      // The length of the pitch between the creases, at his running speed.
      EXPECT_NEAR(took, 2 * field_layout::kPoppingCreaseZ / speed, 0.25f);
    }
  }
}

TEST_F(DeliveryLab, ARunTurnedBackEndsWhereItStartedAndBooksNothing) {
  reload();
  readyForDelivery({}, true);
  Runner::SharedInstance()->StartRunner();
  physicsStep();
  bat->setCurrentStateTo(S::RUN);
  for (int i = 0; i < 25; ++i) physicsStep();  // half a second out
  bat->setCurrentStateTo(S::CANCEL_RUN);
  ASSERT_EQ(bat->_currentState, BatsmanScript::tickOf(S::CANCEL_RUN));
  runUntilHeStands(*bat);
  EXPECT_EQ(bat->RunningRuns, 0);
  EXPECT_TRUE(bat->insideCrease);
  EXPECT_TRUE(inHisGround(bat->transform().position(), 1)) << "he stands at z " << bat->transform().position().z;
}

}  // namespace lab

namespace lab {

// The player presses the run button as a player does. A leg glance down to
// fine leg, where the deep fielder gathers it some two seconds later: one
// run; two; the second set off and turned back. A straight drive that mid-on,
// in the ring, gathers: a single called at once is made, one called as his
// throw comes in is beaten by it. Off the pads he takes a leg bye the same way.
TEST_F(DeliveryLab, ThePlayersRunPressesCompleteRunsAndOnlyABeatenRunIsOut) {
  enum class Calls { One, Two, SecondTurnedBack, Late };
  const Delivery toFineLeg{BOWLER_TYPE::FAST_BOWLER, BALL_LENGTH_TYPES::FULL_PITCHED, 0, 6.5f};
  const Delivery toMidOn{BOWLER_TYPE::FAST_BOWLER, BALL_LENGTH_TYPES::GOOD_LENGTH, 0, 0};
  const Delivery atThePads{BOWLER_TYPE::FAST_BOWLER, BALL_LENGTH_TYPES::GOOD_LENGTH, 0, 2.4f};
  struct Case {
    const char* what;
    Delivery d;
    S stroke;  // NONE: left alone
    Calls calls;
    const char* outcome;
  } cases[] = {
      {"one run", toFineLeg, S::LEG_GLANCE, Calls::One, "outcome=RUNS runs=1"},
      {"two runs", toFineLeg, S::LEG_GLANCE, Calls::Two, "outcome=RUNS runs=2"},
      {"the second turned back", toFineLeg, S::LEG_GLANCE, Calls::SecondTurnedBack, "outcome=RUNS runs=1"},
      {"a single off mid-on", toMidOn, S::STRAIGHT_DRIVE, Calls::One, "outcome=RUNS runs=1"},
      {"a late call beaten by mid-on's throw", toMidOn, S::STRAIGHT_DRIVE, Calls::Late, "outcome=RUN_OUT runs=0"},
      {"a leg bye off the pads", atThePads, S::NONE, Calls::One, "outcome=BYES runs=1"},
  };
  playsOut = true;
  difficulty = 0;
  reload();
  Table table;
  for (const Case& c : cases) {
    const Delivery& d = c.d;
    std::function<void(float)> batting;
    if (c.stroke != S::NONE) {
      const Result left = bowl(d, true);
      playOut();
      batting = swipeEndingAt(static_cast<int>(c.stroke), left.arrivalAt - left.releasedAt - 0.3f);
    }
    eng::Random::seed(seed);  // each case its own draws (the power of the hit)
    const Result r = bowl(d, true, batting);
    const int wanted = c.calls == Calls::One || c.calls == Calls::Late ? 1 : 2;
    const bool late = c.calls == Calls::Late;
    int pressed = 0;
    float turnBackAt = -1;
    Dismissal given;
    const std::string outcome = outcomeOf(playOut(12, [&] {
      if (bat->isBatsManOut && !given.out) given = {true, bat->transform().position().z};
      if (turnBackAt > 0 && eng::Time::time() >= turnBackAt) {
        turnBackAt = -1;
        tapRunButton();  // CANCEL, as it shows while he runs
      }
      // RUN as soon as the ball is away, and again each time he is home.
      if (pressed < wanted && ctl->takeRunDecision && ctl->toggleRunButton && !running(*bat) &&
          (late ? throwArriving(*ball) : eng::Time::time() - r.contactAt > 0.2f)) {
        tapRunButton();
        if (++pressed == 2 && c.calls == Calls::SecondTurnedBack) turnBackAt = eng::Time::time() + 0.3f;
      }
    }));
    std::string problem;
    if (outcome != c.outcome) problem = std::string("expected ") + c.outcome;
    if (given.out && std::fabs(given.z) > field_layout::kPoppingCreaseZ)
      problem += " given out in his ground, at z " + std::to_string(given.z);
    table.add(std::string(c.what) + ": " + describe(d), describe(r) + " -> " + outcome, problem);
  }
  EXPECT_EQ(0, table.failed()) << table.str();
  table.report();
}

// The computer batting at every delivery of the matrix runs by its own calls:
// runs are completed, a run-out is given only to a batsman short of his
// ground, run-outs are fewer than the deliveries it scores runs from by
// running, and every delivery is booked.
TEST_F(DeliveryLab, TheComputersRunCallsCompleteRunsAndOnlyABeatenRunIsOut) {
  playsOut = true;
  difficulty = 0;
  reload();
  Table table;
  int ran = 0, runOuts = 0;
  for (const Delivery& d : matrix(BATSMAN_TYPE::RH_BATSMAN)) {
    const Result r = bowl(d, false);
    Dismissal given;
    const std::string outcome = outcomeOf(playOut(12, [&] {
      if (bat->isBatsManOut && !given.out) given = {true, bat->transform().position().z};
    }));
    std::string problem;
    if (outcome == "not booked") problem = "not booked";
    if (outcome.rfind("outcome=RUN_OUT", 0) == 0) {
      ++runOuts;
      if (std::fabs(given.z) > field_layout::kPoppingCreaseZ)
        problem = "given out in his ground, at z " + std::to_string(given.z);
    }
    if (outcome.rfind("outcome=RUNS", 0) == 0) ++ran;
    table.add(describe(d), describe(r) + " -> " + outcome, problem);
  }
  EXPECT_EQ(0, table.failed()) << table.str();
  EXPECT_GT(ran, 0) << table.str();
  EXPECT_LE(runOuts, ran) << table.str();
  std::printf("%d deliveries run for, %d run-outs\n", ran, runOuts);
  table.report();
}

}  // namespace lab
