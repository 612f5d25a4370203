/*
 * Saves matches in the different modes, wipes the live state as a new run would, and then answers
 * the resume offer through ResumeScreens. A yes must rebuild squads, indices and mode flags from
 * the keys under the mode's prefix and launch the match, with its resume flag kept at 1 in the
 * store on the way. A no credits the runs the old match still owes, clears its keys and opens the
 * set-up if the coins allow it. Results are read from three places: the game manager's members,
 * the preference store and the count of scenes built.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "flush_watch.h"
#include "framework/gui.h"
#include "platform/core/log.h"
#include "platform/vendor/fake_ad_network.h"
#include "platform/vendor/vendors.h"
#include "services/intestitial_ads_handler.h"
#include "shell/match_launch.h"
#include "shell/match_save_data.h"
#include "shell/play_mode_keys.h"
#include "shell/player_details.h"
#include "shell/resume_screens.h"
#include "shell_fixture.h"

using eng::Prefs;
using framework_calls::currentState;

namespace {

// Holds the round trip the tests share: saveMatch() writes a match, leaveForMenus() forgets it in
// memory, and expectRestored() checks that the same marked values are back. The three use matching
// numbers, so a value changed in one has to be changed in the others.
class MatchResume : public ShellTest {
 protected:
  // The base set-up comes first because boot() needs the game manager and the store it prepares.
  void SetUp() override {
    ShellTest::SetUp();
    boot();
  }

  // A match of mode prefix saved the way a match-scene load saves it, on
  // the set-up's ground.
  void saveMatch(const std::string& prefix, int playerTeam, int opponentTeam, int ground = 0) {
    gm->DataPrefix = prefix;
    gm->IngameFlag = false;  // launched
    gm->isFunMode = prefix == "H";
    gm->isPlayingTournament = prefix == "T";
    Prefs::setInt(prefix + "playerTeamIndex", playerTeam);
    Prefs::setInt(prefix + "opponentTeamIndex", opponentTeam);
    // The cup keeps its sides under keys of its own.
    if (prefix == "T") {
      // GetData() takes a cup's sides from these two keys, so without them a saved cup match would
      // come back with other teams.
      Prefs::setInt("TournamentplayerTeamIndex", playerTeam);
      Prefs::setInt("TournamentOppenentTeamIndex", opponentTeam);
    }
    // The ground goes both into the member and under the prefix, so that the snapshot and the
    // launch agree on it.
    gm->GroundIndex = ground;
    Prefs::setInt(prefix + "GroundIndex", ground);
    // Hit-and-score is a batting match of its own; the others two innings, at their stakes.
    storePlayMode(prefix, prefix == "H" ? PlayMode::BattingOnly : PlayMode::BattingBowling);
    Prefs::setInt(prefix + "isPlayerBatting", 1);
    Prefs::setInt(prefix + "BetValue", prefix == "T" ? 500 : 50);
    Prefs::setInt(prefix + "TotalOversToPlay", 3);
    gm->playerTeamIndex = playerTeam;
    gm->opponentTeamIndex = opponentTeam;
    // The squads must exist before the records are marked and saved; GetTeamInfo() gives eleven
    // players for a team index.
    gm->PlayerTeam = MatchLaunch(*gm).GetTeamInfo(playerTeam);
    gm->OpponentTeam = MatchLaunch(*gm).GetTeamInfo(opponentTeam);
    // Marks on one player of each side that a freshly built squad would not have, so a restored
    // record can be told from a rebuilt one.
    gm->PlayerTeam[0]->BatsmanRuns = 44;
    gm->PlayerTeam[0]->isOut = true;
    gm->PlayerTeam[0]->Name = "Q. STORED";
    gm->PlayerTeam[0]->BowlerExtras = 3;
    gm->OpponentTeam[5]->Wickets = 2;
    gm->OpponentTeam[5]->OverCount = 3;
    gm->BatsManIndex = 6;
    gm->RunnerIndex = 1;
    gm->BowlerIndex = 5;
    // Takes the snapshot: squads, indices and play mode go under the prefix, most of the single
    // values under keys ending in SET, and the mode's resume flag becomes 1. It reads the members
    // and keys set above, so it has to follow them.
    MatchSaveData(*gm).OnApplicationKill();
    Prefs::setInt(prefix + "FistSaveData", 1);
    step();
    // Cleared after the step, so that a scene built while saving is not counted as one the resume
    // has loaded.
    sceneBuilds.clear();
  }

  // Back on the menus: what a fresh run knows about the saved match.
  void leaveForMenus() {
    // The values left here differ from the saved ones (batsman 2 against 6, runner 0 against 1,
    // bowler 0 against 5), so a resume that skips one of them is noticed.
    gm->PlayerTeam.clear();
    gm->OpponentTeam.clear();
    gm->BatsManIndex = 2;
    gm->RunnerIndex = 0;
    gm->BowlerIndex = 0;
    gm->GroundIndex = 0;
    gm->playerTeamIndex = 3;  // a new run's sides
    gm->opponentTeamIndex = 4;
    gm->isFunMode = gm->isPlayingTournament = gm->IngameFlag = false;
  }

  void expectRestored() {
    // The size checks are fatal because the lines after them index into the squads. A fatal
    // failure leaves just this helper, and the calling test goes on.
    ASSERT_EQ(gm->PlayerTeam.size(), 11u);
    ASSERT_EQ(gm->OpponentTeam.size(), 11u);
    EXPECT_EQ(gm->PlayerTeam[0]->BatsmanRuns, 44);
    EXPECT_TRUE(gm->PlayerTeam[0]->isOut);
    EXPECT_EQ(gm->PlayerTeam[0]->Name, "Q. STORED");
    // saveMatch() set this to 3. Getting 0 back shows that the player is a new object filled from
    // the stored record and not the old one kept alive.
    EXPECT_EQ(gm->PlayerTeam[0]->BowlerExtras, 0);  // not stored
    EXPECT_EQ(gm->OpponentTeam[5]->Wickets, 2);
    EXPECT_FLOAT_EQ(gm->OpponentTeam[5]->OverCount, 3.f);
    EXPECT_EQ(gm->BatsManIndex, 6);
    EXPECT_EQ(gm->RunnerIndex, 1);
    EXPECT_EQ(gm->BowlerIndex, 5);
    EXPECT_TRUE(gm->IngameFlag);
  }
};

}  // namespace

// On its sides and its ground: the launch's save on the way in writes them
// into the snapshot the match start reads (a resume after a restart played
// on the ground the new run's menus held).
TEST_F(MatchResume, AQuickMatchComesBackWithItsSquadsAndPlayers) {
  saveMatch("Q", 5, 6, 2);
  leaveForMenus();
  gm->DataPrefix = "Q";
  ASSERT_TRUE(ResumeScreens(*gm).GetData());
  expectRestored();
  // The menus held sides 3 and 4, so 5 and 6 can come only from the saved match.
  EXPECT_EQ(gm->playerTeamIndex, 5);
  EXPECT_EQ(gm->opponentTeamIndex, 6);
  EXPECT_EQ(Prefs::getInt("QplayerTeamIndexSET"), 5);
  EXPECT_EQ(Prefs::getInt("QopponentTeamIndexSET"), 6);
  EXPECT_EQ(gm->GroundIndex, 2);
  EXPECT_EQ(Prefs::getInt("QGroundIndexSET"), 2);
  // saveMatch() stores both innings for a quick match, with the player batting, and the resume has
  // to turn those stored flags back into members.
  EXPECT_TRUE(gm->isBattingBowling);
  EXPECT_TRUE(gm->isPlayerBatting);
  EXPECT_FALSE(gm->isPlayingTournament);
  EXPECT_EQ(currentState(), GAME_STATE::INGAME);
  EXPECT_EQ(Prefs::getString("DataPrefix"), "Q");
  // The state is INGAME as soon as GetData() returns; the scenes are counted after a step, when
  // the requested load has had its turn.
  step();
  EXPECT_EQ(sceneBuilds["InGame"], 1);
  EXPECT_EQ(sceneBuilds["FunGame"], 0);
}

// Yes on the resume offer: the saved match is never left unmarked in the
// store while it loads (a kill then would lose it and the next start would
// take a new stake).
TEST_F(MatchResume, YesOnTheOfferKeepsTheMatchResumableWhileItLoads) {
  for (const char* p : {"Q", "T", "H"}) {
    // Two answers lead to the same resume: yes to continuing, and no to the follow-up question
    // about starting anew. Both have to keep the flag.
    for (bool sureQuitNo : {false, true}) {
      SCOPED_TRACE(std::string(p) + (sureQuitNo ? " no on 'start a new match?'" : " yes on 'continue?'"));
      saveMatch(p, 5, 6);
      leaveForMenus();
      gm->DataPrefix = p;
      const std::string flag = std::string(p) + "isShowGameSaveDataPopup";
      Prefs::setInt(flag, 1);
      // Flushed before the watch is set up, so that what the watch records comes from the answer
      // and not from this preparation.
      Prefs::save();
      FlushWatch watch(eng::prefs().path(), flag);
      if (sureQuitNo)
        ResumeScreens(*gm).SureQuitNo();
      else
        ResumeScreens(*gm).GameDataSaveYes();
      // The watch may have seen no write of the flag at all, in which case the loop below checks
      // nothing. This line makes sure that the flag still stands.
      EXPECT_EQ(Prefs::getInt(flag), 1);
      EXPECT_FALSE(eng::prefs().hasUnsavedChanges());
      EXPECT_EQ(currentState(), GAME_STATE::INGAME);
      // No flush on the way in leaves the match unmarked.
      for (int v : watch.values()) EXPECT_EQ(v, 1);
    }
  }
}

// A cup keeps its teams apart from the usual index copies. Those copies are set to 7 here, so
// reading the wrong pair would give side 7 instead of 2 and 3.
TEST_F(MatchResume, ACupMatchRebuildsItsSquadsFromTheCupTeams) {
  saveMatch("T", 2, 3);
  Prefs::setInt("TournamentplayerTeamIndex", 2);
  Prefs::setInt("TournamentOppenentTeamIndex", 3);
  // The index copies under "T" are not what the cup reads back.
  Prefs::setInt("TplayerTeamIndexSET", 7);
  Prefs::setInt("TopponentTeamIndexSET", 7);
  leaveForMenus();
  gm->DataPrefix = "T";
  ASSERT_TRUE(ResumeScreens(*gm).GetData());
  expectRestored();
  EXPECT_TRUE(gm->isPlayingTournament);
  EXPECT_EQ(gm->playerTeamIndex, 2);
  EXPECT_EQ(gm->opponentTeamIndex, 3);
  EXPECT_EQ(gm->TournamentOppenentTeamIndex, 3);
  // saveMatch() renamed player 0 alone, so player 1 has to carry the name that team 2's own list
  // gives.
  EXPECT_EQ(gm->PlayerTeam[1]->Name, MatchLaunch(*gm).GetTeamInfo(2)[1]->Name);
}

// The launch saves again on its way in. If it ran before the records were restored, or on a newly
// built squad, the 44 runs and the batsman index 6 would be overwritten in the store.
TEST_F(MatchResume, AHitAndScoreMatchKeepsItsSaveAndLoadsItsSceneOnce) {
  saveMatch("H", 0, 1);
  leaveForMenus();
  gm->DataPrefix = "H";
  ASSERT_TRUE(ResumeScreens(*gm).GetData());
  expectRestored();
  EXPECT_TRUE(gm->isFunMode);
  EXPECT_EQ(currentState(), GAME_STATE::INGAME);
  // The launch's own save must not have replaced the resumed records.
  EXPECT_EQ(Prefs::getString("Hplayer0"), PlayerDetailsRecord::Write(*gm->PlayerTeam[0]));
  EXPECT_EQ(Prefs::getInt("HBatsmanIndexSET"), 6);
  step();
  EXPECT_EQ(sceneBuilds["FunGame"], 1);
  EXPECT_EQ(sceneBuilds["InGame"], 0);
}

// Restoring is all or nothing. One bad record, even the last of the eleven, makes GetData() return
// false, drop the save and go to the set-up instead of starting a match with part of a squad.
TEST_F(MatchResume, AnUnreadableSaveCountsAsAbsentAndOpensTheSetUp) {
  struct Case {
    const char* name;
    const char* key;
    const char* value;  // nullptr: delete the key
  };
  const Case cases[] = {
      {"short record", "Qplayer3", "RH_BATSMAN-3-0-0"},
      {"number that does not parse", "Qopponent7",
       "RH_BATSMAN-7-abc-0-0-0-0-0-False-True-N--RH--True-NONE-x-0-0-0-0-0-0-0-0-True"},
      {"empty record", "Qplayer0", ""},
      {"missing record", "Qplayer10", nullptr},
      {"team index out of range", "QplayerTeamIndexSET", "99"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Saved afresh in each pass, so that one defect at a time is tested and the damage of the pass
    // before is gone.
    saveMatch("Q", 5, 6);
    // The team index is stored as an int, so this case needs setInt; the other values are record
    // strings.
    if (std::string(c.key) == "QplayerTeamIndexSET")
      Prefs::setInt(c.key, 99);
    else if (c.value)
      Prefs::setString(c.key, c.value);
    else
      Prefs::deleteKey(c.key);
    leaveForMenus();
    gm->DataPrefix = "Q";
    // The set-up opens for a selected quick match with enough coins. The coins go into the store
    // as well because the reset loads its total from Initial_coin.
    Prefs::setInt("QuickMatchSelected", 1);
    gm->Total_Coins = 500;
    Prefs::setInt("Initial_coin", 500);
    eng::LogCapture log;
    EXPECT_FALSE(ResumeScreens(*gm).GetData());
    EXPECT_TRUE(log.contains("cannot be read"));
    // With both marks at 0 the next start has no broken match to offer again.
    EXPECT_EQ(Prefs::getInt("QisShowGameSaveDataPopup"), 0);
    EXPECT_EQ(Prefs::getInt("QFistSaveData"), 0);
    EXPECT_EQ(currentState(), GAME_STATE::SELECT_TEAM);
    EXPECT_FALSE(gm->IngameFlag);
    // Records ahead of the bad one may have been readable, yet none of the squad may stay in
    // memory.
    EXPECT_TRUE(gm->PlayerTeam.empty());
    step();
    EXPECT_EQ(sceneBuilds["InGame"], 0);
  }
}

// Runs count toward the total when the player batted and the result was not booked yet. A
// batting-only match qualifies by its mode alone, a full match needs the batting flag too, and a
// bowling-only match does not qualify even with that flag set.
TEST_F(MatchResume, StartingAnewCreditsRunsOnlyWhenThePlayerBatted) {
  struct Case {
    const char* name;
    int battingOnly, battingBowling, playerBattingSet, coinsAdded;
    int credited;
  };
  const Case cases[] = {
      {"batting only", 1, 0, 0, 0, 37},
      {"full match, player batting", 0, 1, 1, 0, 37},
      {"full match, player bowling", 0, 1, 0, 0, 0},
      {"bowling only", 0, 0, 1, 0, 0},
      {"result already booked", 1, 0, 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Store and member are both put back to 100, or the 37 runs of one case would carry over into
    // the next: 137 is expected after a credit and 100 without one.
    Prefs::setInt("Total_Runs", 100);
    gm->Total_Runs = 100;
    Prefs::setInt("Initial_coin", 150);
    gm->DataPrefix = "Q";
    Prefs::setInt("QuickMatchSelected", 1);
    Prefs::setInt("QisShowGameSaveDataPopup", 1);
    Prefs::setInt("QCoinsAdded", c.coinsAdded);
    Prefs::setInt("QisBattingOnlySET", c.battingOnly);
    // The condition groups as (battingOnly || battingBowling) ? 0 : 1, so exactly one of the three
    // mode flags is 1 in each case.
    Prefs::setInt("QisBowlingOnlySET", c.battingOnly || c.battingBowling ? 0 : 1);
    Prefs::setInt("QisBattingBowlingSET", c.battingBowling);
    Prefs::setInt("QisPlayerBattingSET", c.playerBattingSet);
    Prefs::setInt("QCurrentMatchRunsSET", 37);
    ResumeScreens(*gm).GameDataSaveNo();
    EXPECT_EQ(Prefs::getInt("Total_Runs"), 100 + c.credited);
    EXPECT_EQ(gm->Total_Runs, 100 + c.credited);
    EXPECT_EQ(Prefs::getInt("QisShowGameSaveDataPopup"), 0);
    // Zeroed once the runs are dealt with, so that a second no has nothing left to add.
    EXPECT_EQ(Prefs::getInt("QCurrentMatchRunsSET"), 0);
    EXPECT_EQ(Prefs::getInt("QuickMatchSelected"), 0);
    EXPECT_EQ(currentState(), GAME_STATE::SELECT_TEAM);
    EXPECT_FALSE(eng::prefs().hasUnsavedChanges());
  }
}

// No on "continue the previous match?" shows the restart interstitial, once.
TEST_F(MatchResume, StartingAnewShowsTheRestartInterstitial) {
  eng::FakeAdNetwork ads;
  // The network is a local of this test, so it has to be taken out again by the reset at the end,
  // before the object goes away.
  eng::Vendors::setAdNetwork(&ads);
  eng::GameObject::create("IntestitialAdsHandler")->addComponent<IntestitialAdsHandler>();
  gm->DataPrefix = "Q";
  Prefs::setInt("QisShowGameSaveDataPopup", 1);
  ResumeScreens(*gm).GameDataSaveNo();
  // Comparing the whole list checks the number of calls too: a second interstitial would make it
  // two entries long.
  EXPECT_EQ(ads.placements("showInterstitial"), std::vector<std::string>{"HitAndScoreRestart"});
  eng::Vendors::reset();
}

// A quick match passes with exactly 100 coins and fails with 60; a cup passes with 1000 and fails
// with 900. When the coins do not suffice, the player lands on the main menu.
TEST_F(MatchResume, StartingAnewOpensTheSetUpOnlyWithEnoughCoins) {
  struct Case {
    std::string prefix;
    const char* selectedKey;
    int coins;
    GAME_STATE next;
  };
  const Case cases[] = {
      {"Q", "QuickMatchSelected", 150, GAME_STATE::SELECT_TEAM},
      {"Q", "QuickMatchSelected", 100, GAME_STATE::SELECT_TEAM},
      {"Q", "QuickMatchSelected", 60, GAME_STATE::MAIN_MENU},
      {"T", "TournamentSelected", 1000, GAME_STATE::SELECT_TEAM_TOUR},
      {"T", "TournamentSelected", 900, GAME_STATE::MAIN_MENU},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefix + " " + std::to_string(c.coins));
    // Starting from the popup makes sure that the expected state was reached by the call and not
    // left over from the case before.
    framework_calls::SetCurrent_State_TO(GAME_STATE::GAMEDATASAVE_POPUP);
    gm->DataPrefix = c.prefix;
    gm->isPlayingTournament = false;
    Prefs::setInt(c.selectedKey, 1);
    Prefs::setInt("Initial_coin", c.coins);
    Prefs::setInt("isPlayingTournamentSET", 1);
    Prefs::setInt("ShowTournamentTeamSelectScreen", 1);
    ResumeScreens(*gm).ResetMatchData();
    EXPECT_EQ(gm->Total_Coins, c.coins);
    EXPECT_EQ(currentState(), c.next);
    if (c.prefix == "T") {
      EXPECT_EQ(Prefs::getInt("isPlayingTournamentSET"), 0);
      EXPECT_EQ(Prefs::getInt("ShowTournamentTeamSelectScreen"), 0);
      // The live flag turns on when the cup set-up opens, while the stored copy is cleared in both
      // cup cases.
      EXPECT_EQ(gm->isPlayingTournament, c.coins >= 1000);
      EXPECT_EQ(Prefs::getInt("TBetValue"), c.coins >= 1000 ? 50 : 50);  // the stake resets before the flag
    }
  }
}

// Hit-and-score has no set-up to return to, so starting anew launches at once. Its runs lie under
// a key of their own and are added to the member's total: 10 + 25 = 35.
TEST_F(MatchResume, StartingAHitAndScoreAnewLaunchesAFreshMatch) {
  gm->DataPrefix = "H";
  Prefs::setInt("isFunModeSET", 1);
  Prefs::setInt("FunModeCurrentMatchRunsSET", 25);
  Prefs::setInt("no_FunBallsPlayedSET", 9);
  gm->Total_Runs = 10;
  ResumeScreens(*gm).ResetMatchData();
  EXPECT_EQ(Prefs::getInt("Total_Runs"), 35);
  EXPECT_EQ(Prefs::getInt("FunModeCurrentMatchRunsSET"), 0);
  EXPECT_EQ(Prefs::getInt("no_FunBallsPlayedSET"), 0);
  // The stored flag of the dropped match goes to 0 while the live one is true for the match just
  // launched.
  EXPECT_EQ(Prefs::getInt("isFunModeSET"), 0);
  EXPECT_TRUE(gm->isFunMode);
  EXPECT_EQ(currentState(), GAME_STATE::INGAME);
  step();
  EXPECT_EQ(sceneBuilds["FunGame"], 1);
}

// The weekly entry needs 5000 coins, and 4999 leads back to the main menu. Prefix and mode flag
// are set even when the entry is refused.
TEST_F(MatchResume, WeeklyAndLeagueEntriesNeedTheirCoins) {
  gm->Total_Coins = 4999;
  ResumeScreens(*gm).LoadWeeklyTournament();
  EXPECT_EQ(currentState(), GAME_STATE::MAIN_MENU);
  EXPECT_EQ(gm->DataPrefix, "W");
  EXPECT_TRUE(gm->isPlayingWeekly_Tournament);
  gm->Total_Coins = 5000;
  // Set to true first to show that entering asks for the terms again.
  gm->isAcceptedTerms = true;
  ResumeScreens(*gm).LoadWeeklyTournament();
  EXPECT_EQ(currentState(), GAME_STATE::TERMS);
  EXPECT_FALSE(gm->isAcceptedTerms);

  // Switching to the league has to drop the weekly mode in the member and in the store, or both
  // modes would be on at once.
  ResumeScreens(*gm).LoadIPL_Tournament();
  EXPECT_EQ(gm->DataPrefix, "IPL");
  EXPECT_TRUE(gm->isPlayingIPL);
  EXPECT_FALSE(gm->isPlayingWeekly_Tournament);
  EXPECT_EQ(Prefs::getInt("isPlayingWeekly_Tournament"), 0);
}

// The weekly and the league save come back the same way, each under its own
// prefix: the squads with their records, the striker, the runner and the bowler.
TEST_F(MatchResume, WeeklyAndLeagueMatchesComeBackWithTheirSquadsAndPlayers) {
  struct Mode {
    const char* name;
    bool league;
    const char* popupKey;
    int playerTeam, opponentTeam, batsman, runner, bowler;
  };
  const Mode modes[] = {
      {"weekly", false, "WisShowGameSaveDataPopup", 0, 1, 3, 4, 7},
      {"league", true, "IPLisShowGameSaveDataPopup", 2, 5, 5, 6, 8},
  };
  for (const Mode& m : modes) {
    SCOPED_TRACE(m.name);
    // W_SaveData() serves both modes, and these flags decide which set of keys it writes.
    gm->isPlayingWeekly_Tournament = !m.league;
    gm->isPlayingIPL = m.league;
    gm->playerTeamIndex = m.playerTeam;
    gm->opponentTeamIndex = m.opponentTeam;
    gm->PlayerTeam = MatchLaunch(*gm).GetTeamInfo(m.playerTeam);
    gm->OpponentTeam = MatchLaunch(*gm).GetTeamInfo(m.opponentTeam);
    gm->PlayerTeam[2]->Sixes = 4;
    gm->OpponentTeam[5]->Wickets = 2;
    gm->BatsManIndex = m.batsman;
    gm->RunnerIndex = m.runner;
    gm->BowlerIndex = m.bowler;
    // The total of the mode not being played stays 0, so reading back the wrong one gives 0
    // instead of 120.
    gm->Weekly_Tournament_TotalRuns(m.league ? 0 : 120);
    gm->IPL_TotalRuns = m.league ? 120 : 0;
    MatchSaveData(*gm).W_SaveData();
    leaveForMenus();
    // leaveForMenus() does not touch these two flags. They are cleared here so that the resume has
    // to set the right one itself.
    gm->isPlayingWeekly_Tournament = gm->isPlayingIPL = false;
    gm->Weekly_Tournament_TotalRuns(0);
    gm->IPL_TotalRuns = 0;
    sceneBuilds.clear();

    FlushWatch watch(eng::prefs().path(), m.popupKey);
    if (m.league)
      ResumeScreens(*gm).LeagueResumeYes();
    else
      ResumeScreens(*gm).WeeklyResumeYes();
    for (int v : watch.values()) EXPECT_EQ(v, 1);
    // The match's keys go under its own prefix, not under the last normal mode's.
    EXPECT_EQ(gm->DataPrefix, m.league ? "IPL" : "W");
    EXPECT_EQ(Prefs::getString("DataPrefix"), m.league ? "IPL" : "W");
    EXPECT_EQ(gm->isPlayingWeekly_Tournament, !m.league);
    EXPECT_EQ(gm->isPlayingIPL, m.league);
    // Fatal here, as the next checks index into the squads.
    ASSERT_EQ(gm->PlayerTeam.size(), 11u);
    ASSERT_EQ(gm->OpponentTeam.size(), 11u);
    EXPECT_EQ(gm->PlayerTeam[2]->Name, MatchLaunch(*gm).GetTeamInfo(m.playerTeam)[2]->Name);
    EXPECT_EQ(gm->PlayerTeam[2]->Sixes, 4);
    EXPECT_EQ(gm->OpponentTeam[5]->Wickets, 2);
    EXPECT_EQ(gm->BatsManIndex, m.batsman);
    EXPECT_EQ(gm->RunnerIndex, m.runner);
    EXPECT_EQ(gm->BowlerIndex, m.bowler);
    // The sides' teams, which the launch's save writes back for the match's kits and names.
    const std::string P = m.league ? "IPL" : "W";
    EXPECT_EQ(gm->playerTeamIndex, m.playerTeam);
    EXPECT_EQ(gm->opponentTeamIndex, m.opponentTeam);
    EXPECT_EQ(Prefs::getInt(P + "playerTeamIndexSET"), m.playerTeam);
    EXPECT_EQ(Prefs::getInt(P + "opponentTeamIndexSET"), m.opponentTeam);
    EXPECT_EQ(m.league ? gm->IPL_TotalRuns : gm->Weekly_Tournament_TotalRuns(), 120);
    EXPECT_TRUE(gm->IngameFlag);
    // The resumed match is on its way in: the store keeps it resumable, so a
    // kill while it loads offers it again instead of losing it.
    EXPECT_EQ(Prefs::getInt(m.popupKey), 1);
    EXPECT_FALSE(eng::prefs().hasUnsavedChanges());
    EXPECT_EQ(currentState(), GAME_STATE::INGAME);
    step();
    EXPECT_EQ(sceneBuilds["InGame"], 1);
  }
}

// The first call adds 200 + 30 = 230. A second one must find nothing more to add, or the total
// would reach 260.
TEST_F(MatchResume, LeagueRunsAreCreditedOnceEvenWhenStartedAnewTwice) {
  Prefs::setInt("IPL_TotalRuns", 200);
  Prefs::setInt("IPLCurrentMatchRunsSET", 30);
  ResumeScreens(*gm).LeagueStartNewYes();
  EXPECT_EQ(Prefs::getInt("IPL_TotalRuns"), 230);
  EXPECT_EQ(Prefs::getString("isPlayedCurrentT20"), "yes");
  EXPECT_EQ(Prefs::getInt("IPLisShowGameSaveDataPopup"), 0);
  EXPECT_TRUE(gm->ResetIpl);
  ResumeScreens(*gm).LeagueStartNewYes();
  EXPECT_EQ(Prefs::getInt("IPL_TotalRuns"), 230);

  // A booked league result is never credited again.
  Prefs::setInt("IPLCoinsAdded", 1);
  // Runs are stored again, but the result is marked as booked, so giving up the match by logging
  // out must leave 230 as it is.
  Prefs::setInt("IPLCurrentMatchRunsSET", 30);
  ResumeScreens(*gm).LogOutYes();
  EXPECT_EQ(Prefs::getInt("IPL_TotalRuns"), 230);
  EXPECT_EQ(currentState(), GAME_STATE::MAIN_MENU);
  EXPECT_EQ(Prefs::getString("PrevLoginFbID"), "0");
  EXPECT_FALSE(gm->isPlayingIPL);
}

// Without a booked result the 15 open runs go to the stored total, 40 + 15 = 55. The 6000 coins
// are above the weekly entry's 5000, so the terms come next.
TEST_F(MatchResume, WeeklyStartNewCreditsTheRunsWhenNotBooked) {
  gm->DataPrefix = "W";
  Prefs::setInt("Weekly_Tournament_TotalRuns", 40);
  Prefs::setInt("WCurrentMatchRunsSET", 15);
  Prefs::setInt("WisShowGameSaveDataPopup", 1);
  gm->Total_Coins = 6000;
  ResumeScreens(*gm).WeeklyStartNewYes();
  EXPECT_EQ(Prefs::getInt("Weekly_Tournament_TotalRuns"), 55);
  EXPECT_EQ(Prefs::getInt("WCurrentMatchRunsSET"), 0);
  EXPECT_EQ(Prefs::getInt("WisShowGameSaveDataPopup"), 0);
  EXPECT_EQ(currentState(), GAME_STATE::TERMS);
}

// Drawing and answering treat the back key differently: drawing takes back the press but leaves
// the count at 2, and an answer sets the count to 0.
TEST_F(MatchResume, APopupDropsTheBackPressAndItsAnswersZeroTheCount) {
  gm->DataPrefix = "Q";
  gui::isBackKeyPressed = true;
  gui::backKeycount = 2;
  ResumeScreens(*gm).GameDataSave_Popup();
  EXPECT_FALSE(gui::isBackKeyPressed);
  EXPECT_EQ(gui::backKeycount, 2) << "drawing the popup leaves the count";
  ResumeScreens(*gm).GameDataSaveNo();
  EXPECT_EQ(gui::backKeycount, 0);
}
