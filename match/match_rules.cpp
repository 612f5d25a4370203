// The scorer's rules: the over's recount and close, the end test of each
// mode, the innings change, the decision and the chase target.
#include <array>
#include <cmath>
#include <string>

#include "field/batsman_script.h"
#include "field/bowler_script.h"
#include "field/effects.h"
#include "framework/game_states.h"
#include "match/achievement.h"
#include "match/in_gamecontroller.h"
#include "match/match_entry_steps.h"
#include "match/result_screens.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/prefs/prefs_store.h"
#include "services/flurry_integration.h"
#include "shell/difficulty.h"
#include "shell/game_manager.h"
#include "shell/parts/match_result.h"
#include "shell/parts/match_setup.h"
#include "shell/parts/play_modes.h"
#include "shell/parts/shell_profile.h"
#include "shell/parts/shell_settings.h"
#include "shell/parts/squad_state.h"
#include "shell/player_details.h"

using eng::Prefs;

namespace {

// Chased runs per over, (lower, upper), by difficulty.
struct RateBand {
  float lo, hi;
};
constexpr auto TargetRateTable = byDifficulty<RateBand>({{7.4f, 8.5f}, {8.8f, 10.0f}, {12.0f, 18.0f}});
// Coins by difficulty, then by run-rate band (5 or less, 10 or less, above).
constexpr auto RunRateCoinTable = byDifficulty<std::array<int, 3>>({{75, 100, 125}, {150, 175, 200}, {300, 350, 400}});
// The highest player level of each difficulty's band.
constexpr auto kBandTopLevel = byDifficulty<int>({5, 10, 15});

// The stored difficulty; a value outside the levels reads as EASY, with a
// warning naming the table.
DIFFICULTY difficultyOrEasy(int index, const char* table) {
  // Anything but a known level leads to the warning below, so a table is never indexed with a bad
  // value.
  if (const auto d = difficultyOf(index)) return *d;
  eng::log::warning("Difficulty " + std::to_string(index) + " outside the " + table + " table; 0 is used");
  return DIFFICULTY::EASY;
}

// Without an Achievement instance the unlock is dropped.
void unlock(ACHIEVEMENTS id) {
  if (Achievement* queue = Achievement::SharedInstance()) queue->UnLock(id);
}

}  // namespace

// Levels up to 5 give 0, 6 to 10 give 1 and everything higher gives 2. The loop stops before the
// last band, so its top level is not a limit: level 40 is still in band 2.
int InGamecontroller::DifficultyBand(int level) {
  for (int32_t i = 0; i < DIFFICULTY_COUNT - 1; ++i)
    if (level <= kBandTopLevel[static_cast<DIFFICULTY>(i)]) return i;
  return DIFFICULTY_COUNT - 1;
}

// Draws a rate between the lower bound and one above the upper, then cuts the fraction off. On
// EASY the range is 7.4 to 9.5; a draw of 8.3 over 5 overs is 41.5 and makes the target 41.
int InGamecontroller::makeTarget(int difficulty, int overs) {
  const RateBand rate = TargetRateTable[difficultyOrEasy(difficulty, "target")];
  return static_cast<int>(std::trunc(eng::Random::range(rate.lo, rate.hi + 1) * static_cast<float>(overs)));
}

// Rebuilds the two counts from the ball list without closing the over or touching the bowler's
// record, which setOverDetails does. Six fair balls and a wide give 6 and 1.
void InGamecontroller::recountOpenOver() {
  OverExtras = 0;
  goodBallCnt = 0;
  for (BALL_TYPE kind : BallsTypeList) {
    if (kind == BALL_TYPE::NO_BALL || kind == BALL_TYPE::WIDE_BALL) ++OverExtras;
    else ++goodBallCnt;
  }
  // A completed over waiting for its close counts as the six balls it is.
  if (goodBallCnt > 6) goodBallCnt = 6;
}

