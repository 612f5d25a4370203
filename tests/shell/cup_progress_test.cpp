/*
 * Checks how the cup's set-up turns a stored side and round into an opponent, a ground and the
 * group-table rows, and what it writes back to the store. The tests put side and round into the
 * preferences, run the set-up, then compare the game manager's fields with the stored values.
 * Knockout draws also depend on the random seed and on any draw already stored, so tests of them
 * set these first. The restart tests show which values come back from the store and which have to
 * be worked out again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "menus/cup_screens.h"
#include "platform/core/random.h"
#include "shell/cup_setup.h"
#include "shell/game_manager.h"
#include "shell/match_launch.h"
#include "shell/match_save_data.h"
#include "shell/resume_screens.h"
#include "shell_fixture.h"

using eng::Prefs;

namespace {

// TEAMS indices of the built-in tables.
enum Team { INDIA, PAKISTAN, SOUTH_AFRICA, SRI_LANKA, AUSTRALIA, ENGLAND, NEW_ZEALAND, WEST_INDIES };

// Adds a booted game and a cup prefix to the shell fixture. Team numbers here are of two kinds: an
// index into all eight teams, and a row from 0 to 3 within a group.
class CupProgress : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    boot();
    // Tests that restart the game call boot() themselves, without this SetUp, so they set the
    // prefix again.
    gm->DataPrefix = "T";
  }

  // The cup's current match worked out for team at round, as the store holds them.
  void playRound(int team, int round) {
    // Side and round must be stored before the set-up runs, because it takes them from the store
    // and not from the game manager's fields.
    Prefs::setInt("TournamentplayerTeamIndex", team);
    Prefs::setInt("playerTournamentRoundIndex", round);
    CupSetup(*gm).setTournamentParameters();
  }

  // The four group-table rows of one group round.
  std::array<int, 4> rows() const {
    // These are rows within the group. Group B is teams 0 to 3 and group A is teams 4 to 7, so
    // ENGLAND, team 5, has row 5 - 4 = 1.
    return {gm->playerTeamGroupIndex, gm->opponentTeamGroupindex, gm->otherGroupTeam_1, gm->otherGroupTeam_2};
  }
};

}  // namespace

TEST_F(CupProgress, AGroupRoundFindsTheFixtureOpponentGroundAndTableRows) {
  struct Case {
    int team, round;
    int opponent, ground;
    bool groupA;
    std::array<int, 4> rows;  // player, opponent, the other pairing
  };
  // Taking the second row: ENGLAND meets WEST INDIES, team 7, so the rows start 1 and 7 - 4 = 3.
  // The two rows left over, 2 and 0, are the other pairing.
  const Case cases[] = {
      {INDIA, 1, SRI_LANKA, 1, false, {0, 3, 2, 1}},        // other pairing: SOUTH AFRICA v PAKISTAN
      {ENGLAND, 0, WEST_INDIES, 1, true, {1, 3, 2, 0}},     // NEW ZEALAND v AUSTRALIA
      {WEST_INDIES, 2, NEW_ZEALAND, 2, true, {3, 2, 1, 0}},  // ENGLAND v AUSTRALIA
      {SRI_LANKA, 2, PAKISTAN, 2, false, {3, 1, 2, 0}},     // SOUTH AFRICA v INDIA
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("team " + std::to_string(c.team) + " round " + std::to_string(c.round));
    // Both draws get valid values first, so finding -1 afterwards proves that the group round
    // cleared them.
    Prefs::setInt("SemiFinalTeamIndex", 2);
    Prefs::setInt("FinalTeamIndex", 1);
    playRound(c.team, c.round);
    EXPECT_EQ(gm->playerTournamentRoundIndex, c.round);
    EXPECT_EQ(gm->TournamentOppenentTeamIndex, c.opponent);
    EXPECT_EQ(gm->TourGroundIndex, c.ground);
    EXPECT_EQ(gm->isPlayerInGroupA, c.groupA);
    EXPECT_EQ(rows(), c.rows);
    // Stored for the match and the resume; group A is stored as 0.
    EXPECT_EQ(Prefs::getInt("TGroundIndex"), c.ground);
    EXPECT_EQ(Prefs::getInt("TournamentOppenentTeamIndex"), c.opponent);
    EXPECT_EQ(Prefs::getInt("TournamentplayerTeamIndex"), c.team);
    EXPECT_EQ(Prefs::getInt("isPlayerInGroupA"), c.groupA ? 0 : 1);
    // A group round clears the knockout draws.
    EXPECT_EQ(Prefs::getInt("SemiFinalTeamIndex"), -1);
    EXPECT_EQ(Prefs::getInt("FinalTeamIndex"), -1);
  }
}

TEST_F(CupProgress, EveryGroupRoundBooksEachRowOfTheGroupOnce) {
  for (int team = 0; team < 8; ++team) {
    std::set<int> opponents;
    for (int round = 0; round < 3; ++round) {
      SCOPED_TRACE("team " + std::to_string(team) + " round " + std::to_string(round));
      playRound(team, round);
      std::array<int, 4> r = rows();
      // Once sorted, the rows must be exactly 0 to 3. A repeated row would mean one side booked
      // twice and another left without a match.
      std::sort(r.begin(), r.end());
      EXPECT_EQ(r, (std::array<int, 4>{0, 1, 2, 3}));
      opponents.insert(gm->opponentTeamGroupindex);
    }
    EXPECT_EQ(opponents.size(), 3u) << "team " << team << " meets each group opponent once";
  }
}

TEST_F(CupProgress, KnockoutOpponentsAreDrawnOnceFromTheOtherGroup) {
  std::set<int> semis, finals;
  // The seeds are fixed, so the run repeats exactly, and there are enough of them for each of the
  // four possible opponents to turn up in both knockout rounds.
  for (uint32_t seed = 1; seed <= 120; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    eng::Random::seed(seed);
    // A draw kept from the previous seed would be reused, so both are cleared to force new ones.
    Prefs::setInt("SemiFinalTeamIndex", -1);
    Prefs::setInt("FinalTeamIndex", -1);
    playRound(INDIA, 3);  // group B: knockouts against group A (AUSTRALIA .. WEST INDIES)
    const int semi = Prefs::getInt("SemiFinalTeamIndex");
    ASSERT_GE(semi, 0);
    ASSERT_LE(semi, 3);
    semis.insert(semi);
    // The stored draw is a row in the other group. A draw of 2 gives 4 + 2 = 6, NEW ZEALAND, and
    // being above 1 it is played on ground 2.
    EXPECT_EQ(gm->TournamentOppenentTeamIndex, AUSTRALIA + semi);
    EXPECT_EQ(gm->TourGroundIndex, semi > 1 ? 2 : 0);
    EXPECT_EQ(Prefs::getInt("TGroundIndex"), semi > 1 ? 2 : 0);

    // Another seed, so an unchanged opponent comes from the stored draw and not from the same
    // random numbers repeating.
    eng::Random::seed(seed + 1000);
    playRound(INDIA, 3);
    EXPECT_EQ(Prefs::getInt("SemiFinalTeamIndex"), semi) << "a drawn semi-final is kept";
    EXPECT_EQ(gm->TournamentOppenentTeamIndex, AUSTRALIA + semi);

    // The final depends on the semi-final draw, which must still be stored. Rows 0 and 1 form one
    // pair, 2 and 3 the other: after a semi-final against row 3, the finalist is row 0 or 1, and
    // dividing by 2 gives 0.
    playRound(INDIA, 4);
    const int final = Prefs::getInt("FinalTeamIndex");
    finals.insert(final);
    EXPECT_EQ(final / 2, semi > 1 ? 0 : 1) << "the final is against the other pair";
    EXPECT_EQ(gm->TournamentOppenentTeamIndex, AUSTRALIA + final);
    EXPECT_EQ(gm->TourGroundIndex, 1);
    playRound(INDIA, 4);
    EXPECT_EQ(Prefs::getInt("FinalTeamIndex"), final);
  }
  EXPECT_EQ(semis, (std::set<int>{0, 1, 2, 3}));
  EXPECT_EQ(finals, (std::set<int>{0, 1, 2, 3}));

  // A group-A side meets group B.
  Prefs::setInt("SemiFinalTeamIndex", 1);
  // The draw counts from the start of group B, so a stored 1 is team 0 + 1, PAKISTAN.
  playRound(ENGLAND, 3);
  EXPECT_EQ(gm->TournamentOppenentTeamIndex, PAKISTAN);
}

TEST_F(CupProgress, TheCupKeepsItsStoredSideWhateverSideChallengeModePicked) {
  playRound(ENGLAND, 0);
  // Only the field changes; the store still says ENGLAND. The next set-up must take the stored
  // side and put the field right.
  gm->TournamentplayerTeamIndex = INDIA;  // picked on the challenge form of the side screen
  CupSetup(*gm).setTournamentParameters();
  EXPECT_EQ(gm->TournamentplayerTeamIndex, ENGLAND);
  EXPECT_EQ(Prefs::getInt("TournamentplayerTeamIndex"), ENGLAND);
  // INDIA is in group B, so this would be false if the field had been believed.
  EXPECT_TRUE(gm->isPlayerInGroupA);
}

TEST_F(CupProgress, ADamagedRoundOrTeamStartsTheCupAgain) {
  struct Case {
    int team, round;
  };
  // Rounds run from 0 to 4 and teams from 0 to 7. Each case breaks just one of the two, so either
  // alone must be enough to start again.
  for (const Case c : {Case{INDIA, 5}, Case{ENGLAND, -1}, Case{12, 1}, Case{-3, 0}}) {
    SCOPED_TRACE("team " + std::to_string(c.team) + " round " + std::to_string(c.round));
    // Left-over points, wins and a draw are put in place, so the checks below can tell a real
    // reset from values that were empty anyway.
    gm->GroupTable[1][3] = 6;
    Prefs::setInt("playerTournamentWinCount", 2);
    Prefs::setInt("SemiFinalTeamIndex", 3);
    playRound(c.team, c.round);
    EXPECT_EQ(gm->playerTournamentRoundIndex, 0);
    EXPECT_EQ(gm->playerTournamentWinCount, 0);
    EXPECT_EQ(Prefs::getInt("playerTournamentRoundIndex"), 0);
    EXPECT_EQ(Prefs::getInt("playerTournamentWinCount"), 0);
    EXPECT_EQ(Prefs::getInt("SemiFinalTeamIndex"), -1);
    EXPECT_EQ(gm->GroupTable[1][3], 0);
    // The test does not fix which side plays after the reset, only that the opponent is one of the
    // eight teams.
    EXPECT_GE(gm->TournamentOppenentTeamIndex, 0);
    EXPECT_LT(gm->TournamentOppenentTeamIndex, 8);
  }
}

TEST_F(CupProgress, AStoredKnockoutDrawOutOfRangeIsDrawnAgain) {
  // Used as it stands, 9 would give team 4 + 9 = 13, beyond the table. It is also not -1, so a
  // check for an undrawn value alone would let it through.
  Prefs::setInt("SemiFinalTeamIndex", 9);
  playRound(INDIA, 3);
  const int semi = Prefs::getInt("SemiFinalTeamIndex");
  EXPECT_GE(semi, 0);
  EXPECT_LE(semi, 3);
  EXPECT_EQ(gm->TournamentOppenentTeamIndex, AUSTRALIA + semi);
}

TEST_F(CupProgress, AResumedCupMatchWorksOutItsRowsAgainAfterARestart) {
  // Round 1 for INDIA launched and saved as the match scene saves it.
  playRound(INDIA, 1);
  gm->isPlayingTournament = true;
  gm->DataPrefix = "T";
  CupScreens(*gm).setCupMatchSides();
  // Stake and overs are stored by hand because this test saves a match without going through the
  // launch.
  Prefs::setInt("TBetValue", 500);        // the launch's stake
  Prefs::setInt("TTotalOversToPlay", 3);  // and the set-up's overs
  MatchSaveData(*gm).OnApplicationKill();
  step();

  restart();
  boot();
  // Shows that the rows found after the resume were worked out there and did not survive from
  // before the restart.
  EXPECT_EQ(rows(), (std::array<int, 4>{0, 0, 0, 0})) << "the rows are not stored";
  gm->DataPrefix = "T";
  // Resuming has to run the cup's set-up again from the stored side and round, which brings back
  // the opponent, the ground and the rows.
  ASSERT_TRUE(ResumeScreens(*gm).GetData());
  EXPECT_TRUE(gm->isPlayingTournament);
  EXPECT_EQ(gm->playerTournamentRoundIndex, 1);
  EXPECT_EQ(gm->TournamentOppenentTeamIndex, SRI_LANKA);
  EXPECT_EQ(gm->opponentTeamIndex, SRI_LANKA);
  EXPECT_EQ(gm->TourGroundIndex, 1);
  EXPECT_EQ(Prefs::getInt("TGroundIndex"), 1);
  // On the fixture's ground, as the match was launched.
  EXPECT_EQ(gm->GroundIndex, 1);
  EXPECT_EQ(Prefs::getInt("TGroundIndexSET"), 1);
  EXPECT_EQ(rows(), (std::array<int, 4>{0, 3, 2, 1}));
}

TEST_F(CupProgress, ADrawnSemiFinalOpponentSurvivesARestart) {
  eng::Random::seed(7);
  playRound(WEST_INDIES, 3);
  const int semi = Prefs::getInt("SemiFinalTeamIndex");
  const int opponent = gm->TournamentOppenentTeamIndex;
  ASSERT_EQ(opponent, INDIA + semi);  // group A plays group B
  EXPECT_FALSE(eng::prefs().hasUnsavedChanges()) << "the draw is on file at once";

  restart();
  boot();
  gm->DataPrefix = "T";
  // A different seed from the first draw, so a new draw would be likely to name another opponent.
  eng::Random::seed(99);
  CupSetup(*gm).setTournamentParameters();
  EXPECT_EQ(Prefs::getInt("SemiFinalTeamIndex"), semi);
  EXPECT_EQ(gm->TournamentOppenentTeamIndex, opponent);
  EXPECT_TRUE(gm->isPlayerInGroupA);
  // The row is worked out again from the stored side: WEST INDIES is team 7, and 7 - 4 = 3.
  EXPECT_EQ(gm->playerTeamGroupIndex, 3);
}
