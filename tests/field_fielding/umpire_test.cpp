// The umpire's signals: what each books on the score, the per-ball lists and
// the preferences, and how the signals chain once their clips have played.
#include "field/umpire.h"

#include "field/stumps.h"
#include "field/umpire_striker_out_flag.h"
#include "field_fixture.h"
#include "match/match_value_types.h"
#include "platform/core/templates.h"
#include "platform/prefs/prefs_store.h"

namespace {

// Drives an umpire through setUmpireDecisionTo and setUmpireDecisionAfter in a small scene and
// checks what each signal leaves on the controller, the striker, the bowler's record and the
// preferences. SetUp puts one delivery in progress with known figures, and the tests change the
// flags they care about before signalling. Booking checks read the result straight after the call,
// while chain checks run the clock and watch currentDecision change. This half-second clip length
// goes to addUmpire in SetUp, and the waits in the chain and timing tests are chosen around it.
// Table-driven tests that need a clean score call TearDown and SetUp between rows.
constexpr float kClipLength = 0.5f;

class UmpireTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    // Needs the scene that FieldTest::SetUp has just built. The umpire is made anew on each SetUp,
    // so a pointer to it taken before a TearDown must not be used afterwards.
    umpire = addUmpire(kClipLength);
    ctl->currentState = INGAME_STATES::READY_TO_PLAY;
    // One delivery of the open over, already appended by the release and START_BOWLING.
    ctl->NoOfBallsThrown = 1;
    // One entry per list stands for the delivery in progress. Signals rewrite the last entry in
    // place, so the tests can read the outcome from back().
    ctl->BallsTypeList = {BALL_TYPE::GOOD_BALL};
    ctl->FourSequenceList = {0};
    ctl->SixSequenceList = {0};
    ctl->WicketSequenceList = {0};
    // Total, partnership and striker all start at 10, so runs taken back by a boundary show up as
    // well as runs added.
    ctl->CurrentMatchRuns = 10;
    ctl->MatchPartnerShip = 10;
    striker->BatsmanRuns = 10;
    // His third ball faced is this delivery's, counted as its flight ended.
    striker->BallsPlayed = 2;
    // Brings BallsPlayed from 2 to 3 through the ball's own counting, so that a wide or no-ball
    // has a counted ball to take back.
    ball->countBallFaced();
  }

  // The signals shown over `s` seconds, each once however long it shows.
  std::vector<UMPIRE_DECISION> chainOver(double s) {
    // Starts with the signal already showing, since the clock has not moved yet. Only neighbouring
    // repeats are merged: a signal that returns after a different one is listed again.
    std::vector<UMPIRE_DECISION> seen{umpire->currentDecision};
    secondsWith(s, [&] {
      if (seen.back() != umpire->currentDecision) seen.push_back(umpire->currentDecision);
    });
    return seen;
  }

  Umpire* umpire = nullptr;
};

// One row of the booking table: the signal and the flags set before it, then the figures expected
// straight after the call. For example, a four after two run gives 10 - 2 + 4 = 12, and a six
// after one run gives 10 - 1 + 6 = 15.
struct Booking {
  const char* name;
  UMPIRE_DECISION decision;
  int runningRuns;
  bool noBall;
  bool shoulderNoBall;
  int runs;           // innings total after (10 before, run runs already in it)
  int extras;         // TotalGameExtras after
  BALL_TYPE ballType;  // the delivery's entry after
  int ballsFaced;     // striker's after (3 before)
  int lastRunsEntry;  // RunsSequenceList's last entry, -1 for none appended
  bool freeHitDue;
  bool savesCounters;  // the ball counters go to the preferences
};