// Recounts the over from its ball list instead of adding to old counts, so calling it again in an
// open over doesn't count a ball twice. On the sixth fair ball it hands over to closeOver, which
// empties the list.
void InGamecontroller::setOverDetails() {
  PlayModes* modes = GameManager::SharedInstance();
  MatchSetup* setup = GameManager::SharedInstance();
  BowlerScript* bowler = BowlerScript::SharedInstance();
  Player_Details* record = bowler ? bowler->BowlerObject.get() : nullptr;
  OverExtras = 0;
  goodBallCnt = 0;
  const bool otherMode = modes && (modes->isFunMode || modes->isPlayingWeekly_Tournament || modes->isPlayingIPL ||
                                   modes->isPlayingQuickChallenges);
  if (!otherMode) checkForAchievement();
  if (modes && modes->isPlayingQuickChallenges) {
    if (setup->LeagueSelectedNo == 1) isChallengesAchieved_1();
    else if (setup->LeagueSelectedNo == 2) isChallengesAchieved_2();
  }
  // Derived from the marks at the start of the over, so it can be repeated: a bowler on 14 then,
  // with the side gone from 52 to 60 since, stands at 22. It has to precede the close, which may
  // bring in another bowler.
  if (record && bowler) record->BowlerRuns = bowler->bowlerRunsAtStartOfOver + CurrentMatchRuns - RunsAtStartOfOver;

  for (size_t i = 0; i < BallsTypeList.size(); ++i) {
    const BALL_TYPE kind = BallsTypeList[i];
    if (kind == BALL_TYPE::NO_BALL || kind == BALL_TYPE::WIDE_BALL) {
      ++OverExtras;
      continue;
    }
    ++goodBallCnt;
    if (record) record->goodBallsThrown = goodBallCnt;
    // While the bowler is walking back the over stays open with its six balls; a later call in
    // another state closes it.
    if (goodBallCnt >= 6 && currentState != INGAME_STATES::BOWLER_RETURN_BACK) {
      closeOver();
      break;
    }
  }
  // Needs a fair ball in the open over: 45 runs after 5.3 overs are 45 / 33 * 6, about 8.2.
  // Straight after a close the count is 0 and the last rate stands, which also avoids dividing by
  // zero before the first ball.
  if (goodBallCnt >= 1)
    RunRate = static_cast<float>(CurrentMatchRuns) / static_cast<float>(goodBallCnt + NoOfOversDone * 6) * 6.0f;
}

// Books the finished over, clears what belonged to it, then chooses between the next bowler and
// the end of the innings. The over count goes up first because every later test needs the new
// number.
void InGamecontroller::closeOver() {
  PlayModes* modes = GameManager::SharedInstance();
  MatchSetup* setup = GameManager::SharedInstance();
  SquadState* squads = GameManager::SharedInstance();
  BowlerScript* bowler = BowlerScript::SharedInstance();
  BatsmanScript* batsman = BatsmanScript::SharedInstance();
  Player_Details* record = bowler ? bowler->BowlerObject.get() : nullptr;
  ++NoOfOversDone;
  // Called while the over's lists are still filled; they are emptied a few lines below.
  CheckPerBallRuns();
  if (NoOfOversDone % 2 == 0) match_steps::interstitial("Settings");
  if (isOneRun) {
    isOneRun = false;
    isSixBallOneRunEach = true;
    eng::log::debug(std::string("isOneRun") + (isOneRun ? "True" : "False"));
  }
  BallsTypeList.clear();
  WicketSequenceList.clear();
  FourSequenceList.clear();
  SixSequenceList.clear();
  RunsSequenceList.clear();
  NoOfBallsThrown = 0;
  goodBallCnt = 0;
  if (squads) squads->OverChange = true;

  // Compares the side's whole total, so any run added during the over, whatever its source, rules
  // out a maiden.
  if (RunsAtStartOfOver == CurrentMatchRuns) {
    if (record) ++record->Maidens;
    if (!isPlayerBatting) {
      // Holds the count before this over, so 0 marks the first maiden in a row. The tests for 2
      // and 3 read the raised count, and an over with runs sets it back to 0.
      const int before = HatrickMaidenOvers++;
      if (before == 0) {
        unlock(ACHIEVEMENTS::RAISE_TO_BALL);
        if (HatrickCount > 0) unlock(ACHIEVEMENTS::GOLDEN_OVER_BALL);
      }
      if (HatrickMaidenOvers == 2) unlock(ACHIEVEMENTS::THE_BOWL_NATOR);
      if (HatrickMaidenOvers == 3) unlock(ACHIEVEMENTS::DOT_KING);
    }
  } else {
    HatrickMaidenOvers = 0;
  }
  // Has to follow the maiden branch, which still needs it to tell whether the over also had a
  // hat-trick.
  HatrickCount = 0;
  if (record) {
    record->goodBallsThrown = 0;
    record->OverCount += 1.0f;
    // Comparing floats for equality works here because the count moves in steps of exactly 1. A
    // bowler who reaches the limit can't be chosen again.
    if (modes && record->OverCount == static_cast<float>(setup->OverLimit)) record->isBowlerAvailable = false;
  }
  if (batsman) {
    if (batsman->isLastBallRunComplete) batsman->StrikeChange();
    batsman->isStrikeChanged = true;
  }
  // Asks for a bowler only when overs and wickets remain and no batsman is out. The first innings
  // of a full match has no target, so its runs aren't tested; a chase is.
  const bool nextBowler = NoOfOversDone < TotalOversToPlay && WicketCount <= 9 && !(batsman && batsman->isBatsManOut) &&
                          ((!inningChange && isBattingBowling) || CurrentMatchRuns <= TargetRuns);
  if (nextBowler && modes) {
    squads->selectBowler = true;
    match_steps::stopShellSteps();
    // A fun match takes the bowler at index 0 again without a selection screen.
    if (modes->isFunMode) {
      squads->BowlerIndex = 0;
      if (bowler) bowler->SetBowlerDetailsObject();
    } else {
      GameStates::SetCurrent_State_TO(GAME_STATE::BOWLER_SELECT_SCREEN);
      setCurrentInGameStateTo(INGAME_STATES::BOWLER_SELECT_SCREEN);
    }
  }
  // Comes last so that the end of an innings or match replaces a bowler screen chosen just above.
  // An innings already ended is not ended twice.
  if (currentState != INGAME_STATES::INNING_END) CheckGameStatus();
}

