// The wicket-keeper: how it takes a delivery (zone ray, sideways offset, the
// jump take), what its dives hand to the umpire, the stumping's decision and
// booking, and the run to the stumps.
#include "field/wicket_keeper.h"

#include "field/effects.h"
#include "field/stumps.h"
#include "field/umpire.h"
#include "field_fixture.h"
#include "platform/prefs/prefs_store.h"

namespace {

using S = WICKET_KEEPER_STATES;
using U = UMPIRE_DECISION;

// The keeper at the origin facing +z: its frame is the world's.
class WicketKeeperTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    keeper = addKeeper({0, 0, 0});
    umpire = addUmpire(0.3f);
    effects = addEffects();
    ctl->currentState = INGAME_STATES::READY_TO_PLAY;
    ctl->BallsTypeList = {BALL_TYPE::GOOD_BALL};
    ctl->NoOfBallsThrown = 1;
    ball->transform().setEulerAngles({0, 180, 0});  // coming down the pitch at the keeper
    banner = EFFECTS::NONE;
    signal = U::IDLE;
  }

  // The ball `ahead` units in front of the keeper, x to its right, y up.
  void ballAt(float x, float y, float ahead = 5) { ball->transform().setPosition({x, y, ahead}); }

  // The first banner and first non-idle signal seen over `s` seconds.
  void watch(double s) {
    secondsWith(s, [&] {
      if (banner == EFFECTS::NONE && effects->showEffect) banner = effects->currentEffect;
      if (signal == U::IDLE) signal = umpire->currentDecision;
    });
  }

  // The take of a ball coming at x toward a zone collider named `zone` on the
  // ray's layer behind the keeper.
  S takeFromZone(const char* name, float x, bool wide) {
    auto* zone = eng::GameObject::create(name);
    zone->setLayer(9);
    zone->transform().setPosition({x, 1, -3});
    auto* box = zone->addComponent<eng::BoxCollider>();
    box->setIsTrigger(true);
    box->setSize({2, 4, 1});
    step();  // the zone joins the physics world
    keeper->setCurrentStateTo(S::GET_READY);
    ballAt(x, 1, 5);
    ball->isWideBall = wide;
    keeper->setWicketKeeperState();
    eng::destroyImmediate(zone);
    return keeper->currentState;
  }

  void holdBall() {
    ball->isBallAtWicketKeeper = true;
    ball->body()->setIsKinematic(true);
  }

  WicketKeeper* keeper = nullptr;
  Umpire* umpire = nullptr;
  Effects* effects = nullptr;
  EFFECTS banner = EFFECTS::NONE;
  U signal = U::IDLE;
};

TEST_F(WicketKeeperTest, TakeBySidewaysOffsetWhenNoZoneIsHit) {
  struct Case {
    float x, y;
    bool wide, offBat;
    S take;
  } cases[] = {
      {12.5f, 1, false, false, S::DIVE_RIGHT}, {6, 1, false, false, S::CATCH_RIGHT}, {6, 1, true, false, S::DIVE_RIGHT},
      {12, 1, false, false, S::CATCH_RIGHT},   {-12, 1, false, false, S::DIVE_LEFT},  {-6, 1, false, false, S::CATCH_LEFT},
      {-6, 1, true, false, S::DIVE_LEFT},      {0, 1, false, false, S::CATCH_LEFT},   {0, 13, false, false, S::CATCH_JUMP},
      {6, 13, false, true, S::CATCH_RIGHT},  // a ball off the bat is not jumped for
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "x " << c.x << " y " << c.y << " wide " << c.wide);
    keeper->StartWicketKeeper();
    ballAt(c.x, c.y);
    ball->isWideBall = c.wide;
    ball->isHitToBat = c.offBat;
    keeper->setWicketKeeperState();
    EXPECT_EQ(c.take, keeper->currentState);
  }
}