TEST_F(UmpireTest, EachSignalBooksItsShareOfTheScore) {
  const Booking cases[] = {
      {"four after two run", UMPIRE_DECISION::FOUR, 2, false, false, 12, 0, BALL_TYPE::GOOD_BALL, 3, 4, false, true},
      {"six after one run", UMPIRE_DECISION::SIX, 1, false, false, 15, 0, BALL_TYPE::GOOD_BALL, 3, 6, false, true},
      {"wide", UMPIRE_DECISION::WIDE, 0, false, false, 11, 1, BALL_TYPE::WIDE_BALL, 2, -1, false, true},
      {"wide off a no-ball", UMPIRE_DECISION::WIDE, 0, true, false, 12, 1, BALL_TYPE::WIDE_BALL, 2, -1, false, true},
      {"no-ball called at release", UMPIRE_DECISION::NO_BALL, 0, true, false, 10, 0, BALL_TYPE::GOOD_BALL, 2, -1,
       true, true},
      {"no-ball called after the take", UMPIRE_DECISION::NO_BALL, 0, false, true, 11, 1, BALL_TYPE::NO_BALL, 2, -1,
       false, true},
      {"out (saves the match snapshot)", UMPIRE_DECISION::OUT, 0, false, false, 10, 0, BALL_TYPE::GOOD_BALL, 3, 0, false,
       true},
      {"out off a no-ball", UMPIRE_DECISION::OUT, 0, true, false, 10, 0, BALL_TYPE::GOOD_BALL, 3, 0, true, true},
      {"not out", UMPIRE_DECISION::NODDING, 0, false, false, 10, 0, BALL_TYPE::GOOD_BALL, 3, -1, false, false},
  };
  for (const Booking& c : cases) {
    SCOPED_TRACE(c.name);
    bat->RunningRuns = c.runningRuns;
    striker->BatsmanRuns = 10;
    indicator->isNoBall = c.noBall;
    umpire->ShoulderNoBall = c.shoulderNoBall;
    // Taken before the signal because the check is on growth: a row expects either one new entry
    // or none, whatever the list held at the start.
    const size_t runsEntries = ctl->RunsSequenceList.size();
    eng::Prefs::setString("DataPrefix", "Q");

    umpire->setUmpireDecisionTo(c.decision);

    // The default of -1 stands for "never written", which is what the not-out row expects. Earlier
    // rows write these same keys, so that row also depends on the preferences being emptied
    // between cases.
    EXPECT_EQ(c.savesCounters ? c.runs : -1, eng::Prefs::getInt("QCurrentMatchRunsSET", -1));
    EXPECT_EQ(c.savesCounters ? 1 : -1, eng::Prefs::getInt("QNoOfBallsThrownSET", -1));
    EXPECT_EQ(c.runs, ctl->CurrentMatchRuns);
    // A wicket ends the partnership, so it drops to 0 while the innings total stays at 10.
    EXPECT_EQ(c.decision == UMPIRE_DECISION::OUT ? 0 : c.runs, ctl->MatchPartnerShip);
    EXPECT_EQ(c.extras, ctl->TotalGameExtras);
    EXPECT_EQ(c.extras, bowlerRecord->BowlerExtras);
    EXPECT_EQ(c.ballType, ctl->BallsTypeList.back());
    EXPECT_EQ(c.ballsFaced, striker->BallsPlayed);
    // Only a negative value means no entry. Zero is a real one: a wicket appends 0 to the runs
    // list.
    if (c.lastRunsEntry < 0) {
      EXPECT_EQ(runsEntries, ctl->RunsSequenceList.size());
    } else {
      // An ASSERT rather than an EXPECT, because back() on the next line is undefined for an empty
      // list.
      ASSERT_EQ(runsEntries + 1, ctl->RunsSequenceList.size());
      EXPECT_EQ(c.lastRunsEntry, ctl->RunsSequenceList.back());
    }
    EXPECT_EQ(c.freeHitDue, umpire->showFreeHitDecision);
    EXPECT_EQ(INGAME_STATES::UMPIRE_DECISION, ctl->currentState);
    if (c.decision == UMPIRE_DECISION::FOUR || c.decision == UMPIRE_DECISION::SIX) {
      EXPECT_EQ(c.runs, striker->BatsmanRuns);
      EXPECT_EQ(1, c.decision == UMPIRE_DECISION::FOUR ? striker->Fours : striker->Sixes);
      EXPECT_EQ(1, c.decision == UMPIRE_DECISION::FOUR ? ctl->FourSequenceList.back() : ctl->SixSequenceList.back());
    }
    // Cleared by the signal itself; a no-ball signal clears it once its clip has played.
    if (c.noBall) { EXPECT_EQ(c.decision == UMPIRE_DECISION::NO_BALL, indicator->isNoBall); }
    TearDown();  // a fresh scene for the next case
    // The SetUp after the last row leaves a live scene for the framework's own TearDown to take
    // down.
    SetUp();
  }
}