// Picks the end test by mode. A fun match never ends here, and the weekly tournament ends only
// when all ten wickets are down, whatever the overs say.
void InGamecontroller::CheckGameStatus() {
  PlayModes* modes = GameManager::SharedInstance();
  MatchResult* result = GameManager::SharedInstance();
  if (modes && modes->isFunMode) return;
  if (modes && modes->isPlayingWeekly_Tournament) {
    if (WicketCount >= 10) CheckGameDecision();
    return;
  }
  // The opponent is all out for 10 to 20 runs, both ends included.
  if (!isPlayerBatting && CurrentMatchRuns >= 10 && CurrentMatchRuns <= 20 && WicketCount >= 10)
    unlock(ACHIEVEMENTS::NUKER);
  const bool oversDone = NoOfOversDone == TotalOversToPlay;
  if (isBattingBowling) {
    if (inningChange) {
      // A chase goes on only while overs, wickets and runs to get all remain; the first to run out
      // leads to the decision. The first innings below has no target and looks at overs and
      // wickets alone.
      if (!oversDone && WicketCount <= 9 && CurrentMatchRuns < TargetRuns) return;
      CheckGameDecision();
    } else {
      if (!oversDone && WicketCount <= 9) return;
      // The running effect is switched off before the innings-end screen takes over.
      if (Effects* effects = Effects::SharedInstance()) effects->DisplayEffect(EFFECTS::NONE);
      GameStates::SetCurrent_State_TO(GAME_STATE::INNINGS_END);
      setCurrentInGameStateTo(INGAME_STATES::INNING_END);
    }
    return;
  }
  if (isBattingOnly || isBowlingOnly) {
    if (!oversDone && WicketCount <= 9 && CurrentMatchRuns < TargetRuns) return;
    CheckGameDecision();
    if (modes && modes->isPlayingQuickChallenges) {
      // Follows the decision, so the stars are worked out on a decided match.
      Load_Star_For_Subchallenges();
      result->ballsRemaining = ballsRemaining - 1;
    }
  }
}

