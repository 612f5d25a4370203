// What the ball's contacts and zones decide: boundaries, wides, bowled, the
// body hit and its timed steps, the keeper's take, and the boundary commentary.
#include "ball_fixture.h"
#include "ball_in_play.h"
#include "field/umpire_decision.h"

class BallContactsTest : public BallFieldTest {
 protected:
  static eng::GameObject* zone(std::string_view tag, eng::Vec3 center, eng::Vec3 size) {
    auto* go = object(std::string(tag) + "Zone", center, std::string(tag));
    box(go, size, true);
    return go;
  }
  // The ball let go at `from` with `velocity`, out of straight flight.
  void fly(eng::Vec3 from, eng::Vec3 velocity, bool gravity = true) {
    ball->useTranslate = -1;
    putInPlay(*ball);
    body->setIsKinematic(false);
    body->setUseGravity(gravity);
    ball->transform().setPosition(from);
    body->setVelocity(velocity);
  }
  UMPIRE_DECISION decisionAfter(double s) {
    seconds(s);
    return umpire->currentDecision;
  }
};

// Four or six by how the ball reached the rope and the umpire powers; a
// no-ball boundary is signalled as a no-ball with its boundary flag.
struct BoundaryCase {
  const char* name;
  bool grounded, ballMad, batMad, noBall;
  UMPIRE_DECISION expected;
  UMPIRE_DECISION then;  // a no-ball's boundary signal follows it
};
// gtest names a case by this, not by its bytes (padding included).
void PrintTo(const BoundaryCase& c, std::ostream* os) { *os << c.name; }
class BoundaryTest : public BallContactsTest, public ::testing::WithParamInterface<BoundaryCase> {};

TEST_P(BoundaryTest, FourOrSixByGroundAndPowers) {
  const BoundaryCase& c = GetParam();
  SCOPED_TRACE(c.name);
  zone(MatchSceneTags::StadiumBoundary, {0, 5, 60}, {200, 10, 2});
  ctl->currentState = INGAME_STATES::READY_TO_PLAY;
  ctl->use_Power_BallMadUmpire = c.ballMad;
  ctl->use_Power_BatMadUmpire = c.batMad;
  indicator->isNoBall = c.noBall;
  ball->isHitToBat = true;
  if (c.grounded)
    fly({0, kBallRadius, 50}, {0, 0, 20});
  else
    fly({0, 3, 55}, {0, 4, 15});
  if (!c.grounded) {
    // The air ball crosses the rope about 0.33 s in and lands about a second later.
    const Watch early = watch(0.6);
    EXPECT_TRUE(ball->isHitToBoundaryLine);
    EXPECT_TRUE(early.decisions.empty()) << "a six is signalled only once the ball lands";
  }
  const Watch w = watch(2.5);
  ASSERT_FALSE(w.decisions.empty());
  EXPECT_EQ(w.decisions.front(), c.expected);
  if (c.then != UMPIRE_DECISION::IDLE) {
    ASSERT_GE(w.decisions.size(), 2u);
    EXPECT_EQ(w.decisions[1], c.then);
  }
  const bool four = c.expected == UMPIRE_DECISION::FOUR || c.then == UMPIRE_DECISION::FOUR;
  EXPECT_TRUE(w.shown(four ? EFFECTS::EFFECT_4_RUNS : EFFECTS::EFFECT_6_RUNS));
  EXPECT_FALSE(w.shown(four ? EFFECTS::EFFECT_6_RUNS : EFFECTS::EFFECT_4_RUNS));
}

