/*
 * Boots the shell on a prepared preference store and checks what the game manager's members and
 * the store hold afterwards. An empty store is filled with the starting profile, while a used one
 * is loaded into the members. The other tests take single derived values, such as the level and
 * the bat multiplier, and the built-in tables. Stored values are set before boot(), since that
 * call reads them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shell_fixture.h"

using eng::Prefs;
using FirstRunProfile = ShellTest;

TEST_F(FirstRunProfile, AFreshStoreGetsTheStartingProfile) {
  boot();
  EXPECT_EQ(Prefs::getInt("Initial_coin"), 4000);
  EXPECT_EQ(gm->Total_Coins, 4000);
  EXPECT_EQ(gm->Total_PowerUp, 0);
  EXPECT_EQ(gm->Total_level, 1);
  EXPECT_EQ(Prefs::getString("Bat0"), "true");
  EXPECT_EQ(Prefs::getString("Bat1"), "false");
  EXPECT_EQ(Prefs::getString("Bat2"), "false");
  EXPECT_EQ(gm->Bat0, "true");
  EXPECT_EQ(Prefs::getInt("FirstTime"), 1);
  EXPECT_EQ(Prefs::getInt("checkForLeaderBoard"), 1);
  EXPECT_EQ(Prefs::getString("isSucessfulLogin"), "");
  EXPECT_EQ(Prefs::getString("WeeklyTournamentStatus"), "DeActive");
  EXPECT_EQ(Prefs::getInt("CoinToWinnerSupporter"), 500);
  EXPECT_EQ(GameManager::GroupATeamTime, "24");
  // Camera front (stored 1), buttons control, sound and commentary on.
  EXPECT_EQ(Prefs::getInt("cameraCount"), 1);
  // The store counts camera views from 1 and the member from 0, so a stored 1 loads as 0 and a
  // stored 2 as 1, the back view.
  EXPECT_EQ(gm->cameraCount, 0);
  EXPECT_FALSE(gm->isBackview);
  EXPECT_EQ(gm->controlCount, 1);
  EXPECT_EQ(gm->soundCount, 1);
  EXPECT_EQ(gm->commentraryCount, 1);
  EXPECT_EQ(Prefs::getInt("GroundIndex"), 0);
  EXPECT_TRUE(Prefs::hasKey("SuperSlogger"));
  EXPECT_EQ(gm->bowlingScreenCount, 6);
  EXPECT_TRUE(gm->isPlayerInGroupA);
  // The log-out reset ran once and left no saved match behind.
  EXPECT_EQ(Prefs::getString("NewFacebookUser"), "yes");
  EXPECT_EQ(Prefs::getInt("QisShowGameSaveDataPopup"), 0);
  // Written through to the file.
  EXPECT_FALSE(eng::prefs().hasUnsavedChanges());
}

TEST_F(FirstRunProfile, AUsedStoreIsLoadedNotReset) {
  // Both marks have the value a first start leaves behind, so boot() loads the 1234 coins instead
  // of putting 4000 in their place.
  Prefs::setInt("FirstTime", 1);
  Prefs::setInt("checkForLeaderBoard", 1);
  Prefs::setInt("Initial_coin", 1234);
  Prefs::setInt("Total_Runs", 250);
  Prefs::setInt("Total_PowerUp", 7);
  Prefs::setString("Bat0", "true");
  Prefs::setString("Bat1", "true");
  Prefs::setString("Bat2", "false");
  Prefs::setInt("cameraCount", 2);
  Prefs::setInt("controlCount", 0);
  Prefs::setInt("soundON", 1);
  Prefs::setInt("GroundIndex", 2);
  Prefs::setString("NewFacebookUser", "no");
  Prefs::setInt("QisShowGameSaveDataPopup", 1);
  // The two digits of the key are row and column: GroupTable13 loads into GroupTable[1][3].
  Prefs::setInt("GroupTable13", 6);
  Prefs::setInt("isPlayerInGroupA", 1);

  boot();
  EXPECT_EQ(gm->Total_Coins, 1234);
  EXPECT_EQ(Prefs::getInt("Initial_coin"), 1234);
  EXPECT_EQ(gm->Total_Runs, 250);
  EXPECT_EQ(gm->Total_PowerUp, 7);
  EXPECT_EQ(gm->Total_level, 3);
  EXPECT_EQ(gm->Bat1, "true");
  EXPECT_EQ(gm->cameraCount, 1);
  EXPECT_TRUE(gm->isBackview);
  EXPECT_EQ(gm->controlCount, 0);
  // The key and the member run opposite ways: soundON stored as 1 loads as soundCount 0.
  EXPECT_EQ(gm->soundCount, 0);
  EXPECT_EQ(gm->GroupTable[1][3], 6);
  EXPECT_FALSE(gm->isPlayerInGroupA);
  EXPECT_EQ(Prefs::getInt("GroundIndex"), 0);  // reset on every start
  EXPECT_EQ(Prefs::getString("NewFacebookUser"), "no");
  EXPECT_EQ(Prefs::getInt("QisShowGameSaveDataPopup"), 1);
}

TEST_F(FirstRunProfile, AStoredCameraViewBelowOneIsRaised) {
  // The first boot leaves the first-start mark, so 0 is tried on a new store and -3 on a used one.
  // The raised value must be written back, not just applied to the member.
  for (int stored : {0, -3}) {
    SCOPED_TRACE(stored);
    Prefs::setInt("cameraCount", stored);
    boot();
    EXPECT_EQ(Prefs::getInt("cameraCount"), 1);
    EXPECT_EQ(gm->cameraCount, 0);
  }
}

// Bands widen as the runs grow: 500 gives 5, 700 gives 6 and 701 gives 7. Level 15 is the top, so
// 99999 gives no more than 2701.
TEST_F(FirstRunProfile, TheStartLevelFollowsTheRunsAndIsNeverZero) {
  struct Case {
    int runs, level;
  };
  // A total on a band edge counts in the lower band.
  const Case cases[] = {{0, 1},     {99, 1},    {100, 1},   {101, 2},  {200, 2},  {201, 3},
                        {500, 5},   {700, 6},   {701, 7},   {2700, 14}, {2701, 15}, {99999, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.runs);
    Prefs::setInt("FirstTime", 1);
    Prefs::setInt("checkForLeaderBoard", 1);
    Prefs::setInt("Total_Runs", c.runs);
    gm->Total_level = 0;
    boot();
    EXPECT_EQ(gm->Total_level, c.level);
  }
}

TEST_F(FirstRunProfile, TheBestOwnedBatSetsTheMultiplier) {
  struct Case {
    const char *bat0, *bat1, *bat2;
    int multiplier, number;
  };
  // The highest bat owned wins, with or without the ones below it: Bat0 and Bat2 without Bat1 give
  // multiplier 8 and number 2.
  const Case cases[] = {{"true", "false", "false", 2, 0},
                        {"true", "true", "false", 4, 1},
                        {"true", "false", "true", 8, 2},
                        {"false", "false", "false", 5, 9}};  // nothing owned: unchanged
  for (const Case& c : cases) {
    gm->Bat0 = c.bat0;
    gm->Bat1 = c.bat1;
    gm->Bat2 = c.bat2;
    // 5 and 9 match no owned bat's result, so the last case can tell untouched members from set
    // ones.
    gm->BatPowerMultiplier = 5;
    gm->BatNo = 9;
    gm->GetBatIcon();
    EXPECT_EQ(gm->BatPowerMultiplier, c.multiplier);
    EXPECT_EQ(gm->BatNo, c.number);
  }
}

TEST_F(FirstRunProfile, BuiltInTablesHoldTheirKeys) {
  boot();
  EXPECT_EQ(gm->GROUND, (std::vector<std::string>{"BRIT OVAL", "EDGBASTON", "SWALEC"}));
  EXPECT_EQ(gm->Matches["INDIA"], "PAKISTAN#SRI LANKA#SOUTH AFRICA#BRIT OVAL#EDGBASTON#EDGBASTON");
  EXPECT_EQ(gm->Bowler_Type["SRI LANKA"].substr(0, 20), "Left-Hand#Left-Hand#");
  EXPECT_EQ(gm->SubChallengeOneIcons[0], "01");
  EXPECT_EQ(gm->SubChallengeTwoIcons[0], "16");
  // Icon numbers run on across the challenges, fifteen to each: the second starts at 16, and index
  // 14 of the fifth is 4 * 15 + 15 = 75.
  EXPECT_EQ(gm->SubChallengeFiveIcons[14], "75");
  EXPECT_EQ(gm->QuickChallengeIconsDetail_Prefs[0], "RuleTheNation");
  EXPECT_EQ(gm->QuickChallengeIconsDetail[2], "Get a Lob On \nLeague");
  EXPECT_EQ(gm->AchievementIcons[8], "MS. SPEEDY");
  EXPECT_EQ(gm->AchievementIconsDetail1[5], "Score more than  \n30 Runs in an Over");
  EXPECT_EQ(gm->StoreProducts[3], "JUMP TO SEMIFINAL");
}

TEST_F(FirstRunProfile, TheTeamTablesFollowTheTeamList) {
  boot();
  const std::vector<std::string> upper{"INDIA",     "PAKISTAN", "SOUTH AFRICA", "SRI LANKA",
                                       "AUSTRALIA", "ENGLAND",  "NEW ZEALAND",  "WEST INDIES"};
  EXPECT_EQ(gm->TEAMS, upper);
  EXPECT_EQ(gm->Teams_lowerCase[0], "India");
  EXPECT_EQ(gm->Teams_lowerCase[2], "South Africa");
  EXPECT_EQ(gm->Teams_lowerCase[7], "West Indies");
  EXPECT_EQ(gm->Group_B, std::vector<std::string>(upper.begin(), upper.begin() + 4));
  EXPECT_EQ(gm->Group_A, std::vector<std::string>(upper.begin() + 4, upper.end()));
  for (const std::string& team : upper) {
    SCOPED_TRACE(team);
    // Ten separators mean eleven entries, one for each player of a squad.
    EXPECT_EQ(std::count(gm->Team[team].begin(), gm->Team[team].end(), '#'), 10);
    EXPECT_EQ(std::count(gm->BatsMan_Type[team].begin(), gm->BatsMan_Type[team].end(), '#'), 10);
  }
  EXPECT_EQ(gm->Team["INDIA"].substr(0, 11), "A. VELANKAR");
  EXPECT_EQ(gm->Team["WEST INDIES"].substr(0, 14), "A. DESORMEAUX#");
  // A second boot rebuilds the tables instead of adding to them.
  boot();
  // Adding to the old tables would give 16 teams and a group of 8.
  EXPECT_EQ(gm->TEAMS.size(), 8u);
  EXPECT_EQ(gm->Group_A.size(), 4u);
}
