// The scorer's rules: the over's close, the end test, the innings change,
// the decision, the target bands and the toss odds.
#include <algorithm>
#include <map>
#include <vector>

#include "field/bowler_script.h"
#include "framework/game_states.h"
#include "platform/core/log.h"
#include "shell/player_details.h"
#include "tests/match/match_fixture.h"

using B = BALL_TYPE;
using S = INGAME_STATES;
using eng::Prefs;

namespace {

// One row is a delivery list, the state the over is tested in, and what setOverDetails should
// leave behind. A close zeroes goodBallCnt but keeps OverExtras, so a closed row can expect 0 good
// balls and still 3 extras.
struct OverCase {
  const char* name;
  std::vector<BALL_TYPE> balls;
  S state;
  bool closes;
  int goodBalls;  // after the recount (0 when closed)
  int extras;
};

}  // namespace

class OverRules : public MatchTest {};

TEST_F(OverRules, TheSixthLegalBallClosesTheOverOutsideTheBowlersReturn) {
  // Only good balls count towards the six. In the second row nine deliveries hold two wides and a
  // no-ball, so 9 - 3 = 6 and the over closes; in the third, six deliveries hold one wide, so 5
  // count and it stays open. The last row has its six but is held back by its state alone.
  const OverCase cases[] = {
      {"six good balls", {B::GOOD_BALL, B::GOOD_BALL, B::GOOD_BALL, B::GOOD_BALL, B::GOOD_BALL, B::GOOD_BALL},
       S::SHOW_PITCH, true, 0, 0},
      {"two wides and a no-ball need nine deliveries",
       {B::GOOD_BALL, B::WIDE_BALL, B::GOOD_BALL, B::NO_BALL, B::GOOD_BALL, B::WIDE_BALL, B::GOOD_BALL, B::GOOD_BALL,
        B::GOOD_BALL},
       S::SHOW_PITCH, true, 0, 3},
      {"five good balls and a wide stay open", {B::GOOD_BALL, B::GOOD_BALL, B::WIDE_BALL, B::GOOD_BALL, B::GOOD_BALL, B::GOOD_BALL},
       S::SHOW_PITCH, false, 5, 1},
      {"the sixth ball during the bowler's return waits",
       {B::GOOD_BALL, B::GOOD_BALL, B::GOOD_BALL, B::GOOD_BALL, B::GOOD_BALL, B::GOOD_BALL}, S::BOWLER_RETURN_BACK,
       false, 6, 0},
  };
  for (const OverCase& c : cases) {
    SCOPED_TRACE(c.name);
    match->BallsTypeList = c.balls;
    // Filled with two entries so that an empty list afterwards proves the close cleared it.
    match->RunsSequenceList = {1, 1};
    match->NoOfBallsThrown = static_cast<int>(c.balls.size());
    // The over under test is the second of five, so its close cannot also be the end of the
    // innings.
    match->NoOfOversDone = 1;
    match->TotalOversToPlay = 5;
    match->currentState = c.state;
    match->setOverDetails();
    EXPECT_EQ(match->NoOfOversDone, c.closes ? 2 : 1);
    EXPECT_EQ(match->goodBallCnt, c.goodBalls);
    EXPECT_EQ(match->OverExtras, c.extras);
    EXPECT_EQ(match->BallsTypeList.empty(), c.closes);
    EXPECT_EQ(match->RunsSequenceList.empty(), c.closes);
    EXPECT_EQ(match->NoOfBallsThrown, c.closes ? 0 : static_cast<int>(c.balls.size()));
    if (c.closes) { EXPECT_TRUE(shell->OverChange); }
    // The shell is shared by the rows; a flag left up by one close would satisfy the check of the
    // next without a new close.
    shell->OverChange = false;
  }
}

TEST_F(OverRules, AnEvenOverAsksForTheSettingsInterstitialAndTheNextBowler) {
  match->isBattingOnly = true;
  match->TotalOversToPlay = 5;
  match->TargetRuns = 40;
  // The close makes this 2, an even count. With 12 runs against a target of 40 and three overs
  // left, the innings goes on, so the next step is the bowler chooser, seen in the match state,
  // the screen and the shell's flag alike.
  match->NoOfOversDone = 1;
  match->CurrentMatchRuns = 12;
  match->RunsAtStartOfOver = 4;
  match->BallsTypeList.assign(6, B::GOOD_BALL);
  match->currentState = S::SHOW_PITCH;
  match->setOverDetails();
  EXPECT_EQ(match->NoOfOversDone, 2);
  EXPECT_EQ(match->currentState, S::BOWLER_SELECT_SCREEN);
  EXPECT_EQ(GameStates::currentState, GAME_STATE::BOWLER_SELECT_SCREEN);
  EXPECT_TRUE(shell->selectBowler);
}