INSTANTIATE_TEST_SUITE_P(
    Boundaries, BoundaryTest,
    ::testing::Values(
        BoundaryCase{"rolled over the rope", true, false, false, false, UMPIRE_DECISION::FOUR, UMPIRE_DECISION::IDLE},
        BoundaryCase{"over the rope in the air", false, false, false, false, UMPIRE_DECISION::SIX, UMPIRE_DECISION::IDLE},
        BoundaryCase{"ball-mad umpire, in the air", false, true, false, false, UMPIRE_DECISION::FOUR,
                     UMPIRE_DECISION::IDLE},
        BoundaryCase{"bat-mad umpire, on the ground", true, false, true, false, UMPIRE_DECISION::SIX,
                     UMPIRE_DECISION::IDLE},
        BoundaryCase{"no-ball on the ground", true, false, false, true, UMPIRE_DECISION::NO_BALL, UMPIRE_DECISION::FOUR},
        BoundaryCase{"no-ball in the air", false, false, false, true, UMPIRE_DECISION::NO_BALL, UMPIRE_DECISION::SIX}),
    [](const ::testing::TestParamInfo<BoundaryCase>& info) { return "case" + std::to_string(info.index); });

// One counter for fours and sixes; four clips of fours and three of sixes,
// the counter wrapping so every clip stays within its own group.
TEST_F(BallContactsTest, BoundaryCommentaryRotatesWithinEachGroup) {
  using S = SOUND_CLIP;
  struct Step {
    bool six;
    SOUND_CLIP clip;
    int indexAfter;
  } steps[] = {
      {false, S::COMMENTARY_FOUR_ONE, 1},  {false, S::COMMENTARY_FOUR_TWO, 2}, {true, S::COMMENTARY_SIX_THREE, 0},
      {false, S::COMMENTARY_FOUR_ONE, 1},  {false, S::COMMENTARY_FOUR_TWO, 2}, {false, S::COMMENTARY_FOUR_THREE, 3},
      {true, S::COMMENTARY_SIX_ONE, 0},    {false, S::COMMENTARY_FOUR_ONE, 1}, {false, S::COMMENTARY_FOUR_TWO, 2},
      {false, S::COMMENTARY_FOUR_THREE, 3}, {false, S::COMMENTARY_FOUR_FOUR, 0}, {true, S::COMMENTARY_SIX_ONE, 1},
  };
  for (const Step& s : steps) {
    EXPECT_EQ(ball->nextBoundaryCommentary(s.six), s.clip);
    EXPECT_EQ(ball->FourCommentryIndex, s.indexAfter);
  }
  ball->FourCommentryIndex = 17;  // however it got there, the clip stays a four clip
  EXPECT_EQ(ball->nextBoundaryCommentary(false), S::COMMENTARY_FOUR_TWO);
  EXPECT_EQ(ball->FourCommentryIndex, 0);
}

// The wide test by hand: outside the off-side guide line and outside the
// striker; the left-hander's test mirrors the right-hander's.
TEST_F(BallContactsTest, WideByHandAndNeverOnANoBall) {
  struct Case {
    const char* name;
    BATSMAN_TYPE hand;
    float striker, x;
    bool noBall, wide;
  } cases[] = {
      {"RH, ball wide of a striker at 0.5", BATSMAN_TYPE::RH_BATSMAN, 0.5f, 1.2f, false, true},
      {"RH, ball inside the line", BATSMAN_TYPE::RH_BATSMAN, 0.5f, 0.9f, false, false},
      {"RH, striker stepped across beyond the ball", BATSMAN_TYPE::RH_BATSMAN, 1.5f, 1.2f, false, false},
      {"RH, no-ball", BATSMAN_TYPE::RH_BATSMAN, 0.5f, 1.2f, true, false},
      {"LH, ball wide of a striker at -0.5", BATSMAN_TYPE::LH_BATSMAN, -0.5f, -1.2f, false, true},
      {"LH, ball inside the line", BATSMAN_TYPE::LH_BATSMAN, -0.5f, -0.9f, false, false},
      {"LH, striker stepped across beyond the ball", BATSMAN_TYPE::LH_BATSMAN, -1.5f, -1.2f, false, false},
      {"LH, ball down the leg side", BATSMAN_TYPE::LH_BATSMAN, -0.5f, 1.2f, false, false},
  };
  zone(MatchSceneTags::Wide, {0, 1.5f, 12.5f}, {20, 3, 0.5f});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ball->resetBallVariables();
    bat->batsManType = c.hand;
    bat->transform().setPosition({c.striker, 0, kStrikerZ});
    indicator->isNoBall = c.noBall;
    fly({c.x, 0.5f, 11}, {0, 0, 20}, false);
    step(12);
    EXPECT_EQ(ball->isWideBall, c.wide);
  }
}