// Turns the finished first innings into the start of the chase. Must run once per match: a second
// call would swap the sides back and make a target out of the zeroed runs.
void InGamecontroller::SetInningEndVariables() {
  SquadState* squads = GameManager::SharedInstance();
  ShellSettings* settings = GameManager::SharedInstance();
  BowlerScript* bowler = BowlerScript::SharedInstance();
  BatsmanScript* batsman = BatsmanScript::SharedInstance();
  inningChange = true;
  // Flips the role from the stored flag, not from the member: a stored 0 makes the player bat and
  // is written back as 1.
  isPlayerBatting = Prefs::getInt(DataPrefix + "isPlayerBatting") == 0;
  Prefs::setInt(DataPrefix + "isPlayerBatting", isPlayerBatting ? 1 : 0);
  if (bowler) bowler->BowlerObject.reset();
  if (batsman) {
    batsman->BatsmanObject.reset();
    batsman->RunnerObject.reset();
  }
  resetPowerUps();
  if (batsman) batsman->isBatsManOut = false;
  Prefs::setInt(match_steps::outFlagKey(DataPrefix), 0);

  RunRate = 0;
  // Saved before WicketCount is zeroed below; decideResult needs it for the score of the side that
  // batted first.
  FirstInningsWickets = WicketCount;
  THE_DESOLATOR_overWicketCount = THE_WRECKING_BALL_overWicketCount = 0;
  HatrickCount = FourHatrickCount = SixHatrickCount = 0;
  Temp4sHattrik = Temp6sHattrik = 0;
  OverExtras = WicketCount = NoOfOversDone = TotalGameExtras = NoOfBallsThrown = goodBallCnt = 0;
  sixHitCount_POWER_HITTER = sixHitCount_ThunderBlade = 0;
  fourHitCount_serialHitter = fourHitCount_BoundaryBlaster = 0;

  // Must come before the runs are cleared. 150 runs set a target of 151, so a chase ending on 150
  // is a tie, which decideResult recognises by this same difference of one.
  TargetRuns = CurrentMatchRuns + 1;
  BallsTypeList.clear();
  WicketSequenceList.clear();
  FourSequenceList.clear();
  SixSequenceList.clear();
  RunsSequenceList.clear();
  CurrentMatchRuns = 0;

  isLeftSideBowler = true;
  setTeamTextures();
  ActivateBatsMen();
  isStartPlayingFunMode = false;
  isDisplayHud = false;
  Check_RAISE_TO_BAT = Check_QUICK_HITTER = Check_RUN_MACHINE = Check_MASTER_BLASTER = true;
  if (squads) {
    squads->selectBatsman = true;
    // The back view is kept for the player's own batting, and then only if cameraCount isn't 0.
    settings->isBackview = isPlayerBatting && settings->cameraCount != 0;
  }
  showBowlingTutorial = Prefs::getInt("showBowlingTutorial") == 0;
  showBattingtutorial = Prefs::getInt("showBattingtutorial") == 0;
  showFunModeTutorial = Prefs::getInt("showFunModeTutorial") == 0;
  // Left to the end so that the new state starts with all counters and flags already reset.
  setCurrentInGameStateTo(INGAME_STATES::START_BATSMAN_SELECT_SCREEN);
}

