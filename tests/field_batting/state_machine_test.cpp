// The batsman's states: the stroke table and the player's remap by length,
// what an entry changes and what it leaves, the restart with its milestone
// celebration, the hand, the records and the strike change.
#include "batting_fixture.h"
#include "field/shot_timing_table.h"
#include "platform/math/math.h"

namespace state_machine_test {

namespace {
using S = BATSMAN_STATES;
// The order matters, since remapShotForLength takes the length as a plain int: here YORKER is 0,
// SHORT_PITCHED 3 and BOUNCER 4.
enum Length { YORKER, FULL_PITCHED, GOOD_LENGTH, SHORT_PITCHED, BOUNCER };
}  // namespace

TEST(BatsmanStates, NamesAreTheClipNamesAndEveryStrokeHasItsFollowThrough) {
  EXPECT_EQ(BATSMAN_STATES_COUNT, 55);
  EXPECT_STREQ(toString(S::DISSAPOINTMENT), "DISSAPOINTMENT");
  EXPECT_EQ(parseBATSMAN_STATES("UPPER_CUT"), S::UPPER_CUT);
  EXPECT_FALSE(parseBATSMAN_STATES("upper_cut").has_value());
  // The states are walked by number, so a stroke added to the enum is checked here too. The
  // follow-through is matched by name: COVER_DRIVE must lead to COVER_DRIVE_RETURN.
  int strokes = 0;
  for (int v = 0; v < BATSMAN_STATES_COUNT; ++v) {
    auto s = static_cast<S>(v);
    if (!isShotState(s)) continue;
    ++strokes;
    std::string follow = toString(followThroughOf(s));
    EXPECT_EQ(follow, std::string(toString(s)) + "_RETURN");
    EXPECT_NE(ShotTimingTable::find(s), nullptr);
  }
  EXPECT_EQ(strokes, 20);
  // A state that is no stroke has no follow-through and gets NONE, not a null or a neighbouring
  // state.
  EXPECT_EQ(followThroughOf(S::RUN), S::NONE);
}

TEST(BatsmanStates, TheStrokeTable) {
  // The test above finds a row for each of the 20 strokes, so a table of exactly 20 rows leaves no
  // room for a duplicate or a row for another state.
  ASSERT_EQ(ShotTimingTable::rows().size(), 20u);
  for (const ShotTiming& row : ShotTimingTable::rows()) {
    SCOPED_TRACE(toString(row.shot));
    if (row.shot == S::PULL_BOUNCE) {
      EXPECT_FLOAT_EQ(row.batOffLength, 0.471f);
    } else {
      // The bat-off time follows from the clip length: HOOK, at 0.81 s, gets 0.66 s. A changed
      // clip length therefore needs its bat-off time changed with it; PULL_BOUNCE alone has its
      // own value.
      EXPECT_FLOAT_EQ(row.batOffLength, row.animationLength - 0.15f);
    }
    bool slides = row.shot == S::BYE_AREA || row.shot == S::BIG_SHOT || row.shot == S::PULL_BOUNCE;
    EXPECT_EQ(row.isAdjustPosition, slides);
  }
  EXPECT_FLOAT_EQ(ShotTimingTable::find(S::HOOK)->animationLength, 0.81f);
  EXPECT_EQ(ShotTimingTable::find(S::COVER_DRIVE)->laftPower, LAFT_POWER::MEDIUM);
  EXPECT_EQ(ShotTimingTable::find(S::OFF_DRIVE)->laftPower, LAFT_POWER::LOW);
  EXPECT_EQ(ShotTimingTable::find(S::UPPER_CUT)->laftPower, LAFT_POWER::HIGH);
  EXPECT_EQ(ShotTimingTable::find(S::RUN), nullptr);
}

TEST(BatsmanStates, ThePlayersStrokeBecomesItsVariantForARisingBall) {
  struct {
    S requested;
    int length;
    S played;
  } cases[] = {
      {S::HOOK, SHORT_PITCHED, S::HOOK},          {S::HOOK, BOUNCER, S::HOOK_BOUNCE},
      {S::LEG_GLANCE, BOUNCER, S::LEG_GLANCE_BOUNCE}, {S::LEG_GLANCE, SHORT_PITCHED, S::LEG_GLANCE},
      {S::LATE_CUT, SHORT_PITCHED, S::UPPER_CUT}, {S::LATE_CUT, BOUNCER, S::UPPER_CUT},
      {S::LATE_CUT, GOOD_LENGTH, S::LATE_CUT},    {S::SQUARE_CUT, SHORT_PITCHED, S::SQUARE_CUT_BOUNCE},
      {S::PULL, BOUNCER, S::PULL_BOUNCE},         {S::PULL, SHORT_PITCHED, S::PULL_BOUNCE},
      {S::PULL, GOOD_LENGTH, S::PULL},            {S::PULL, -1, S::PULL},
      {S::SQUARE_CUT, BOUNCER, S::SQUARE_CUT_BOUNCE}, {S::SQUARE_CUT, GOOD_LENGTH, S::SQUARE_CUT},
      {S::COVER_DRIVE, BOUNCER, S::COVER_DRIVE},
  };
  // The cases pin where each remap begins. HOOK and LEG_GLANCE change for a BOUNCER only, while
  // LATE_CUT, SQUARE_CUT and PULL already change at SHORT_PITCHED. COVER_DRIVE has no variant, and
  // a length of -1 leaves the stroke as requested.
  for (const auto& c : cases)
    EXPECT_EQ(remapShotForLength(c.requested, c.length), c.played) << toString(c.requested) << " " << c.length;
}

// Adds nothing to the fixture; it only gives these tests their own suite name.
class StateMachineTest : public BattingTest {};

TEST_F(StateMachineTest, AFollowThroughOrTheRunnersBackingUpChangesOnlyTheStateAndClip) {
  readyToPlay();
  batsman->setCurrentStateTo(S::COVER_DRIVE);
  // Kept to compare with later: a follow-through must swap the state and clip while the stroke's
  // _currentState stays in force.
  auto tick = batsman->_currentState;
  batsman->setCurrentStateTo(S::COVER_DRIVE_RETURN);
  EXPECT_EQ(batsman->currentState, S::COVER_DRIVE_RETURN);
  EXPECT_TRUE(batsman->_currentState == tick);
  EXPECT_TRUE(batsman->animation_Child->isPlaying("COVER_DRIVE_RETURN"));
  batsman->setCurrentStateTo(S::RUNNER_RUNUP);
  EXPECT_TRUE(batsman->_currentState == tick);
}

TEST_F(StateMachineTest, TheStanceAppliesAPendingStrikeChangeUnlessTheStrikerIsOut) {
  bindBatsmen();
  auto striker = batsman->BatsmanObject;
  // Both flags are set before the stance is entered, because the entry itself decides whether to
  // swap the two batsmen.
  batsman->isStrikeChanged = true;
  batsman->isBatsManOut = true;
  batsman->setCurrentStateTo(S::IDLE_STAND);
  EXPECT_EQ(batsman->BatsmanObject, striker);
  // The change is held back, not dropped: the flag stays set, so the next stance after the out is
  // cleared still makes the swap.
  EXPECT_TRUE(batsman->isStrikeChanged);
  batsman->isBatsManOut = false;
  batsman->setCurrentStateTo(S::IDLE_STAND);
  EXPECT_EQ(batsman->RunnerObject, striker);
  EXPECT_FALSE(batsman->isStrikeChanged);
  EXPECT_NEAR(batsman->transform().eulerAngles().y, 270, 1e-3f);
}

TEST_F(StateMachineTest, TheRecordsBindTheSideAtTheCreaseAndMarkThemIn) {
  bindBatsmen();
  EXPECT_EQ(batsman->BatsmanObject, gm->OpponentTeam[2]);  // the computer's side bats
  EXPECT_EQ(batsman->RunnerObject, gm->OpponentTeam[0]);
  EXPECT_EQ(gm->OpponentTeam[2]->outStatus, "Not out");
  EXPECT_FALSE(gm->OpponentTeam[0]->isAvailable);
  // A new batsman after a wicket: only the striker is bound again.
  gm->BatsManIndex = 5;
  // RunnerIndex is unchanged here, so the runner's record must come through this call as it was.
  batsman->setBatsManDetailsObject();
  EXPECT_EQ(batsman->BatsmanObject, gm->OpponentTeam[5]);
  EXPECT_EQ(batsman->RunnerObject, gm->OpponentTeam[0]);
}

TEST_F(StateMachineTest, ARestoredSquadIndexOutOfRangeBindsNothing) {
  bindBatsmen();
  // bindBatsmen has just bound valid records. They are cleared first so that the null checks below
  // speak for the new indices and not for what was there before.
  batsman->BatsmanObject.reset();
  batsman->RunnerObject.reset();
  // One index lies above the squad's range and the other below it, so both bounds are tested in
  // one call.
  gm->BatsManIndex = 11;
  gm->RunnerIndex = -1;
  batsman->setBatsManDetailsObject();
  EXPECT_EQ(batsman->BatsmanObject, nullptr);
  EXPECT_EQ(batsman->RunnerObject, nullptr);
  batsman->setCurrentStateTo(S::IDLE_STAND);  // and the stance copes with no records
}

TEST_F(StateMachineTest, TheHandMirrorsTheModelAndInHitAndScoreIsAlwaysRight) {
  auto* rhPos = eng::GameObject::create("RH stance");
  rhPos->setTag("RH_BatsMan_idle_Pos");
  rhPos->transform().setPosition({0.5f, 0, -1});
  auto* lhPos = eng::GameObject::create("LH stance");
  lhPos->setTag("LH_BatsMan_idle_Pos");
  lhPos->transform().setPosition({-0.5f, 0, -1});
  batsman->setBatsManType(BATSMAN_TYPE::LH_BATSMAN);
  // The left-hander is the same model mirrored by a negative z scale, and he stands at the object
  // tagged for his hand.
  EXPECT_EQ(batsman->transform().localScale(), eng::Vec3(1, 1, -1));
  EXPECT_EQ(batsman->transform().position(), lhPos->transform().position());
  batsman->setBatsManType(BATSMAN_TYPE::RH_BATSMAN);
  EXPECT_EQ(batsman->transform().localScale(), eng::Vec3(1, 1, 1));
  gm->isFunMode = true;
  // In hit-and-score the request for a left-hander is overridden: both the stored hand and the
  // stance position stay right-handed.
  batsman->setBatsManType(BATSMAN_TYPE::LH_BATSMAN);
  EXPECT_EQ(batsman->batsManType, BATSMAN_TYPE::RH_BATSMAN);
  EXPECT_EQ(batsman->transform().position(), rhPos->transform().position());
}

TEST_F(StateMachineTest, TheRestartCelebratesFiftyAndAHundredAsTheStrikingPositionSeesThem) {
  bindBatsmen();
  ctrl->currentState = INGAME_STATES::SHOW_PITCH;
  // The tapping stance is set before each restart so that the state seen afterwards can only come
  // from StartBatsMan.
  batsman->setCurrentStateTo(S::IDLE_TAP);
  batsman->BatsmanObject->BatsmanRuns = 49;
  batsman->StartBatsMan();
  EXPECT_EQ(batsman->currentState, S::IDLE_STAND);
  batsman->setCurrentStateTo(S::IDLE_TAP);
  // The score goes from 49 to 52 without ever being 50, so the milestone must be found by crossing
  // it, not by equality. CENTURY is the state for the fifty as well as the hundred.
  batsman->BatsmanObject->BatsmanRuns = 52;
  batsman->StartBatsMan();
  EXPECT_EQ(batsman->currentState, S::CENTURY);
  // The clip ends: back to the stance.
  seconds(3.2);
  EXPECT_EQ(batsman->currentState, S::IDLE_STAND);
  // The count belongs to the striking position (kept as the game has it): the
  // other batsman's 10 is taken, and the first batsman, back on strike with
  // his 52, celebrates his fifty again.
  batsman->RunnerObject->BatsmanRuns = 10;
  batsman->StrikeChange();
  batsman->setCurrentStateTo(S::IDLE_TAP);
  batsman->StartBatsMan();
  EXPECT_EQ(batsman->currentState, S::IDLE_STAND);
  EXPECT_EQ(batsman->myOldScore, 10);
  batsman->StrikeChange();
  batsman->setCurrentStateTo(S::IDLE_TAP);
  batsman->StartBatsMan();
  EXPECT_EQ(batsman->currentState, S::CENTURY);
  // From fifty on, a hundred is the next milestone.
  batsman->BatsmanObject->BatsmanRuns = 100;
  // Without this the state would still be CENTURY from the fifty, and the check below would pass
  // even if the hundred were missed.
  batsman->setCurrentStateTo(S::IDLE_TAP);
  batsman->StartBatsMan();
  EXPECT_EQ(batsman->currentState, S::CENTURY);
}

TEST_F(StateMachineTest, NoCelebrationOrRestartOutsideTheMatchAndTheWalkInOnItsState) {
  bindBatsmen();
  // Past fifty with nothing celebrated yet, so a celebration is due throughout this test, and each
  // phase below has to hold it back.
  batsman->BatsmanObject->BatsmanRuns = 55;
  batsman->setCurrentStateTo(S::RUN);
  ctrl->currentState = INGAME_STATES::INNING_END;
  batsman->StartBatsMan();
  EXPECT_EQ(batsman->currentState, S::RUN);
  ctrl->currentState = INGAME_STATES::BATSMAN_ENTERING_GROUND;
  batsman->StartBatsMan();
  // The walk-in takes precedence over the celebration that is due.
  EXPECT_EQ(batsman->currentState, S::BATSMAN_ENTER_GROUND_TYPE_1);
  gm->isFunMode = true;
  ctrl->currentState = INGAME_STATES::SHOW_PITCH;
  batsman->StartBatsMan();
  EXPECT_EQ(batsman->currentState, S::IDLE_TAP);  // hit-and-score never celebrates
}

TEST_F(StateMachineTest, TheStandToTapClipEndsInTheTappingStance) {
  batsman->setCurrentStateTo(S::IDLE_STAND_TO_TAP);
  EXPECT_TRUE(batsman->isShotButtonVisible);
  // The state is checked on both sides of the clip's end: still playing after 0.5 s, done by 1.0
  // s.
  seconds(0.5);
  EXPECT_EQ(batsman->currentState, S::IDLE_STAND_TO_TAP);
  seconds(0.5);
  EXPECT_EQ(batsman->currentState, S::IDLE_TAP);
}

TEST_F(StateMachineTest, NothingMovesOffTheMatchScreen) {
  batsman->setCurrentStateTo(S::EXIT_GROUND);
  const eng::Vec3 from = batsman->transform().position();
  GameStates::currentState = GAME_STATE::PAUSE_MENU;
  seconds(0.5);
  // Compared exactly, with no tolerance: even one step of movement while paused would fail.
  EXPECT_EQ(batsman->transform().position(), from);
  GameStates::currentState = GAME_STATE::INGAME;
  seconds(0.5);
  // Half a second of walking covers about 4 units, some 8 a second. The paused half second is not
  // caught up, or the distance would be near 8.
  EXPECT_NEAR(eng::Vec3::distance(batsman->transform().position(), from), 4.0f, 0.2f);
}

TEST_F(StateMachineTest, TheSharedBatsmanIsTheActiveRig) {
  // The match shows one rig per batting side; the other is hidden.
  auto* other = figure<BatsmanScript>("OtherSideBatsman");
  other->gameObject().setActive(false);
  // The answer has to follow which rig is active at the time of the call. An instance remembered
  // from the first call would fail the second check, once the two rigs have changed places.
  EXPECT_EQ(BatsmanScript::SharedInstance(), batsman);
  other->gameObject().setActive(true);
  batsman->gameObject().setActive(false);
  EXPECT_EQ(BatsmanScript::SharedInstance(), other);
}

}  // namespace state_machine_test
