// The bat contact: the gate on the stroke's clip, one force per delivery,
// the power of a hit by difficulty, loft and stroke, the carry it gives, the
// slow-motion chance, the timing grade and the hit-and-score booking.
#include <array>
#include <cmath>
#include <set>
#include <string>

#include "ball_fixture.h"
#include "ball_in_play.h"
#include "field/batsman_slow_animation.h"
#include "platform/core/time.h"
#include "platform/prefs/prefs_store.h"
#include "shell/difficulty.h"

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
    putInPlay(*ball);
    body->setIsKinematic(false);
    body->setUseGravity(gravity);
    ball->transform().setPosition(from);
    body->setVelocity({0, 0, 20});
  }
  // The powers 400 hits draw for a difficulty, a side, the loft and the
  // stroke, each hit starting from `before`: the lowest, the highest and how
  // many values between them occurred.
  struct Drawn {
    int lo, hi;
    size_t values;
    friend bool operator==(const Drawn&, const Drawn&) = default;
  };
  Drawn drawn(int difficulty, bool playerBats, bool loft, bool scoop, float before = 77) {
    eng::Prefs::setInt("DifficultyIndex", difficulty);
    ctl->isPlayerBatting = playerBats;
    ctl->isLaftShot = loft;
    bat->currentState = scoop ? BATSMAN_STATES::SCOOP : BATSMAN_STATES::COVER_DRIVE;
    std::set<float> seen;
    for (int i = 0; i < 400; ++i) {
      ball->shotPowerPercent = before;
      ball->setShortPercentForNormalMode();
      seen.insert(ball->shotPowerPercent);
    }
    for (float p : seen) EXPECT_EQ(p, std::round(p)) << "a power is a whole percentage";
    return {static_cast<int>(*seen.begin()), static_cast<int>(*seen.rbegin()), seen.size()};
  }

  eng::Animation* stroke = nullptr;
  eng::GameObject* batZone = nullptr;
};

// The rules the power table keeps, whatever its figures: a band is a run of
// whole percentages, every one of them drawn; the player's loft is stronger
// than his flat hit and the computer's hit knows no loft; as the difficulty
// rises the player's hits grow no stronger and the computer's no weaker, both
// changing from the easiest level to the hardest; a scoop has one band at
// every difficulty and for either side, its loft stronger, and is never
// stronger than the stroke it stands for; a difficulty outside the levels
// keeps the power the last hit had.
TEST_F(BallHitTest, ThePowerTableKeepsItsRules) {
  auto expectBand = [](const Drawn& d) {
    EXPECT_GT(d.lo, 0);
    EXPECT_LE(d.hi, 100);
    EXPECT_LT(d.lo, d.hi) << "a band of one value";
    EXPECT_EQ(d.values, static_cast<size_t>(d.hi - d.lo + 1)) << "every value of the band occurs";
  };
  const Drawn scoop = drawn(0, true, false, true), scoopLofted = drawn(0, true, true, true);
  expectBand(scoop);
  expectBand(scoopLofted);
  EXPECT_GE(scoopLofted.lo, scoop.lo);
  EXPECT_GT(scoopLofted.hi, scoop.hi);

  std::array<Drawn, DIFFICULTY_COUNT> lofted{}, flat{}, computer{};
  for (int d = 0; d < DIFFICULTY_COUNT; ++d) {
    SCOPED_TRACE("difficulty " + std::to_string(d));
    const auto i = static_cast<size_t>(d);
    lofted[i] = drawn(d, true, true, false);
    flat[i] = drawn(d, true, false, false);
    computer[i] = drawn(d, false, false, false);
    for (const Drawn& band : {lofted[i], flat[i], computer[i]}) expectBand(band);
    EXPECT_GE(lofted[i].lo, flat[i].lo) << "the loft is the stronger hit";
    EXPECT_GT(lofted[i].hi, flat[i].hi) << "the loft is the stronger hit";
    EXPECT_EQ(drawn(d, false, true, false), computer[i]) << "the loft is the player's";
    if (d > 0) {
      for (const auto* side : {&lofted, &flat}) {
        EXPECT_LE((*side)[i].lo, (*side)[i - 1].lo) << "the player's hit grew stronger";
        EXPECT_LE((*side)[i].hi, (*side)[i - 1].hi) << "the player's hit grew stronger";
      }
      EXPECT_GE(computer[i].lo, computer[i - 1].lo) << "the computer's hit grew weaker";
      EXPECT_GE(computer[i].hi, computer[i - 1].hi) << "the computer's hit grew weaker";
    }
    for (bool playerBats : {true, false})
      for (bool loft : {true, false}) {
        const Drawn s = drawn(d, playerBats, loft, true);
        EXPECT_EQ(s, loft ? scoopLofted : scoop) << "a scoop's band is its own";
        EXPECT_LE(s.hi, drawn(d, playerBats, loft, false).hi) << "the scoop outhits its stroke";
      }
  }
  constexpr size_t kTop = DIFFICULTY_COUNT - 1;
  EXPECT_LT(lofted[kTop].hi, lofted[0].hi);
  EXPECT_LT(flat[kTop].hi, flat[0].hi);
  EXPECT_GT(computer[kTop].hi, computer[0].hi);

  for (int outside : {-1, DIFFICULTY_COUNT, 7}) {
    SCOPED_TRACE("difficulty " + std::to_string(outside));
    EXPECT_EQ(drawn(outside, true, true, false), (Drawn{77, 77, 1}));
    EXPECT_EQ(drawn(outside, false, false, false), (Drawn{77, 77, 1}));
    EXPECT_EQ(drawn(outside, true, false, true), scoop) << "a scoop still draws its band";
  }
}

