// The ball's flight, bounce, lob and per-delivery reset on the real physics.
#include <cmath>

#include "ball_fixture.h"
#include "ball_in_play.h"
#include "platform/math/mathf.h"

namespace {

constexpr float kBounce[3] = {0.7f, 0.65f, 0.6f};  // by FAST, MEDIUM, SPIN
constexpr float kSpinDegrees[3] = {2, 2.5f, 3};

float elevation(eng::Vec3 v) { return std::atan2(v.y, std::sqrt(v.x * v.x + v.z * v.z)) * eng::kRad2Deg; }
float yaw(eng::Vec3 v) { return std::atan2(v.x, v.z) * eng::kRad2Deg; }

}  // namespace

class BallFlightTest : public BallFieldTest {};

// Every kind, length and spin: the ball flies straight to the marker, touches
// down on it, and leaves at the angle and speed of its bounce rule; the speed
// meter of the delivery plays no part.
TEST_F(BallFlightTest, EveryDeliveryLandsOnTheMarkerAndBouncesByItsRule) {
  const BOWLER_TYPE kinds[3] = {BOWLER_TYPE::FAST_BOWLER, BOWLER_TYPE::MEDIUM_FAST_BOWLER, BOWLER_TYPE::SPIN_BOWLER};
  for (int k = 0; k < 3; ++k) {
    for (int length = 0; length < 5; ++length) {
      for (int spin = -2; spin <= 2; ++spin) {
        SCOPED_TRACE(std::string(toString(kinds[k])) + " length " + std::to_string(length) + " spin " +
                     std::to_string(spin));
        const eng::Vec3 spot{eng::Random::range(-1.0f, 1.0f), 0, kLengthZ[length] + eng::Random::range(-1.0f, 1.0f)};
        setUpDelivery(kinds[k], static_cast<BALL_LENGTH_TYPES>(length), spin, spot);
        indicator->indicatorCurrentValue = eng::Random::range(0.0f, 1.0f);
        const Landing l = releaseAndBounce();
        ASSERT_TRUE(l.landed);
        EXPECT_LT(std::hypot(l.at.x - spot.x, l.at.z - spot.z), 0.05f);
        EXPECT_NEAR(l.at.y, kBallRadius, 0.02f);
        EXPECT_NEAR(elevation(l.velocity), 19.5f / static_cast<float>(5 - length), 0.8f);
        EXPECT_NEAR(yaw(l.velocity), static_cast<float>(spin) * kSpinDegrees[k], 0.3f);
        EXPECT_NEAR(l.velocity.magnitude(), kMaxSpeed * kBounce[k], 0.5f);
        EXPECT_FALSE(pitch->getComponent<eng::Collider>()->enabled()) << "the pitch collider is off after the bounce";
        EXPECT_FALSE(ball->isBallGrounded);
      }
    }
  }
}

TEST_F(BallFlightTest, PitchingCountsABallFacedAndHidesTheMarker) {
  auto* visual = marker->transform().getChild(0)->gameObject().getComponent<eng::MeshRenderer>();
  visual->setEnabled(true);
  setUpDelivery(BOWLER_TYPE::FAST_BOWLER, BALL_LENGTH_TYPES::GOOD_LENGTH, 0, {0, 0, kLengthZ[2]});
  ASSERT_TRUE(releaseAndBounce().landed);
  EXPECT_EQ(striker->BallsPlayed, 1);
  EXPECT_FALSE(visual->enabled());
}

TEST_F(BallFlightTest, FireBallAimsAtItsPointAndWithoutOneBouncesNormally) {
  ctl->use_Power_FireBall = true;
  setUpDelivery(BOWLER_TYPE::FAST_BOWLER, BALL_LENGTH_TYPES::BOUNCER, 0, {0, 0, kLengthZ[4]});
  Landing plain = releaseAndBounce();
  ASSERT_TRUE(plain.landed);
  EXPECT_NEAR(elevation(plain.velocity), 19.5f, 0.8f) << "no \"FireBallHitPoint\": the normal bounce";

  auto* point = object("FireBallHitPoint", {0, 1, 12});
  setUpDelivery(BOWLER_TYPE::FAST_BOWLER, BALL_LENGTH_TYPES::BOUNCER, 0, {0, 0, kLengthZ[4]});
  const Landing fire = releaseAndBounce();
  ASSERT_TRUE(fire.landed);
  const eng::Vec3 expected = (point->transform().position() - fire.at) * (kMaxSpeed * 0.02f);
  EXPECT_LT((fire.velocity - expected).magnitude(), 0.4f);
}