// A ball on the stumps: out unless something says not out; the stumps break.
struct BowledCase {
  const char* name;
  bool freeHit, noBall, ballMad, batMad;
  UMPIRE_DECISION expected;
};
void PrintTo(const BowledCase& c, std::ostream* os) { *os << c.name; }
class BowledTest : public BallContactsTest, public ::testing::WithParamInterface<BowledCase> {};

TEST_P(BowledTest, OutOrNotByFreeHitNoBallAndPowers) {
  const BowledCase& c = GetParam();
  SCOPED_TRACE(c.name);
  auto* stumpsObject = object("Stumps_Batsman(Clone)", {0, 0.4f, 12.2f}, std::string(MatchSceneTags::Stumps));
  box(stumpsObject, {0.3f, 0.8f, 0.1f});
  eng::Ref<eng::Animation> anim = stumpsObject->addComponent<eng::Animation>();
  eng::Ref<Stumps> stumps = stumpsObject->addComponent<Stumps>();
  for (size_t i = 0; i < clip_timings::kStumpsClipCount; ++i) {
    auto clip = eng::AnimationClip::create(std::string(clip_timings::kStumpsClips[i].name), 1, eng::WrapMode::Once);
    anim->addClip(clip);
    stumps->animationClips.push_back(clip);
  }
  ctl->currentState = INGAME_STATES::READY_TO_PLAY;
  ctl->WicketSequenceList = {0};
  ctl->isFreeHit = c.freeHit;
  indicator->isNoBall = c.noBall;
  ctl->use_Power_BallMadUmpire = c.ballMad;
  ctl->use_Power_BatMadUmpire = c.batMad;
  fly({0, 0.4f, 10}, {0, 0, 20}, false);
  step(10);
  ASSERT_TRUE(ball->ishitToStump);
  ASSERT_TRUE(stumps);
  EXPECT_TRUE(stumps->isStumpHit);
  EXPECT_TRUE(anim->isPlaying(std::string(clip_timings::kStumpsClips[0].name))) << "a pace ball: FAST_BALL_1";
  const bool out = c.expected == UMPIRE_DECISION::OUT;
  EXPECT_EQ(bat->isBatsManOut, out);
  EXPECT_EQ(striker->isOut, out);
  EXPECT_EQ(striker->outStatus, out ? "Bowled out" : "");
  EXPECT_EQ(ctl->WicketCount, out ? 1 : 0);
  EXPECT_EQ(bowlerRecord->Wickets, out ? 1 : 0);
  EXPECT_EQ(ctl->WicketSequenceList.back(), out ? 1 : 0);

  const Watch w = watch(1.5);
  ASSERT_FALSE(w.decisions.empty());
  EXPECT_EQ(w.decisions.front(), c.expected);
  EXPECT_EQ(w.shown(EFFECTS::EFFECT_NOT_OUT), c.freeHit);
}

INSTANTIATE_TEST_SUITE_P(
    Bowled, BowledTest,
    ::testing::Values(BowledCase{"plain delivery", false, false, false, false, UMPIRE_DECISION::OUT},
                      BowledCase{"free hit", true, false, false, false, UMPIRE_DECISION::NODDING},
                      BowledCase{"no-ball", false, true, false, false, UMPIRE_DECISION::NO_BALL},
                      BowledCase{"no-ball, ball-mad umpire", false, true, true, false, UMPIRE_DECISION::OUT},
                      BowledCase{"bat-mad umpire", false, false, false, true, UMPIRE_DECISION::NO_BALL}),
    [](const ::testing::TestParamInfo<BowledCase>& info) { return "case" + std::to_string(info.index); });

