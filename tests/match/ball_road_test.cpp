// The road of one ball, SHOW_PITCH to SHOW_PITCH: the test plays the actors'
// part (the bowling input, the bowler's release, the umpire) by making the
// requests they make, and checks every change announced once, in order, with
// the handler of each state installed.
#include <utility>
#include <vector>

#include "field/bowler_script.h"
#include "field/stumps.h"
#include "platform/core/templates.h"
#include "framework/game_states.h"
#include "shell/player_details.h"
#include "platform/animation/animation.h"
#include "platform/animation/animation_clip.h"
#include "platform/render/camera.h"
#include "tests/match/match_fixture.h"

using S = INGAME_STATES;
using B = BALL_TYPE;
using eng::Prefs;

// The base fixture's match is disabled here, so it moves only when a test makes a request, calls a
// pass or taps. Each announced change lands in `changes`, which lets a test compare the whole road
// and not just the state it ends in.
class BallRoad : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    match->setEnabled(false);  // the test starts the match itself
    match->isBattingOnly = true;
    match->isPlayerBatting = true;
    // Two overs of six give the 12 balls that the first SHOW_PITCH must report as remaining.
    match->TotalOversToPlay = 2;
    match->TargetRuns = 30;
    // The main camera with its (idle) fly-over clip player: the gate opens.
    eng::GameObject* cam = eng::GameObject::create("Main Camera");
    cam->setTag("MainCamera");
    cam->addComponent<eng::Camera>();
    cam->addComponent<eng::Animation>();
    // Added before any test requests a state, so the first pair recorded starts at NONE. `this` is
    // the listener's key, as `&seenAtEvent` is for the second listener in the nested-request test.
    InGamecontroller::InGamecontrollerOnStateChanged.add(
        [this](S from, S to) { changes.emplace_back(from, to); }, this);
    GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
  }

  // A bowler with a record bound for the over, as after the bowler chooser.
  BowlerScript* bindBowler() {
    auto* bowler = eng::GameObject::create("Bowler")->addComponent<BowlerScript>();
    // The pitch books the ball on this record, and the road test reads the figures back from it.
    // The over test binds no bowler and leaves that step out.
    bowler->BowlerObject = std::make_shared<Player_Details>();
    return bowler;
  }

  // Compares the stored pointer to member without calling it, so looking at the handler doesn't
  // run a pass. It is null in a state that has no handler, as at UMPIRE_DECISION.
  bool handlerIs(InGamecontroller::CurrentState h) const { return match->_currentState == h; }

  // Pairs of (from, to) in the order announced. They pile up for the whole test, so a test with
  // several rounds clears them first.
  std::vector<std::pair<S, S>> changes;
};

