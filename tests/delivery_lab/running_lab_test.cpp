// Running between the wickets in the real match scene: the striker set off
// from his stance crosses the real crease zones, books each run at the far
// popping crease and stops there, inside his ground and short of the stumps;
// a run turned back books nothing.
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