TEST_F(UmpireTest, NotOutStandsFreshStumpsWhereTheBrokenOnesStoodAndNoneWithoutThem) {
  // A set named as the match scene's, from a template of the test's own.
  eng::Templates::registerTemplate("UmpireTest/Stumps_Batsman", [](eng::GameObject& root) { root.addComponent<Stumps>(); });
  ctl->stumps = "UmpireTest/Stumps_Batsman";
  const eng::Vec3 crease{0.5f, 0, 20};
  // Stands in for the broken set. The 30 degree turn and off-centre position let the checks below
  // tell a copied pose from a default one.
  eng::Templates::instantiate(ctl->stumps, crease, eng::Quat::euler(0, 30, 0));
  umpire->setUmpireDecisionTo(UMPIRE_DECISION::NODDING);
  ASSERT_EQ(eng::findObjectsOfType<Stumps>().size(), 1u) << "the broken set replaced";
  eng::GameObject* fresh = eng::GameObject::find("Stumps_Batsman(Clone)");
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->transform().position(), crease);
  EXPECT_NEAR(fresh->transform().eulerAngles().y, 30, 1e-3);

  // Removed at once rather than at the end of the frame, so the second not-out signal finds no
  // stumps to take a position from.
  eng::destroyImmediate(fresh);
  eng::LogCapture log;
  umpire->setUmpireDecisionTo(UMPIRE_DECISION::NODDING);
  EXPECT_EQ(eng::GameObject::find("Stumps_Batsman(Clone)"), nullptr) << "no set at the world origin";
  EXPECT_TRUE(log.contains("no fresh set is made"));
}

TEST_F(UmpireTest, BoundaryCountersAndStrikerFigures) {
  bat->RunningRuns = 1;
  bat->isStrikeChanged = true;
  umpire->setUmpireDecisionTo(UMPIRE_DECISION::SIX);
  EXPECT_EQ(15, striker->BatsmanRuns);  // the run taken back, six added
  EXPECT_FALSE(bat->isStrikeChanged);
  EXPECT_EQ(1, ctl->sixHitCount_POWER_HITTER);
  EXPECT_EQ(1, ctl->sixHitCount_ThunderBlade);
  EXPECT_EQ(1, ctl->sixHitCount_SC_FIRST);
  EXPECT_EQ(0, ctl->fourHitCount_serialHitter);
}

TEST_F(UmpireTest, FreeHitSignalArmsTheNextDelivery) {
  ctl->isResetFreeHitFlag = true;
  umpire->showFreeHitDecision = true;
  umpire->setUmpireDecisionTo(UMPIRE_DECISION::FREE_HIT);
  EXPECT_TRUE(ctl->isFreeHit);
  EXPECT_FALSE(ctl->isResetFreeHitFlag);
  EXPECT_FALSE(umpire->showFreeHitDecision);
}

// With no entry to rewrite, the runs must still be booked. Both signals act on the same score: 10
// + 1 for the wide + 4 for the boundary = 15.
TEST_F(UmpireTest, AnEmptyOverListIsPassedOver) {
  ctl->BallsTypeList.clear();
  ctl->FourSequenceList.clear();
  umpire->setUmpireDecisionTo(UMPIRE_DECISION::WIDE);
  umpire->setUmpireDecisionTo(UMPIRE_DECISION::FOUR);
  EXPECT_TRUE(ctl->BallsTypeList.empty());
  EXPECT_EQ(15, ctl->CurrentMatchRuns);
}

