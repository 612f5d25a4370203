/*
 * Pins down the text record that keeps one player's state in a line of 26 values joined by '-'.
 * Entries are built by hand or taken from the squad tables, turned into a line by Write, then
 * brought back by Parse, which yields a new entry or nothing, or by Read, which lays the stored
 * values over an existing entry and reports success. The expected strings fix the stored layout,
 * so a changed order or spelling fails here. The rest covers the sorting comparisons and the
 * squads that the records are laid over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "shell/match_launch.h"
#include "shell/player_details.h"
#include "shell_fixture.h"

namespace {

// Fields not set here keep their defaults, which the first expected line spells out: RH_BATSMAN,
// zero counts, not out, available.
Player_Details fastBowlerInSlot3() {
  Player_Details p;
  p.PlayerId = 3;
  p.Name = "N";
  p.BatsmanTypeLabel = "RH";
  p.BowlerBowlingTypeLabel = "Fast";
  p.BowlerBowlingType = BOWLER_TYPE::FAST_BOWLER;
  return p;
}

// Empty values count too: "N--RH" has two separators and so three values.
size_t countValues(const std::string& line) { return std::count(line.begin(), line.end(), '-') + 1; }

}  // namespace

TEST(PlayerDetailsRecord, WritesTheTwentySixValuesInOrder) {
  EXPECT_EQ(PlayerDetailsRecord::Write(fastBowlerInSlot3()),
            "RH_BATSMAN-3-0-0-0-0-0-0-False-True-N--RH--True-FAST_BOWLER-Fast-0-0-0-0-0-0-0-0-True");

  // Distinct values show which position each field takes: the runs 42 come third, Overs 0.5
  // twenty-third and OverCount 2 twenty-fifth.
  Player_Details p = fastBowlerInSlot3();
  p.BowlerBowlingType = BOWLER_TYPE::NONE;
  p.BowlerBowlingTypeLabel = "Medim";
  p.batsManType = BATSMAN_TYPE::LH_BATSMAN;
  p.BatsmanRuns = 42;
  p.isOut = true;
  p.outStatus = "Caught out";
  p.OverCount = 2;
  p.Overs = 0.5f;
  p.isBowlerAvailable = false;
  EXPECT_EQ(PlayerDetailsRecord::Write(p),
            "LH_BATSMAN-3-42-0-0-0-0-0-True-True-N-Caught out-RH--True-NONE-Medim-0-0-0-0-0-0.5-0-2-False");
}

TEST(PlayerDetailsRecord, ASeparatorInATextNeverShiftsTheValues) {
  Player_Details p = fastBowlerInSlot3();
  p.Name = "J. SMITH-JONES";
  p.outStatus = "Run-out";
  const std::string line = PlayerDetailsRecord::Write(p);
  EXPECT_EQ(countValues(line), 26u);
  Player_Details back;
  ASSERT_TRUE(PlayerDetailsRecord::Read(line, back));
  EXPECT_EQ(back.Name, "J. SMITH JONES");
  EXPECT_EQ(back.outStatus, "Run out");
}

TEST(PlayerDetailsRecord, ReadOverwritesOnlyTheRestoredFields) {
  Player_Details saved = fastBowlerInSlot3();
  saved.BatsmanRuns = 57;
  saved.Fours = 6;
  saved.Sixes = 2;
  saved.BallsPlayed = 31;
  saved.isOut = true;
  saved.isAvailable = false;
  saved.Name = "Z. RENAMED";
  saved.outStatus = "Bowled out";
  saved.Wickets = 3;
  saved.Maidens = 1;
  saved.BowlerExtras = 4;
  saved.BowlerRuns = 19;
  saved.goodBallsThrown = 5;
  saved.OverCount = 2;
  saved.isBowlerAvailable = false;
  saved.Centuries = 9;  // stored, not read back
  const std::string line = PlayerDetailsRecord::Write(saved);

  Player_Details rebuilt;  // as the squad builder makes it
  rebuilt.PlayerId = 3;
  rebuilt.Name = "N";
  // The labels, batting type and bowling hand differ from the saved entry's, so a Read that
  // touched them would show below.
  rebuilt.BatsmanTypeLabel = "LH";
  rebuilt.batsManType = BATSMAN_TYPE::LH_BATSMAN;
  rebuilt.BowlerBowlingTypeLabel = "Spin";
  rebuilt.BowlerHandType = BOWLER_HAND_TYPE::LH_BOWLER;
  ASSERT_TRUE(PlayerDetailsRecord::Read(line, rebuilt));

  EXPECT_EQ(rebuilt.BatsmanRuns, 57);
  EXPECT_EQ(rebuilt.Fours, 6);
  EXPECT_EQ(rebuilt.Sixes, 2);
  EXPECT_EQ(rebuilt.BallsPlayed, 31);
  EXPECT_TRUE(rebuilt.isOut);
  EXPECT_FALSE(rebuilt.isAvailable);
  EXPECT_EQ(rebuilt.Name, "Z. RENAMED");
  EXPECT_EQ(rebuilt.outStatus, "Bowled out");
  EXPECT_EQ(rebuilt.BowlerBowlingType, BOWLER_TYPE::FAST_BOWLER);
  EXPECT_EQ(rebuilt.Wickets, 3);
  EXPECT_EQ(rebuilt.Maidens, 1);
  EXPECT_EQ(rebuilt.BowlerRuns, 19);
  EXPECT_EQ(rebuilt.goodBallsThrown, 5);
  EXPECT_FLOAT_EQ(rebuilt.OverCount, 2.0f);
  EXPECT_FALSE(rebuilt.isBowlerAvailable);
  // Kept from the rebuilt entry.
  EXPECT_EQ(rebuilt.BowlerExtras, 0);
  EXPECT_EQ(rebuilt.Centuries, 0);
  EXPECT_EQ(rebuilt.BatsmanTypeLabel, "LH");
  EXPECT_EQ(rebuilt.batsManType, BATSMAN_TYPE::LH_BATSMAN);
  EXPECT_EQ(rebuilt.BowlerBowlingTypeLabel, "Spin");
  EXPECT_EQ(rebuilt.BowlerHandType, BOWLER_HAND_TYPE::LH_BOWLER);
}

// Flags are read in any letter case, and a bowler type that is not known becomes NONE without
// rejecting the line.
TEST(PlayerDetailsRecord, StoredTextsReadBackAsTheGameReadsThem) {
  struct Case {
    const char* line;
    BOWLER_TYPE type;
    bool isOut;
  };
  const Case cases[] = {
      {"RH_BATSMAN-0-0-0-0-0-0-0-TRUE-true-A--RH--True-ALL_ROUNDER-x-0-0-0-0-0-0-0-0-TrUe", BOWLER_TYPE::NONE, true},
      {"RH_BATSMAN-0-0-0-0-0-0-0-false-True-A--RH--True-SPIN_BOWLER-x-0-0-0-0-0-0-0-0-True", BOWLER_TYPE::SPIN_BOWLER,
       false},
      {"RH_BATSMAN-0-0-0-0-0-0-0-False-True-A--RH--True-MEDIUM_FAST_BOWLER-x-0-0-0-0-0-0-0-0-True",
       BOWLER_TYPE::MEDIUM_FAST_BOWLER, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    auto r = PlayerDetailsRecord::Parse(c.line);
    // Stops the test before an empty result is dereferenced.
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->BowlerBowlingType, c.type);
    EXPECT_EQ(r->isOut, c.isOut);
  }
}

TEST(PlayerDetailsRecord, MalformedLinesAreRejectedAndLeaveTheEntryAlone) {
  const std::string good = PlayerDetailsRecord::Write(fastBowlerInSlot3());
  // Cutting from the last separator drops the final flag along with it, leaving 25 of the 26
  // values.
  const std::string shortLine = good.substr(0, good.rfind('-'));  // 25 values
  // An empty text is valid, as the out status after "N" shows, but an empty number is not. A
  // number with a blank after it or one too large for an int is refused as well.
  const std::string cases[] = {
      "",
      "garbage",
      shortLine,
      good + "-True",  // 27 values
      "RH_BATSMAN-3-x-0-0-0-0-0-False-True-N--RH--True-FAST_BOWLER-Fast-0-0-0-0-0-0-0-0-True",    // runs
      "RH_BATSMAN-3-0-0-0-0-0-0-Maybe-True-N--RH--True-FAST_BOWLER-Fast-0-0-0-0-0-0-0-0-True",    // flag
      "RH_BATSMAN-3-0-0-0-0-0-0-False-True-N--RH--True-FAST_BOWLER-Fast-0-0-0-0-0-2.5-0-0-True",  // overs
      "RH_BATSMAN-3-0-0-0-4 -0-0-False-True-N--RH--True-FAST_BOWLER-Fast-0-0-0-0-0-0-0-0-True",   // fours
      "RH_BATSMAN-3-0-0-0-0-0-0-False-True-N--RH--True-FAST_BOWLER-Fast-0-0-0-0-0-0-0--True",     // empty int
      "RH_BATSMAN-3-99999999999-0-0-0-0-0-False-True-N--RH--True-FAST_BOWLER-Fast-0-0-0-0-0-0-0-0-True",
  };
  for (const std::string& line : cases) {
    SCOPED_TRACE(line);
    EXPECT_FALSE(PlayerDetailsRecord::Parse(line).has_value());
    Player_Details p = fastBowlerInSlot3();
    // The lines whose runs can be read hold 0 there, so 12 surviving proves nothing was stored
    // before a later value failed, such as the overs at position 23.
    p.BatsmanRuns = 12;
    EXPECT_FALSE(PlayerDetailsRecord::Read(line, p));
    EXPECT_EQ(p.BatsmanRuns, 12);
    EXPECT_EQ(p.Name, "N");
  }
}

// A positive result puts the second entry first: runs of 10 against 25 give 1, so 25 sorts ahead.
// Equal values give 0.
TEST(PlayerDetails, ComparisonsOrderHighestFirst) {
  struct Case {
    int first, second, expected;
  };
  const Case cases[] = {{10, 25, 1}, {25, 10, -1}, {7, 7, 0}};
  for (const Case& c : cases) {
    Player_Details a, b;
    a.BatsmanRuns = c.first;
    b.BatsmanRuns = c.second;
    a.Wickets = c.first;
    b.Wickets = c.second;
    EXPECT_EQ(Player_Details::CompareByRuns(a, b), c.expected);
    EXPECT_EQ(Player_Details::CompareByWickets(a, b), c.expected);
  }
}

using SquadTables = ShellTest;

TEST_F(SquadTables, EverySquadHasElevenPlayersWhoseRecordsRoundTrip) {
  boot();
  // The loop indexes all eight names, so a shorter list must end the test here.
  ASSERT_EQ(gm->TEAMS.size(), 8u);
  for (int t = 0; t < 8; ++t) {
    SCOPED_TRACE(gm->TEAMS[static_cast<size_t>(t)]);
    Squad squad = MatchLaunch(*gm).GetTeamInfo(t);
    ASSERT_EQ(squad.size(), 11u);
    for (size_t i = 0; i < squad.size(); ++i) {
      const Player_Details& p = *squad[i];
      EXPECT_EQ(p.PlayerId, static_cast<int>(i));
      // An initial, a full stop, a blank and an upper-case surname: no '-' (the
      // record's separator) and no second blank.
      const auto upper = [](char ch) { return ch >= 'A' && ch <= 'Z'; };
      // The length is tested first, which keeps the character reads in range; the shortest name
      // that passes has four characters, as in "A. B".
      EXPECT_TRUE(p.Name.size() > 3 && upper(p.Name[0]) && p.Name.compare(1, 2, ". ") == 0 &&
                  std::all_of(p.Name.begin() + 3, p.Name.end(), upper))
          << p.Name;
      Player_Details back = p;
      // Cleared so that the name compared below can only have come from the record.
      back.Name.clear();
      ASSERT_TRUE(PlayerDetailsRecord::Read(PlayerDetailsRecord::Write(p), back));
      EXPECT_EQ(back.Name, p.Name);
    }
  }
  Squad pakistan = MatchLaunch(*gm).GetTeamInfo(1);
  // Label and type are separate fields: this label goes with the type NONE, a pair the first
  // record test also writes.
  EXPECT_EQ(pakistan[8]->BowlerBowlingTypeLabel, "Medim");
  EXPECT_EQ(pakistan[8]->BowlerBowlingType, BOWLER_TYPE::NONE);
  EXPECT_EQ(pakistan[4]->BowlerHandType, BOWLER_HAND_TYPE::LH_BOWLER);
  EXPECT_EQ(pakistan[4]->batsManType, BATSMAN_TYPE::LH_BATSMAN);
  EXPECT_EQ(pakistan[7]->BowlerBowlingType, BOWLER_TYPE::FAST_BOWLER);
  // Two calls give independent records.
  Squad again = MatchLaunch(*gm).GetTeamInfo(1);
  // If the calls shared their players, the squad fetched next would show these 50 runs instead of
  // 0.
  again[0]->BatsmanRuns = 50;
  EXPECT_EQ(MatchLaunch(*gm).GetTeamInfo(1)[0]->BatsmanRuns, 0);
  // An index just past the last team, or below zero, gives an empty squad.
  EXPECT_TRUE(MatchLaunch(*gm).GetTeamInfo(8).empty());
  EXPECT_TRUE(MatchLaunch(*gm).GetTeamInfo(-1).empty());
}
