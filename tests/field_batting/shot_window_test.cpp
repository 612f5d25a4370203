// A stroke meets the ball only when it starts inside the shot window: its bat
// collider goes on and its clip is scrubbed so the swing reaches its contact
// time as the ball reaches the collider.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "batting_fixture.h"
#include "field/shot_timing_table.h"
#include "tests/field_ball/ball_in_play.h"

// The striker's clip time as each physics step left it.
class ClipWatch : public eng::Behaviour {
 public:
  BatsmanScript* batsman = nullptr;
  std::vector<float> times;
  void fixedUpdate() override {
    if (auto* st = batsman->animation_Child->state(toString(batsman->currentState))) times.push_back(st->normalizedTime());
  }
};

class ShotWindowTest : public BattingTest {
 protected:
  // Plays `shot` against a ball coming down the pitch at 30 units a second.
  void playAgainstBall(BATSMAN_STATES shot, bool insideWindow) {
    readyToPlay();
    probe->velocity = {0, 0, -30};
    ball->isInAccuracyZone = insideWindow;
    batsman->setCurrentStateTo(shot);
  }
  // The swing plays on by time at 1.2 times its clip's pace (until its end).
  bool playsOnByTime() {
    auto* st = strikerClip();
    const float before = st->normalizedTime();
    seconds(0.1);
    const float expected = std::min(1.0f, before + 1.2f * 0.1f / st->length());
    return std::fabs(strikerClip()->normalizedTime() - expected) < 0.02f;
  }
};

TEST_F(ShotWindowTest, EveryStrokeConnectsInsideTheWindowAndMissesOutsideIt) {
  for (const ShotTiming& row : ShotTimingTable::rows()) {
    for (bool inside : {true, false}) {
      SCOPED_TRACE(std::string(toString(row.shot)) + (inside ? " inside" : " outside"));
      resetScene();
      playAgainstBall(row.shot, inside);
      EXPECT_EQ(batsman->currentState, row.shot);
      EXPECT_EQ(colliderOn(row.shot), inside);
      EXPECT_EQ(batsman->isPlayWithNormalSpeed, !inside);
      seconds(1.0);
      if (inside) {
        ASSERT_EQ(probe->batContacts.size(), 1u);
        const auto& c = probe->batContacts[0];
        EXPECT_EQ(c.shot, row.shot);
        EXPECT_FLOAT_EQ(c.batOff, row.animationLength - 0.1f);
        // The ball is accepted only from the bat-off point on.
        EXPECT_GE(c.clipTime, c.batOff);
        EXPECT_LE(c.clipTime, row.animationLength + 1e-4f);
      } else {
        EXPECT_TRUE(probe->batContacts.empty());
      }
    }
  }
}

TEST_F(ShotWindowTest, TheScrubNeverRunsBackAndReachesTheContactTimeAtTheCollider) {
  playAgainstBall(BATSMAN_STATES::COVER_DRIVE, true);
  const float contact = ShotTimingTable::find(BATSMAN_STATES::COVER_DRIVE)->animationLength;
  EXPECT_FLOAT_EQ(batsman->dist, 18.0f);
  float last = 0;
  bool reached = false;
  for (int i = 0; i < 60 && !reached; ++i) {
    step();
    auto* st = strikerClip();
    ASSERT_NE(st, nullptr);
    EXPECT_GE(st->normalizedTime(), last);
    last = st->normalizedTime();
    float travelled = batsman->startPoint.z - ball->transform().position().z;
    if (travelled <= batsman->dist) {
      EXPECT_NEAR(last, std::min(contact, travelled / batsman->dist * contact), 0.03f);
    }
    reached = last >= contact - 1e-4f;
  }
  EXPECT_TRUE(reached);
  // Past the contact the swing plays on by time.
  seconds(0.1);
  EXPECT_TRUE(playsOnByTime());
}

TEST_F(ShotWindowTest, AStrokeOutsideTheWindowSwingsThroughAtFixedSpeed) {
  playAgainstBall(BATSMAN_STATES::PULL, false);
  step();
  EXPECT_TRUE(playsOnByTime());
  EXPECT_FALSE(colliderOn(BATSMAN_STATES::PULL));
}