// Settles the result, copies it to the shell, stores it and books it. withGuard makes MatchEnd
// block a repeat; fullRules allows a win to be declared and the events to be logged. Without
// fullRules only a loss or a tie is set here, and any other outcome keeps the value
// isPlayerTeamWin came in with.
void InGamecontroller::decideResult(bool withGuard, bool fullRules) {
  PlayModes* modes = GameManager::SharedInstance();
  MatchResult* shellResult = GameManager::SharedInstance();
  ShellProfile* profile = GameManager::SharedInstance();
  GameManager* shell = GameManager::SharedInstance();
  // One decision a match: the rules that clear MatchEnd to test a finished
  // chase again (the walk-off, its duck) never decide a decided match twice.
  if (resultSaved) return;
  if (withGuard) {
    if (MatchEnd) return;
    MatchEnd = true;
  }
  // The decided score, the decision and its booking: one store transaction,
  // so a kill finds the match either offered as it was or decided and paid.
  eng::PrefsTransaction step;
  const bool league = modes && modes->isPlayingIPL;
  const bool overOrAllOut = NoOfOversDone >= TotalOversToPlay || WicketCount >= 10;
  if (isPlayerBatting) {
    if (fullRules && CurrentMatchRuns >= TargetRuns && NoOfOversDone <= TotalOversToPlay && WicketCount <= 10)
      isPlayerTeamWin = !league;  // a reached target is no win in the league
    // Being short of the target is a loss only once the innings is over; before that the flag is
    // left alone.
    if (CurrentMatchRuns < TargetRuns && overOrAllOut) {
      isPlayerTeamWin = false;
      if (fullRules) logFacadeEvent("YOULOSE");
    }
  } else if (fullRules) {
    // Defending, the player wins when the opponent's innings ends short of the target.
    if (CurrentMatchRuns < TargetRuns && (NoOfOversDone == TotalOversToPlay || WicketCount >= 10))
      isPlayerTeamWin = true;
  }
  // Has to follow both branches, because a level score also looks like a loss to the side batting
  // and a win to the side bowling. With a target of 151 and 150 runs, this turns either into a
  // tie.
  if (TargetRuns == CurrentMatchRuns + 1) {
    isPlayerTeamWin = false;
    isMatchDraw = true;
  } else {
    isMatchDraw = false;
  }
  copyResultToShell();
  if (modes) {
    shellResult->WicketCount = WicketCount;
    profile->CurrentCoinsEarned = CurrentCoinsEarned;
  }
  // The first innings' score is no longer kept as such, so it is worked back from the target: 151
  // means 150 runs. Which side it belongs to depends on who bats now.
  const int opponentRuns = isPlayerBatting ? TargetRuns - 1 : CurrentMatchRuns;
  const int opponentWickets = isPlayerBatting ? FirstInningsWickets : WicketCount;
  const int playerRuns = isPlayerBatting ? CurrentMatchRuns : TargetRuns - 1;
  const int playerWickets = isPlayerBatting ? WicketCount : FirstInningsWickets;
  eng::log::info(std::string("Match decision: ") + (isMatchDraw ? "TIE" : (isPlayerTeamWin ? "WIN" : "LOSS")) +
                 " player " + std::to_string(playerRuns) + "/" + std::to_string(playerWickets) + " opponent " +
                 std::to_string(opponentRuns) + "/" + std::to_string(opponentWickets));
  // The decided match is never offered for resuming: the snapshot carries the
  // decision, the resume offer is withdrawn and the result is booked.
  writeSnapshotKeys();
  const std::string P = savePrefix();
  // Written after the snapshot, so these two values stand whatever the snapshot put under the same
  // keys.
  Prefs::setInt(P + "MatchEnd", 1);
  Prefs::setInt(P + "isShowGameSaveDataPopup", 0);
  GameStates::SetCurrent_State_TO(GAME_STATE::GAME_DECISION);
  setCurrentInGameStateTo(INGAME_STATES::MATCH_END);
  if (shell) ResultScreens(*shell).bookResult();
  // Set after the booking; from here on the check at the top turns every further call away.
  resultSaved = true;
  if (fullRules && isPlayerTeamWin) logFacadeEvent("YOUWIN");
}

void InGamecontroller::CheckGameDecision() { decideResult(true, true); }

void InGamecontroller::CheckForWeekly() { decideResult(false, false); }

// True throughout the first innings of a full match, which has no target; otherwise it depends on
// the runs, with the same comparison closeOver uses for the next bowler.
bool InGamecontroller::CheckEndOverCondition() {
  if (isBattingBowling && !inningChange) return true;
  return CurrentMatchRuns <= TargetRuns;
}

// Uses the same ball sum as the chase box: 20 overs to play, 19 done and 4 balls bowled leave 2.
// The runs aren't held at 0 here and go negative once the target is passed.
void InGamecontroller::CalculateRequiredRunRate() {
  runsRequireToWin = TargetRuns - CurrentMatchRuns;
  ballsRemaining = (TotalOversToPlay - NoOfOversDone) * 6 - goodBallCnt;
}

// Pays by run rate and stored difficulty: a rate of exactly 10 is still in the middle band, which
// on the second difficulty is 175 coins, while 10.1 gives 200. Each call hands the coins to
// ResultScreens again.
int InGamecontroller::calculateCoinsEarned() {
  // NaN fails both comparisons below and would otherwise land in the highest band.
  if (std::isnan(RunRate)) return 0;
  const int band = RunRate <= 5 ? 0 : (RunRate <= 10 ? 1 : 2);
  const DIFFICULTY difficulty = difficultyOrEasy(Prefs::getInt("DifficultyIndex"), "coin");
  const int coins = RunRateCoinTable[difficulty][static_cast<size_t>(band)];
  if (GameManager* gm = GameManager::SharedInstance()) ResultScreens(*gm).updateTotalcoinsEarned(coins);
  CurrentCoinsEarned = coins;
  return coins;
}