TEST_F(BallFlightTest, ResetHidesAndHoldsTheBallAtTheReleasePoint) {
  setUpDelivery(BOWLER_TYPE::SPIN_BOWLER, BALL_LENGTH_TYPES::FULL_PITCHED, 1, {0.5f, 0, kLengthZ[1]});
  ASSERT_TRUE(releaseAndBounce().landed);
  ball->isHitToBat = ball->isWideBall = ball->ishitToStump = ball->isBallAtWicketKeeper = true;
  ball->runIndex = 3;
  ball->shotAccuracyType = SHOT_ACCURACY::LATE;
  Fielder::fieldingActivated = true;
  step(20);

  ctl->isPlayerBatting = false;  // the player bowls: the marker shows
  ball->resetBallVariables();
  EXPECT_TRUE(body->isKinematic());
  EXPECT_FALSE(rendererOn(&ball->gameObject()));
  EXPECT_FALSE(rendererOn(shadow));
  EXPECT_LT((ball->transform().position() - release->transform().position()).magnitude(), 1e-4f);
  EXPECT_FLOAT_EQ(accuracy->transform().position().z, -29.46f);
  EXPECT_EQ(ball->runIndex, 1);
  EXPECT_EQ(ball->shotAccuracyType, SHOT_ACCURACY::NONE);
  EXPECT_FALSE(ball->isHitToBat || ball->isWideBall || ball->ishitToStump || ball->isBallAtWicketKeeper);
  EXPECT_FALSE(Fielder::fieldingActivated);
  EXPECT_TRUE(rendererOn(&marker->transform().getChild(0)->gameObject()));

  ctl->isPlayerBatting = true;
  ball->resetBallVariables();
  EXPECT_FALSE(rendererOn(&marker->transform().getChild(0)->gameObject()));
}

// Whatever the last delivery left on the ball (an event of its last physics
// step that came after its end, or an end that never reset it), the release
// starts the next delivery from none of it: every flag at its default but
// the open shot window, and the ball flying free to the marker, held by
// nobody.
TEST_F(BallFlightTest, TheReleaseStartsFromNoneOfTheLastDeliverysFlags) {
  struct Case {
    const char* name;
    void (*left)(BallScript&);
  } cases[] = {
      {"in the keeper's gloves", [](BallScript& b) { b.isBallAtWicketKeeper = true; }},
      {"thrown to the keeper", [](BallScript& b) { b.isBallThrownAtWeeketKeeper = true; }},
      {"in a fielder's hand", [](BallScript& b) { b.isBallInFielderHand = b.isFielderWaitingForBall = true; }},
      {"lying on the outfield", [](BallScript& b) { b.isTouchingGround = b.isBallGrounded = true; }},
      {"over the rope", [](BallScript& b) { b.isHitToBoundaryLine = true; }},
      {"off the pad", [](BallScript& b) { b.isHitToBody = true; }},
      {"off the bat, its runs booked",
       [](BallScript& b) {
         b.isHitToBat = b.isHitRunsBooked = true;
         b.runIndex = 3;
         b.shotPowerPercent = 70;
       }},
      {"on the stumps", [](BallScript& b) { b.ishitToStump = b.throwBallOnStump = true; }},
      {"a wide", [](BallScript& b) { b.isWideBall = true; }},
      {"the bowler's double sent after it", [](BallScript& b) { b.isActivateBowlerAsFielder = true; }},
  };
  BallDeliveryFlags atRelease;
  atRelease.isInAccuracyZone = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setUpDelivery(BOWLER_TYPE::SPIN_BOWLER, BALL_LENGTH_TYPES::FULL_PITCHED, 0, {0, 0, kLengthZ[1]});
    c.left(*ball);
    bowler->CreateBall();
    EXPECT_TRUE(static_cast<const BallDeliveryFlags&>(*ball) == atRelease);
    EXPECT_TRUE(ball->isBallInPlay());
    EXPECT_TRUE(stepUntil([&] { return ball->useTranslate != 1; }, 2)) << "the ball never pitched";
    EXPECT_NEAR(ball->transform().position().z, kLengthZ[1], 0.2f) << "pitched off the marker";
  }
}

TEST_F(BallFlightTest, AThrowLobsToTheGlovesAndStaysThereHidden) {
  ball->transform().setPosition({12, 1, 2});
  ball->setNearLobTrajectoryVariables(1.2f, 4);  // speed 1: the lob takes a second
  ball->isBallThrownAtWeeketKeeper = true;
  const eng::Vec3 from = ball->transform().position(), to = gloves->transform().position();
  float highest = 0;
  ASSERT_TRUE(stepUntil(
      [&] {
        highest = std::max(highest, ball->transform().position().y);
        return ball->isBallAtWicketKeeper;
      },
      1.5));
  EXPECT_NEAR(highest, (from.y + to.y) / 2 + 4, 0.1f) << "a sine arc on the straight line, not accumulated";
  step(10);
  EXPECT_LT((ball->transform().position() - to).magnitude(), 1e-3f);
  EXPECT_FALSE(rendererOn(&ball->gameObject()));
}

TEST_F(BallFlightTest, VampirePowerEndsAsTheBallComesToRestNotAtRest) {
  body->setIsKinematic(false);
  body->setUseGravity(false);
  ball->transform().setPosition({0, 5, 0});
  ctl->use_Power_VampireBatsMan = true;
  body->setVelocity({0, 0, 0});
  step(6);
  EXPECT_TRUE(ctl->use_Power_VampireBatsMan) << "a ball at rest keeps the power";
  body->setVelocity({0.15f, 0, 0});
  step(6);
  EXPECT_FALSE(ctl->use_Power_VampireBatsMan);
}