TEST_F(ShotWindowTest, ASwingPlayedOnByTimeKeepsPaceWithEachPhysicsStepOfASlowFrame) {
  // A frame of 20 a second runs three physics steps before the clips advance
  // once; the ball is tested against the bat at each of them.
  playAgainstBall(BATSMAN_STATES::PULL, false);
  auto* watch = eng::GameObject::create("ClipWatch")->addComponent<ClipWatch>();
  watch->batsman = batsman;
  step();
  watch->times.clear();
  eng::Engine::get().frame(0.06);
  ASSERT_EQ(watch->times.size(), 3u);
  const float perStep = 1.2f * eng::Time::kFixedDeltaTime / strikerClip()->length();
  EXPECT_NEAR(watch->times[1] - watch->times[0], perStep, 1e-4f);
  EXPECT_NEAR(watch->times[2] - watch->times[1], perStep, 1e-4f);
}

TEST_F(ShotWindowTest, TheFirstTickMovesTheBatOffPointToTenthBeforeTheContact) {
  playAgainstBall(BATSMAN_STATES::PULL_BOUNCE, true);
  EXPECT_FLOAT_EQ(batsman->batOffLength, 0.471f);
  step();
  EXPECT_FLOAT_EQ(batsman->batOffLength, 0.502f - 0.1f);
}

TEST_F(ShotWindowTest, AStrokeWithoutItsColliderNeitherScrubsNorConnects) {
  eng::destroyImmediate(eng::GameObject::find("Collider - HOOK"));
  batsman->loadShotColliders();
  playAgainstBall(BATSMAN_STATES::HOOK, true);
  EXPECT_FALSE(colliderOn(BATSMAN_STATES::HOOK));
  step();
  EXPECT_TRUE(playsOnByTime());
  seconds(1.0);
  EXPECT_TRUE(probe->batContacts.empty());
}

TEST_F(ShotWindowTest, AStrokeWhoseColliderSitsOnTheBallCannotConnect) {
  ball->transform().setPosition({0, 1, kBatZ});
  playAgainstBall(BATSMAN_STATES::SCOOP, true);
  probe->velocity = {};
  EXPECT_FALSE(colliderOn(BATSMAN_STATES::SCOOP));
  step();
  EXPECT_TRUE(std::isfinite(strikerClip()->normalizedTime()));
  EXPECT_TRUE(playsOnByTime());
}

TEST_F(ShotWindowTest, TheComputersStrokeConnectsByItsDrawWhateverTheWindow) {
  ctrl->isPlayerBatting = false;
  eng::prefs().setInt("DifficultyIndex", 2);
  readyToPlay(false);
  probe->velocity = {0, 0, -30};
  ball->isInAccuracyZone = false;
  batsman->setCurrentStateTo(BATSMAN_STATES::ON_DRIVE);
  EXPECT_TRUE(batsman->isAIShotColliderEnable);
  EXPECT_TRUE(colliderOn(BATSMAN_STATES::ON_DRIVE));
  seconds(1.0);
  ASSERT_EQ(probe->batContacts.size(), 1u);
  EXPECT_GE(probe->batContacts[0].clipTime, probe->batContacts[0].batOff);

  // A computer's stroke that does not connect is still scrubbed: a visible miss.
  resetScene();
  eng::prefs().setInt("DifficultyIndex", 3);
  readyToPlay(false);
  probe->velocity = {0, 0, -30};
  batsman->setCurrentStateTo(BATSMAN_STATES::ON_DRIVE);
  EXPECT_FALSE(colliderOn(BATSMAN_STATES::ON_DRIVE));
  seconds(0.3);
  EXPECT_GT(strikerClip()->normalizedTime(), 0.0f);
  EXPECT_FLOAT_EQ(strikerClip()->speed(), 0.0f);
}

TEST_F(ShotWindowTest, TheFollowThroughPlaysAfterTheSwingAndAMissInButtonModeReturnsToTheStance) {
  gm->isButtonMode = true;
  playAgainstBall(BATSMAN_STATES::STRAIGHT_DRIVE, false);
  const auto& clips = ctrl->BatsmanAnimationClips;
  float swing = clips[static_cast<size_t>(BATSMAN_STATES::STRAIGHT_DRIVE)]->length() / 1.2f;
  float follow = clips[static_cast<size_t>(BATSMAN_STATES::STRAIGHT_DRIVE_RETURN)]->length();
  seconds(swing + 0.05);
  EXPECT_FALSE(batsman->animation_Child->isPlaying("STRAIGHT_DRIVE_RETURN"));
  seconds(0.25);
  EXPECT_TRUE(batsman->animation_Child->isPlaying("STRAIGHT_DRIVE_RETURN"));
  EXPECT_EQ(batsman->currentState, BATSMAN_STATES::STRAIGHT_DRIVE);  // the state stays the stroke
  seconds(follow + 0.1);
  EXPECT_EQ(batsman->currentState, BATSMAN_STATES::STRAIGHT_DRIVE);
  seconds(0.2);
  EXPECT_EQ(batsman->currentState, BATSMAN_STATES::IDLE_TAP);
}

