// The bowler: run-up, the throw called by the run-up clip, the release delay
// by kind, the delivery record, the follow-through and the over start.
#include "ball_fixture.h"
#include "platform/core/time.h"

// Steps a bowler through deliveries in game time and checks what each one leaves in the match
// state, the bowler's record and the scene. Tests that need the whole run-up go through bowlOne,
// which listens for the throw, waits for the ball to leave and returns both times; the no-ball
// test jumps straight to THROWBALL instead. Both tables reuse one bowler and one ball, so a round
// resets what the last one left and ends by waiting for useTranslate to return to -1. The
// hand-over tests carry on stepping after the release, because bowlOne returns before the
// follow-through is done.
class BowlerTest : public BallFieldTest {
 protected:
  // The run-up path plays on the bowler's own object and the body clips on its first child, so a
  // check must ask the right one of the two.
  eng::Animation* path() { return bowler->getComponent<eng::Animation>(); }
  eng::Animation* model() { return bowler->transform().getChild(0)->gameObject().getComponent<eng::Animation>(); }
  static const char* clipName(int index) { return clip_timings::kBowlerClips[index].name.data(); }

  // Runs a delivery from the top of the run-up until the ball is out.
  struct Delivery {
    // -1 stands for "not seen yet". Game time is not negative, so a value of 0 or more proves that
    // the event came.
    float throwAt = -1, releasedAt = -1;
    bool throwClipPlaying = false;
  };
  // Sets only the start of the run-up; the throw has to come from the bowler itself. If the ball
  // is not out within the wait's limit of 8, releasedAt stays -1 and nothing fails here, so a
  // caller that depends on the release must check it.
  Delivery bowlOne() {
    Delivery d;
    // The listener holds a reference to the local d, so it must be gone before this method
    // returns.
    BowlerScript::BowlerScriptOnStateChaged.add(
        [&](BOWLER_STATES, BOWLER_STATES next) {
          if (next == BOWLER_STATES::THROWBALL && d.throwAt < 0) d.throwAt = eng::Time::time();
        },
        this);
    bowler->StartBowler();
    bowler->setCurrentStateTo(BOWLER_STATES::IDLE_TO_RUN_POSE);
    stepUntil(
        [&] {
          // Looked at on each step from the throw on and kept once true, so the clip need not be
          // playing on the very step that changes the state.
          if (d.throwAt >= 0 && !d.throwClipPlaying)
            d.throwClipPlaying = model()->isPlaying(clipName(BowlerScript::clipIndex(BOWLER_STATES::THROWBALL, bowler->bowlerType)));
          // The time is read on the first step that finds the ball in flight, so it can lie a
          // little after the exact moment of release.
          if (ball->useTranslate == 1 && d.releasedAt < 0) d.releasedAt = eng::Time::time();
          return d.releasedAt >= 0;
        },
        8);
    // Removed by the same key it was added under. Left in place, it would write to a dead Delivery
    // on the next state change.
    BowlerScript::BowlerScriptOnStateChaged.removeKey(this);
    return d;
  }
};