// The zones are named for a right-hander: for a left-hander off and leg
// change places, so the keeper still takes toward the ball and dives for a
// wide down the left-hander's leg side (the right-hander's off side).
TEST_F(WicketKeeperTest, TakeByTheZoneTheBallIsHeadingFor) {
  constexpr BATSMAN_TYPE R = BATSMAN_TYPE::RH_BATSMAN, L = BATSMAN_TYPE::LH_BATSMAN;
  struct Case {
    BATSMAN_TYPE hand;
    const char* zone;
    float x;
    bool wide;
    S take;
  } cases[] = {
      {R, "WK_OFF_SIDE", -3, false, S::CATCH_RIGHT},    {R, "FRONT_SIDE", 2, false, S::CATCH_RIGHT},
      {R, "WK_FRONT_SIDE", -2, true, S::DIVE_RIGHT},    {R, "WK_FRONT_SIDE", -2, false, S::CATCH_LEFT},
      {R, "LEG_SIDE", 3, true, S::DIVE_LEFT},           {R, "WK_LEG_SIDE", 3, false, S::CATCH_LEFT},
      {R, "WK_LONG_OFF_SIDE", 0, false, S::DIVE_RIGHT}, {R, "WK_LONG_LEG_SIDE", 0, false, S::DIVE_LEFT},
      {R, "SOMETHING_ELSE", 0, false, S::GET_READY},  // an unknown zone leaves the keeper as it was
      {L, "WK_OFF_SIDE", -3, true, S::DIVE_RIGHT},      {L, "OFF_SIDE", -3, false, S::CATCH_RIGHT},
      {L, "WK_LEG_SIDE", 3, false, S::CATCH_LEFT},      {L, "LEG_SIDE", 3, true, S::CATCH_LEFT},
      {L, "WK_FRONT_SIDE", 2, false, S::CATCH_RIGHT},   {L, "WK_FRONT_SIDE", -2, false, S::CATCH_LEFT},
      {L, "WK_LONG_OFF_SIDE", 0, false, S::DIVE_RIGHT}, {L, "WK_LONG_LEG_SIDE", 0, false, S::DIVE_LEFT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + (c.hand == L ? " left-handed" : " right-handed"));
    bat->batsManType = c.hand;
    EXPECT_EQ(c.take, takeFromZone(c.zone, c.x, c.wide));
  }
}

TEST_F(WicketKeeperTest, ZonesOffTheRayLayerAreNotSeen) {
  auto* zone = eng::GameObject::create("WK_LONG_LEG_SIDE");
  zone->transform().setPosition({6, 1, -3});
  zone->addComponent<eng::BoxCollider>()->setSize({2, 4, 1});
  step();
  ballAt(6, 1);
  keeper->setWicketKeeperState();
  EXPECT_EQ(S::CATCH_RIGHT, keeper->currentState);  // by the offset, not the zone
}

TEST_F(WicketKeeperTest, ThrownBallIsTakenOrBreaksTheStumps) {
  struct Case {
    bool strikerIn, rightSide;
    S take;
  } cases[] = {{true, false, S::CATCH_RIGHT}, {false, true, S::STUMP_RIGHT}, {false, false, S::STUMP_LEFT}};
  for (const Case& c : cases) {
    keeper->StartWicketKeeper();
    ball->isBallThrownAtWeeketKeeper = true;
    bat->insideCrease = c.strikerIn;
    keeper->stumpRightSide = c.rightSide;
    ballAt(0, 1, 1);
    keeper->setWicketKeeperState();
    EXPECT_EQ(c.take, keeper->currentState);
  }
}

// The throw reaches the gloves with the batsman short of his ground: the
// keeper goes to break the stumps. The ball meeting his gloves' zone again
// as he moves (the batsman home by now) does not make it a catch: the
// stumping goes on to its decision moment.
TEST_F(WicketKeeperTest, AThrowAlreadyInTheGlovesIsNotTakenAgain) {
  keeper->StartWicketKeeper();
  ball->isBallThrownAtWeeketKeeper = true;
  bat->insideCrease = false;
  ballAt(0, 1, 1);
  ball->setBallAtWKeeper();
  ASSERT_EQ(S::STUMP_LEFT, keeper->currentState);
  bat->insideCrease = true;
  ball->setBallAtWKeeper();
  EXPECT_EQ(S::STUMP_LEFT, keeper->currentState);
}

TEST_F(WicketKeeperTest, NoTakeWhileAppealing) {
  keeper->setCurrentStateTo(S::APPEAL);
  ballAt(20, 1);
  keeper->setWicketKeeperState();
  EXPECT_EQ(S::APPEAL, keeper->currentState);
}

