// The bowling controls: the computer's length, meter and spin, the player's
// meter, spin arrows and bowl area, the dial's spin strip, the marker visual.
#include <set>

#include "ball_fixture.h"
#include "framework/image_type.h"
#include "platform/core/time.h"

class BowlingControlsTest : public BallFieldTest {
 protected:
  // The match's GUI pass: the state's step and the dial.
  void runControls() {
    addGui([this] { setUpPass(); });
  }
  std::set<int> computerLengths(int draws) {
    std::set<int> seen;
    for (int i = 0; i < draws; ++i) {
      indicator->initCursorPos();
      const int l = static_cast<int>(indicator->ballLenghtType);
      seen.insert(l);
      const eng::Vec3 p = marker->transform().position(), m = lengthMarkers[static_cast<size_t>(l)]->transform().position();
      const float dx = l == 0 ? 2 : 3, dz = l == 0 ? 1 : 2;
      EXPECT_LE(std::abs(p.x - m.x), dx);
      EXPECT_LE(std::abs(p.z - m.z), dz);
      EXPECT_EQ(p.y, 0);
    }
    return seen;
  }
};

// Spinners, button batting and hit-and-score keep to the first three
// lengths; others bowl short, and a bouncer only now and then.
TEST_F(BowlingControlsTest, ComputerLengthsByBowlerAndMode) {
  bowler->bowlerType = BOWLER_TYPE::SPIN_BOWLER;
  EXPECT_EQ(computerLengths(300), (std::set<int>{0, 1, 2}));
  bowler->bowlerType = BOWLER_TYPE::FAST_BOWLER;
  gm->isButtonMode = true;
  EXPECT_EQ(computerLengths(300), (std::set<int>{0, 1, 2}));
  gm->isButtonMode = false;
  int bouncers = 0;
  for (int i = 0; i < 1000; ++i) {
    indicator->initCursorPos();
    if (indicator->ballLenghtType == BALL_LENGTH_TYPES::BOUNCER) ++bouncers;
  }
  EXPECT_EQ(computerLengths(400), (std::set<int>{0, 1, 2, 3, 4}));
  EXPECT_GT(bouncers, 30);  // about 6 %: the 30 % draw, then one band of five
  EXPECT_LT(bouncers, 100);
}

// The computer's set-up runs through the three states, one a pass; a yorker
// is bowled without spin; the meter lands on a target that only outside
// hit-and-score can reach the no-ball band.
TEST_F(BowlingControlsTest, ComputerSetUpPassesThroughTheStatesInThreePasses) {
  runControls();
  step(70);  // past the first second of play: the meter lands in one pass
  ctl->setCurrentInGameStateTo(INGAME_STATES::SET_BALL_CURSOR);
  states.clear();
  step();  // an idle frame has two passes
  EXPECT_EQ(states.size(), 2u);
  step();
  EXPECT_EQ(states, (std::vector<INGAME_STATES>{INGAME_STATES::SET_BOWLING_SPEED, INGAME_STATES::SET_SPIN_DIR,
                                                INGAME_STATES::START_BOWLING}));
  EXPECT_GE(indicator->indicatorCurrentValue, 0.4f);
  EXPECT_LE(indicator->indicatorCurrentValue, 0.92f);

  std::set<int> spins;
  for (int i = 0; i < 200; ++i) {
    ctl->currentState = INGAME_STATES::SET_SPIN_DIR;
    indicator->ballLenghtType = static_cast<BALL_LENGTH_TYPES>(i % 5);
    indicator->SetSpinDirection();
    if (i % 5 == 0) EXPECT_EQ(indicator->ballSpinDirection, 0) << "a yorker has no spin";
    else spins.insert(indicator->ballSpinDirection);
  }
  EXPECT_EQ(spins, (std::set<int>{-2, -1, 0, 1, 2}));
}

TEST_F(BowlingControlsTest, ComputerNoBallsOnlyOutsideHitAndScore) {
  step(70);
  auto noBalls = [&](int draws) {
    int n = 0;
    for (int i = 0; i < draws; ++i) {
      ctl->currentState = INGAME_STATES::SET_BOWLING_SPEED;
      indicator->indicatorCurrentValue = 0;
      indicator->setBowlingSpeed();
      EXPECT_EQ(indicator->indicatorCurrentValue, indicator->maxValue);
      if (indicator->isNoBall) ++n;
    }
    return n;
  };
  EXPECT_GT(noBalls(4000), 0);
  gm->isFunMode = true;
  EXPECT_EQ(noBalls(4000), 0);
  for (float meter : {0.84f, 0.85f}) {
    ctl->currentState = INGAME_STATES::SET_BOWLING_SPEED;
    indicator->indicatorCurrentValue = 0.5f;  // a meter under way keeps its target
    indicator->maxValue = meter;
    indicator->setBowlingSpeed();
    EXPECT_EQ(indicator->isNoBall, meter >= 0.85f) << meter;
  }
}