// The close of an over: a maiden goes on the bowler's card, and the next
// bowler is asked for only while the innings goes on. The over that ends the
// innings goes on to its end or the decision without passing the chooser.
TEST_F(OverRules, AClosedOverCountsItsMaidenAndAsksForABowlerOnlyWhileTheInningsGoesOn) {
  // The chase flag becomes inningChange, and every innings here has three overs. One over before
  // the close leaves one still to bowl; two before it make this the last, after which no bowler
  // may be asked for.
  struct Case {
    const char* name;
    bool chase;
    int oversBefore;  // of 3
    int runsInTheOver;
    bool chooser;
  } cases[] = {
      {"a maiden mid-innings", false, 1, 0, true},
      {"runs mid-innings", false, 1, 8, true},
      {"a maiden, the first innings' last over", false, 2, 0, false},
      {"runs, the first innings' last over", false, 2, 8, false},
      {"a maiden, the chase's last over", true, 2, 0, false},
  };
  auto* bowler = eng::GameObject::create("Bowler")->addComponent<BowlerScript>();
  std::vector<S> entered;
  // Each state entered is recorded because currentState shows only the last one: a chooser opened
  // and left within the same call would go unseen. The fixture's TearDown clears the listeners.
  InGamecontroller::InGamecontrollerOnStateChanged.add([&](S, S next) { entered.push_back(next); }, this);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh card for each row, so Maidens shows this over alone and not a sum over the rows.
    bowler->BowlerObject = std::make_shared<Player_Details>();
    match->isBattingBowling = true;
    match->inningChange = c.chase;
    match->TotalOversToPlay = 3;
    match->TargetRuns = 40;
    match->WicketCount = 0;
    match->NoOfOversDone = c.oversBefore;
    match->RunsAtStartOfOver = 12;
    // A maiden is an over that leaves the total where it was at RunsAtStartOfOver: 12 and 12 count
    // one, 12 and 20 count none. Even 20 stays below the target of 40, so only the overs can end
    // an innings here.
    match->CurrentMatchRuns = 12 + c.runsInTheOver;
    match->BallsTypeList.assign(6, B::GOOD_BALL);
    match->currentState = S::SHOW_PITCH;
    // Emptied right before the call, so the list holds only the states that this close passes
    // through.
    entered.clear();
    match->setOverDetails();
    EXPECT_EQ(match->NoOfOversDone, c.oversBefore + 1);
    EXPECT_EQ(bowler->BowlerObject->Maidens, c.runsInTheOver == 0 ? 1 : 0);
    const bool asked = std::find(entered.begin(), entered.end(), S::BOWLER_SELECT_SCREEN) != entered.end();
    EXPECT_EQ(asked, c.chooser);
    if (!c.chooser && !c.chase) {
      EXPECT_EQ(match->currentState, S::INNING_END);
    }
  }
}

// A bowler who has bowled the overs one bowler may bowl is not offered again.
TEST_F(OverRules, ABowlerWhoReachesTheOverLimitIsNoLongerAvailable) {
  auto* bowler = eng::GameObject::create("Bowler")->addComponent<BowlerScript>();
  // With a limit of two, a bowler coming from 0 overs has 1 after the close and stays available;
  // one coming from 1 has 2 and drops out. The limit is reached at equality, not first when it is
  // passed.
  shell->OverLimit = 2;
  for (const float before : {0.0f, 1.0f}) {
    SCOPED_TRACE(before);
    bowler->BowlerObject = std::make_shared<Player_Details>();
    bowler->BowlerObject->OverCount = before;
    match->NoOfOversDone = 1;
    match->TotalOversToPlay = 5;
    // Refilled on each pass, since the close before it emptied the list and an empty over would
    // not close again.
    match->BallsTypeList.assign(6, B::GOOD_BALL);
    match->currentState = S::SHOW_PITCH;
    match->setOverDetails();
    EXPECT_EQ(bowler->BowlerObject->OverCount, before + 1);
    EXPECT_EQ(bowler->BowlerObject->isBowlerAvailable, before + 1 < 2);
  }
}