TEST_F(BallRoad, FromPitchToPitchEveryChangeOnceWithItsHandler) {
  BowlerScript* bowler = bindBowler();
  match->setCurrentInGameStateTo(S::SHOW_PITCH);
  EXPECT_TRUE(handlerIs(&InGamecontroller::showPitch));
  EXPECT_TRUE(match->isDisplayHud);
  EXPECT_EQ(match->ballsRemaining, 12);

  // Ten GUI passes keep the gate shut; then a tap on "tap to play" starts the ball.
  for (int i = 0; i < 10; ++i) match->showPitch();
  EXPECT_EQ(match->currentState, S::SHOW_PITCH);
  // One tap at (871, 600) makes two changes, SHOW_PITCH to SET_GAMEPLAY and on to SET_BALL_CURSOR;
  // both must appear in the expected list.
  tap(781 + 90, 560 + 40);
  ASSERT_EQ(match->currentState, S::SET_BALL_CURSOR) << "SET_GAMEPLAY passes on at its first pass";
  EXPECT_TRUE(match->showLaftButton);
  EXPECT_TRUE(handlerIs(&InGamecontroller::setBallCursor));

  // The bowling input: length, speed, spin.
  match->setCurrentInGameStateTo(S::SET_BOWLING_SPEED);
  EXPECT_TRUE(handlerIs(&InGamecontroller::setBowlingSpeed));
  match->setCurrentInGameStateTo(S::SET_SPIN_DIR);
  EXPECT_TRUE(handlerIs(&InGamecontroller::setSpinDirection));
  EXPECT_TRUE(match->isShowTapToPlay);
  match->setCurrentInGameStateTo(S::START_BOWLING);
  EXPECT_TRUE(handlerIs(&InGamecontroller::startBowling));
  EXPECT_FALSE(match->isShowTapToPlay);
  // By the start of the bowling each of these lists holds one zero, the slot of the ball about to
  // be bowled.
  EXPECT_EQ(match->WicketSequenceList, std::vector<int>{0});
  EXPECT_EQ(match->FourSequenceList, std::vector<int>{0});
  EXPECT_EQ(match->SixSequenceList, std::vector<int>{0});

  // The bowler's release records the delivery; a single is run; the umpire signals.
  match->NoOfBallsThrown += 1;
  // The type goes in together with the thrown count; the next SHOW_PITCH counts legal balls from
  // what is recorded here, which gives the goodBallCnt of 1 below.
  match->BallsTypeList.push_back(B::GOOD_BALL);
  match->setCurrentInGameStateTo(S::READY_TO_PLAY);
  EXPECT_TRUE(handlerIs(&InGamecontroller::readyToPlay));
  match->CurrentMatchRuns += 1;
  match->RunsSequenceList.push_back(1);
  match->setCurrentInGameStateTo(S::UMPIRE_DECISION);
  // The umpire's state takes the handler away, so no handler of the previous state runs while the
  // decision stands.
  EXPECT_EQ(match->_currentState, nullptr);
  match->setCurrentInGameStateTo(S::BOWLER_RETURN_BACK);

  // The return passes straight on to the pitch, which counts the ball.
  EXPECT_EQ(match->currentState, S::SHOW_PITCH);
  EXPECT_TRUE(handlerIs(&InGamecontroller::showPitch));
  EXPECT_EQ(match->goodBallCnt, 1);
  // The test never writes to this record, so the one ball and the one run must have been booked by
  // the match on the way back to the pitch.
  EXPECT_EQ(bowler->BowlerObject->goodBallsThrown, 1);
  EXPECT_EQ(bowler->BowlerObject->BowlerRuns, 1);

  // Seven requests made by the test, two changes from the tap and one from the return make ten
  // pairs. Comparing the full list catches a change that is missing, doubled or out of order. Each
  // pair starts where the one before it ended.
  const std::vector<std::pair<S, S>> expected{
      {S::NONE, S::SHOW_PITCH},
      {S::SHOW_PITCH, S::SET_GAMEPLAY},
      {S::SET_GAMEPLAY, S::SET_BALL_CURSOR},
      {S::SET_BALL_CURSOR, S::SET_BOWLING_SPEED},
      {S::SET_BOWLING_SPEED, S::SET_SPIN_DIR},
      {S::SET_SPIN_DIR, S::START_BOWLING},
      {S::START_BOWLING, S::READY_TO_PLAY},
      {S::READY_TO_PLAY, S::UMPIRE_DECISION},
      {S::UMPIRE_DECISION, S::BOWLER_RETURN_BACK},
      {S::BOWLER_RETURN_BACK, S::SHOW_PITCH},
  };
  EXPECT_EQ(changes, expected);
  // The ball was saved at the gate and again by the new SHOW_PITCH.
  EXPECT_EQ(eng::Prefs::getInt("QCurrentMatchRunsSET"), 1);
  EXPECT_EQ(eng::Prefs::getInt("QgoodBallCnt"), 1);
}

TEST_F(BallRoad, ARepeatedRequestRunsItsEntryAgainExceptInAFreshHitAndScoreGame) {
  match->setCurrentInGameStateTo(S::SET_SPIN_DIR);
  match->setCurrentInGameStateTo(S::SET_SPIN_DIR);
  // NONE to SET_SPIN_DIR, then SET_SPIN_DIR to itself: asking for the current state is not
  // filtered out.
  EXPECT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes.back(), std::make_pair(S::SET_SPIN_DIR, S::SET_SPIN_DIR));
  // With fun mode on and IngameFlag off the same request is dropped before it is announced, so the
  // count stays at 2.
  shell->isFunMode = true;
  shell->IngameFlag = false;
  match->setCurrentInGameStateTo(S::SET_SPIN_DIR);
  EXPECT_EQ(changes.size(), 2u);
}

