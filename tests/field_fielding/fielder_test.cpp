// The fielders: who chases a hit and how, when a waiting fielder picks up or
// catches, what a ball touching a fielder does, the appeal's verdicts and the
// throw that carries the ball back to the keeper.
#include "field/fielder.h"

#include "field/effects.h"
#include "field/umpire.h"
#include "field/wicket_keeper.h"
#include "field_fixture.h"
#include "tests/field_ball/ball_in_play.h"
#include "platform/prefs/prefs_store.h"

namespace {

// The striker stands at the origin, the keeper 10 behind him, the hit goes up +z.
constexpr eng::Vec3 kKeeperAt{0, 0, -10};

class FielderTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    keeper = addKeeper(kKeeperAt);
    umpire = addUmpire();
    effects = addEffects();
    swipe()->transform().setPosition({0, 0, 0});
    ctl->currentState = INGAME_STATES::READY_TO_PLAY;
    ctl->BallsTypeList = {BALL_TYPE::GOOD_BALL};
    ctl->RunsSequenceList.clear();
    ctl->NoOfBallsThrown = 1;
  }

  // The ball at `at` travelling with `velocity` (no gravity: it keeps its line).
  void hit(const eng::Vec3& at, const eng::Vec3& velocity) {
    putInPlay(*ball);
    ball->transform().setPosition(at);
    ball->body()->setIsKinematic(false);
    ball->body()->setVelocity(velocity);
    ball->isHitToBat = true;
    Fielder::fieldingActivated = true;
  }

  eng::Collider& ballCollider() { return *ball->getComponent<eng::Collider>(); }

  WicketKeeper* keeper = nullptr;
  Umpire* umpire = nullptr;
  Effects* effects = nullptr;
};