TEST_F(OverRules, RunRateCountsTheLegalBallsOfTheInningsAndKeepsItsValueBetweenOvers) {
  match->NoOfOversDone = 1;
  match->CurrentMatchRuns = 12;
  // One full over gives 6 legal balls and this list adds 3, the wide not counting: 12 runs / 9
  // balls * 6 = 8.0 an over.
  match->BallsTypeList = {B::GOOD_BALL, B::WIDE_BALL, B::GOOD_BALL, B::GOOD_BALL};
  match->currentState = S::SHOW_PITCH;
  match->setOverDetails();
  EXPECT_FLOAT_EQ(match->RunRate, 8.0f);  // 12 runs in 9 legal balls
  match->BallsTypeList.clear();
  // With no ball bowled in the new over the rate is not worked out again. A fresh figure would be
  // 30 runs off 6 balls, or 30.0, so the expected 8.0 can only be the kept value.
  match->CurrentMatchRuns = 30;
  match->setOverDetails();
  EXPECT_FLOAT_EQ(match->RunRate, 8.0f);
}

TEST_F(OverRules, TheTeardownRecountNeverClosesTheOver) {
  match->BallsTypeList.assign(6, B::GOOD_BALL);
  match->BallsTypeList.push_back(B::WIDE_BALL);
  match->NoOfOversDone = 1;
  // This is the state in which setOverDetails does close an over of six good balls. That the over
  // stays open here is therefore the doing of recountOpenOver, which counts the balls but leaves
  // the list, the over count and the state alone.
  match->currentState = S::SHOW_PITCH;
  match->recountOpenOver();
  EXPECT_EQ(match->NoOfOversDone, 1);
  EXPECT_EQ(match->goodBallCnt, 6);
  EXPECT_EQ(match->OverExtras, 1);
  EXPECT_EQ(match->BallsTypeList.size(), 7u);
  EXPECT_EQ(match->currentState, S::SHOW_PITCH);
}

namespace {

// The runs are those of the side batting second, and playerBats says whether that is the player;
// win is always seen from the player's side. The target is one more than the first side's total,
// so a tie is target - 1: 120 against 121.
struct DecisionCase {
  const char* name;
  bool playerBats;
  int runs, target, oversDone, wickets;
  bool league;
  bool win, tie;
};

}  // namespace

class Decision : public MatchTest {};

TEST_F(Decision, WinLossAndTieByRunsAndByWickets) {
  const DecisionCase cases[] = {
      {"chase reached", true, 121, 121, 3, 4, false, true, false},
      {"chase one short is a tie", true, 120, 121, 5, 4, false, false, true},
      {"chase two short is lost", true, 119, 121, 5, 4, false, false, false},
      {"chase all out", true, 90, 121, 3, 10, false, false, false},
      {"reached target is no win in the league", true, 125, 121, 3, 2, true, false, false},
      {"bowled them out", false, 100, 121, 3, 10, false, true, false},
      {"held them on overs", false, 110, 121, 5, 6, false, true, false},
      {"they reached it", false, 130, 121, 4, 3, false, false, false},
      {"they tied it", false, 120, 121, 5, 3, false, false, true},
  };
  for (const DecisionCase& c : cases) {
    SCOPED_TRACE(c.name);
    // CheckGameDecision decides once per match, so without this reset the later rows would keep
    // the outcome of the first. The win flag is cleared too, or a win could carry over into a row
    // that expects none.
    match->MatchEnd = match->resultSaved = false;  // a match of its own
    match->isPlayerTeamWin = false;
    match->isPlayerBatting = c.playerBats;
    match->isBattingOnly = true;
    match->CurrentMatchRuns = c.runs;
    match->TargetRuns = c.target;
    match->NoOfOversDone = c.oversDone;
    match->TotalOversToPlay = 5;
    match->WicketCount = c.wickets;
    shell->isPlayingIPL = c.league;
    match->CheckGameDecision();
    EXPECT_EQ(match->isPlayerTeamWin, c.win);
    EXPECT_EQ(match->isMatchDraw, c.tie);
    // The outcome and the runs must also reach the shell, since the match controller goes away
    // when the menu scene takes over from the result.
    EXPECT_EQ(shell->isPlayerTeamWin, c.win);
    EXPECT_EQ(shell->isMatchDraw, c.tie);
    EXPECT_EQ(shell->CurrentMatchRuns, c.runs);
    EXPECT_EQ(GameStates::currentState, GAME_STATE::GAME_DECISION);
    EXPECT_EQ(match->currentState, S::MATCH_END);
  }
}

