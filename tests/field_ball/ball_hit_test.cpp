// The bat contact: the gate on the stroke's clip, one force per delivery,
// the power of a hit by difficulty, loft and stroke, the carry it gives, the
// slow-motion chance, the timing grade and the hit-and-score booking.
#include <cmath>
#include <set>

#include "ball_fixture.h"
#include "field/batsman_slow_animation.h"
#include "platform/core/time.h"
#include "platform/prefs/prefs_store.h"

class BallHitTest : public BallFieldTest {
 protected:
  void SetUp() override {
    BallFieldTest::SetUp();
    auto* figure = object("StrikerModel", {0, 0, kStrikerZ});
    figure->transform().setParent(&bat->transform());
    stroke = figure->addComponent<eng::Animation>();
    stroke->addClip(eng::AnimationClip::create("COVER_DRIVE", 1.2f, eng::WrapMode::Once), "COVER_DRIVE");
    stroke->addClip(eng::AnimationClip::create("SCOOP", 1.2f, eng::WrapMode::Once), "SCOOP");
    bat->animation_Child = stroke;
    bat->batOffLength = 0.4f;
    batZone = object("BatZone", {0, 1, 10.6f}, std::string(MatchSceneTags::Bat));
    box(batZone, {1.5f, 1.5f, 0.3f}, true);
  }
  void TearDown() override {
    Batsman_Slow_Animation::batsManSlow.reset();
    BallFieldTest::TearDown();
  }
  // The striker's stroke held at normalised time t.
  void holdStroke(BATSMAN_STATES shot, float t) {
    bat->currentState = shot;
    stroke->play(toString(shot));
    auto* s = stroke->state(toString(shot));
    s->setSpeed(0);
    s->setNormalizedTime(t);
  }
  void bowlAtTheBat(eng::Vec3 from = {0, 1, 10}, bool gravity = false) {
    ball->useTranslate = -1;
    body->setIsKinematic(false);
    body->setUseGravity(gravity);
    ball->transform().setPosition(from);
    body->setVelocity({0, 0, 20});
  }
  static std::pair<int, int> band(int lo, int hi) { return {lo, hi}; }

  eng::Animation* stroke = nullptr;
  eng::GameObject* batZone = nullptr;
};

// The power table: by "DifficultyIndex", who bats and the loft; a scoop has
// its own band at every difficulty; an unknown difficulty keeps the power.
TEST_F(BallHitTest, PowerBandsByDifficultyLoftAndStroke) {
  struct Case {
    int difficulty;
    bool playerBats, loft, scoop;
    int lo, hi;  // the band, upper bound excluded; lo == hi: unchanged
  } cases[] = {
      {0, true, true, false, 40, 60},  {0, true, false, false, 40, 50}, {0, false, false, false, 30, 40},
      {1, true, true, false, 40, 55},  {1, true, false, false, 35, 45}, {1, false, true, false, 35, 45},
      {2, true, true, false, 40, 50},  {2, true, false, false, 30, 40}, {2, false, false, false, 40, 50},
      {0, true, true, true, 35, 40},   {2, false, false, true, 20, 35}, {1, true, false, true, 20, 35},
      {7, true, true, false, 77, 77},  {7, true, false, true, 20, 35},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("difficulty " + std::to_string(c.difficulty) + (c.playerBats ? " player" : " computer") +
                 (c.loft ? " lofted" : "") + (c.scoop ? " scoop" : ""));
    eng::Prefs::setInt("DifficultyIndex", c.difficulty);
    ctl->isPlayerBatting = c.playerBats;
    ctl->isLaftShot = c.loft;
    bat->currentState = c.scoop ? BATSMAN_STATES::SCOOP : BATSMAN_STATES::COVER_DRIVE;
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
      ball->shotPowerPercent = 77;
      ball->setShortPercentForNormalMode();
      seen.insert(static_cast<int>(ball->shotPowerPercent));
    }
    if (c.lo == c.hi) {
      EXPECT_EQ(seen, std::set<int>{c.lo});
    } else {
      EXPECT_EQ(*seen.begin(), c.lo);
      EXPECT_EQ(*seen.rbegin(), c.hi - 1);
      EXPECT_EQ(seen.size(), static_cast<size_t>(c.hi - c.lo)) << "every value of the band occurs";
    }
  }
}

