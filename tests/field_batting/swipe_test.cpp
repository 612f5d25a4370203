// The swipe: its 14 sectors for both hands and both views, taps, the HUD's
// own areas, and the latch that keeps a swipe whose frames had no physics step.
#include <cmath>

#include "batting_fixture.h"
#include "platform/math/quaternion.h"

namespace swipe_test {

namespace {

using S = BATSMAN_STATES;

constexpr float kDeg = 3.14159265f / 180;
const eng::Vec2 kCentre{480, 320};

// The end of a swipe of `length` pixels at angle `a` (0 right, 90 up), top-left pixels.
eng::Vec2 endOf(float a, float length = 120) {
  return {kCentre.x + length * std::cos(a * kDeg), kCentre.y - length * std::sin(a * kDeg)};
}

float yawOf(const eng::Vec3& forward) {
  float yaw = std::atan2(forward.x, forward.z) / kDeg;
  return yaw < 0 ? yaw + 360 : yaw;
}

float fold360(float a) { return std::fmod(std::fmod(a, 360.0f) + 360.0f, 360.0f); }

}  // namespace

class SwipeTest : public BattingTest {
 public:
  void readyToPlayForTest() { readyToPlay(); }

 protected:
  void SetUp() override {
    BattingTest::SetUp();
    readyToPlay();
  }
};

TEST_F(SwipeTest, EachSectorGivesItsStrokeAndAimsTheHitForBothHands) {
  // The stroke of a swipe through the middle of each 25-degree sector.
  const S rightHand[14] = {S::HOOK,       S::LEG_GLANCE,           S::BYE_AREA,       S::SCOOP,
                           S::LATE_CUT,   S::SQUARE_CUT,           S::FRONTFOOT_COVER_DRIVE, S::COVER_DRIVE,
                           S::FRONTFOOT_OFF_DRIVE, S::OFF_DRIVE,   S::STRAIGHT_DRIVE, S::ON_DRIVE,
                           S::BIG_SHOT,   S::PULL};
  const S leftHand[14] = {S::SQUARE_CUT, S::LATE_CUT,   S::SCOOP,     S::BYE_AREA,
                          S::LEG_GLANCE, S::HOOK,       S::HOOK,      S::BIG_SHOT,
                          S::ON_DRIVE,   S::STRAIGHT_DRIVE, S::OFF_DRIVE, S::FRONTFOOT_OFF_DRIVE,
                          S::COVER_DRIVE, S::FRONTFOOT_COVER_DRIVE};
  for (BATSMAN_TYPE hand : {BATSMAN_TYPE::RH_BATSMAN, BATSMAN_TYPE::LH_BATSMAN}) {
    for (int k = 0; k < 14; ++k) {
      const float a = 25.0f * k + 12.5f;
      SCOPED_TRACE((hand == BATSMAN_TYPE::RH_BATSMAN ? "right-hander, " : "left-hander, ") + std::to_string(a));
      readyToPlay();
      batsman->setBatsManType(hand);
      swipe(kCentre, endOf(a));
      const S expected = hand == BATSMAN_TYPE::RH_BATSMAN ? rightHand[k] : leftHand[k];
      EXPECT_EQ(batsman->currentState, expected);
      // The hit goes out along the indicator, turned to 70 - a, and flat.
      EXPECT_NEAR(fold360(yawOf(batsman->shotDirection) - fold360(70 - a) + 180) - 180, 0, 0.05f);
      EXPECT_NEAR(batsman->shotDirection.y, 0, 1e-4f);
    }
  }
}

TEST_F(SwipeTest, ARightHandersSwipeJustBelowTheRightIsNoStroke) {
  swipe(kCentre, endOf(355));
  EXPECT_EQ(batsman->currentState, S::IDLE_TAP);
  // The idle tick goes on, so the next swipe is read.
  swipe(kCentre, endOf(90));
  EXPECT_EQ(batsman->currentState, S::SCOOP);
}

TEST_F(SwipeTest, StraightDownIsAStraightDriveForARightHanderAndAnOffDriveForALeftHander) {
  swipe(kCentre, endOf(270));
  EXPECT_EQ(batsman->currentState, S::STRAIGHT_DRIVE);
  readyToPlay();
  batsman->setBatsManType(BATSMAN_TYPE::LH_BATSMAN);
  swipe(kCentre, endOf(270));
  EXPECT_EQ(batsman->currentState, S::OFF_DRIVE);
}

TEST_F(SwipeTest, TheBackViewReadsTheSwipeTurnedAround) {
  gm->isBackview = true;
  swipe(kCentre, endOf(90));
  EXPECT_EQ(batsman->currentState, S::STRAIGHT_DRIVE);
  EXPECT_NEAR(yawOf(batsman->shotDirection), 180, 0.05f);
}

TEST_F(SwipeTest, ATapIsASwipeFromTheCentreOfTheScreenAndShowsNoStreak) {
  // Ten pixels is a tap: read from the centre to the tapped point (up and to the right).
  const eng::Vec2 at{700, 100};
  swipe(at, {at.x + 10, at.y});
  float a = std::atan2(320.0f - 100, 710.0f - 480) / kDeg;
  EXPECT_EQ(batsman->currentState, static_cast<S>(static_cast<int>(a / 25)));
  EXPECT_EQ(batsman->objSwipe->touchStartPos.x, 480);
  EXPECT_EQ(batsman->objSwipe->touchStartPos.y, 320);
  // Eleven pixels is a swipe as drawn: to the right, a HOOK.
  readyToPlay();
  swipe(at, {at.x + 11, at.y});
  EXPECT_EQ(batsman->currentState, S::HOOK);
}

TEST_F(SwipeTest, ASwipeReleasedOnTheHudIsNoStroke) {
  swipe({300, 300}, {60, 60});  // ends inside (0, 0, 150, 150)
  EXPECT_EQ(batsman->currentState, S::IDLE_TAP);
  swipe({300, 300}, {160, 160});
  EXPECT_NE(batsman->currentState, S::IDLE_TAP);
}

TEST_F(SwipeTest, OnlyOneStrokePerDelivery) {
  swipe(kCentre, endOf(270));
  ASSERT_EQ(batsman->currentState, S::STRAIGHT_DRIVE);
  swipe(kCentre, endOf(10));
  EXPECT_EQ(batsman->currentState, S::STRAIGHT_DRIVE);
}

TEST_F(SwipeTest, NoSwipeIsReadOutsideTheDeliveryOrInButtonMode) {
  ctrl->currentState = INGAME_STATES::SET_BALL_CURSOR;
  swipe(kCentre, endOf(270));
  EXPECT_EQ(batsman->currentState, S::IDLE_TAP);
  ctrl->currentState = INGAME_STATES::READY_TO_PLAY;
  gm->isButtonMode = true;
  swipe(kCentre, endOf(270));
  EXPECT_EQ(batsman->currentState, S::IDLE_TAP);
}

TEST_F(SwipeTest, ASwipeWhoseFramesHadNoPhysicsStepIsStillRead) {
  // At 240 frames a second most frames run no physics step; the press and the
  // release land in such frames and must still reach the poll.
  auto frame = [] { eng::Engine::get().frame(1.0 / 240); };
  for (int i = 0; i < 3; ++i) frame();
  const eng::Vec2 from{300, 500}, to = {300, 380};  // straight up
  input_.pointerDown(from.x, from.y);
  frame();
  input_.pointerMove(to.x, to.y);
  frame();
  input_.pointerUp(to.x, to.y);
  frame();
  for (int i = 0; i < 8; ++i) frame();
  EXPECT_EQ(batsman->currentState, S::SCOOP);
  EXPECT_EQ(batsman->objSwipe->touchStartPos.y, 640 - from.y);
}

TEST_F(SwipeTest, ASwipeDrawnWithinOneSlowFrameIsMeasuredFromWhereItBegan) {
  // At 20 frames a second a quick flick is down and across before the frame
  // reads it: the frame finds the finger at the end of its swipe.
  auto frame = [] { eng::Engine::get().frame(0.05); };
  frame();
  const eng::Vec2 from{300, 500}, to{300, 380};  // straight up
  input_.pointerDown(from.x, from.y);
  for (float y = 480; y >= to.y; y -= 20) input_.pointerMove(from.x, y);
  frame();
  input_.pointerUp(to.x, to.y);
  frame();
  frame();
  EXPECT_EQ(batsman->currentState, S::SCOOP);
  EXPECT_EQ(batsman->objSwipe->touchStartPos.y, 640 - from.y);
}

namespace {

// A swipe down the screen pressed in one frame and released `releasedAfter`
// seconds after the start of the frames that follow, each `frame` seconds
// long, as a window stamps its events: where the ball stood when the stroke
// began.
eng::Vec3 strokeStart(SwipeTest& t, BatsmanScript*& batsman, BallProbe*& probe, eng::InputSystem& input,
                      double frame, double releasedAfter) {
  t.readyToPlayForTest();
  probe->velocity = {0, 0, -60};
  input.pointerDown(kCentre.x, kCentre.y);
  eng::Engine::get().frame(0.02);
  const double start = eng::Time::realtimeSinceStartup();
  const eng::Vec2 to = endOf(270);
  input.pointerMove(to.x, to.y);
  bool released = false;
  for (int i = 0; i < 20 && !isShotState(batsman->currentState); ++i) {
    if (!released && eng::Time::realtimeSinceStartup() + frame >= start + releasedAfter) {
      input.pointerUp(to.x, to.y, start + releasedAfter);
      released = true;
    }
    eng::Engine::get().frame(frame);
  }
  EXPECT_EQ(batsman->currentState, S::STRAIGHT_DRIVE);
  return batsman->startPoint;
}

}  // namespace

TEST_F(SwipeTest, AStrokeStartsWhereTheBallWasWhenTheSwipeEndedAtAnyFrameRate) {
  // Frames of a fixed step, of 60 a second and of 20: the stroke starts in
  // the physics step in which the finger lifted, not in the first step of
  // the frame that read it.
  for (double releasedAfter : {0.005, 0.031, 0.052, 0.077}) {
    SCOPED_TRACE(releasedAfter);
    const eng::Vec3 onSteps = strokeStart(*this, batsman, probe, input_, 0.02, releasedAfter);
    for (double frame : {1.0 / 60, 0.05}) {
      resetScene();
      EXPECT_EQ(strokeStart(*this, batsman, probe, input_, frame, releasedAfter).z, onSteps.z) << frame;
    }
    resetScene();
  }
}

TEST_F(SwipeTest, AStartBeforeTheBallIsBowledStillCounts) {
  // The finger goes down while the bowler runs in and lifts once the ball is in the air.
  ctrl->currentState = INGAME_STATES::START_BOWLING;
  input_.pointerDown(kCentre.x, kCentre.y);
  step(3);
  ctrl->currentState = INGAME_STATES::READY_TO_PLAY;
  const eng::Vec2 to = endOf(270);
  input_.pointerMove(to.x, to.y);
  step();
  input_.pointerUp(to.x, to.y);
  step(2);
  EXPECT_EQ(batsman->currentState, S::STRAIGHT_DRIVE);
}

TEST_F(SwipeTest, TwoFingersAreNoSwipe) {
  SwipeControl& swipes = *batsman->objSwipe;
  swipes.SetMultiTouchSupport(true);
  input_.fingerDown(1, 400, 300);
  input_.fingerDown(2, 500, 300);
  step();
  input_.fingerUp(1, 400, 100);
  input_.fingerUp(2, 500, 100);
  step(2);
  EXPECT_EQ(batsman->currentState, S::IDLE_TAP);
}

TEST(SwipeSectors, TheJoystickRuleDiffersFromTheSwipeRule) {
  // 350..360 degrees: no stroke by swipe, a PULL by joystick.
  EXPECT_EQ(SwipeControl::swipeSector(355, false), 14);
  EXPECT_EQ(SwipeControl::joystickSector(355, false), 13);
  // A left-hander's swipe never gives PULL; the joystick's left rule uses 14.
  for (float a = 0; a <= 360; a += 0.5f) EXPECT_LT(SwipeControl::swipeSector(a, true), 13) << a;
  EXPECT_EQ(SwipeControl::joystickSector(270, true), 10);
  EXPECT_EQ(SwipeControl::ClampAngle(-10, 0, 360), 350);
  EXPECT_EQ(SwipeControl::ClampAngle(360, 0, 360), 360);
  EXPECT_EQ(SwipeControl::ClampAngle(400, 140, 220), 140);
}

TEST(SwipeSectors, BounceStrokesAimIntoTheirTableSectors) {
  EXPECT_EQ(SwipeControl::bounceSector(BATSMAN_STATES::HOOK_BOUNCE), 0);
  EXPECT_EQ(SwipeControl::bounceSector(BATSMAN_STATES::PULL_BOUNCE), 13);
  EXPECT_EQ(SwipeControl::bounceSector(BATSMAN_STATES::LEG_GLANCE_BOUNCE), 1);
  EXPECT_EQ(SwipeControl::bounceSector(BATSMAN_STATES::SQUARE_CUT_BOUNCE), 5);
  EXPECT_EQ(SwipeControl::bounceSector(BATSMAN_STATES::LATE_CUT_BOUNCE), 4);
  EXPECT_EQ(SwipeControl::bounceSector(BATSMAN_STATES::UPPER_CUT), 4);
  EXPECT_EQ(SwipeControl::bounceSector(BATSMAN_STATES::BYE_AREA), 1);
  EXPECT_EQ(SwipeControl::bounceSector(BATSMAN_STATES::COVER_DRIVE), 7);
}

TEST_F(SwipeTest, AnArmedLoftTiltsTheHitUpByTheBandOfTheLastStroke) {
  // The band in force is the one the last stroke's entry left: LOW (5 to 10 degrees up).
  ctrl->isLaftShot = true;
  swipe(kCentre, endOf(270));
  ASSERT_EQ(batsman->currentState, S::STRAIGHT_DRIVE);
  float up = std::asin(batsman->shotDirection.y) / kDeg;
  EXPECT_GE(up, 5 - 0.01f);
  EXPECT_LE(up, 10 + 0.01f);
  // The next swipe reads the straight drive's band: HIGH (15 to 30 degrees).
  readyToPlay();
  swipe(kCentre, endOf(90));
  up = std::asin(batsman->shotDirection.y) / kDeg;
  EXPECT_GE(up, 15 - 0.01f);
  EXPECT_LE(up, 30 + 0.01f);
}

TEST_F(SwipeTest, TheVampirePowerCancelsTheLoft) {
  ctrl->isLaftShot = true;
  ctrl->use_Power_VampireBatsMan = true;
  swipe(kCentre, endOf(270));
  EXPECT_NEAR(batsman->shotDirection.y, 0, 1e-4f);
}

TEST_F(SwipeTest, HitAndScorePlaysByButtonsOnly) {
  // The match start puts hit-and-score in button mode: no swipe is read.
  gm->isFunMode = true;
  gm->isButtonMode = true;
  swipe({700, 100}, {705, 100});
  EXPECT_EQ(batsman->currentState, S::IDLE_TAP);
  swipe(kCentre, endOf(270));
  EXPECT_EQ(batsman->currentState, S::IDLE_TAP);
}

}  // namespace swipe_test