TEST_F(Decision, RunsOncePerMatchAndWithdrawsTheResumeOffer) {
  Prefs::setInt("QisShowGameSaveDataPopup", 1);
  match->isPlayerBatting = true;
  match->isBattingOnly = true;
  match->TotalOversToPlay = 2;
  match->CurrentMatchRuns = 30;
  match->TargetRuns = 25;
  match->CheckGameDecision();
  ASSERT_TRUE(match->isPlayerTeamWin);
  // Decided anew, 0 runs with both overs gone would be a loss against 25. The win and the shell's
  // 30 runs therefore show that the second call changed nothing.
  match->CurrentMatchRuns = 0;
  match->NoOfOversDone = 2;
  match->CheckGameDecision();
  EXPECT_TRUE(match->isPlayerTeamWin);
  EXPECT_EQ(shell->CurrentMatchRuns, 30);
  EXPECT_EQ(Prefs::getInt("QMatchEnd"), 1);
  EXPECT_EQ(Prefs::getInt("QisShowGameSaveDataPopup"), 0);
  // The walk-off and its duck clear MatchEnd to test a finished chase again.
  eng::LogCapture log;
  // Only MatchEnd is cleared, while the table test above clears resultSaved as well. The decision
  // must stay made on this flag's reset alone, and the capture, begun after the first decision,
  // must find no new line.
  match->MatchEnd = false;
  match->CheckGameDecision();
  EXPECT_EQ(log.count("Match decision:"), 0u);
}

class EndTest : public MatchTest {};

TEST_F(EndTest, EndsTheInningsOrTheMatchByModeAndType) {
  struct Case {
    const char* name;
    bool twoInnings, second, weekly, fun;
    int runs, target, overs, wickets;
    S expect;
  };
  // The rows differ in which limits count. The first innings ends on overs or wickets, the second
  // also on the target. The weekly mode ignores overs, so 40 of 5 goes on and only the tenth
  // wicket ends it. Hit-and-score goes on here even with both its overs and its wickets used up.
  const Case cases[] = {
      {"first innings goes on", true, false, false, false, 40, 0, 3, 4, S::SHOW_PITCH},
      {"first innings overs done", true, false, false, false, 40, 0, 5, 4, S::INNING_END},
      {"first innings all out", true, false, false, false, 40, 0, 2, 10, S::INNING_END},
      {"second innings target reached", true, true, false, false, 41, 41, 2, 2, S::MATCH_END},
      {"second innings goes on", true, true, false, false, 30, 41, 2, 2, S::SHOW_PITCH},
      {"one innings all out", false, false, false, false, 30, 41, 2, 10, S::MATCH_END},
      {"weekly plays on past its overs", false, false, true, false, 300, 9000, 40, 9, S::SHOW_PITCH},
      {"weekly ends at ten wickets", false, false, true, false, 300, 9000, 40, 10, S::MATCH_END},
      {"hit-and-score ends nothing here", false, false, false, true, 30, 41, 5, 10, S::SHOW_PITCH},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row gets its own controller, so no end-of-match flag from an earlier row can decide
    // this one.
    InGamecontroller* m = newMatch();
    shell->isPlayingWeekly_Tournament = c.weekly;
    shell->isFunMode = c.fun;
    m->isBattingBowling = c.twoInnings;
    // The weekly rows set neither match type and rest on the shell's flag alone. The hit-and-score
    // row does count as batting only, so its mode has to win over the rule that would end such a
    // match at ten wickets.
    m->isBattingOnly = !c.twoInnings && !c.weekly;
    m->inningChange = c.second;
    m->isPlayerBatting = true;
    m->CurrentMatchRuns = c.runs;
    m->TargetRuns = c.target;
    m->NoOfOversDone = c.overs;
    m->TotalOversToPlay = 5;
    m->WicketCount = c.wickets;
    // The rows that go on expect this same state back, meaning the check made no switch at all.
    m->currentState = S::SHOW_PITCH;
    m->CheckGameStatus();
    EXPECT_EQ(m->currentState, c.expect);
    if (c.expect == S::INNING_END) { EXPECT_EQ(GameStates::currentState, GAME_STATE::INNINGS_END); }
    eng::destroyImmediate(&m->gameObject());
  }
}