// A stroke's touch counts only from the clip's bat-off point and never after
// the body was hit; the first counted touch sends the ball off at
// direction x power x speed factor, and a second touch adds nothing.
TEST_F(BallHitTest, OnlyACountedTouchSendsTheBallAndOnlyOnce) {
  eng::Prefs::setInt("DifficultyIndex", 0);
  const eng::Vec3 direction = eng::Vec3{-0.4f, 0.3f, -1}.normalized();
  bat->shotDirection = direction;

  holdStroke(BATSMAN_STATES::COVER_DRIVE, 0.3f);
  bowlAtTheBat();
  step(8);
  EXPECT_FALSE(ball->isHitToBat) << "too early in the stroke";
  EXPECT_NEAR(body->velocity().z, 20, 1e-3f);

  ball->resetBallVariables();
  holdStroke(BATSMAN_STATES::COVER_DRIVE, 0.5f);
  ball->isHitToBody = true;
  bowlAtTheBat();
  step(8);
  EXPECT_FALSE(ball->isHitToBat) << "off the body first";

  ball->resetBallVariables();
  bowlAtTheBat();
  step(8);
  ASSERT_TRUE(ball->isHitToBat);
  EXPECT_TRUE(ctl->takeRunDecision);
  const float power = ball->shotPowerPercent;
  EXPECT_GE(power, 40);
  EXPECT_LT(power, 50);
  const eng::Vec3 sent = body->velocity();
  EXPECT_LT((sent - direction * (power * kMaxSpeed * 0.02f)).magnitude(), 0.05f);
  EXPECT_TRUE(rendererOn(&ball->gameObject()));

  bowlAtTheBat();  // through the bat zone again
  step(8);
  EXPECT_NEAR(body->velocity().z, 20, 1e-3f) << "the second touch adds no force";
  EXPECT_EQ(ball->shotPowerPercent, power);
}

// A ball struck before its bounce leaves the bat free: a full toss does not
// fly on to the pitch marker, a yorker met as it pitches (its bounce due in
// the next step) does not bounce off the pitch as a delivery would, and the
// last delivery's boundary, which the bounce clears, is cleared with it.
TEST_F(BallHitTest, ABallStruckBeforeItsBounceFliesOffTheBat) {
  eng::Prefs::setInt("DifficultyIndex", 0);
  const eng::Vec3 direction = eng::Vec3{-0.4f, 0.3f, -1}.normalized();
  bat->shotDirection = direction;
  holdStroke(BATSMAN_STATES::COVER_DRIVE, 0.6f);
  marker->transform().setPosition({0, 0, 20});  // pitched behind the bat
  // A bat zone as deep as the straight flight's step, which it never skips.
  batZone->getComponent<eng::BoxCollider>()->setSize({1.5f, 1.5f, 3});
  for (bool pitching : {false, true}) {
    SCOPED_TRACE(pitching ? "met as it pitches" : "a full toss");
    ball->resetBallVariables();
    ball->transform().setPosition({0, 1, 9.5f});
    ball->transform().lookAt(marker->transform().position());
    body->setIsKinematic(false);
    body->setUseGravity(false);
    ball->useTranslate = 1;
    ball->isHitToBoundaryLine = true;  // the last delivery's four
    if (pitching) {
      // The pitch and the bat met in one step: the contact handler first
      // (the bounce now due), then the bat zone's.
      ball->useTranslate = 0;
      ball->transform().setPosition(batZone->transform().position());
      ball->onTriggerEnter(*batZone->getComponent<eng::BoxCollider>());
    }
    ASSERT_TRUE(stepUntil([&] { return ball->isHitToBat; }, 1));
    const eng::Vec3 from = ball->transform().position();
    step(10);
    const eng::Vec3 moved = ball->transform().position() - from;
    EXPECT_EQ(ball->useTranslate, -1) << "still flying to the pitch marker or bouncing";
    EXPECT_FALSE(ball->isHitToBoundaryLine) << "the fielders would pass this ball over";
    EXPECT_GT(eng::Vec3::dot(moved.normalized(), direction), 0.99f) << "moved " << moved.toString();
  }
}

// The carry of a lofted or flat hit off a ball at waist height lies in the
// band that the power band gives at this speed factor.
TEST_F(BallHitTest, HitsCarryTheDistanceTheirPowerBandGives) {
  struct Case {
    int difficulty;
    bool playerBats, loft;
    int lo, hi;
  } cases[] = {
      {0, true, true, 40, 60}, {0, true, false, 40, 50}, {0, false, false, 30, 40},
      {1, true, true, 40, 55}, {2, true, false, 30, 39 + 1},
  };
  const float g = 9.81f, h = 1.0f, angle = 30 * eng::kDeg2Rad;
  const eng::Vec3 direction{0, std::sin(angle), -std::cos(angle)};
  auto carry = [&](float power) {
    const float v = power * kMaxSpeed * 0.02f;
    const float up = v * std::sin(angle);
    return v * std::cos(angle) * (up + std::sqrt(up * up + 2 * g * h)) / g;
  };
  bat->shotDirection = direction;
  holdStroke(BATSMAN_STATES::COVER_DRIVE, 0.6f);
  for (const Case& c : cases) {
    eng::Prefs::setInt("DifficultyIndex", c.difficulty);
    ctl->isPlayerBatting = c.playerBats;
    ctl->isLaftShot = c.loft;
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE("difficulty " + std::to_string(c.difficulty) + " hit " + std::to_string(i));
      ball->resetBallVariables();
      bowlAtTheBat({0, h, 10.25f}, true);
      ASSERT_TRUE(stepUntil([&] { return ball->isHitToBat; }, 1));
      const eng::Vec3 from = ball->transform().position();
      ASSERT_TRUE(stepUntil([&] { return ball->isBallGrounded; }, 8)) << ball->transform().position().toString() << " v " << body->velocity().toString() << " kin " << body->isKinematic();
      const float d = std::hypot(ball->transform().position().x - from.x, ball->transform().position().z - from.z);
      EXPECT_GE(d, carry(static_cast<float>(c.lo)) * 0.97f);
      EXPECT_LE(d, carry(static_cast<float>(c.hi - 1)) * 1.03f);
      EXPECT_NEAR(d, carry(ball->shotPowerPercent), carry(ball->shotPowerPercent) * 0.03f);
    }
  }
}