// Hit-and-score: a hit that dies on the ground books its runs once and
// freezes, even when a fielder gathers it too; a body hit ends the ball.
TEST_F(BallFlightTest, FunModeStopRuleBooksAHitOnceAndEndsABodyHit) {
  gm->isFunMode = true;
  ctl->currentState = INGAME_STATES::READY_TO_PLAY;  // a fresh game ignores a request for the current state
  putInPlay(*ball);
  body->setIsKinematic(false);
  ball->transform().setPosition({4, kBallRadius, 30});
  ball->isHitToBat = true;
  ball->runIndex = 2;
  step(10);
  EXPECT_TRUE(body->isKinematic());
  EXPECT_EQ(ctl->CurrentMatchRuns, 2);
  EXPECT_EQ(effects->currentEffect, EFFECTS::EFFECT_2_RUNS);
  ball->showRunsEffect(ball->runIndex);  // the fielder who gathers it
  ball->isBallInFielderHand = true;
  step(5);
  EXPECT_EQ(ctl->CurrentMatchRuns, 2) << "one booking per hit";

  ball->resetBallVariables();
  putInPlay(*ball);
  body->setIsKinematic(false);
  ball->transform().setPosition({4, kBallRadius, 30});
  ball->isHitToBody = true;
  states.clear();
  step(10);
  EXPECT_TRUE(reached(INGAME_STATES::SHOW_PITCH));
  EXPECT_FALSE(ball->isHitToBody);
}

// A ball that pitched and rolls on along the ground never touches it anew:
// the bounce (and a bat hit) clear isBallGrounded while it is still on the
// ground. Off the pad or the bat, it still dies there and ends the ball.
TEST_F(BallFlightTest, FunModeStopRuleEndsABallThatRollsOnFromItsBounce) {
  gm->isFunMode = true;
  for (bool bat : {false, true}) {
    SCOPED_TRACE(bat ? "off the bat" : "off the pad");
    ball->resetBallVariables();
    ctl->currentState = INGAME_STATES::READY_TO_PLAY;
    ctl->CurrentMatchRuns = 0;
    putInPlay(*ball);
    body->setIsKinematic(false);
    ball->transform().setPosition({4, kBallRadius, 30});
    step(5);  // on the ground, touching it since
    ball->isBallGrounded = false;  // as the bounce or the hit leaves it
    (bat ? ball->isHitToBat : ball->isHitToBody) = true;
    ball->runIndex = 1;
    states.clear();
    step(10);
    EXPECT_TRUE(body->isKinematic());
    if (bat)
      EXPECT_EQ(ctl->CurrentMatchRuns, 1);
    else
      EXPECT_TRUE(reached(INGAME_STATES::SHOW_PITCH));
  }
}

// The stop rule's speed limit: a grounded hit still rolling at just over 20
// units a second plays on; at just under 20 it books and freezes.
TEST_F(BallFlightTest, FunModeStopRuleWaitsForTheHitToSlowToTwenty) {
  gm->isFunMode = true;
  ctl->currentState = INGAME_STATES::READY_TO_PLAY;
  for (float speed : {20.6f, 19.4f}) {
    SCOPED_TRACE(speed);
    ball->resetBallVariables();
    ctl->CurrentMatchRuns = 0;
    putInPlay(*ball);
    body->setIsKinematic(false);
    body->setUseGravity(false);  // no ground contact to slow it: the speed stays as set
    ball->transform().setPosition({4, 20, 30});
    body->setVelocity({speed, 0, 0});
    ball->isHitToBat = true;
    ball->isBallGrounded = true;
    step(3);
    const bool stopped = speed < 20;
    EXPECT_EQ(body->isKinematic(), stopped);
    EXPECT_EQ(ctl->CurrentMatchRuns, stopped ? 1 : 0);
  }
}

// The trail shows only while the ball is live, longer the faster it goes.
TEST_F(BallFlightTest, TrailByStateAndSpeed) {
  EXPECT_FALSE(trail->enabled()) << "off from the start";
  body->setIsKinematic(false);
  body->setUseGravity(false);
  ball->transform().setPosition({0, 20, 0});
  ctl->currentState = INGAME_STATES::READY_TO_PLAY;
  for (auto [speed, time] : {std::pair{90.0f, 0.5f}, std::pair{30.0f, 0.1f}, std::pair{3.0f, 0.0f}}) {
    body->setVelocity({0, 0, speed});
    step(3);
    EXPECT_TRUE(trail->enabled());
    EXPECT_FLOAT_EQ(trail->time(), time) << speed;
    ball->transform().setPosition({0, 20, 0});
  }
  ctl->currentState = INGAME_STATES::UMPIRE_DECISION;
  step(3);
  EXPECT_FALSE(trail->enabled());
}