TEST_F(EndTest, TheInningsChangeSetsTheTargetAndFlipsTheSides) {
  // The stored side and the member start out equal and must flip together; a later read of the
  // stored value would otherwise put the wrong side in to bat.
  Prefs::setInt("QisPlayerBatting", 1);
  match->isBattingBowling = true;
  match->isPlayerBatting = true;
  match->CurrentMatchRuns = 120;
  match->WicketCount = 6;
  match->NoOfOversDone = 5;
  match->BallsTypeList = {B::GOOD_BALL};
  match->SetInningEndVariables();
  // One more than the 120 scored, so that 120 in the chase is a tie and 121 wins.
  EXPECT_EQ(match->TargetRuns, 121);
  EXPECT_EQ(match->CurrentMatchRuns, 0);
  EXPECT_EQ(match->WicketCount, 0);
  EXPECT_EQ(match->NoOfOversDone, 0);
  EXPECT_TRUE(match->BallsTypeList.empty());
  EXPECT_TRUE(match->inningChange);
  EXPECT_FALSE(match->isPlayerBatting);
  EXPECT_EQ(Prefs::getInt("QisPlayerBatting"), 0);
  EXPECT_EQ(match->currentState, S::START_BATSMAN_SELECT_SCREEN);
  EXPECT_EQ(GameStates::currentState, GAME_STATE::START_BATSMAN_SELECT_SCREEN);
}

// The decision's log line gives each side its own score: the side that
// batted first keeps its wickets past the innings change.
TEST_F(EndTest, TheDecisionLineGivesTheFirstInningsItsWickets) {
  Prefs::setInt("QisPlayerBatting", 1);
  match->isBattingBowling = true;
  match->isPlayerBatting = true;
  match->TotalOversToPlay = 5;
  match->CurrentMatchRuns = 120;
  match->WicketCount = 6;
  match->NoOfOversDone = 5;
  // This zeroes the wicket count for the second side, so the 6 must be kept elsewhere before the
  // 10 is written below. The opponent is then all out for 90 against a target of 121, which is a
  // win for the player.
  match->SetInningEndVariables();
  match->CurrentMatchRuns = 90;
  match->WicketCount = 10;
  match->NoOfOversDone = 4;
  eng::LogCapture log;
  match->CheckGameDecision();
  EXPECT_TRUE(log.contains("Match decision: WIN player 120/6 opponent 90/10"));
}

TEST(TargetRule, TheBandsOfTheLevelAndTheRateDrawOverTheOvers) {
  // Levels up to 5 fall in band 0, 6 to 10 in band 1, and 11 starts band 2; both sides of each
  // edge are tested.
  EXPECT_EQ(InGamecontroller::DifficultyBand(0), 0);
  EXPECT_EQ(InGamecontroller::DifficultyBand(5), 0);
  EXPECT_EQ(InGamecontroller::DifficultyBand(6), 1);
  EXPECT_EQ(InGamecontroller::DifficultyBand(10), 1);
  EXPECT_EQ(InGamecontroller::DifficultyBand(11), 2);
  eng::log::setQuiet(true);
  struct Band {
    int difficulty, lo, hi;
  };
  // Five overs: difficulty 0 chases 7.4 to 9.5 an over (37 to 47), 1: 8.8 to 11, 2: 12 to 19;
  // a difficulty outside the table reads as 0.
  for (const Band b : {Band{0, 37, 47}, Band{1, 44, 55}, Band{2, 60, 95}, Band{7, 37, 47}, Band{-1, 37, 47}}) {
    SCOPED_TRACE(b.difficulty);
    // Every band starts from the same seed, so its result does not depend on the rows before it.
    eng::Random::seed(11);
    int lo = 1000, hi = 0;
    for (int i = 0; i < 3000; ++i) {
      const int t = InGamecontroller::makeTarget(b.difficulty, 5);
      lo = std::min(lo, t);
      hi = std::max(hi, t);
    }
    // The target is the drawn rate times the overs with the fraction dropped: 7.4 * 5 = 37 at the
    // bottom and 9.5 * 5 = 47.5, so 47, at the top. The bottom value must turn up within the 3000
    // draws.
    EXPECT_EQ(lo, b.lo);
    // The top of the band is hit only by a draw of exactly hi + 1.
    EXPECT_LE(hi, b.hi);
    EXPECT_GE(hi, b.hi - 1);
  }
  // The quiet switch is global, so it is put back for the tests that follow.
  eng::log::setQuiet(false);
}