// A ball off the pad: running is possible, the computer may run 0.7 s on, and
// 1.2 s on the bowler's double goes after it.
TEST_F(BallContactsTest, BodyHitArmsRunningAndSendsTheBowlersDouble) {
  auto* pad = object("Pads", {0, 0.5f, 11.5f}, std::string(MatchSceneTags::BatsMan));
  box(pad, {0.6f, 1, 0.3f});
  fly({0, 0.5f, 9}, {0, 0, 20}, false);
  step(12);
  EXPECT_TRUE(ball->isHitToBody);
  EXPECT_TRUE(ctl->takeRunDecision);
  EXPECT_FALSE(ctl->AIRunDecision);
  seconds(0.7);
  EXPECT_TRUE(ctl->AIRunDecision);
  seconds(0.5);
  EXPECT_TRUE(Fielder::MoveBowlerTowardBall);
  EXPECT_TRUE(ball->isActivateBowlerAsFielder);
  EXPECT_FALSE(ctl->AIRunDecision);
}

// The keeper's take: 1.3 s later the ball goes back, only while the ball is
// still live; a scoop carried into his body is not his.
TEST_F(BallContactsTest, KeeperTakeAndTheDelayedReturn) {
  zone(MatchSceneTags::WK_catchPos, {0, 1, 14}, {2, 2, 0.5f});
  ctl->currentState = INGAME_STATES::READY_TO_PLAY;
  fly({0, 1, 12}, {0, 0, 20}, false);
  step(10);
  EXPECT_TRUE(ball->isBallAtWicketKeeper);
  seconds(1.0);
  EXPECT_FALSE(reached(INGAME_STATES::BOWLER_RETURN_BACK));
  seconds(0.5);
  EXPECT_TRUE(reached(INGAME_STATES::BOWLER_RETURN_BACK));

  ball->resetBallVariables();
  states.clear();
  ctl->currentState = INGAME_STATES::READY_TO_PLAY;
  fly({0, 1, 12}, {0, 0, 20}, false);
  step(10);
  ctl->currentState = INGAME_STATES::UMPIRE_DECISION;  // the delivery ended meanwhile
  seconds(1.5);
  EXPECT_FALSE(reached(INGAME_STATES::BOWLER_RETURN_BACK));

  zone(MatchSceneTags::Wk_Body, {4, 1, 14}, {2, 2, 0.5f});
  ball->resetBallVariables();
  ball->isHitToBat = true;
  bat->currentState = BATSMAN_STATES::SCOOP;
  fly({4, 1, 12}, {0, 0, 20}, false);
  step(10);
  EXPECT_FALSE(ball->isBallAtWicketKeeper);
}

// Hit-and-score ends a ball off the pad as it lands: SHOW_PITCH, whose entry
// resets the ball. The physics step that lands it may also carry it into the
// keeper's zones, whose events come after that end, and the reset ball rests
// where zones may reach it. Between deliveries the ball is nobody's: neither
// zone takes it, no return is left to end the next ball, and the next release
// flies free to the marker. (A spinner's ball off the pad once stood
// hit-and-score still for ever: the keeper took the reset ball, and the
// release left it in his gloves.)
TEST_F(BallContactsTest, ABallBetweenDeliveriesIsNobodys) {
  gm->isFunMode = true;
  eng::GameObject* keeperBody = zone(MatchSceneTags::Wk_Body, {0, 1, 14}, {2, 2, 0.5f});
  eng::GameObject* atRest = zone(MatchSceneTags::WK_catchPos, release->transform().position(), {1, 1, 1});
  ctl->currentState = INGAME_STATES::READY_TO_PLAY;
  ball->isHitToBody = true;
  fly({0, 0.3f, 13}, {0, -2, 3});
  ASSERT_TRUE(stepUntil([&] { return reached(INGAME_STATES::SHOW_PITCH); }, 1)) << "the ball off the pad never landed";
  ball->onTriggerEnter(*keeperBody->getComponent<eng::Collider>());  // the landing step's zone, after the end
  step(5);                                                             // at rest in the other zone
  EXPECT_FALSE(ball->isBallInPlay());
  EXPECT_FALSE(ball->isBallAtWicketKeeper);

  // The next ball, bowled within the 1.3 s a take's return waits.
  atRest->setActive(false);
  states.clear();
  ctl->currentState = INGAME_STATES::READY_TO_PLAY;
  bowler->CreateBall();
  EXPECT_FALSE(ball->isBallAtWicketKeeper);
  ASSERT_TRUE(stepUntil([&] { return ball->useTranslate != 1; }, 2)) << "held in the keeper's gloves";
  EXPECT_NEAR(ball->transform().position().z, marker->transform().position().z, 0.2f);
  seconds(1.5);
  EXPECT_FALSE(reached(INGAME_STATES::BOWLER_RETURN_BACK)) << "the last ball's take ended this one";
}