TEST_F(FielderTest, ChosenChaserRunsStraightAtASlowBallOrOneOffTheBody) {
  struct Case {
    const char* name;
    eng::Vec3 velocity;
    bool offBody;
  } cases[] = {{"rolling at 10", {0, 0, 10}, false}, {"off the body at 40", {0, 0, 40}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fielder* f = addFielder({20, 0, 100});
    const eng::Vec3 markerAt = f->NearPointToBall->transform().position();
    hit({0, 0.5f, 50}, c.velocity);
    ball->isHitToBody = c.offBody;
    f->activate = true;  // as the match controller picks the nearest fielder
    step(20);
    EXPECT_EQ(FIELDER_STATES::MOVE_TOWARDS_BALL, f->currentState);
    // Straight at the ball: the intercept marker is left where it was.
    EXPECT_EQ(markerAt, f->NearPointToBall->transform().position());
    const eng::Vec3 toBall = (ball->transform().position() - f->transform().position()).normalized();
    EXPECT_GT(eng::Vec3::dot(f->transform().forward(), toBall), 0.99f);
    EXPECT_LT(eng::Vec3::distance(f->transform().position(), {20, 0, 100}) , 21.0f);
    EXPECT_GT(eng::Vec3::distance(f->transform().position(), {20, 0, 100}), 15.0f);  // 60 u/s for 1/3 s
    TearDown();
    SetUp();
  }
}

TEST_F(FielderTest, FastBallIsCutOffOnItsLineAndWaitedFor) {
  Fielder* f = addFielder({30, 0, 100});
  hit({0, 0.5f, 20}, {0, 0, 60});
  f->activate = true;
  bool waited = false;
  secondsWith(2.0, [&] { waited = waited || f->currentState == FIELDER_STATES::WAIT_FOR_BALL_TO_COME_CLOSE; });
  EXPECT_TRUE(waited);
  EXPECT_NEAR(0, f->transform().position().x, 0.2f);  // on the ball's line of travel
  EXPECT_TRUE(ball->isFielderWaitingForBall || f->currentState != FIELDER_STATES::WAIT_FOR_BALL_TO_COME_CLOSE);
}

TEST_F(FielderTest, ABallHeadingAtAFielderMakesItChase) {
  struct Case {
    const char* name;
    eng::Vec3 fielderAt;
    float ballHeight;
    bool chases;
  } cases[] = {
      {"dead ahead", {0, 0, 100}, 0.5f, true},
      {"well off the line", {60, 0, 100}, 0.5f, false},
      {"ahead but over 30 above", {0, 0, 100}, 40, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fielder* f = addFielder(c.fielderAt);
    hit({0, c.ballHeight, 20}, {0, 0, 60});
    step(2);
    EXPECT_EQ(c.chases, f->activate);
    // Standing on the ball's line, the chaser is at its intercept point at once and waits there.
    EXPECT_EQ(c.chases ? FIELDER_STATES::WAIT_FOR_BALL_TO_COME_CLOSE : FIELDER_STATES::IDLE, f->currentState);
    TearDown();
    SetUp();
  }
}

TEST_F(FielderTest, DroppedChaserGoesBackToIdle) {
  Fielder* f = addFielder({20, 0, 100});
  hit({0, 0.5f, 50}, {0, 0, 10});
  f->activate = true;
  step(3);
  ASSERT_EQ(FIELDER_STATES::MOVE_TOWARDS_BALL, f->currentState);
  f->activate = false;  // another fielder is now nearer
  step(2);
  EXPECT_EQ(FIELDER_STATES::IDLE, f->currentState);
}

TEST_F(FielderTest, BowlersDoubleRunsAtTheBallWhenSent) {
  auto* bowlerBody = eng::GameObject::create("BowlerBody");
  bowlerBody->transform().setPosition({0, 0, 40});
  Fielder* f = addFielder({5, 0, 45}, "Double");
  f->Bowler = bowlerBody;
  f->StartFielder();
  EXPECT_FALSE(f->gameObject().activeSelf());  // hidden while the bowler bowls
  EXPECT_EQ((eng::Vec3{0, 0, 40}), f->transform().position());
  f->gameObject().setActive(true);  // the bowler hands over after his follow-through
  hit({0, 0.5f, 20}, {0, 0, 5});
  Fielder::fieldingActivated = false;
  Fielder::MoveBowlerTowardBall = true;
  step(10);
  EXPECT_EQ(FIELDER_STATES::MOVE_TOWARDS_BALL, f->currentState);
  EXPECT_LT(f->transform().position().z, 40.0f);
}

TEST_F(FielderTest, WaitingFielderPicksUpByKeeperDistanceOrCatches) {
  struct Case {
    const char* name;
    float keeperDistance;  // of the fielder
    float ballShort;       // how far before the fielder the ball is
    bool grounded;
    FIELDER_STATES result;
  } cases[] = {
      {"175 from the keeper", 175, 15, true, FIELDER_STATES::UNDER_ARM_THROW},
      {"165 from the keeper", 165, 15, true, FIELDER_STATES::PICK_AND_THROW_TOWARD_WICKET_KEEPER},
      {"150 from the keeper", 150, 15, true, FIELDER_STATES::PICK_AND_THROW_TOWARD_WICKET_KEEPER_NEAR},
      {"in the air 10 away", 150, 10, false, FIELDER_STATES::CATCH_BOWLER},
      {"in the air 12 away", 150, 12, false, FIELDER_STATES::WAIT_FOR_BALL_TO_COME_CLOSE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const float z = kKeeperAt.z + c.keeperDistance;
    Fielder* f = addFielder({0, 0, z});
    hit({0, 0.5f, z - c.ballShort}, {0, 0, 40});
    ball->isBallGrounded = c.grounded;
    f->activate = true;
    f->setCurrentStateTo(FIELDER_STATES::WAIT_FOR_BALL_TO_COME_CLOSE);
    step();
    EXPECT_EQ(c.result, f->currentState);
    TearDown();
    SetUp();
  }
}

TEST_F(FielderTest, WaitingFielderChasesAgainWhenTheBallSlowsOrLeavesTheLine) {
  Fielder* f = addFielder({0, 0, 150});
  hit({0, 0.5f, 100}, {0, 0, 15});  // slower than 20
  f->activate = true;
  f->setCurrentStateTo(FIELDER_STATES::WAIT_FOR_BALL_TO_COME_CLOSE);
  step();
  EXPECT_EQ(FIELDER_STATES::MOVE_TOWARDS_BALL, f->currentState);
}

TEST_F(FielderTest, BallTouchingAFielder) {
  struct Case {
    const char* name;
    float ballAhead;  // in front of the fielder
    float ballHeight;
    bool grounded, inHand, thrown, boundary, strikerOut;
    FIELDER_STATES result;
    bool hidden;
    bool delivered = false;  // the delivery is over: the ball reset, at rest, out of play
  } cases[] = {
      {"grounded, near", 5, 0.5f, true, false, false, false, false, FIELDER_STATES::PICK_AND_THROW_TOWARD_WICKET_KEEPER_NEAR,
       true},
      {"grounded, 25 away", 25, 0.5f, true, false, false, false, false, FIELDER_STATES::IDLE, true},
      {"in the air", 1, 3, false, false, false, false, false, FIELDER_STATES::CATCH_BOWLER, true},
      {"already in a hand", 1, 0.5f, true, true, false, false, false, FIELDER_STATES::IDLE, false},
      {"thrown to the keeper", 1, 0.5f, true, false, true, false, false, FIELDER_STATES::IDLE, false},
      {"past the boundary", 1, 0.5f, true, false, false, true, false, FIELDER_STATES::IDLE, false},
      {"striker already out", 1, 0.5f, true, false, false, false, true, FIELDER_STATES::IDLE, false},
      {"between deliveries", 1, 0.5f, false, false, false, false, false, FIELDER_STATES::IDLE, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fielder* f = addFielder({0, 0, 100});
    hit({0, c.ballHeight, 100 - c.ballAhead}, {0, 0, 30});
    ball->setRendererON();
    ball->isBallGrounded = c.grounded;
    ball->isBallInFielderHand = c.inHand;
    ball->isBallThrownAtWeeketKeeper = c.thrown;
    ball->isHitToBoundaryLine = c.boundary;
    bat->isBatsManOut = c.strikerOut;
    if (c.delivered) ball->resetBallVariables();
    f->onTriggerEnter(ballCollider());
    EXPECT_EQ(c.result, f->currentState);
    EXPECT_EQ(c.hidden, ball->isFielderWaitingForBall);
    TearDown();
    SetUp();
  }
}

TEST_F(FielderTest, HitAndScoreFielderDivesCatchesOrEndsTheHit) {
  struct Case {
    const char* name;
    eng::Vec3 ballLocal;  // in the fielder's frame
    FIELDER_STATES result;
    bool runsBanner;
  } cases[] = {
      {"low, 3 to the right", {3, 1, 0}, FIELDER_STATES::DIVE_RIGHT, false},
      {"low, 3 to the left", {-3, 1, 0}, FIELDER_STATES::DIVE_LEFT, false},
      {"high and straight", {0.5f, 6, 0}, FIELDER_STATES::CATCH_BOWLER, false},
      {"at the fielder", {1, 1, 0.5f}, FIELDER_STATES::IDLE, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gm->isFunMode = true;
    Fielder* f = addFielder({0, 0, 50});
    f->transform().setRotation(eng::Quat::identity());  // facing +z: local = world offset
    hit(f->transform().position() + c.ballLocal, {0, 0, 10});
    ball->runIndex = 1;
    f->onTriggerEnter(ballCollider());
    EXPECT_EQ(c.result, f->currentState);
    EXPECT_TRUE(ball->isBallInFielderHand);
    EXPECT_TRUE(ball->body()->isKinematic());
    EXPECT_EQ(c.runsBanner, effects->showEffect && effects->currentEffect == EFFECTS::EFFECT_1_RUN);
    // The hit's runs are booked once: a fielder that books them leaves nothing for the ball.
    EXPECT_EQ(!c.runsBanner, ball->isHitToBat);
    TearDown();
    SetUp();
  }
}

TEST_F(FielderTest, BoundaryZoneEndsTheChase) {
  Fielder* f = addFielder({0, 0, 150});
  hit({0, 0.5f, 100}, {0, 0, 10});
  f->activate = true;
  step(2);
  ASSERT_EQ(FIELDER_STATES::MOVE_TOWARDS_BALL, f->currentState);
  auto* boundary = eng::GameObject::create("Boundary");
  boundary->setTag("StadiumBoundary");
  auto* zone = boundary->addComponent<eng::BoxCollider>();
  zone->setIsTrigger(true);
  f->onTriggerEnter(*zone);
  EXPECT_EQ(FIELDER_STATES::IDLE, f->currentState);
  EXPECT_FALSE(f->activate);

  // The rope ends a chase, not a pick-up, a throw or a catch under way: one
  // sent to IDLE there with the ball in his hand never threw it.
  for (FIELDER_STATES fielding : {FIELDER_STATES::PICK_AND_THROW_TOWARD_WICKET_KEEPER,
                                  FIELDER_STATES::PICK_AND_THROW_TOWARD_WICKET_KEEPER_NEAR,
                                  FIELDER_STATES::UNDER_ARM_THROW, FIELDER_STATES::CATCH_BOWLER}) {
    SCOPED_TRACE(toString(fielding));
    f->setCurrentStateTo(fielding);
    f->onTriggerEnter(*zone);
    EXPECT_EQ(fielding, f->currentState);
  }
}

TEST_F(FielderTest, CatchAndAppealVerdicts) {
  using U = UMPIRE_DECISION;
  struct Case {
    const char* name;
    bool offBat, freeHit, noBall, ballMad, batMad;
    U signal;
    EFFECTS banner;
  } cases[] = {
      {"off the bat", true, false, false, false, false, U::OUT, EFFECTS::EFFECT_OUT},
      {"never touched the bat", false, false, false, false, false, U::NODDING, EFFECTS::EFFECT_NOT_OUT},
      {"on a free hit", true, true, false, false, false, U::NODDING, EFFECTS::EFFECT_NOT_OUT},
      {"ball-mad umpire, no bat", false, false, false, true, false, U::OUT, EFFECTS::EFFECT_OUT},
      {"bat-mad umpire", true, false, false, false, true, U::NODDING, EFFECTS::EFFECT_NOT_OUT},
      {"on a no-ball", true, false, true, false, false, U::NO_BALL, EFFECTS::EFFECT_FREE_HITS},
      {"ball-mad umpire on a no-ball", true, false, true, true, false, U::OUT, EFFECTS::EFFECT_OUT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::Prefs::setInt("GroupNormal", 1);
    ctl->DataPrefix = "Q";
    ctl->CurrentMatchRuns = 20;
    ctl->MatchPartnerShip = 8;
    striker->BatsmanRuns = 8;
    bat->RunningRuns = 2;  // run while the ball was in the air
    Fielder* f = addFielder({0, 0, 80});
    hit({0, 3, 79}, {0, 0, 30});
    ball->isHitToBat = c.offBat;
    ctl->isFreeHit = c.freeHit;
    indicator->isNoBall = c.noBall;
    ctl->use_Power_BallMadUmpire = c.ballMad;
    ctl->use_Power_BatMadUmpire = c.batMad;
    f->setCurrentStateTo(FIELDER_STATES::CATCH_BOWLER);
    EXPECT_TRUE(ball->isBallInFielderHand);
    bool appealed = false;
    U signal = U::IDLE;
    EFFECTS banner = EFFECTS::NONE;
    secondsWith(5.0, [&] {
      appealed = appealed || f->currentState == FIELDER_STATES::APPEAL;
      if (signal == U::IDLE) signal = umpire->currentDecision;
      if (banner == EFFECTS::NONE && effects->showEffect) banner = effects->currentEffect;
    });
    EXPECT_TRUE(appealed);
    EXPECT_EQ(c.signal, signal);
    EXPECT_EQ(c.banner, banner);
    const bool out = c.signal == U::OUT;
    EXPECT_EQ(out, striker->isOut);
    EXPECT_EQ(out ? "Caught out" : "", striker->outStatus == "Not out" ? "" : striker->outStatus);
    EXPECT_EQ(out ? 1 : 0, ctl->WicketCount);
    EXPECT_EQ(out ? 1 : 0, bowlerRecord->Wickets);
    EXPECT_EQ(out ? 18 : 20, ctl->CurrentMatchRuns);  // a catch takes back the runs run
    EXPECT_EQ(out ? 6 : 8, striker->BatsmanRuns);
    EXPECT_EQ(out, bat->isBatsManOut);
    EXPECT_EQ(out ? 1 : 0, eng::Prefs::getInt("QisBatsManOutSET"));
    EXPECT_FALSE(f->isInvoking("EffectDelayWait"));
    TearDown();
    SetUp();
  }
}

TEST_F(FielderTest, ThrowScrubsThePickUpAndReleasesTheLobAtItsMoment) {
  Fielder* f = addFielder({0, 0, 100});
  ball->ballShadow = eng::GameObject::create("Shadow");
  ball->ballShadow->transform().setPosition({0, 0, 90});
  hit({0, 0.2f, 90}, {0, 0, 20});
  f->setCurrentStateTo(FIELDER_STATES::PICK_AND_THROW_TOWARD_WICKET_KEEPER_NEAR);
  EXPECT_EQ(&f->gameObject(), keeper->fielder.get());
  EXPECT_TRUE(ball->isBallInFielderHand);
  const float startDist = f->dist;
  ASSERT_GT(startDist, 0);
  // The ball's shadow covers half the way to the hand: the clip is scrubbed to half the scale.
  ball->ballShadow->transform().setPosition({0, 0, 90 + 0.5f * (100 - 90)});
  step();
  auto* clip = f->getComponent<eng::Animation>()->state(f->clipName);
  ASSERT_NE(nullptr, clip);
  const float scrubbed = clip->normalizedTime();
  EXPECT_GT(scrubbed, 0.15f);
  EXPECT_FALSE(ball->isBallThrownAtWeeketKeeper);
  bool released = false;
  float releaseTime = 0;
  secondsWith(3.0, [&] {
    if (!released && ball->isBallThrownAtWeeketKeeper) {
      released = true;
      releaseTime = clip->normalizedTime();
    }
  });
  EXPECT_TRUE(released);
  EXPECT_GE(releaseTime, clip_timings::fielderThrow(7)->releaseAt);
  EXPECT_NEAR(1.4f - 0.2f, ball->speed, 1e-5f);  // the near throw's lob
  EXPECT_EQ(5.0f, ball->trajectoryHeight);
  EXPECT_EQ(FIELDER_STATES::IDLE, f->currentState);
}

TEST_F(FielderTest, ThrownBallReachesTheKeeper) {
  // The real ball now: its lob carries the throw to the gloves.
  auto* gloves = eng::GameObject::create("Gloves");
  gloves->transform().setPosition(kKeeperAt + eng::Vec3{0, 1, 1});
  ball->WicketKeeperGlovesPosition = gloves;
  ball->setEnabled(true);
  Fielder* f = addFielder({0, 0, 60});
  ball->ballShadow = eng::GameObject::create("Shadow");
  hit({0, 0.2f, 59}, {0, 0, 1});
  ball->isBallGrounded = true;
  f->activate = true;
  f->setCurrentStateTo(FIELDER_STATES::WAIT_FOR_BALL_TO_COME_CLOSE);
  ball->body()->setVelocity({0, 0, 25});
  bool thrown = false, atKeeper = false;
  float closest = 1e9f;
  secondsWith(8.0, [&] {
    thrown = thrown || ball->isBallThrownAtWeeketKeeper;
    atKeeper = atKeeper || ball->isBallAtWicketKeeper;
    closest = std::min(closest, eng::Vec3::distance(ball->transform().position(), gloves->transform().position()));
  });
  EXPECT_TRUE(thrown);
  EXPECT_TRUE(atKeeper);
  EXPECT_LT(closest, 0.5f);
}

}  // namespace

namespace {

// The whole fielding of a hit with the real ball: the match controller picks
// the nearest fielder as the ball travels, he cuts it off, picks it up and
// throws, and the ball's lob lands in the keeper's gloves.
TEST_F(FielderTest, NearestFielderFieldsEachHitAndTheThrowReachesTheKeeper) {
  struct Case {
    const char* name;
    eng::Vec3 direction;
    int fielder;  // who should field it
  } cases[] = {{"straight", {0, 0, 1}, 0},
               {"to the right", {0.8f, 0, 0.6f}, 1},
               {"to the left", {-0.8f, 0, 0.6f}, 2},
               // Heading at nobody (over 22 degrees off both): the match sends the one
               // nearest the ball at the hit; he reaches the ball's line first and waits there.
               {"between two", {0.5f, 0, 0.866f}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* gloves = eng::GameObject::create("Gloves");
    gloves->transform().setPosition(kKeeperAt + eng::Vec3{0, 1, 1});
    ball->WicketKeeperGlovesPosition = gloves;
    ball->ballShadow = eng::GameObject::create("Shadow");
    ball->setEnabled(true);
    const eng::Vec3 spots[] = {{0, 0, 110}, {88, 0, 66}, {-88, 0, 66}};
    std::vector<Fielder*> fielders;
    for (const auto& at : spots) fielders.push_back(addFielder(at));
    step();
    hit({0, 0.2f, 2}, c.direction * 45);
    ball->isBallGrounded = true;
    bool thrown = false, atKeeper = false;
    secondsWith(10.0, [&] {
      thrown = thrown || ball->isBallThrownAtWeeketKeeper;
      atKeeper = atKeeper || ball->isBallAtWicketKeeper;
    });
    EXPECT_TRUE(thrown);
    EXPECT_TRUE(atKeeper);
    EXPECT_EQ(&fielders[static_cast<size_t>(c.fielder)]->gameObject(), keeper->fielder.get());
    TearDown();
    SetUp();
  }
}

}  // namespace

namespace {

TEST_F(FielderTest, ABallInTheAirIsCaughtWithItsAppeal) {
  ball->setEnabled(true);
  Fielder* f = addFielder({0, 0, 100});
  step();
  hit({0, 4, 2}, {0, 0, 45});  // lofted straight at him, never touching the ground
  ball->isBallGrounded = false;
  bool caught = false, appealed = false;
  UMPIRE_DECISION signal = UMPIRE_DECISION::IDLE;
  secondsWith(8.0, [&] {
    caught = caught || f->currentState == FIELDER_STATES::CATCH_BOWLER;
    appealed = appealed || f->currentState == FIELDER_STATES::APPEAL;
    if (signal == UMPIRE_DECISION::IDLE) signal = umpire->currentDecision;
  });
  EXPECT_TRUE(caught);
  EXPECT_TRUE(appealed);
  EXPECT_EQ(UMPIRE_DECISION::OUT, signal);
  EXPECT_EQ("Caught out", striker->outStatus);
  EXPECT_EQ(1, ctl->WicketCount);
  EXPECT_FALSE(ball->isBallThrownAtWeeketKeeper);  // a catch is not thrown in
}

}  // namespace