// The stored state and the handler can disagree: a state without an entry leaves the previous
// handler running, here setSpinDirection under two other states.
TEST_F(BallRoad, StatesWithoutAnEntryKeepTheHandlerButAreStoredAndAnnounced) {
  match->setCurrentInGameStateTo(S::SET_SPIN_DIR);
  match->setCurrentInGameStateTo(S::SAVEDATA_FUNGAME_MODE);
  EXPECT_EQ(match->currentState, S::SAVEDATA_FUNGAME_MODE);
  EXPECT_TRUE(handlerIs(&InGamecontroller::setSpinDirection));
  // A raw number is stored as it is, not rejected or mapped to a known state, and is announced as
  // the third change.
  match->setCurrentInGameStateTo(static_cast<S>(34));
  EXPECT_EQ(static_cast<int>(match->currentState), 34);
  EXPECT_TRUE(handlerIs(&InGamecontroller::setSpinDirection));
  EXPECT_EQ(changes.size(), 3u);
}

TEST_F(BallRoad, ANestedRequestRunsCompletelyInsideTheOuterEntry) {
  std::vector<S> seenAtEvent;
  // Runs beside the fixture's own listener and notes what is stored at the moment of the
  // announcement, which is still the state being left.
  InGamecontroller::InGamecontrollerOnStateChanged.add(
      [&](S, S) { seenAtEvent.push_back(match->currentState); }, &seenAtEvent);
  match->setCurrentInGameStateTo(S::SET_SPIN_DIR);
  match->setCurrentInGameStateTo(S::BOWLER_RETURN_BACK);
  // The event sees the old state still stored; the inner SHOW_PITCH runs from
  // inside the return's entry.
  EXPECT_EQ(seenAtEvent, (std::vector<S>{S::NONE, S::SET_SPIN_DIR, S::BOWLER_RETURN_BACK}));
  // The outer request must not write its own state or handler once its entry returns, or
  // BOWLER_RETURN_BACK would replace the SHOW_PITCH set inside it.
  EXPECT_EQ(match->currentState, S::SHOW_PITCH);
  EXPECT_TRUE(handlerIs(&InGamecontroller::showPitch));
  // The listener holds a reference to a local vector, so it has to go before the vector does.
  InGamecontroller::InGamecontrollerOnStateChanged.removeKey(&seenAtEvent);
}

TEST_F(BallRoad, TheOverClosesAtTheNextPitchAfterItsSixthLegalBall) {
  // Seven deliveries with one wide leave 7 - 1 = 6 legal balls, just enough for an over.
  match->BallsTypeList = {B::GOOD_BALL, B::GOOD_BALL, B::WIDE_BALL, B::GOOD_BALL, B::GOOD_BALL, B::GOOD_BALL,
                          B::GOOD_BALL};
  match->NoOfBallsThrown = 7;
  // Written straight to the field, so no entry runs and nothing is announced before the recount.
  match->currentState = S::UMPIRE_DECISION;
  match->recountOpenOver();
  EXPECT_EQ(match->NoOfOversDone, 0);
  // No bowler is bound in this scene, so the pitch's recount is the snapshot's.
  match->SaveIngameMatchPrefs();
  EXPECT_EQ(match->NoOfOversDone, 0);
  // Recounting and saving leave the full over open; this is the call that closes it, empties the
  // list of balls and asks for the next bowler.
  match->setOverDetails();
  EXPECT_EQ(match->NoOfOversDone, 1);
  EXPECT_TRUE(match->BallsTypeList.empty());
  EXPECT_EQ(match->currentState, S::BOWLER_SELECT_SCREEN) << "the next bowler is chosen";
}

TEST_F(BallRoad, BrokenStumpsAreMadeAgainWhereTheyStood) {
  eng::Templates::registerTemplate("Prefabs/Stumps_Batsman", [](eng::GameObject& root) {
    root.setName("Stumps_Batsman");
    root.addComponent<Stumps>();
  });
  // The match makes the new stumps from this template name, so it must be the one registered
  // above.
  match->stumps = "Prefabs/Stumps_Batsman";
  eng::GameObject* first = eng::Templates::instantiate("Prefabs/Stumps_Batsman", {0, 0, 50});
  ASSERT_NE(first, nullptr);
  // Marks the stumps as broken, the condition under which SHOW_PITCH replaces them.
  first->getComponent<Stumps>()->isStumpHit = true;
  match->setCurrentInGameStateTo(S::SHOW_PITCH);
  eng::GameObject* again = eng::GameObject::find("Stumps_Batsman(Clone)");
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, first);
  EXPECT_EQ(again->transform().position(), (eng::Vec3{0, 0, 50}));
  // The shared instance must be the new, unhit set, not the one that was replaced.
  EXPECT_FALSE(Stumps::SharedInstance()->isStumpHit);
}