// Each row sets the flags that steer the chain, gives the first signal and lets six seconds pass.
// With fourOnNoBall the no-ball clip is followed by the four and then the free hit, while a
// no-ball called after the take goes straight to IDLE.
TEST_F(UmpireTest, SignalsChainOnceTheirClipsHavePlayed) {
  struct Chain {
    const char* name;
    UMPIRE_DECISION first;
    bool noBall, shoulderNoBall, fourOnNoBall;
    std::vector<UMPIRE_DECISION> signals;
    INGAME_STATES matchGoesTo;
  };
  using U = UMPIRE_DECISION;
  const Chain chains[] = {
      {"four", U::FOUR, false, false, false, {U::FOUR, U::IDLE}, INGAME_STATES::BOWLER_RETURN_BACK},
      {"wide", U::WIDE, false, false, false, {U::WIDE, U::IDLE}, INGAME_STATES::BOWLER_RETURN_BACK},
      {"no-ball four", U::NO_BALL, true, false, true, {U::NO_BALL, U::FOUR, U::FREE_HIT, U::IDLE},
       INGAME_STATES::BOWLER_RETURN_BACK},
      {"no-ball after the take", U::NO_BALL, false, true, false, {U::NO_BALL, U::IDLE},
       INGAME_STATES::BOWLER_RETURN_BACK},
      {"out", U::OUT, false, false, false, {U::OUT}, INGAME_STATES::BOWLER_CELEBRATION},
      {"out off a no-ball", U::OUT, true, false, false, {U::OUT, U::FREE_HIT}, INGAME_STATES::BATSMAN_EXIT_GROUND},
      {"not out", U::NODDING, false, false, false, {U::NODDING}, INGAME_STATES::BOWLER_RETURN_BACK},
  };
  for (const Chain& c : chains) {
    SCOPED_TRACE(c.name);
    indicator->isNoBall = c.noBall;
    umpire->ShoulderNoBall = c.shoulderNoBall;
    umpire->showFourDecision = c.fourOnNoBall;
    umpire->setUmpireDecisionTo(c.first);
    std::vector<U> seen = chainOver(6.0);
    // The match's restart signals IDLE again after the chain; that is not part of it.
    while (seen.size() > c.signals.size() && seen.back() == U::IDLE) seen.pop_back();
    EXPECT_EQ(c.signals, seen);
    EXPECT_TRUE(reached(c.matchGoesTo));
    EXPECT_FALSE(umpire->isInvoking());  // every completion step cancelled itself
    TearDown();  // a fresh scene for the next case
    SetUp();
  }
}

// The booking table expects 3 balls faced right after this signal. The ball is taken back, 3 to 2,
// only as the chain runs, so chainOver is called here just to pass the time.
TEST_F(UmpireTest, OutOffANoBallTakesBackTheBallFaced) {
  indicator->isNoBall = true;
  umpire->setUmpireDecisionTo(UMPIRE_DECISION::OUT);
  chainOver(3.0);
  EXPECT_EQ(2, striker->BallsPlayed);
  EXPECT_FALSE(umpire->freeHitAfterOutDecision);
}

TEST_F(UmpireTest, NoCompletionStepBeforeTheClipStops) {
  umpire->setUmpireDecisionTo(UMPIRE_DECISION::WIDE);
  // 0.3 of the clip's 0.5 seconds: the completion step is already scheduled but must not have
  // moved the signal on.
  seconds(kClipLength * 0.6);
  EXPECT_EQ(UMPIRE_DECISION::WIDE, umpire->currentDecision);
  EXPECT_TRUE(umpire->isInvoking("WideBallDecisionComplete"));
}

// The match state, the out flag and its saved copy change during the call itself, while the signal
// waits. The two looks at 1.0 and 1.3 seconds fall either side of the 1.2 second delay.
TEST_F(UmpireTest, DelayedSignalMarksTheStrikerOutAtOnceAndSignalsLater) {
  eng::Prefs::setInt("GroupNormal", 1);
  ctl->DataPrefix = "Q";
  umpire->setUmpireDecisionAfter(UMPIRE_DECISION::OUT, 1.2f);
  EXPECT_EQ(INGAME_STATES::UMPIRE_DECISION, ctl->currentState);
  EXPECT_TRUE(bat->isBatsManOut);
  EXPECT_EQ(1, eng::Prefs::getInt("QisBatsManOutSET"));
  seconds(1.0);
  EXPECT_EQ(UMPIRE_DECISION::IDLE, umpire->currentDecision);
  seconds(0.3);
  EXPECT_EQ(UMPIRE_DECISION::OUT, umpire->currentDecision);
}

TEST_F(UmpireTest, DelayedSignalIsDroppedWhenStoppedMeanwhile) {
  umpire->setUmpireDecisionAfter(UMPIRE_DECISION::NODDING, 1.2f);
  seconds(0.5);
  umpire->stopCoroutine = true;
  // Reaches 1.5 seconds in total, past the 1.2 second delay, so an IDLE umpire means the signal
  // was dropped and not merely late.
  seconds(1.0);
  EXPECT_EQ(UMPIRE_DECISION::IDLE, umpire->currentDecision);
}

