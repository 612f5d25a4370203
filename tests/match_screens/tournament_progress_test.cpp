// The champions cup after a match, as a decision table over the round, the
// result, the wins so far and the coins; the group points of a round; the
// knocked-out popup.
#include <numeric>

#include "match/tournament_progress.h"
#include "match_screens_fixture.h"

using eng::Prefs;

namespace {

// The traces print these as numbers: 0 is won, 1 tied, 2 lost.
enum class Result { Won, Tied, Lost };

class CupProgress : public MatchScreensTest {
 protected:
  void SetUp() override {
    MatchScreensTest::SetUp();
    InGamecontroller::_instance.reset();  // the result screen runs after the match
    show(GAME_STATE::GAME_DECISION);
  }

  // Puts the game into the state a cup match leaves behind and lets skipButton() decide what
  // follows. Round and wins go into both the live fields and the stored prefs, so the two agree at
  // the start of each call. GroupTable is deliberately left alone: points pile up over successive
  // calls, which the two-round test relies on.
  void finish(int round, Result r, int wins, int coins) {
    gm->isPlayingTournament = true;
    gm->isBattingBowling = true;
    // A tie and a loss both leave isPlayerTeamWin false; isMatchDraw alone tells them apart.
    gm->isPlayerTeamWin = r == Result::Won;
    gm->isMatchDraw = r == Result::Tied;
    gm->Total_Coins = coins;
    gm->playerTournamentRoundIndex = round;
    gm->playerTournamentWinCount = wins;
    Prefs::setInt("playerTournamentRoundIndex", round);
    Prefs::setInt("playerTournamentWinCount", wins);
    // The four teams take four different rows of the group table, so no result overwrites or adds
    // to another team's.
    gm->playerTeamGroupIndex = 0;
    gm->opponentTeamGroupindex = 1;
    gm->otherGroupTeam_1 = 2;
    gm->otherGroupTeam_2 = 3;
    // One controller serves all rows of a decision table, so the flags raised by the row before
    // are lowered here, or they would pass for this row's outcome.
    gm->TournamentLoseFlag = false;
    gm->store_popup_insufficient_coins = false;
    // Starting from GAME_DECISION gives a row that expects GAME_DECISION its meaning: skipButton()
    // stayed on the result screen.
    GameStates::SetCurrent_State_TO(GAME_STATE::GAME_DECISION);
    TournamentProgress(*gm).skipButton();
  }

  // The sum over all rows does not depend on who won: a match hands out two points, either 2 + 0
  // or 1 + 1.
  int points() const {
    int sum = 0;
    for (const auto& row : gm->GroupTable) sum += row[static_cast<size_t>(GROUP_TABLE::POINTS)];
    return sum;
  }
};

}  // namespace

