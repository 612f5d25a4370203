// The result booking: coins by stake and bat, lifetime runs, once per match
// however often the screen is drawn or the game restarted on it; the margin
// label and the rolling coin counter.
#include <climits>
#include <functional>

#include "framework/game_states.h"
#include "match/challenge_result_panel.h"
#include "match/result_screens.h"
#include "match/store.h"
#include "shell/saved_match_check.h"
#include "tests/match/match_fixture.h"

using eng::Prefs;

// Checks what a finished match adds to the coins and lifetime runs, and what its result screen
// says about the margin. The fixture's helper puts an outcome straight into the shell, so no match
// has to be played. Some tests then call a booking method directly to pin its sums, while others
// enter the result state and let frames pass, which is where booking only once matters. Balances
// are compared both in the shell and in the stored keys, because a restarted game continues from
// the stored ones.
class ResultBooking : public MatchTest {
 protected:
  // The target is one more than the first innings' score, so a tie is passed as 120 runs against
  // 121. The runs are those of the last innings, whichever side batted in it.
  void result(bool win, bool tie, bool playerBattedLast, int runs, int target) {
    shell->isPlayerTeamWin = win;
    shell->isMatchDraw = tie;
    shell->isPlayerBatting = playerBattedLast;
    shell->CurrentMatchRuns = runs;
    shell->TargetRuns = target;
  }
};