// A delivery that ends other than by SHOW_PITCH (the innings' or the match's
// end, a dismissal's celebration and walk-off, the next bowler's or
// batsman's choice, hit-and-score's result panel) leaves its ball out of
// play too, held by nobody. (A fielder once took the last ball of an innings
// during the next innings' walk-in and gave its new striker out, and that
// striker's first ball stood in READY_TO_PLAY for ever.) The umpire's signal
// is part of the delivery: the ball stays in play through it.
TEST_F(BallContactsTest, EveryWayADeliveryEndsLeavesItsBallOutOfPlay) {
  using S = INGAME_STATES;
  eng::GameObject* keeperBody = zone(MatchSceneTags::Wk_Body, {0, 1, 14}, {2, 2, 0.5f});
  for (S next : {S::INNING_END, S::MATCH_END, S::BOWLER_CELEBRATION, S::BATSMAN_EXIT_GROUND,
                 S::START_BATSMAN_SELECT_SCREEN, S::BATSMAN_SELECT_SCREEN, S::BOWLER_SELECT_SCREEN, S::RESET_FUN_MODE,
                 S::UMPIRE_DECISION}) {
    SCOPED_TRACE(toString(next));
    const bool ends = next != S::UMPIRE_DECISION;
    ctl->currentState = S::READY_TO_PLAY;
    ball->isBallInFielderHand = true;  // caught
    fly({0, 1, 11}, {0, 0, 20}, false);
    ctl->setCurrentInGameStateTo(next);
    EXPECT_EQ(ball->isBallInPlay(), !ends);
    EXPECT_EQ(ball->isBallInFielderHand, !ends);
    ball->onTriggerEnter(*keeperBody->getComponent<eng::Collider>());
    EXPECT_EQ(ball->isBallAtWicketKeeper, !ends);
    ball->resetBallVariables();
  }
}

TEST_F(BallContactsTest, ShotWindowOpensAtReleaseAndClosesLeavingTheZone) {
  zone(MatchSceneTags::AccuracyZone, {0, 1, 9}, {4, 4, 6});
  setUpDelivery(BOWLER_TYPE::FAST_BOWLER, BALL_LENGTH_TYPES::GOOD_LENGTH, 0, {0, 0, kLengthZ[2]});
  bowler->CreateBall();
  EXPECT_TRUE(ball->isInAccuracyZone);
  EXPECT_TRUE(stepUntil([&] { return !ball->isInAccuracyZone; }, 2));
  EXPECT_GT(ball->transform().position().z, 11.5f);
}

TEST_F(BallContactsTest, ZonesAreIgnoredOnceTheStrikerIsOut) {
  zone(MatchSceneTags::Wide, {0, 1.5f, 12.5f}, {20, 3, 0.5f});
  bat->isBatsManOut = true;
  fly({1.5f, 0.5f, 11}, {0, 0, 20}, false);
  step(12);
  EXPECT_FALSE(ball->isWideBall);
}
