// Every delivery comes to an end: a ball the keeper dives for while the
// striker is out of his ground, and a six that a chaser runs under. Both once
// left the match in READY_TO_PLAY for ever.
#include "field_fixture.h"

namespace {

using S = WICKET_KEEPER_STATES;
using U = UMPIRE_DECISION;

class DeliveryEnd : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    umpire = addUmpire(0.3f);
    addEffects();
    ctl->currentState = INGAME_STATES::READY_TO_PLAY;
    ctl->BallsTypeList = {BALL_TYPE::GOOD_BALL};
    ctl->NoOfBallsThrown = 1;
  }

  Umpire* umpire = nullptr;
};

// The ball in the gloves at the end of a dive: with the striker home the
// match moves on; out of his ground he is stumped (the return would wait for
// him for ever).
TEST_F(DeliveryEnd, ADiveEndsTheBallWhereverTheStrikerStands) {
  struct Case {
    const char* name;
    S dive;
    bool home;
  } cases[] = {
      {"left, striker home", S::DIVE_LEFT, true},
      {"left, striker out of his ground", S::DIVE_LEFT, false},
      {"right, striker out of his ground", S::DIVE_RIGHT, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WicketKeeper* keeper = addKeeper({0, 0, 0});
    bat->insideCrease = c.home;
    keeper->setCurrentStateTo(c.dive);
    ball->isBallAtWicketKeeper = true;
    ball->body()->setIsKinematic(true);
    U signal = U::IDLE;
    secondsWith(4.0, [&] {
      if (signal == U::IDLE) signal = umpire->currentDecision;
    });
    if (c.home) {
      EXPECT_EQ(U::IDLE, signal);
      EXPECT_TRUE(reached(INGAME_STATES::BOWLER_RETURN_BACK));
    } else {
      EXPECT_EQ(U::OUT, signal);
      EXPECT_EQ(1, ctl->WicketCount);
    }
    TearDown();
    SetUp();
  }
}

// A ball over the rope is no one's to chase: the bowler's double sent after
// it and a fielder it heads for both stay put, and a chaser already running
// stops. (The double once ran under a six, carried it on his head and the six
// never landed.)
TEST_F(DeliveryEnd, NobodyChasesABallOverTheRope) {
  auto* bowlerBody = eng::GameObject::create("BowlerBody");
  bowlerBody->transform().setPosition({0, 0, 40});
  Fielder* doubleOfBowler = addFielder({5, 0, 45}, "Double");
  doubleOfBowler->Bowler = bowlerBody;
  doubleOfBowler->StartFielder();
  doubleOfBowler->gameObject().setActive(true);
  Fielder* deep = addFielder({0, 0, 150}, "Deep");

  ball->transform().setPosition({0, 20, 160});
  ball->body()->setIsKinematic(false);
  ball->body()->setVelocity({0, 0, 30});
  ball->isHitToBat = true;
  ball->isHitToBoundaryLine = true;
  Fielder::MoveBowlerTowardBall = true;
  step(10);
  EXPECT_EQ(FIELDER_STATES::IDLE, doubleOfBowler->currentState);
  EXPECT_EQ((eng::Vec3{0, 0, 40}), doubleOfBowler->transform().position());

  Fielder::MoveBowlerTowardBall = false;
  Fielder::fieldingActivated = true;
  step(10);
  EXPECT_EQ(FIELDER_STATES::IDLE, deep->currentState);
  EXPECT_FALSE(deep->activate);

  // Running before the ball crossed, stopped once it has.
  ball->isHitToBoundaryLine = false;
  deep->activate = true;
  step(2);
  ASSERT_EQ(FIELDER_STATES::MOVE_TOWARDS_BALL, deep->currentState);
  ball->isHitToBoundaryLine = true;
  step(2);
  EXPECT_EQ(FIELDER_STATES::IDLE, deep->currentState);
}

}  // namespace