// A win pays twice the stake plus the runs times the bat's multiplier. Batting last with 45 runs,
// a stake of 100 and the first bat gives 200 + 45 * 2 = 290. Bowling last, the runs are the target
// less the other side's score: 151 - 120 = 31, so 1000 + 31 * 4 = 1124. A loss pays nothing.
TEST_F(ResultBooking, CoinsByOutcomeStakeAndBat) {
  struct Case {
    const char* name;
    bool win, tie, battedLast, cupFinal;
    int runs, target, bet, bat;  // bat: index of the bat owned, -1 none
    int coins;
  };
  const Case cases[] = {
      {"tie gives the stake back", false, true, true, false, 120, 121, 300, 0, 300},
      {"loss gives nothing", false, false, true, false, 80, 121, 300, 0, 0},
      {"win batting last", true, false, true, false, 45, 40, 100, 0, 290},
      {"win bowling last pays the run margin", true, false, false, false, 120, 151, 500, 1, 1124},
      {"cup final adds a thousand", true, false, true, true, 45, 40, 100, 0, 1290},
      {"no bat owned keeps the multiplier", true, false, true, false, 10, 5, 50, -1, 100 + 10 * 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shell->Total_Coins = 1000;
    // Set again for each case because an owned bat brings its own multiplier, 2 for Bat0 and 4 for
    // Bat1. With no bat this 8 is what counts.
    shell->BatPowerMultiplier = 8;
    shell->Bat0 = c.bat == 0 ? "true" : "false";
    shell->Bat1 = c.bat == 1 ? "true" : "false";
    shell->Bat2 = "false";
    shell->isPlayingTournament = c.cupFinal;
    shell->playerTournamentRoundIndex = c.cupFinal ? 4 : 0;
    // The stars are not reset between cases, so the count is taken before the booking and only the
    // difference is checked: one more for a cup final won.
    const int stars = shell->StarCount;
    Prefs::setInt("QBetValue", c.bet);
    result(c.win, c.tie, c.battedLast, c.runs, c.target);
    ResultScreens(*shell).GetBatCoins();
    EXPECT_EQ(shell->Total_Coins, 1000 + c.coins);
    EXPECT_EQ(Prefs::getInt("Initial_coin"), 1000 + c.coins);
    EXPECT_EQ(shell->StarCount, stars + (c.cupFinal ? 1 : 0));
  }
}

// Both halves use a won match with a stake of 100, which would pay coins in a quick match. The
// weekly tournament adds its runs to its own total instead, 100 + 60 = 160, and the league only
// marks the match as played.
TEST_F(ResultBooking, WeeklyAndLeagueMatchesPayNoCoins) {
  shell->Total_Coins = 500;
  Prefs::setInt("QBetValue", 100);
  result(true, false, true, 60, 50);
  shell->isPlayingWeekly_Tournament = true;
  Prefs::setInt("WCurrentMatchRunsSET", 60);
  Prefs::setInt("Weekly_Tournament_TotalRuns", 100);
  ResultScreens(*shell).GetBatCoins();
  EXPECT_EQ(shell->Total_Coins, 500);
  EXPECT_EQ(Prefs::getInt("Weekly_Tournament_TotalRuns"), 160);
  shell->isPlayingWeekly_Tournament = false;
  shell->isPlayingIPL = true;
  ResultScreens(*shell).GetBatCoins();
  EXPECT_EQ(shell->Total_Coins, 500);
  EXPECT_EQ(Prefs::getString("isPlayedCurrentT20"), "yes");
}

// Only the player's own runs count. When the player bowled last, the 70 runs belong to the other
// side, and the own innings is worked out from the target: 121 - 1 = 120.
TEST_F(ResultBooking, LifetimeRunsByMatchType) {
  struct Case {
    const char* name;
    bool battingOnly, bowlingOnly, twoInnings, battedLast;
    int added;
  };
  const Case cases[] = {
      {"batting only", true, false, false, true, 70},
      {"two innings, batted last", false, false, true, true, 70},
      {"two innings, bowled last: the own first innings", false, false, true, false, 120},
      {"bowling only", false, true, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shell->Total_Runs = 1000;
    shell->isBattingOnly = c.battingOnly;
    shell->isBowlingOnly = c.bowlingOnly;
    shell->isBattingBowling = c.twoInnings;
    result(true, false, c.battedLast, 70, 121);
    ResultScreens(*shell).GetTotalRuns();
    EXPECT_EQ(shell->Total_Runs, 1000 + c.added);
    EXPECT_EQ(Prefs::getInt("Total_Runs"), 1000 + c.added);
  }
}

TEST_F(ResultBooking, BooksOnceHoweverOftenTheScreenIsDrawnAndAcrossARestart) {
  shell->Total_Coins = 1000;
  shell->Bat0 = "true";
  shell->isBattingOnly = true;
  Prefs::setInt("QBetValue", 100);
  // Zero means not yet booked. The first pass of the result screen that books turns it to 1, and
  // the later passes must then leave the totals alone.
  Prefs::setInt("QCoinsAdded", 0);
  result(true, false, true, 45, 40);
  GameStates::SetCurrent_State_TO(GAME_STATE::GAME_DECISION);
  step(20);  // forty GUI passes of the result screen
  EXPECT_EQ(shell->Total_Coins, 1290);
  EXPECT_EQ(Prefs::getInt("Initial_coin"), 1290);
  EXPECT_EQ(Prefs::getInt("QCoinsAdded"), 1);
  const int runs = shell->Total_Runs;

  // The game killed on the result screen and started again on it.
  restart();
  // The second start gets the same won match and the stored totals, but the booked mark is
  // deliberately not cleared. If the mark were ignored, the doubled stake alone would add another
  // 200 coins to the 1290.
  GameManager* again = bootShell();
  again->DataPrefix = "Q";
  again->Total_Coins = Prefs::getInt("Initial_coin");
  again->isPlayerTeamWin = true;
  again->CurrentMatchRuns = 45;
  again->isBattingOnly = true;
  again->Total_Runs = Prefs::getInt("Total_Runs");
  GameStates::SetCurrent_State_TO(GAME_STATE::GAME_DECISION);
  step(5);
  EXPECT_EQ(again->Total_Coins, 1290);
  EXPECT_EQ(again->Total_Runs, runs);
}

// Continue on a cup result that keeps the screen up (knocked out, or short of
// the coins for the next match) books nothing more, however long it stays.
TEST_F(ResultBooking, ContinueOnACupResultThatStaysUpBooksNothingMore) {
  struct Case {
    const char* name;
    int round, wins;
    bool win, tie;
    int coins;
    float okX, okY;  // the panel's continue button
  };
  const Case cases[] = {
      {"semi-final lost", 3, 2, false, false, 5000, 420, 522},
      {"group tie, knocked out", 2, 1, false, true, 5000, 413, 450},
      {"group tie, short of coins", 0, 0, false, true, 400, 413, 450},
      {"group win", 0, 0, true, false, 5000, 470, 510},
  };
  match->setEnabled(false);  // the result screen outlives the match
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shell->DataPrefix = "T";
    shell->isPlayingTournament = true;
    shell->isBattingBowling = true;
    shell->Bat0 = "true";
    shell->playerTournamentRoundIndex = c.round;
    shell->playerTournamentWinCount = c.wins;
    // The round and the wins are given to both the shell and the store, so the two agree whichever
    // one the cup screens read.
    Prefs::setInt("playerTournamentRoundIndex", c.round);
    Prefs::setInt("playerTournamentWinCount", c.wins);
    shell->Total_Coins = c.coins;
    shell->Total_Runs = 1000;
    Prefs::setInt("TBetValue", 500);
    // Cleared for each case, or the mark left by the case before would stop this one from booking
    // at all.
    Prefs::setInt("TCoinsAdded", 0);
    result(c.win, c.tie, true, 40, c.tie ? 41 : 60);
    GameStates::SetCurrent_State_TO(GAME_STATE::GAME_DECISION);
    seconds(3.5);  // booked, and the panel up
    // Taken after the first booking, so the checks below are about change and not about the
    // amount. The runs are pinned as well, 1000 + 40, to show that a booking did take place.
    const int coins = shell->Total_Coins, runs = shell->Total_Runs;
    EXPECT_EQ(runs, 1040);
    // The offset moves the tap from the button's corner to a point inside it.
    tap(c.okX + 81, c.okY + 40);
    seconds(2);
    EXPECT_EQ(shell->Total_Coins, coins);
    EXPECT_EQ(Prefs::getInt("Initial_coin"), coins);
    EXPECT_EQ(shell->Total_Runs, runs);
    EXPECT_EQ(Prefs::getInt("Total_Runs"), runs);
    EXPECT_EQ(Prefs::getInt("TCoinsAdded"), 1);
    // Both flags outlast the case in the shared shell and would carry this result's popups into
    // the next one.
    shell->TournamentLoseFlag = shell->store_popup_insufficient_coins = false;
  }
}

// The step grows with the length of the number: one digit steps by 1, two by 5, three by 30, four
// by 100. A balance of -5 gets the step of the two-digit 12, not that of 1.
TEST_F(ResultBooking, TheRollingCounterStepsByTheDigitsOfTheBalance) {
  struct Case {
    int value, step;
  };
  for (const Case c : {Case{1, 1}, Case{12, 5}, Case{999, 30}, Case{1000, 100}, Case{12345, 500},
                       Case{1000000, 7000}, Case{-5, 5}}) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(ResultScreens::getCoinCounter(c.value), c.step);
  }
}