TEST_F(ShotWindowTest, AMissInSwipeModeStaysInTheStroke) {
  playAgainstBall(BATSMAN_STATES::STRAIGHT_DRIVE, false);
  seconds(3.0);
  EXPECT_EQ(batsman->currentState, BATSMAN_STATES::STRAIGHT_DRIVE);
  EXPECT_TRUE(batsman->isReturnAnimSet);
}

TEST_F(ShotWindowTest, TheBallTakesTheHitOfAStrokeInsideTheWindowOnly) {
  for (bool inside : {true, false}) {
    SCOPED_TRACE(inside ? "inside" : "outside");
    resetScene();
    ball->setEnabled(true);  // the ball's own contact rules decide the hit
    step();
    ball->useTranslate = -1;
    putInPlay(*ball);
    playAgainstBall(BATSMAN_STATES::STRAIGHT_DRIVE, inside);
    seconds(1.0);
    EXPECT_EQ(ball->isHitToBat, inside);
  }
}

// The player's PULL with the pitch marker nearest the short-pitched length
// marker is played as PULL_BOUNCE (by the marker, not the delivery's stored
// length); the computer's PULL is played as asked.
TEST_F(ShotWindowTest, APullAtAShortPitchedMarkerIsPlayedAsThePullForABouncingBall) {
  const float lengthZ[5] = {10, 8, 6, 4, 2};  // yorker .. bouncer
  for (float z : lengthZ) {
    auto* m = eng::GameObject::create("LengthMarker");
    m->transform().setPosition({0, 0, z});
    bowling->BallLengthTypes.emplace_back(m);
  }
  bowling->BallCursorTrans = cursorObj;
  bowling->ballLenghtType = BALL_LENGTH_TYPES::YORKER;  // the stored length plays no part
  for (bool playerBats : {true, false}) {
    for (float at : {4.3f, 6.2f}) {  // nearest the short-pitched, then the good-length marker
      SCOPED_TRACE(std::string(playerBats ? "player" : "computer") + " marker at " + std::to_string(at));
      cursorObj->transform().setPosition({1, 0, at});
      readyToPlay(playerBats);
      batsman->setCurrentStateTo(BATSMAN_STATES::PULL);
      const bool bounce = playerBats && at < 5;
      EXPECT_EQ(batsman->currentState, bounce ? BATSMAN_STATES::PULL_BOUNCE : BATSMAN_STATES::PULL);
      EXPECT_EQ(batsman->isAdjustPosition, bounce) << "only the pull for a bouncing ball slides";
    }
  }
}

// The three sliding strokes move the batsman sideways toward the ball's line
// while the swing is scrubbed, by the step's time each step (2 % a step);
// the others stay where they stand.
TEST_F(ShotWindowTest, TheSlidingStrokesMoveTowardTheBallsLineAndNoOtherDoes) {
  using S = BATSMAN_STATES;
  for (S shot : {S::BYE_AREA, S::BIG_SHOT, S::PULL_BOUNCE, S::COVER_DRIVE, S::PULL}) {
    SCOPED_TRACE(toString(shot));
    resetScene();
    ball->transform().setPosition({2, 1, 19});
    playAgainstBall(shot, true);
    const eng::Vec3 from = batsman->transform().position();
    seconds(0.3);  // 15 physics steps, the ball still short of the collider
    const eng::Vec3 to = batsman->transform().position();
    const bool slides = shot == S::BYE_AREA || shot == S::BIG_SHOT || shot == S::PULL_BOUNCE;
    const float expected = slides ? 2 * (1 - std::pow(0.98f, 15.0f)) : 0;
    EXPECT_NEAR(to.x - from.x, expected, 0.04f);
    EXPECT_FLOAT_EQ(to.y, from.y);
    EXPECT_FLOAT_EQ(to.z, from.z);
  }
}