TEST_F(BallHitTest, HitAndScoreHitsAtEightyWithoutACutIn) {
  gm->isFunMode = true;
  ctl->isLaftShot = true;
  bat->shotDirection = {0, 0, -1};
  holdStroke(BATSMAN_STATES::COVER_DRIVE, 0.6f);
  auto* model = object("SlowModel", {});
  model->addComponent<eng::Animation>()->addClip(
      eng::AnimationClip::create(Batsman_Slow_Animation::kClipName, 1.6f, eng::WrapMode::Once),
      Batsman_Slow_Animation::kClipName);
  model->setActive(false);
  Batsman_Slow_Animation::batsManSlow = model;
  bowlAtTheBat();
  step(8);
  ASSERT_TRUE(ball->isHitToBat);
  EXPECT_EQ(ball->shotPowerPercent, 80);
  for (int i = 0; i < 50; ++i) ball->SetBatsmanSlowMotionShot();
  EXPECT_EQ(eng::Time::timeScale(), 1);
}

// A lofted hit stops time for the cut-in for 20 of the 100 draws, but only
// when the cut-in can end by itself.
TEST_F(BallHitTest, LoftedHitCutInOnlyWithAPlayableReplay) {
  ctl->isLaftShot = true;
  for (int i = 0; i < 100; ++i) ball->SetBatsmanSlowMotionShot();
  EXPECT_EQ(eng::Time::timeScale(), 1) << "no replay model: time never stops";

  auto* model = object("SlowModel", {});
  model->addComponent<eng::Animation>()->addClip(
      eng::AnimationClip::create(Batsman_Slow_Animation::kClipName, 1.6f, eng::WrapMode::Once),
      Batsman_Slow_Animation::kClipName);
  model->setActive(false);
  Batsman_Slow_Animation::batsManSlow = model;
  int stops = 0;
  for (int i = 0; i < 400; ++i) {
    ball->SetBatsmanSlowMotionShot();
    if (eng::Time::timeScale() == 0) {
      ++stops;
      EXPECT_TRUE(model->activeSelf());
      eng::Time::setTimeScale(1);
      model->setActive(false);
    }
  }
  EXPECT_GT(stops, 55);
  EXPECT_LT(stops, 105);
  ctl->isLaftShot = false;
  for (int i = 0; i < 100; ++i) ball->SetBatsmanSlowMotionShot();
  EXPECT_EQ(eng::Time::timeScale(), 1) << "no loft, no cut-in";
}

TEST_F(BallHitTest, TimingGradeIsTheMarkerNearestTheAccuracyMarker) {
  ball->setShotAccuracyType();
  EXPECT_EQ(ball->shotAccuracyType, SHOT_ACCURACY::NONE) << "no markers bound";
  for (int i = 0; i < 7; ++i)
    ball->shotAccuracyTypes.push_back(
        object(toString(static_cast<SHOT_ACCURACY>(i)), {2, 0, 6 + static_cast<float>(i)}));
  accuracy->transform().setPosition({2, 0, 9.2f});
  ball->setShotAccuracyType();
  EXPECT_EQ(ball->shotAccuracyType, SHOT_ACCURACY::PERFECT);
  EXPECT_EQ(ball->shotAccuracyLabel, "PERFECT");
}

TEST_F(BallHitTest, HitAndScoreRunsBookOnlyTheRunValues) {
  ctl->currentState = INGAME_STATES::READY_TO_PLAY;
  ball->showRunsEffect(5);
  EXPECT_EQ(ctl->CurrentMatchRuns, 0);
  EXPECT_EQ(effects->currentEffect, EFFECTS::NONE);
  ball->showRunsEffect(4);
  EXPECT_EQ(ctl->CurrentMatchRuns, 4);
  EXPECT_EQ(effects->currentEffect, EFFECTS::EFFECT_4_RUNS);
  const Watch w = watch(0.6);
  ASSERT_FALSE(w.decisions.empty());
  EXPECT_EQ(w.decisions.front(), UMPIRE_DECISION::FOUR);
}