// A side that wins batting last wins by the wickets it has left, 10 - 4 = 6. Otherwise the margin
// is in runs, counted from the target less one: 121 - 1 - 119 = 1. The wording stays "RUNS" even
// for a single run, and a tie has no margin text.
TEST_F(ResultBooking, TheMarginCountsFromTheFirstInningsScore) {
  struct Case {
    const char* name;
    bool win, battedLast;
    int runs, target, wickets;
    const char* text;
  };
  const Case cases[] = {
      {"won the chase", true, true, 121, 121, 4, " BY 6 WICKETS"},
      {"lost a chase two short by one run", false, true, 119, 121, 7, " BY 1 RUNS"},
      {"defended 120 against 100", true, false, 100, 121, 7, " BY 20 RUNS"},
      {"they chased it", false, false, 125, 121, 3, " BY 7 WICKETS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    result(c.win, false, c.battedLast, c.runs, c.target);
    shell->WicketCount = c.wickets;
    EXPECT_EQ(ResultScreens(*shell).resultMarginText(), c.text);
  }
  result(false, true, true, 120, 121);
  EXPECT_EQ(ResultScreens(*shell).resultMarginText(), "");
}

// The final differs from the semi-final only in its round, 4 against 3, and shows no margin. The
// league case carries the quick match's prefix, so the prefix alone cannot decide, and "QC" must
// not be taken for "Q".
TEST_F(ResultBooking, TheMarginShowsInQuickMatchesAndCupMatchesBeforeTheFinal) {
  struct Case {
    const char* name;
    const char* prefix;
    bool cup, weekly, league, tie;
    int round;
    bool shown;
  };
  const Case cases[] = {
      {"quick match, its mode mark used up at the first bowler", "Q", false, false, false, false, 0, true},
      {"quick match tie", "Q", false, false, false, true, 0, false},
      {"cup semi-final", "T", true, false, false, false, 3, true},
      {"cup final", "T", true, false, false, false, 4, false},
      {"weekly tournament", "W", false, true, false, false, 0, false},
      {"league", "Q", false, false, true, false, 0, false},
      {"quick challenge", "QC", false, false, false, false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Held false in all cases, so a quick match has to be recognised by its prefix and the absence
    // of the other modes' flags.
    shell->isQuickMatch = false;
    shell->DataPrefix = c.prefix;
    shell->isPlayingTournament = c.cup;
    shell->isPlayingWeekly_Tournament = c.weekly;
    shell->isPlayingIPL = c.league;
    shell->playerTournamentRoundIndex = c.round;
    result(true, c.tie, true, 45, 40);
    EXPECT_EQ(ResultScreens(*shell).resultMarginShown(), c.shown);
  }
}

// Every sum that books coins adds to a stored balance or tally, and some add
// stored values too (hit-and-score's innings and best score): each is made
// in 64 bits and held within the tally, whatever the store held. A forged
// best of -2,000,000,000 booked 2,000,000,000 coins; one of INT_MIN, or a
// balance near INT_MAX, overflowed the int.
TEST_F(ResultBooking, EverySumThatBooksCoinsStaysWithinTheTally) {
  // Leaves room for only 10 more coins in an int, less than the bookings below add: 30 runs at
  // twice the runs already make 60.
  constexpr int kNear = INT_MAX - 10;
  const struct Case {
    const char* name;
    int balance;
    // Runs after the common set-up of the loop, so what a case sets here stands when its booking
    // starts. It receives the match made for that case, not the fixture's first one.
    std::function<void(GameManager&, InGamecontroller&)> book;
    int after;
  } cases[] = {
      {"hit-and-score, a best of -2,000,000,000", 4000,
       [](GameManager&, InGamecontroller& m) {
         Prefs::setInt("FirstTimeHITMode", 1);
         m.CurrentMatchRuns = 30;
         // A negative best counts as 0, so the bonus for beating it is 30 - 0 = 30, on top of 30 *
         // 2 for the runs.
         m.no_oldMatchRuns = -2000000000;
         m.setCurrentInGameStateTo(INGAME_STATES::RESET_FUN_MODE);
       },
       4000 + 30 * 2 + 30},
      {"hit-and-score, a best of INT_MIN", 4000,
       [](GameManager&, InGamecontroller& m) {
         Prefs::setInt("FirstTimeHITMode", 1);
         m.CurrentMatchRuns = 30;
         m.no_oldMatchRuns = INT_MIN;
         m.setCurrentInGameStateTo(INGAME_STATES::RESET_FUN_MODE);
       },
       4000 + 30 * 2 + 30},
      {"hit-and-score, an innings of INT_MAX", 4000,
       [](GameManager&, InGamecontroller& m) {
         m.CurrentMatchRuns = INT_MAX;
         // A best equal to the innings leaves no bonus, so only the runs are paid, and they are
         // cut to kMaxInningsRuns before they are doubled.
         m.no_oldMatchRuns = INT_MAX;
         m.setCurrentInGameStateTo(INGAME_STATES::RESET_FUN_MODE);
       },
       4000 + kMaxInningsRuns * 2},
      {"hit-and-score on a balance near INT_MAX", kNear,
       [](GameManager&, InGamecontroller& m) {
         m.CurrentMatchRuns = 30;
         // A best above the 30 runs keeps the bonus out, so the 60 coins for the runs alone push
         // the balance past the limit.
         m.no_oldMatchRuns = 50;
         m.setCurrentInGameStateTo(INGAME_STATES::RESET_FUN_MODE);
       },
       kMaxTally},
      {"a won match on a balance near INT_MAX", kNear,
       [](GameManager& gm, InGamecontroller&) {
         Prefs::setInt("QBetValue", 900);
         gm.isPlayerTeamWin = gm.isPlayerBatting = true;
         gm.CurrentMatchRuns = 45;
         ResultScreens(gm).GetBatCoins();
       },
       kMaxTally},
      {"a challenge's coins on a balance near INT_MAX", kNear,
       [](GameManager& gm, InGamecontroller& m) {
         m.ballsRemaining = 7;
         ChallengeResultPanel(gm).Quick_Challenge_CoinsEarned();
       },
       kMaxTally},
      {"a rewarded video on a balance near INT_MAX", kNear,
       [](GameManager& gm, InGamecontroller&) { Store::GiveRewardsToUser(gm, true); }, kMaxTally},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Prefs::setString("DataPrefix", "H");
    shell->DataPrefix = "H";
    InGamecontroller* m = newMatch();  // each booking from its own result state
    m->DataPrefix = "H";
    shell->isFunMode = true;
    shell->Bat0 = "true";  // twice the runs
    shell->Bat1 = shell->Bat2 = "false";
    shell->Total_Coins = c.balance;
    Prefs::setInt("Initial_coin", c.balance);
    // Cleared along with the balance, so that each case starts as a result not yet booked.
    Prefs::setInt("HFunModeResultBooked", 0);
    c.book(*shell, *m);
    EXPECT_EQ(shell->Total_Coins, c.after);
    EXPECT_EQ(Prefs::getInt("Initial_coin"), c.after);
  }
  // The tally of coins earned, which the store spends.
  shell->TotalCoinsEarned = kNear;
  // The sum would pass INT_MAX by 390, so the tally stops at kMaxTally, in the shell and in the
  // store alike.
  ResultScreens(*shell).updateTotalcoinsEarned(400);
  EXPECT_EQ(shell->TotalCoinsEarned, kMaxTally);
  EXPECT_EQ(Prefs::getInt("TotalCoinsEarned"), kMaxTally);
}