// Each kind from each side: its run-up path, the throw from the path's event,
// the throw clip of its kind and the release 0.72 s (spin) or 0.79 s later.
TEST_F(BowlerTest, ReleaseFollowsTheThrowByTheDelayOfItsKind) {
  struct Case {
    BOWLER_TYPE type;
    bool left;
    // An index into kBowlerClips. The side and the pace pick it: 11 and 13 for the quicker kinds
    // from left and right, 12 and 14 for spin. Medium-fast bowlers and all-rounders share the
    // quick paths.
    int pathClip;
    float delay;
  } cases[] = {
      {BOWLER_TYPE::FAST_BOWLER, true, 11, 0.79f},       {BOWLER_TYPE::FAST_BOWLER, false, 13, 0.79f},
      {BOWLER_TYPE::MEDIUM_FAST_BOWLER, true, 11, 0.79f}, {BOWLER_TYPE::SPIN_BOWLER, true, 12, 0.72f},
      {BOWLER_TYPE::SPIN_BOWLER, false, 14, 0.72f},      {BOWLER_TYPE::ALL_ROUNDER, false, 13, 0.79f},
  };
  // The two spots differ in z, and each round starts the bowler at z -18, which is neither. A
  // spinner found at z -15 was therefore moved there by the run-up's start.
  auto* fastSpot = object("FastBowlerPos", {0, 0, -20});
  auto* spinSpot = object("SpinBowlerPos", {0, 0, -15});
  bowler->FastBowlerPos = fastSpot;
  bowler->SpinBowlerPos = spinSpot;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(toString(c.type)) + (c.left ? " from the left" : " from the right"));
    ball->resetBallVariables();
    ctl->BallsTypeList.clear();
    ctl->NoOfBallsThrown = 0;
    ctl->isLeftSideBowler = c.left;
    bowler->transform().setPosition({3, 0, -18});
    bowler->bowlerType = c.type;
    states.clear();
    const Delivery d = bowlOne();
    EXPECT_TRUE(path()->isPlaying(clipName(c.pathClip)));
    if (c.type == BOWLER_TYPE::ALL_ROUNDER) { EXPECT_FLOAT_EQ(bowler->transform().position().x, 3) << "stays put"; }
    if (c.type == BOWLER_TYPE::SPIN_BOWLER) { EXPECT_FLOAT_EQ(bowler->transform().position().z, -15); }
    ASSERT_GE(d.throwAt, 0) << "the run-up clip calls for the throw";
    ASSERT_GE(d.releasedAt, 0);
    EXPECT_TRUE(d.throwClipPlaying);
    // The times are read on whole steps, so the gap may run over by up to two frames but may not
    // fall short by more than a millisecond. For a spinner that is 0.719 s up to 0.721 s plus two
    // frames.
    EXPECT_GE(d.releasedAt - d.throwAt, c.delay - 1e-3f);
    EXPECT_LT(d.releasedAt - d.throwAt, c.delay + 2 * kFrame + 1e-3f);
    EXPECT_TRUE(reached(INGAME_STATES::READY_TO_PLAY));
    EXPECT_EQ(ctl->NoOfBallsThrown, 1);
    EXPECT_EQ(ctl->BallsTypeList, std::vector<BALL_TYPE>{BALL_TYPE::GOOD_BALL});
    EXPECT_FALSE(bowler->releaseBall);
    EXPECT_FALSE(rendererOn(release)) << "the ball has left the hand";
    // Lets this ball finish before the next round resets it; the outcome itself is not checked.
    stepUntil([&] { return ball->useTranslate == -1; }, 2);
  }
}