TEST_F(UmpireTest, BallCountersGoUnderTheModePrefix) {
  ctl->NoOfOversDone = 3;
  ctl->goodBallCnt = 4;
  ctl->NoOfBallsThrown = 5;
  eng::Prefs::setString("DataPrefix", "T");
  umpire->Save_UmpireRuns();
  EXPECT_EQ(10, eng::Prefs::getInt("TCurrentMatchRunsSET"));
  // These counters are saved under two keys each, with and without the SET ending, and both must
  // hold the same value.
  for (const char* key : {"NoOfOversDone", "NoOfOversDoneSET"}) EXPECT_EQ(3, eng::Prefs::getInt(std::string("T") + key));
  for (const char* key : {"goodBallCnt", "goodBallCntSET"}) EXPECT_EQ(4, eng::Prefs::getInt(std::string("T") + key));
  for (const char* key : {"NoOfBallsThrown", "NoOfBallsThrownSET"})
    EXPECT_EQ(5, eng::Prefs::getInt(std::string("T") + key));

  // The weekly tournament flag wins over the stored prefix: DataPrefix is still "T", yet the keys
  // now start with "W".
  gm->isPlayingWeekly_Tournament = true;
  umpire->Save_UmpireRuns();
  EXPECT_EQ(10, eng::Prefs::getInt("WCurrentMatchRunsSET"));
  EXPECT_EQ(5, eng::Prefs::getInt("WNoOfBallsThrownSET"));
}

// The key is normally the controller's prefix plus a fixed ending. The last row is the exception:
// prefix "Q" with GroupNormal at 0 gives the "W" key. No scene is rebuilt between rows, so Key()
// has to read both settings afresh on each call.
TEST_F(UmpireTest, StrikerOutFlagKeyByModeAndGroup) {
  struct Case {
    int groupNormal;
    const char* prefix;
    const char* key;
  } cases[] = {{1, "Q", "QisBatsManOutSET"}, {0, "IPL", "IPLisBatsManOutSET"}, {0, "W", "WisBatsManOutSET"},
               {1, "H", "HisBatsManOutSET"}, {0, "Q", "WisBatsManOutSET"}};
  for (const Case& c : cases) {
    eng::Prefs::setInt("GroupNormal", c.groupNormal);
    ctl->DataPrefix = c.prefix;
    EXPECT_EQ(c.key, StrikerOutFlag::Key()) << c.prefix;
  }
}

TEST_F(UmpireTest, RestartStandsTheUmpireOnTheGroundAndSignalsIdle) {
  umpire->transform().setPosition({3, 2, 7});
  umpire->UmpireStart();
  // Only the height is reset, from 2 to 0; x and z stay where he was put.
  EXPECT_EQ((eng::Vec3{3, 0, 7}), umpire->transform().position());
  EXPECT_EQ(UMPIRE_DECISION::IDLE, umpire->currentDecision);
  EXPECT_EQ(INGAME_STATES::READY_TO_PLAY, ctl->currentState);  // IDLE does not hold the match
}

}  // namespace

namespace {

// The fielder's home is {30, 0, 80} and he is moved to {0, 0, 10}, so his position after the
// signal tells whether he was sent back. At the end of an innings or match he must stay where he
// is.
TEST_F(UmpireTest, SignalsReplaceTheFieldersExceptAtTheInningsOrMatchEnd) {
  struct Case {
    INGAME_STATES state;
    bool replaced;
  } cases[] = {{INGAME_STATES::READY_TO_PLAY, true}, {INGAME_STATES::INNING_END, false},
               {INGAME_STATES::MATCH_END, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(toString(c.state));
    Fielder* f = addFielder({30, 0, 80});
    f->transform().setPosition({0, 0, 10});  // off chasing
    ctl->currentState = c.state;
    // IDLE is enough to trigger the replacing, and it does not put the match into its umpire
    // decision state.
    umpire->setUmpireDecisionTo(UMPIRE_DECISION::IDLE);
    EXPECT_EQ(c.replaced, f->transform().position() == (eng::Vec3{30, 0, 80}));
    TearDown();
    SetUp();
  }
}

}  // namespace