TEST_F(WicketKeeperTest, JumpTakeOverThirteenIsANoBallWithoutFreeHit) {
  struct Case {
    const char* name;
    bool ballMad, speedBall;
    U signal;
  } cases[] = {{"plain", false, false, U::NO_BALL}, {"ball-mad umpire", true, false, U::IDLE},
               {"speed ball", false, true, U::IDLE}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ctl->use_Power_BallMadUmpire = c.ballMad;
    ctl->use_Power_SpeedBall = c.speedBall;
    ballAt(0, 14);
    keeper->setWicketKeeperState();
    ASSERT_EQ(S::CATCH_JUMP, keeper->currentState);
    watch(2.0);
    EXPECT_EQ(c.signal, signal);
    if (c.signal == U::NO_BALL) {
      EXPECT_EQ(EFFECTS::EFFECT_NO_BALL, banner);
      EXPECT_EQ(1, ctl->TotalGameExtras);  // booked by the umpire, called after the delivery
      EXPECT_EQ(BALL_TYPE::NO_BALL, ctl->BallsTypeList.back());
      EXPECT_FALSE(ctl->isFreeHit);
    }
    TearDown();
    SetUp();
  }
}

TEST_F(WicketKeeperTest, DiveHandsOnOneDecision) {
  struct Case {
    const char* name;
    bool noBall, wide, ballMad, batMad;
    U signal;
    EFFECTS banner;
  } cases[] = {
      {"no-ball", true, false, false, false, U::NO_BALL, EFFECTS::EFFECT_FREE_HITS},
      {"wide", false, true, false, false, U::WIDE, EFFECTS::EFFECT_WIDE},
      {"wide, ball-mad umpire", false, true, true, false, U::IDLE, EFFECTS::NONE},
      {"bat-mad umpire, not wide", false, false, false, true, U::WIDE, EFFECTS::EFFECT_WIDE},
      {"plain", false, false, false, false, U::IDLE, EFFECTS::NONE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    indicator->isNoBall = c.noBall;
    ball->isWideBall = c.wide;
    ctl->use_Power_BallMadUmpire = c.ballMad;
    ctl->use_Power_BatMadUmpire = c.batMad;
    keeper->setCurrentStateTo(S::DIVE_RIGHT);
    EXPECT_TRUE(keeper->isPlayingDive);
    holdBall();
    watch(3.0);
    EXPECT_EQ(c.signal, signal);
    EXPECT_EQ(c.banner, banner);
    if (c.signal == U::IDLE) { EXPECT_TRUE(reached(INGAME_STATES::BOWLER_RETURN_BACK)); }  // the ball's delayed return
    TearDown();
    SetUp();
  }
}

TEST_F(WicketKeeperTest, StumpingDecidedAtItsMomentAndBooked) {
  struct Case {
    const char* name;
    bool outOfCrease, backInAfter, batMad, ballMad, atKeeperEnd;
    int runsRun;
    U signal;
    int runsLeft;  // of the runs run on the ball
    bool strikeChanged;
  } cases[] = {
      {"out of his ground", true, false, false, false, true, 0, U::OUT, 0, false},
      {"back in after the moment", true, true, false, false, true, 0, U::OUT, 0, false},
      {"in his ground", false, false, false, false, true, 0, U::NODDING, 0, false},
      {"bat-mad umpire", true, false, true, false, true, 0, U::NODDING, 0, false},
      {"ball-mad umpire", false, false, false, true, true, 0, U::OUT, 0, false},
      {"run out after three runs", true, false, false, false, true, 3, U::OUT, 2, false},
      {"run out after two runs", true, false, false, false, true, 2, U::OUT, 2, false},
      {"run out at the bowler's end", true, false, false, false, false, 1, U::OUT, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::Prefs::setInt("GroupNormal", 1);
    ctl->DataPrefix = "Q";
    auto runner = std::make_shared<Player_Details>();
    bat->RunnerObject = runner;
    bat->RunningRuns = c.runsRun;
    ctl->CurrentMatchRuns = 10 + c.runsRun;
    ctl->MatchPartnerShip = c.runsRun;
    striker->BatsmanRuns = c.runsRun;
    bat->insideCrease = !c.outOfCrease;
    bat->isBatsmanAtKeeperEnd = c.atKeeperEnd;
    ctl->use_Power_BatMadUmpire = c.batMad;
    ctl->use_Power_BallMadUmpire = c.ballMad;
    holdBall();
    keeper->setCurrentStateTo(S::STUMP_RIGHT);
    ASSERT_TRUE(keeper->isStumping());
    EFFECTS decisionBanner = EFFECTS::NONE;
    secondsWith(3.0, [&] {
      if (decisionBanner == EFFECTS::NONE && effects->showEffect) decisionBanner = effects->currentEffect;
      if (signal == U::IDLE) signal = umpire->currentDecision;
      if (c.backInAfter && !keeper->showStumpAnimation) bat->insideCrease = true;
    });
    const bool out = c.signal == U::OUT;
    EXPECT_EQ(c.signal, signal);
    EXPECT_EQ(out ? EFFECTS::EFFECT_OUT : EFFECTS::EFFECT_NOT_OUT, decisionBanner);
    EXPECT_EQ(10 + c.runsLeft, ctl->CurrentMatchRuns + (out ? 0 : c.runsLeft - c.runsRun));
    EXPECT_EQ(out ? 1 : 0, ctl->WicketCount);
    EXPECT_EQ(0, bowlerRecord->Wickets);  // a run-out is not the bowler's
    Player_Details& outBatter = c.strikeChanged ? *runner : *striker;
    EXPECT_EQ(out, outBatter.isOut);
    if (out) { EXPECT_EQ("Run out", outBatter.outStatus); }
    EXPECT_EQ(out ? 1 : 0, eng::Prefs::getInt("QisBatsManOutSET"));
    TearDown();
    SetUp();
  }
}

TEST_F(WicketKeeperTest, RunsToTheStumpsOnceTheBattersSetOff) {
  keeper->runFlag = true;
  bat->insideCrease = false;
  step();
  EXPECT_EQ(S::RUN_TOWARDS_STUMP, keeper->currentState);
  EXPECT_FALSE(keeper->runFlag);
  seconds(0.5);  // 3 units at 42 units a second
  EXPECT_EQ(S::IDLE, keeper->currentState);
  EXPECT_EQ(keeper->StumpPosition->transform().position(), keeper->transform().position());
}

TEST_F(WicketKeeperTest, GetsReadyAndStandsDownOnceTheBallIsHit) {
  keeper->setCurrentStateTo(S::GET_READY);
  step(5);
  EXPECT_EQ(S::GET_READY, keeper->currentState);
  ball->isHitToBat = true;
  step();
  EXPECT_EQ(S::IDLE, keeper->currentState);
}

TEST_F(WicketKeeperTest, CatchScrubsToTheBallAndReturnsTheMatch) {
  ballAt(3, 1, 10);
  keeper->setWicketKeeperState();
  ASSERT_EQ(S::CATCH_RIGHT, keeper->currentState);
  ASSERT_GT(keeper->dist, 0);
  // Half-way to the keeper: the clip is pushed to about half of its contact point.
  ball->transform().setPosition({3, 1, 10 - 0.5f * keeper->dist});
  step();
  auto* clip = keeper->getComponent<eng::Animation>()->state(keeper->clipName);
  EXPECT_GE(clip->normalizedTime(), 0.5f * clip_timings::kKeeperScrubScale - 0.01f);
  EXPECT_LT(keeper->transform().position().x, 0);  // slid toward the ball (its x is 3 in its own frame)
  holdBall();
  ball->transform().setPosition({0, 1, 0});
  secondsWith(3.0, [] {});
  EXPECT_TRUE(reached(INGAME_STATES::BOWLER_RETURN_BACK));
}

TEST_F(WicketKeeperTest, ATakeWithoutItsClipStillReturnsTheMatch) {
  ballAt(3, 1, 10);
  keeper->setWicketKeeperState();
  ASSERT_EQ(S::CATCH_RIGHT, keeper->currentState);
  keeper->getComponent<eng::Animation>()->removeClip(keeper->clipName);
  holdBall();
  eng::LogCapture log;
  secondsWith(3.0, [] {});
  EXPECT_EQ(S::IDLE, keeper->currentState);
  EXPECT_TRUE(reached(INGAME_STATES::BOWLER_RETURN_BACK)) << "the bowler is brought back as after a finished take";
  EXPECT_TRUE(log.contains("the take ends at once"));
}

TEST_F(WicketKeeperTest, RestartStandsByTheStrikersHand) {
  auto* left = eng::GameObject::create("Left");
  left->transform().setPosition({-2, 0, -1});
  keeper->LeftSidePosition = left;
  bat->batsManType = BATSMAN_TYPE::LH_BATSMAN;
  keeper->runFlag = true;
  keeper->StartWicketKeeper();
  EXPECT_EQ((eng::Vec3{-2, 0, -1}), keeper->transform().position());
  EXPECT_FALSE(keeper->runFlag);
  EXPECT_EQ(S::IDLE, keeper->currentState);
}

}  // namespace