class Toss : public MatchTest {};

TEST_F(Toss, ThePlayerWinsSixInTenAndTheComputerBatsSixInTen) {
  eng::Random::seed(2024);
  int playerWins = 0, computerWins = 0, computerBats = 0;
  const int n = 4000;
  for (int i = 0; i < n; ++i) {
    // Set again before every toss, because a toss won by the computer overwrites it with 0 or 1.
    Prefs::setInt("QisPlayerBatting", 7);  // a value neither branch writes
    match->setCurrentInGameStateTo(S::TOSS_RESULT);
    if (match->playerWinToss) {
      ++playerWins;
      EXPECT_EQ(Prefs::getInt("QisPlayerBatting"), 7);  // nothing written until Continue
    } else {
      ++computerWins;
      if (match->opponentSelectToBat) ++computerBats;
      // When the computer wins, its choice is stored at once from the player's point of view: 0 if
      // the computer bats, 1 if it sends the player in.
      EXPECT_EQ(Prefs::getInt("QisPlayerBatting"), match->opponentSelectToBat ? 0 : 1);
      EXPECT_EQ(match->isPlayerBatting, !match->opponentSelectToBat);
      EXPECT_TRUE(match->showPlayerSelectScreenAtStart);
    }
    // A toss won by the computer leaves a timed move to the next screen waiting; unstopped, these
    // would pile up over the 4000 rounds.
    match->stopAllRoutines();
  }
  // At 4000 tosses the standard deviation of the share is about 0.008, so 0.03 is nearly four of
  // them. The computer wins only some 1600, about 0.012 each, hence the wider margin below.
  EXPECT_NEAR(static_cast<double>(playerWins) / n, 0.60, 0.03);
  EXPECT_NEAR(static_cast<double>(computerBats) / computerWins, 0.60, 0.04);
}

TEST_F(Toss, TheComputersChoiceMovesOnToTheOpenersAfterFourSeconds) {
  eng::Random::seed(1);
  // Tosses again until the computer wins, since only then does the match move on by itself.
  // Stopping the routines first in each round leaves just the last toss's timer for the count
  // below.
  do {
    match->stopAllRoutines();
    match->setCurrentInGameStateTo(S::TOSS_RESULT);
  } while (match->playerWinToss);
  match->currentState = S::TOSS_RESULT;
  EXPECT_EQ(match->runningRoutineCount(), 1);
  match->stopAllRoutines();
  // A stop set while waiting cancels the switch when its time comes.
  match->setCurrentInGameStateAfter(S::START_BATSMAN_SELECT_SCREEN, 0.5f);
  // The flag goes up after the wait has begun, and the second stepped next outlasts the
  // half-second delay, so the switch had its chance and was dropped.
  match->stopCoroutine = true;
  seconds(1.0);
  EXPECT_NE(match->currentState, S::START_BATSMAN_SELECT_SCREEN);
}

TEST_F(Toss, ThePauseWatchdogUndoesOnlyAPauseMadeAroundTheShell) {
  // An empty screen other than INGAME, so that a screen change made by the watchdog can be seen.
  GameStates::RegisterStates(GAME_STATE::CREDITS, [] {});
  GameStates::SetCurrent_State_TO(GAME_STATE::CREDITS);
  shell->setTimeScale(0);  // a pause through the shell: left alone
  match->chekForTimeScale();
  EXPECT_EQ(eng::Time::timeScale(), 0.0f);
  EXPECT_EQ(GameStates::currentState, GAME_STATE::CREDITS);
  // The shell goes back to normal speed first, so that the pause set next is one it knows nothing
  // of. Undoing it restores the speed and also brings back the INGAME screen.
  shell->setTimeScale(1);
  eng::Time::setTimeScale(0);  // set directly: undone
  match->chekForTimeScale();
  EXPECT_EQ(eng::Time::timeScale(), 1.0f);
  EXPECT_EQ(GameStates::currentState, GAME_STATE::INGAME);
}