TEST_F(CupProgress, AfterEachMatchOfTheCup) {
  struct Case {
    // Round and wins are the values before the match is counted; roundAfter and winsAfter are what
    // must be stored once skipButton() has run.
    int round;
    Result result;
    int wins, coins;
    GAME_STATE next;
    bool knockedOut, noCoins;
    int roundAfter, winsAfter;
  };
  using G = GAME_STATE;
  // The rows sit on the edges of the rules. After round 2 two wins are needed: 1 win plus a
  // victory goes on, 2 wins survive a loss, 1 win without a victory is out. Going on within the
  // group takes 1000 coins, so 999 stops at the popup. A knock-out leaves the stored round and
  // wins as they were, while the end of round 4 clears both, won or lost.
  const Case cases[] = {
      {0, Result::Won, 0, 5000, G::GROUP_POINTS_TABLE, false, false, 1, 1},
      {1, Result::Tied, 1, 5000, G::GROUP_POINTS_TABLE, false, false, 2, 1},
      {1, Result::Lost, 1, 999, G::GAME_DECISION, false, true, 2, 1},  // the cup moved on all the same
      {1, Result::Lost, 1, 1000, G::GROUP_POINTS_TABLE, false, false, 2, 1},
      {2, Result::Won, 1, 5000, G::TOUR_TEAMS_MATCH, false, false, 3, 2},
      {2, Result::Lost, 2, 5000, G::TOUR_TEAMS_MATCH, false, false, 3, 2},
      {2, Result::Lost, 1, 5000, G::GAME_DECISION, true, false, 2, 1},
      {2, Result::Tied, 1, 5000, G::GAME_DECISION, true, false, 2, 1},  // one win and two ties
      {3, Result::Won, 2, 5000, G::TOUR_TEAMS_MATCH, false, false, 4, 3},
      {3, Result::Lost, 2, 5000, G::GAME_DECISION, true, false, 3, 2},
      {4, Result::Won, 3, 5000, G::MAIN_MENU, false, false, 0, 0},
      {4, Result::Lost, 3, 5000, G::MAIN_MENU, false, false, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE("round " + std::to_string(k.round) + " result " + std::to_string(static_cast<int>(k.result)));
    finish(k.round, k.result, k.wins, k.coins);
    EXPECT_EQ(GameStates::currentState, k.next);
    EXPECT_EQ(gm->TournamentLoseFlag, k.knockedOut);
    EXPECT_EQ(gm->store_popup_insufficient_coins, k.noCoins);
    // Read from the prefs, not from the controller's fields, so a change that was never stored
    // fails here.
    EXPECT_EQ(Prefs::getInt("playerTournamentRoundIndex"), k.roundAfter);
    EXPECT_EQ(Prefs::getInt("playerTournamentWinCount"), k.winsAfter);
    EXPECT_FALSE(gm->showWinScreen);
  }
}

TEST_F(CupProgress, GroupPointsOfARound) {
  struct Case {
    Result result;
    int p[4], o[4];  // win, lost, tied, points of the player's and the opponent's rows
  };
  const Case cases[] = {
      {Result::Won, {1, 0, 0, 2}, {0, 1, 0, 0}},
      {Result::Tied, {0, 0, 1, 1}, {0, 0, 1, 1}},
      {Result::Lost, {0, 1, 0, 0}, {1, 0, 0, 2}},
  };
  for (const Case& k : cases) {
    // The other pair's winner is drawn at random. Fixed seeds keep the runs repeatable while the
    // checks below must hold whichever team the draw favours.
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
      // setGroupTablePoints() adds to what is there; without clearing, the second seed would find
      // two wins where the table says one.
      gm->GroupTable = {};
      eng::Random::seed(seed);
      gm->playerTeamGroupIndex = 0;
      gm->opponentTeamGroupindex = 1;
      gm->otherGroupTeam_1 = 2;
      gm->otherGroupTeam_2 = 3;
      gm->isPlayerTeamWin = k.result == Result::Won;
      gm->isMatchDraw = k.result == Result::Tied;
      TournamentProgress(*gm).setGroupTablePoints();
      for (size_t c = 0; c < 4; ++c) {
        EXPECT_EQ(gm->GroupTable[0][c], k.p[c]);
        EXPECT_EQ(gm->GroupTable[1][c], k.o[c]);
      }
      // The other pair never ties: one of them won.
      EXPECT_EQ(gm->GroupTable[2][0] + gm->GroupTable[3][0], 1);
      EXPECT_EQ(gm->GroupTable[2][1] + gm->GroupTable[3][1], 1);
      // Two points from the player's match and two from the other pair's, so the loser of that
      // pair got none.
      EXPECT_EQ(points(), 4);
    }
  }
}

TEST_F(CupProgress, TwoRoundsMakeEightPoints) {
  // The tie gives 1 + 1 and the other pair 2, making 4; the win in the next round adds another 4.
  finish(0, Result::Tied, 0, 5000);
  finish(1, Result::Won, 0, 5000);
  EXPECT_EQ(points(), 8);
  // The total has to survive the read: a round left out of the store would lower it, and a read
  // that added to the table would raise it.
  gm->getGroupTableData();  // stored
  EXPECT_EQ(points(), 8);
}

TEST_F(CupProgress, KnockedOutPopupResetsTheCup) {
  // A lost round 3 is a knock-out and leaves round 3 in the prefs, so the 0 at the end can only
  // come from the popup.
  finish(3, Result::Lost, 2, 5000);
  ASSERT_TRUE(gm->TournamentLoseFlag);
  // The flag is asked on every draw because the tap clears it, and the popup must not be drawn
  // again after that.
  addGui([this] {
    if (gm->TournamentLoseFlag) TournamentProgress(*gm).Tournament_Lose_PopUp();
  });
  step();
  EXPECT_TRUE(drewText("You Are Not Qualified For Next Round"));
  // This point has to lie on the popup's button; if the layout moves it away, the three checks
  // below fail.
  tap(500, 380);
  EXPECT_FALSE(gm->TournamentLoseFlag);
  EXPECT_EQ(GameStates::currentState, GAME_STATE::MAIN_MENU);
  EXPECT_EQ(Prefs::getInt("playerTournamentRoundIndex"), 0);
}

TEST_F(CupProgress, OtherModesGoBackToTheMainMenu) {
  // A cup in progress is stored first, to show that leaving another mode does not disturb it.
  Prefs::setInt("playerTournamentRoundIndex", 2);
  gm->isPlayingTournament = false;
  gm->isBattingOnly = true;
  // The fields start at values other than their reset ones, or the checks below would pass without
  // any reset.
  gm->CurrentMatchRuns = 40;
  gm->isPlayerTeamWin = true;
  TournamentProgress(*gm).skipButton();
  EXPECT_EQ(GameStates::currentState, GAME_STATE::MAIN_MENU);
  EXPECT_EQ(gm->CurrentMatchRuns, 0);
  EXPECT_FALSE(gm->isPlayerTeamWin);
  EXPECT_FALSE(gm->isBattingOnly);
  EXPECT_EQ(Prefs::getInt("playerTournamentRoundIndex"), 2);
}