// A stroke's touch counts only from the clip's bat-off point and never after
// the body was hit; the first counted touch sends the ball off at
// direction x power x speed factor, and a second touch adds nothing.
TEST_F(BallHitTest, OnlyACountedTouchSendsTheBallAndOnlyOnce) {
  const Drawn band = drawn(0, true, false, false);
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
  EXPECT_GE(power, band.lo) << "the hit draws from its band";
  EXPECT_LE(power, band.hi) << "the hit draws from its band";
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
    putInPlay(*ball);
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

// A ball met on the grass and struck along it never leaves the ground: it
// is grounded from the bat on (a fielder picks it up, it runs to the rope
// for four); struck upward it is grounded only once it lands. Lifted to the
// bat point it leaves the grass and lands again.
TEST_F(BallHitTest, ABallStruckAlongTheGrassIsOnTheGround) {
  eng::Prefs::setInt("DifficultyIndex", 0);
  holdStroke(BATSMAN_STATES::COVER_DRIVE, 0.6f);
  batZone->getComponent<eng::BoxCollider>()->setSize({1.5f, 3, 0.6f});  // down to the grass
  auto* point = object("BatPoint", {0, 1, 10.6f});
  bat->pos = point;
  struct Case {
    const char* name;
    float up;
    bool toBatPoint, groundedAtOnce;
  } cases[] = {{"along the grass", 0, false, true}, {"lofted", 0.3f, false, false}, {"from the bat point", 0, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ball->resetBallVariables();
    ball->isUsedBatPos = c.toBatPoint;
    bat->shotDirection = eng::Vec3{-0.3f, c.up, -1}.normalized();
    bowlAtTheBat({0, kBallRadius, 9}, true);  // rolling in along the grass
    ASSERT_TRUE(stepUntil([&] { return ball->isHitToBat; }, 1));
    step(3);
    EXPECT_EQ(ball->isBallGrounded, c.groundedAtOnce);
    EXPECT_TRUE(stepUntil([&] { return ball->isBallGrounded; }, 3)) << "it lands";
  }
}

// The hit draws its power from the band of its difficulty, side and loft,
// and a hit off a ball at waist height carries the distance that power gives
// at this speed factor.
TEST_F(BallHitTest, HitsCarryTheDistanceOfThePowerTheyDraw) {
  struct Case {
    int difficulty;
    bool playerBats, loft;
  } cases[] = {{0, true, true}, {0, true, false}, {0, false, false}, {1, true, true}, {2, true, false}};
  const float g = 9.81f, h = 1.0f, angle = 30 * eng::kDeg2Rad;
  const eng::Vec3 direction{0, std::sin(angle), -std::cos(angle)};
  auto carry = [&](float power) {
    const float v = power * kMaxSpeed * 0.02f;
    const float up = v * std::sin(angle);
    return v * std::cos(angle) * (up + std::sqrt(up * up + 2 * g * h)) / g;
  };
  bat->shotDirection = direction;
  for (const Case& c : cases) {
    const Drawn band = drawn(c.difficulty, c.playerBats, c.loft, false);
    holdStroke(BATSMAN_STATES::COVER_DRIVE, 0.6f);
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE("difficulty " + std::to_string(c.difficulty) + " hit " + std::to_string(i));
      ball->resetBallVariables();
      bowlAtTheBat({0, h, 10.25f}, true);
      ASSERT_TRUE(stepUntil([&] { return ball->isHitToBat; }, 1));
      EXPECT_GE(ball->shotPowerPercent, band.lo);
      EXPECT_LE(ball->shotPowerPercent, band.hi);
      const eng::Vec3 from = ball->transform().position();
      ASSERT_TRUE(stepUntil([&] { return ball->isBallGrounded; }, 8)) << ball->transform().position().toString();
      const float d = std::hypot(ball->transform().position().x - from.x, ball->transform().position().z - from.z);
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
