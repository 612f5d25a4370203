/*
 * Checks what MatchSaveData writes to the preference store and what its resets take away again.
 * SaveData() serves the normal modes and W_SaveData() the weekly and the league, while
 * OnApplicationKill() picks the keys by the mode flags and also stores the resume flag and the
 * play mode. The keys start with the mode's prefix, so the matches of different modes can lie side
 * by side, and the tests look at the neighbouring prefixes too. The saves and resets called
 * directly on the pending changes must leave none unflushed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "shell/match_launch.h"
#include "shell/match_save_data.h"
#include "shell/player_details.h"
#include "shell_fixture.h"

using eng::Prefs;

namespace {

// Starts each test with a booted game manager and two full squads, teams 0 and 1, since a save
// writes a record for each player.
class MatchSave : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    boot();
    gm->PlayerTeam = MatchLaunch(*gm).GetTeamInfo(0);
    gm->OpponentTeam = MatchLaunch(*gm).GetTeamInfo(1);
  }
};

// Which mode a match belongs to, as the launchers set it.
struct Mode {
  const char* name;
  // Quick match and challenge have the same four flags, all false, so the prefix alone tells them
  // apart.
  std::string prefix;
  bool weekly, league, tournament, fun;
};

// The order matters: the full-save test pairs these rows with its expectations by index.
const Mode kModes[] = {
    {"quick", "Q", false, false, false, false},    {"cup", "T", false, false, true, false},
    {"hitAndScore", "H", false, false, false, true}, {"challenge", "QC", false, false, false, false},
    {"weekly", "W", true, false, false, false},    {"league", "IPL", false, true, false, false},
};

void enter(GameManager& gm, const Mode& m) {
  // All four flags are assigned, the false ones too, so that the mode of an earlier pass is
  // switched off.
  gm.DataPrefix = m.prefix;
  gm.isPlayingWeekly_Tournament = m.weekly;
  gm.isPlayingIPL = m.league;
  gm.isPlayingTournament = m.tournament;
  gm.isFunMode = m.fun;
}

}  // namespace

// The team indices are copied from the stored keys under the prefix, while the batsman, runner,
// bowler and ground come from the members.
TEST_F(MatchSave, SaveDataWritesTheSquadsAndIndicesUnderThePrefix) {
  gm->DataPrefix = "Q";
  Prefs::setInt("QplayerTeamIndex", 5);
  Prefs::setInt("QopponentTeamIndex", 6);
  gm->BatsManIndex = 4;
  gm->RunnerIndex = 7;
  gm->BowlerIndex = 9;
  gm->GroundIndex = 1;
  gm->OverChange = true;
  gm->Total_Coins = 3210;
  gm->Total_Runs = 150;
  gm->PlayerTeam[3]->BatsmanRuns = 33;
  MatchSaveData(*gm).SaveData();

  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(Prefs::getString("Qplayer" + std::to_string(i)), PlayerDetailsRecord::Write(*gm->PlayerTeam[i]));
    EXPECT_EQ(Prefs::getString("Qopponent" + std::to_string(i)), PlayerDetailsRecord::Write(*gm->OpponentTeam[i]));
  }
  EXPECT_EQ(Prefs::getInt("QPlayerCount"), 11);
  EXPECT_EQ(Prefs::getInt("QOpponentCount"), 11);
  EXPECT_EQ(Prefs::getInt("QplayerTeamIndexSET"), 5);
  EXPECT_EQ(Prefs::getInt("QopponentTeamIndexSET"), 6);
  EXPECT_EQ(Prefs::getInt("QBatsmanIndexSET"), 4);
  EXPECT_EQ(Prefs::getInt("QRunnerIndexSET"), 7);
  EXPECT_EQ(Prefs::getInt("QBowlerIndexSET"), 9);
  EXPECT_EQ(Prefs::getInt("QGroundIndexSET"), 1);
  EXPECT_EQ(Prefs::getInt("QOverChange"), 1);
  EXPECT_EQ(Prefs::getInt("Initial_coin"), 3210);
  EXPECT_EQ(Prefs::getInt("Total_Runs"), 150);
  EXPECT_EQ(Prefs::getInt("WisPlayingWeekly_TournamentSET"), 0);
  // The save works the level out anew from the runs: 150 lies above the edge at 100 and not above
  // 200, so it is 2.
  EXPECT_EQ(gm->Total_level, 2);  // recomputed
}

// The two modes do not name their keys alike: the power-ups are WPowerUp in one and
// IPLTotal_PowerUp in the other. Unlike SaveData(), this save takes the team index from the
// member.
TEST_F(MatchSave, WeeklyAndLeagueSavesUseTheirOwnKeys) {
  struct Case {
    bool league;
    std::string prefix, powerKey, runsKey, popupKey, activeKey;
  };
  const Case cases[] = {
      {false, "W", "WPowerUp", "WWeekly_Tournament_TotalRuns", "WisShowGameSaveDataPopup",
       "WisPlayingWeekly_TournamentSET"},
      {true, "IPL", "IPLTotal_PowerUp", "IPL_TotalRuns", "IPLisShowGameSaveDataPopup", "IPLisPlaying_IPLSET"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefix);
    gm->isPlayingIPL = c.league;
    gm->isPlayingWeekly_Tournament = !c.league;
    gm->Weekly_Total_PowerUp = gm->IPL_Total_PowerUp = 12;
    gm->IPL_TotalRuns = 77;
    gm->Weekly_Tournament_TotalRuns(77);
    gm->playerTeamIndex = 2;
    gm->Total_level = 4;
    MatchSaveData(*gm).W_SaveData();
    EXPECT_EQ(Prefs::getInt(c.powerKey), 12);
    EXPECT_EQ(Prefs::getInt(c.runsKey), 77);
    EXPECT_EQ(Prefs::getInt(c.popupKey), 1);
    EXPECT_EQ(Prefs::getInt(c.activeKey), 1);
    EXPECT_EQ(Prefs::getInt(c.prefix + "playerTeamIndexSET"), 2);
    EXPECT_EQ(Prefs::getInt(c.prefix + "Total_level"), 4);
    EXPECT_TRUE(Prefs::hasKey(c.prefix + "player10"));
    // SaveData() stores the over-change mark, but this save does not, so nothing may rely on
    // finding it for these two modes.
    EXPECT_FALSE(Prefs::hasKey(c.prefix + "OverChange"));
  }
}

// A challenge raises two resume flags, Q and QC, yet its records go under QC. GroupNormal is 1 for
// the four normal modes and 0 for the weekly and the league.
TEST_F(MatchSave, TheFullSaveFlagsTheModeAndSavesUnderItsPrefix) {
  struct Expect {
    const char* mode;
    std::vector<std::string> flagsSetTo1;
    int groupNormal;
    std::string savePrefix;
  };
  const Expect expects[] = {
      {"quick", {"QisShowGameSaveDataPopup"}, 1, "Q"},
      {"cup", {"TisShowGameSaveDataPopup", "isPlayingTournamentSET"}, 1, "T"},
      {"hitAndScore", {"HisShowGameSaveDataPopup", "isFunModeSET"}, 1, "H"},
      {"challenge", {"QisShowGameSaveDataPopup", "QCisShowGameSaveDataPopup"}, 1, "QC"},
      {"weekly", {"WisShowGameSaveDataPopup", "WisPlayingWeekly_TournamentSET"}, 0, "W"},
      {"league", {"IPLisShowGameSaveDataPopup", "IPLisPlaying_IPLSET"}, 0, "IPL"},
  };
  for (size_t i = 0; i < std::size(kModes); ++i) {
    const Mode& m = kModes[i];
    SCOPED_TRACE(m.name);
    // Emptied for each mode, or flags and records of the mode before could satisfy the checks.
    Prefs::deleteAll();
    enter(*gm, m);
    // The set-up's choices lie under the plain keys. The full save copies them to the same names
    // ending in SET, which a resume reads.
    Prefs::setInt(m.prefix + "isBattingOnly", 1);
    Prefs::setInt(m.prefix + "isPlayerBatting", 1);
    MatchSaveData(*gm).OnApplicationKill();
    for (const std::string& key : expects[i].flagsSetTo1) EXPECT_EQ(Prefs::getInt(key), 1) << key;
    EXPECT_EQ(Prefs::getInt("GroupNormal"), expects[i].groupNormal);
    const std::string& P = expects[i].savePrefix;
    EXPECT_TRUE(Prefs::hasKey(P + "player0"));
    EXPECT_EQ(Prefs::getInt(P + "isBattingOnlySET"), 1);
    EXPECT_EQ(Prefs::getInt(P + "isPlayerBattingSET"), 1);
    EXPECT_EQ(Prefs::getInt(P + "isBowlingOnlySET"), 0);
    EXPECT_FALSE(eng::prefs().hasUnsavedChanges());
  }
}

TEST_F(MatchSave, EveryPathThatSavesEndsWithAFlush) {
  const std::pair<const char*, std::function<void()>> paths[] = {
      {"SaveData", [&] { MatchSaveData(*gm).SaveData(); }},
      {"W_SaveData", [&] { MatchSaveData(*gm).W_SaveData(); }},
      {"SaveInGameData", [&] { MatchSaveData(*gm).SaveInGameData(); }},
      {"OnApplicationKill", [&] { MatchSaveData(*gm).OnApplicationKill(); }},
      {"quit", [&] { gm->onApplicationQuit(); }},
      {"ResetNormalMatchPrefs", [&] { MatchSaveData(*gm).ResetNormalMatchPrefs(); }},
      {"ResetWeeklyMatchPrefs", [&] { MatchSaveData(*gm).ResetWeeklyMatchPrefs(); }},
  };
  gm->DataPrefix = "Q";
  for (const auto& [name, run] : paths) {
    SCOPED_TRACE(name);
    Prefs::setInt("unrelated", 1);  // something pending before the call
    // From the second pass on, "unrelated" already holds 1; the changed coin total gives the
    // saving paths a new value to write.
    gm->Total_Coins += 1;
    run();
    EXPECT_FALSE(eng::prefs().hasUnsavedChanges());
  }
  // And it is really in the file: a fresh store sees the last save.
  const std::string file = eng::prefs().path();
  // Closed first, so that the second store reads the values from the file and not from what the
  // first one holds in memory.
  eng::prefs().close();
  eng::PrefsStore reopened;
  ASSERT_TRUE(reopened.open(file));
  // Both resets ran after the saves, so finding the last player also shows that they leave the
  // squad records in place.
  EXPECT_TRUE(reopened.hasKey("Qplayer10"));
}

// saveGroupTable() and getGroupTableData() are a pair over keys made of row and column. With
// nothing stored the load gives zeros.
TEST_F(MatchSave, GroupTableRoundTrips) {
  gm->getGroupTableData();
  for (auto& row : gm->GroupTable)
    for (int v : row) EXPECT_EQ(v, 0);
  gm->GroupTable[0][3] = 6;
  gm->GroupTable[2][1] = 2;
  gm->saveGroupTable();
  EXPECT_EQ(Prefs::getInt("GroupTable03"), 6);
  EXPECT_EQ(Prefs::getInt("GroupTable21"), 2);
  // The reset clears the table in memory and leaves the stored points alone, so the next load
  // brings the 6 and the 2 back.
  gm->ResetGroupsPointTable();
  EXPECT_EQ(gm->GroupTable[0][3], 0);
  gm->getGroupTableData();
  EXPECT_EQ(gm->GroupTable[0][3], 6);
  EXPECT_EQ(gm->GroupTable[2][1], 2);
}

// The stored count says how many numbered delivery keys are removed. Five exist here: with a count
// of 3, keys 0 to 2 go and 3 and 4 stay; with 0 all five stay.
TEST_F(MatchSave, DiscardingDeletesExactlyTheStoredDeliveries) {
  for (int count : {3, 0}) {
    SCOPED_TRACE(count);
    Prefs::setInt("TBallsTypeList.Count", count);
    // The text ToString() is literally part of the key, so it has to be spelled this way for the
    // reset to find the entries.
    for (int i = 0; i < 5; ++i) Prefs::setInt("TBallsTypeList.ToString()" + std::to_string(i), 2);
    Prefs::setInt("TisShowGameSaveDataPopup", 1);
    Prefs::setInt("TFistSaveData", 1);
    Prefs::setInt("TCurrentMatchRunsSET", 40);
    Prefs::setFloat("TRunRateSET", 4.5f);
    Prefs::setString("Tplayer0", "kept");
    // The prefix is passed in, so this reset works on the given mode whatever mode is current.
    MatchSaveData(*gm).resetnormalPrefs("T");
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(Prefs::hasKey("TBallsTypeList.ToString()" + std::to_string(i)), i >= count) << i;
    EXPECT_EQ(Prefs::getInt("TBallsTypeList.Count"), 0);
    EXPECT_EQ(Prefs::getInt("TisShowGameSaveDataPopup"), 0);
    EXPECT_EQ(Prefs::getInt("TFistSaveData"), 0);
    EXPECT_EQ(Prefs::getInt("TCurrentMatchRunsSET"), 0);
    EXPECT_FLOAT_EQ(Prefs::getFloat("TRunRateSET"), 0.f);
    EXPECT_EQ(Prefs::getString("Tplayer0"), "kept");  // the next save overwrites records
  }
}

// A signed-in player in a match loses just the match of the current prefix. A guest, or anyone on
// the menus, loses quick match, cup and hit-and-score together, and the cup's team-select mark
// with them; the current QC prefix is then left alone.
TEST_F(MatchSave, NormalResetsClearTheRightModes) {
  struct Case {
    const char* name;
    int guest;
    bool ingame;
    std::string prefix;
    std::vector<std::string> cleared, kept;
    int tournamentSelect;
  };
  const Case cases[] = {
      {"in a match", 0, true, "QC", {"QC"}, {"Q", "T", "H", "W", "IPL"}, 1},
      {"guest in a match", 1, true, "QC", {"Q", "T", "H"}, {"QC", "W", "IPL"}, 0},
      {"on the menus", 0, false, "QC", {"Q", "T", "H"}, {"QC", "W", "IPL"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All six flags are raised again in each pass, so a flag found at 0 was cleared by this case.
    for (const char* p : {"Q", "T", "H", "QC", "W", "IPL"}) Prefs::setInt(std::string(p) + "isShowGameSaveDataPopup", 1);
    Prefs::setInt("ShowTournamentTeamSelectScreen", 1);
    Prefs::setInt("isLoginAsGuest", c.guest);
    gm->IngameFlag = c.ingame;
    gm->DataPrefix = c.prefix;
    MatchSaveData(*gm).ResetNormalMatchPrefs();
    for (const std::string& p : c.cleared) EXPECT_EQ(Prefs::getInt(p + "isShowGameSaveDataPopup"), 0) << p;
    for (const std::string& p : c.kept) EXPECT_EQ(Prefs::getInt(p + "isShowGameSaveDataPopup"), 1) << p;
    EXPECT_EQ(Prefs::getInt("ShowTournamentTeamSelectScreen"), c.tournamentSelect);
  }
}

TEST_F(MatchSave, WeeklyResetWorksOnTheWeeklyOrTheLeagueKeys) {
  for (bool weekly : {true, false}) {
    SCOPED_TRACE(weekly);
    const std::string P = weekly ? "W" : "IPL";
    const std::string other = weekly ? "IPL" : "W";
    // Both modes get the same values, so a reset that reaches into the other mode's keys is
    // noticed.
    for (const std::string& p : {P, other}) {
      Prefs::setInt(p + "TargetRunsSET", 90);
      Prefs::setInt(p + "CurrentMatchRunsSET", 30);
      Prefs::setInt(p + "isShowGameSaveDataPopup", 1);
      Prefs::setInt(p + "BallsTypeList.Count", 1);
      Prefs::setInt(p + "BallsTypeList.ToString()0", 1);
    }
    // This one flag chooses the keys: true clears those under W, false those under IPL.
    gm->isPlayingWeekly_Tournament = weekly;
    MatchSaveData(*gm).ResetWeeklyMatchPrefs();
    EXPECT_EQ(Prefs::getInt(P + "TargetRunsSET"), 0);
    EXPECT_FALSE(Prefs::hasKey(P + "BallsTypeList.ToString()0"));
    // Only the weekly reset clears the current-match runs; neither touches the resume flag.
    EXPECT_EQ(Prefs::getInt(P + "CurrentMatchRunsSET"), weekly ? 0 : 30);
    EXPECT_EQ(Prefs::getInt(P + "isShowGameSaveDataPopup"), 1);
    EXPECT_EQ(Prefs::getInt(other + "TargetRunsSET"), 90);
  }
}