TEST_F(BallRoad, AFreshStartHandsOverToTheFirstStateOfItsMode) {
  struct Case {
    const char* name;
    bool fun, weekly, league;
    S first;
  };
  const Case cases[] = {
      {"quick match", false, false, false, S::SHOW_ENTIRE_GROUND_VIEW},
      {"hit-and-score", true, false, false, S::SET_FUN_MODE},
      {"weekly", false, true, false, S::SET_WEEKELY_TOURNAMENT},
      {"league", false, false, true, S::SET_IPL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shell->isFunMode = c.fun;
    shell->isPlayingWeekly_Tournament = c.weekly;
    shell->isPlayingIPL = c.league;
    // Set again for each case, so that what an earlier match left in the flag can't turn this
    // start into a resumed one.
    shell->IngameFlag = false;
    Prefs::setInt("QGroundIndex", 7);  // out of the grounds: ground 0
    Prefs::setInt("QTotalOversToPlay", 20);
    changes.clear();
    // Unlike the fixture's match this one stays enabled and starts by itself; the first change it
    // announces shows which mode it took.
    auto* m = newMatch();
    seconds(0.5);  // the start step, the ground loaded on top
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.front().second, c.first);
    EXPECT_TRUE(m->matchStarted);
    // The quick match is left out: it opens with the view of the ground and isn't expected at the
    // pitch after half a second.
    if (c.fun || c.weekly || c.league) { EXPECT_EQ(m->currentState, S::SHOW_PITCH); }
    eng::destroyImmediate(&m->gameObject());
  }
}

TEST_F(BallRoad, TheGateStaysShutWhileSomethingElseHoldsTheScreen) {
  struct Case {
    const char* name;
    int moveOut;
    bool pop, flyOver, coroutine, bowling;
    bool starts;
  };
  // Each closed case sets a single blocker, so a gate that opens wrongly points to the one
  // condition that was ignored.
  const Case cases[] = {
      {"open gate, batting", -1, false, false, false, false, true},
      {"open gate, bowling", -1, false, false, false, true, true},
      {"settings panel open", 1, false, false, false, false, false},
      {"a popup is up", -1, true, false, false, false, false},
      {"the fly-over still plays", -1, false, true, false, false, false},
      {"a blocking step runs", -1, false, false, true, false, false},
  };
  eng::GameObject* cam = eng::Camera::main() ? &eng::Camera::main()->gameObject() : nullptr;
  ASSERT_NE(cam, nullptr);
  // At 100 seconds the clip is still playing when the tap comes, after a wait of 0.6.
  auto clip = eng::AnimationClip::create("FlyOver", 100.0f);
  cam->getComponent<eng::Animation>()->addClip(clip);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    match->isPlayerBatting = !c.bowling;
    // Brings the match back to the pitch after a case that started the ball. The blockers are set
    // after this, so the state's entry can't undo them.
    match->setCurrentInGameStateTo(S::SHOW_PITCH);
    shell->moveOut = c.moveOut;
    GameManager::isPop = c.pop;
    match->CoroutineCalled = c.coroutine;
    if (c.flyOver) cam->getComponent<eng::Animation>()->play("FlyOver");
    for (int i = 0; i < 10; ++i) match->showPitch();
    seconds(0.6);
    tap(781 + 90, 560 + 40);
    EXPECT_EQ(match->currentState != S::SHOW_PITCH, c.starts) << toString(match->currentState);
    cam->getComponent<eng::Animation>()->stop();
    // The shell, the match and the static isPop serve all the cases, so a blocker left on would
    // shut the gate for the next one too.
    shell->moveOut = -1;
    GameManager::isPop = false;
    match->CoroutineCalled = false;
  }
}