// The delivery record at the release: a meter no-ball books its run at once
// unless the umpire calls it later, or a power clears it at the throw.
TEST_F(BowlerTest, NoBallAtReleaseBooksItsRunUnlessCleared) {
  struct Case {
    const char* name;
    // Each flag is set alone in one row, so each is shown to be enough by itself to keep the
    // no-ball off the record. The first row, with none set, is the control.
    bool shoulder, speedBall, ballMad;
    BALL_TYPE expected;
  } cases[] = {
      {"meter no-ball", false, false, false, BALL_TYPE::NO_BALL},
      {"shoulder no-ball to come", true, false, false, BALL_TYPE::GOOD_BALL},
      {"speed-ball power", false, true, false, BALL_TYPE::GOOD_BALL},
      {"ball-mad umpire", false, false, true, BALL_TYPE::GOOD_BALL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ball->resetBallVariables();
    bowler->StartBowler();
    *bowlerRecord = Player_Details{};
    ctl->BallsTypeList.clear();
    ctl->CurrentMatchRuns = ctl->TotalGameExtras = ctl->MatchPartnerShip = 0;
    // Set in each round, so no case depends on what the delivery before it did to the flag.
    indicator->isNoBall = true;
    umpire->ShoulderNoBall = c.shoulder;
    ctl->use_Power_SpeedBall = c.speedBall;
    ctl->use_Power_BallMadUmpire = c.ballMad;
    // Skips the run-up: the record is written on the way from the throw to the release, so the
    // path plays no part here.
    bowler->setCurrentStateTo(BOWLER_STATES::THROWBALL);
    ASSERT_TRUE(stepUntil([&] { return ball->useTranslate != -1; }, 2));
    ASSERT_EQ(ctl->BallsTypeList.size(), 1u);
    EXPECT_EQ(ctl->BallsTypeList[0], c.expected);
    // One run must appear in all four totals or in none of them; a no-ball booked in only some
    // would fail.
    const int extra = c.expected == BALL_TYPE::NO_BALL ? 1 : 0;
    EXPECT_EQ(ctl->CurrentMatchRuns, extra);
    EXPECT_EQ(ctl->TotalGameExtras, extra);
    EXPECT_EQ(ctl->MatchPartnerShip, extra);
    EXPECT_EQ(bowlerRecord->BowlerExtras, extra);
    stepUntil([&] { return ball->useTranslate == -1; }, 2);
  }
}

TEST_F(BowlerTest, AfterTheFollowThroughTheFieldingDoubleTakesOver) {
  auto* twin = object("BowlerFielder", {0, 0, 0});
  // Starts switched off and at the origin, so both its active flag and its place must come from
  // the hand-over.
  twin->setActive(false);
  bowler->Fielder = twin;
  bowler->bowlerType = BOWLER_TYPE::FAST_BOWLER;
  ctl->isLeftSideBowler = true;
  bowlOne();
  // The bowler's object going inactive marks the hand-over. Its transform can still be read
  // afterwards, which the position check below relies on.
  EXPECT_TRUE(stepUntil([&] { return !bowler->gameObject().activeSelf(); }, 6));
  EXPECT_EQ(bowler->currentState, BOWLER_STATES::FIELDER);
  EXPECT_TRUE(twin->activeSelf());
  EXPECT_LT((twin->transform().position() - bowler->transform().position()).magnitude(), 1e-4f);
}

TEST_F(BowlerTest, HitAndScoreBowlerIsASpinnerWhoNeverBecomesAFielder) {
  gm->isFunMode = true;
  auto* twin = object("BowlerFielder", {0, 0, 0});
  twin->setActive(false);
  bowler->Fielder = twin;
  // Fun mode has to be on before this call, since the type is replaced as it is set: FAST_BOWLER
  // goes in and SPIN_BOWLER is stored.
  bowler->SetBowlerType(BOWLER_TYPE::FAST_BOWLER);
  EXPECT_EQ(bowler->bowlerType, BOWLER_TYPE::SPIN_BOWLER);
  const Delivery d = bowlOne();
  EXPECT_NEAR(d.releasedAt - d.throwAt, 0.72f, 2 * kFrame + 1e-3f);
  EXPECT_EQ(ctl->no_FunBallsPlayed, 1);
  // As long as the limit the ordinary hand-over is given above, so a bowler who was going to
  // change over would have done so by now.
  seconds(6);
  EXPECT_EQ(bowler->currentState, BOWLER_STATES::BODY_SETTLEMENT_1);
  EXPECT_TRUE(bowler->gameObject().activeSelf());
  EXPECT_FALSE(twin->activeSelf());
}

TEST_F(BowlerTest, OverStartBindsTheBowlerAndResetsTheOverCounters) {
  Squad opponents;
  for (int i = 0; i < 11; ++i) opponents.push_back(std::make_shared<Player_Details>());
  opponents[4]->BowlerBowlingType = BOWLER_TYPE::SPIN_BOWLER;
  opponents[4]->BowlerHandType = BOWLER_HAND_TYPE::LH_BOWLER;
  // The seeded numbers differ from the reset values, so a counter that was skipped shows up. Runs
  // are carried over as the over's starting mark (17), while goodBallsThrown drops from 3 to 0.
  opponents[4]->BowlerRuns = 17;
  opponents[4]->goodBallsThrown = 3;
  gm->OpponentTeam = opponents;
  gm->BowlerIndex = 4;
  gm->OverChange = true;
  ctl->CurrentMatchRuns = 55;
  ctl->WicketCount = 2;
  ctl->fourHitCount_serialHitter = ctl->sixHitCount_ThunderBlade = 3;
  bowler->SetBowlerDetailsObject();
  EXPECT_EQ(bowler->BowlerObject, opponents[4]);
  EXPECT_EQ(bowler->bowlerType, BOWLER_TYPE::SPIN_BOWLER);
  EXPECT_EQ(bowler->bowlerRunsAtStartOfOver, 17);
  EXPECT_EQ(opponents[4]->goodBallsThrown, 0);
  EXPECT_FALSE(gm->OverChange);
  EXPECT_EQ(ctl->RunsAtStartOfOver, 55);
  EXPECT_EQ(ctl->InitialMatchRuns, 55);
  EXPECT_EQ(ctl->WicketsAtStartOfOver, 2);
  EXPECT_EQ(ctl->fourHitCount_serialHitter, 0);
  EXPECT_EQ(ctl->sixHitCount_ThunderBlade, 0);
  EXPECT_TRUE(ctl->Check_BALL_BLASTER && ctl->Check_GOLDEN_OVER_BAT);
  EXPECT_GE(ctl->FieldingIndex, 0);
  EXPECT_LE(ctl->FieldingIndex, 9);
  eng::Transform& figure = *bowler->transform().getChild(0);
  // The negative z scale and the half turn work together: a point at (1, 0, 2) becomes (1, 0, -2),
  // then (-1, 0, 2). Left and right are swapped and the figure still faces the same way. Either
  // one alone would turn him round.
  EXPECT_EQ(figure.localScale(), (eng::Vec3{1, 1, -1})) << "a left-arm bowler is mirrored";
  EXPECT_NEAR(figure.localEulerAngles().y, 180, 1e-3f);

  bowler->setBowlerHandType(BOWLER_HAND_TYPE::RH_BOWLER);
  EXPECT_EQ(figure.localScale(), (eng::Vec3{1, 1, 1}));
  EXPECT_NEAR(figure.localEulerAngles().y, 0, 1e-3f);

  // A restored match may name a bowler past the squad: nothing changes.
  gm->BowlerIndex = 11;
  // The squad's indices run from 0 to 10, so 11 is the first one out of range, and the bowler
  // bound before must stay.
  bowler->SetBowlerDetailsObject();
  EXPECT_EQ(bowler->BowlerObject, opponents[4]);
}

TEST_F(BowlerTest, CheeringEndsInTheBatsmansWalkOff) {
  bowler->StartBowler();
  // Turned on first, so that finding it off shows the cheer did it.
  ctl->isDisplayHud = true;
  bowler->setCurrentStateTo(BOWLER_STATES::BOWLER_CHEERING);
  EXPECT_FALSE(ctl->isDisplayHud);
  EXPECT_TRUE(model()->isPlaying(clipName(16)));
  ASSERT_TRUE(stepUntil([&] { return reached(INGAME_STATES::BATSMAN_EXIT_GROUND); }, 4));
  EXPECT_EQ(bowler->currentState, BOWLER_STATES::FIELDER);
}

// A wicket that falls after the double took over: the cheer brings the
// bowler back at the double's place and ends in the walk-off; the next
// delivery's restart brings him back too (else he never runs up again).
TEST_F(BowlerTest, AWicketAfterTheHandOverBringsTheBowlerBackToCheerAndToBowlAgain) {
  auto* twin = object("BowlerFielder", {0, 0, 0});
  twin->setActive(false);
  bowler->Fielder = twin;
  bowler->bowlerType = BOWLER_TYPE::FAST_BOWLER;
  bowlOne();
  ASSERT_TRUE(stepUntil([&] { return !bowler->gameObject().activeSelf(); }, 6));
  // Moved well away from the bowler, so the check on his place can tell the double's spot from the
  // one where he was switched off.
  twin->transform().setPosition({4, 0, 12});  // the double has run to the ball

  bowler->setCurrentStateTo(BOWLER_STATES::BOWLER_CHEERING);
  EXPECT_TRUE(bowler->gameObject().activeSelf());
  EXPECT_FALSE(twin->activeSelf());
  EXPECT_LT((bowler->transform().position() - eng::Vec3{4, 0, 12}).magnitude(), 1e-4f);
  ASSERT_TRUE(stepUntil([&] { return reached(INGAME_STATES::BATSMAN_EXIT_GROUND); }, 4));
  EXPECT_FALSE(bowler->gameObject().activeSelf()) << "the double fields again after the cheer";

  // Called on its own so its effect can be checked before bowlOne, which begins with the same call
  // again.
  bowler->StartBowler();
  EXPECT_TRUE(bowler->gameObject().activeSelf());
  EXPECT_FALSE(twin->activeSelf());
  EXPECT_EQ(bowler->currentState, BOWLER_STATES::IDLE);
  const Delivery d = bowlOne();
  EXPECT_GE(d.releasedAt, 0) << "the next run-up reaches its release";
}