// The player stops the meter with a tap: its value at that pass stays, and
// the top 15 % is a no-ball.
TEST_F(BowlingControlsTest, PlayerStopsTheMeterWithATap) {
  ctl->isPlayerBatting = false;
  runControls();
  for (auto [lo, hi, noBall] : {std::tuple{0.5f, 0.6f, false}, std::tuple{0.88f, 0.95f, true}}) {
    ctl->currentState = INGAME_STATES::SET_BOWLING_SPEED;
    // The release frame's wave value: press now, release one frame on.
    ASSERT_TRUE(stepUntil(
        [&, lo = lo, hi = hi] {
          const float w = BallIndicatorScript::triangleWave(eng::Time::time() + 2 * static_cast<float>(kFrame));
          return w >= lo && w <= hi && BallIndicatorScript::triangleWave(eng::Time::time() + 3 * static_cast<float>(kFrame)) > w;
        },
        3));
    tap(480, 320);
    EXPECT_EQ(ctl->currentState, INGAME_STATES::SET_SPIN_DIR);
    EXPECT_GE(indicator->indicatorCurrentValue, lo - 0.05f);
    EXPECT_LE(indicator->indicatorCurrentValue, hi + 0.05f);
    EXPECT_EQ(indicator->isNoBall, noBall);
  }
}

// The arrows change the spin only while it is being set, never past -2 or 2;
// the bowl area then starts the delivery.
TEST_F(BowlingControlsTest, SpinArrowsClampAndTheBowlAreaBowls) {
  ctl->isPlayerBatting = false;
  ctl->currentState = INGAME_STATES::SET_BALL_CURSOR;
  runControls();
  tap(15, 595);
  EXPECT_EQ(indicator->ballSpinDirection, 0) << "not while the marker is placed";
  ctl->currentState = INGAME_STATES::SET_SPIN_DIR;
  for (int i = 0; i < 4; ++i) tap(15, 595);
  EXPECT_EQ(indicator->ballSpinDirection, -2);
  for (int i = 0; i < 6; ++i) tap(150, 595);
  EXPECT_EQ(indicator->ballSpinDirection, 2);
  tap(870, 600);
  EXPECT_TRUE(reached(INGAME_STATES::START_BOWLING));
}

// The spin strip shows frame |g - spin|; with the player's back view it is mirrored.
TEST_F(BowlingControlsTest, SpinStripFrameAndItsMirror) {
  addTexture("TEX_BALL_SPIN_ARROWS", 515, 38);
  runControls();
  struct Case {
    bool backView;
    int spin;
    float frame;
  } cases[] = {{false, -2, 0}, {false, 2, 4}, {true, 2, 0}, {true, -2, 4}};
  for (const Case& c : cases) {
    gm->isBackview = c.backView;
    indicator->ballSpinDirection = c.spin;
    step();
    const auto* strip = draws().findTexture("TEX_BALL_SPIN_ARROWS");
    ASSERT_NE(strip, nullptr);
    EXPECT_FLOAT_EQ(strip->rect.x, 17 + 17 - 103 * c.frame) << "back view " << c.backView << " spin " << c.spin;
  }
}

// The marker's visual turns while the delivery is set up and pulses 0.2 s
// after the throw; it goes off when the throw ends.
TEST_F(BowlingControlsTest, PitchMarkerVisualFollowsTheDelivery) {
  auto* visual = markerVisual->getComponent<eng::MeshRenderer>();
  auto* anim = markerVisual->getComponent<eng::Animation>();
  EXPECT_FALSE(visual->enabled()) << "off from the start";
  gm->isPlayerBatting = true;
  ctl->setCurrentInGameStateTo(INGAME_STATES::START_BOWLING);
  EXPECT_TRUE(visual->enabled());
  EXPECT_TRUE(anim->isPlaying("Rotation"));
  bowler->StartBowler();
  bowler->setCurrentStateTo(BOWLER_STATES::THROWBALL);
  seconds(0.1);
  EXPECT_FALSE(anim->isPlaying("Scale"));
  seconds(0.15);
  EXPECT_TRUE(anim->isPlaying("Scale"));
  bowler->setCurrentStateTo(BOWLER_STATES::BODY_SETTLEMENT_1);
  EXPECT_FALSE(visual->enabled());
}
