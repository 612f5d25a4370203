// The decision of a match as a kill finds it in the store's file: decided,
// booked and withdrawn in one commit, and nothing of the match written after
// it. A weekly match's snapshot and decision under its own prefix only.
#include <sqlite3.h>

#include <map>
#include <string>

#include "field/umpire.h"
#include "framework/game_states.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "shell/match_launch.h"
#include "shell/match_save_data.h"
#include "shell/player_details.h"
#include "tests/match/match_fixture.h"
#include "tests/shell/flush_watch.h"

using eng::Prefs;

namespace {

// Every row of the store's file as text (what a kill would leave).
std::map<std::string, std::string> fileRows(const std::string& path) {
  std::map<std::string, std::string> out;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, coalesce(int_value, '') || '|' || coalesce(text_value, '') FROM prefs", -1,
                       &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
      out[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] =
          reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return out;
}

int fileInt(const std::string& path, const std::string& key) {
  const auto rows = fileRows(path);
  const auto it = rows.find(key);
  return it == rows.end() ? -1 : std::stoi(it->second.substr(0, it->second.find('|')));
}

}  // namespace

class SavedMatchDecision : public MatchTest {};

// A tie in the second innings: the stake comes back in the same commit that
// decides the match and withdraws its offer.
TEST_F(SavedMatchDecision, TheDecisionAndItsBookingAreOneCommit) {
  shell->Total_Coins = 3950;
  shell->Bat0 = shell->Bat1 = shell->Bat2 = "false";
  for (const auto& [key, value] : std::map<std::string, int>{{"Initial_coin", 3950},
                                                             {"QBetValue", 50},
                                                             {"QCoinsAdded", 0},
                                                             {"QisShowGameSaveDataPopup", 1},
                                                             {"QFistSaveData", 1}})
    Prefs::setInt(key, value);
  Prefs::save();
  match->isBattingBowling = true;
  match->inningChange = true;
  match->isPlayerBatting = true;
  match->TotalOversToPlay = 3;
  match->NoOfOversDone = 3;
  match->CurrentMatchRuns = 12;
  match->TargetRuns = 13;
  {
    CommitLog commits;
    match->CheckGameDecision();
    // One commit: the decided score, the offer withdrawn and the booking.
    ASSERT_EQ(commits.count(), 1u);
    for (const char* key : {"QCurrentMatchRunsSET", "QMatchEnd", "QisShowGameSaveDataPopup", "QCoinsAdded", "Initial_coin"})
      EXPECT_TRUE(commits.wrote(0, key)) << key;
  }
  const std::string file = storePath();
  EXPECT_EQ(fileInt(file, "Initial_coin"), 4000);
  EXPECT_EQ(fileInt(file, "QCoinsAdded"), 1);
  EXPECT_EQ(fileInt(file, "QisShowGameSaveDataPopup"), 0);
  EXPECT_EQ(fileInt(file, "QMatchEnd"), 1);
  EXPECT_EQ(fileInt(file, "QCurrentMatchRunsSET"), 12);

  // OK on the result screen, then the match scene goes: the finished match
  // writes nothing more, so its decision never reaches the next match.
  shell->IngameFlag = true;
  MatchSaveData(*shell).ResetNormalMatchPrefs();
  Prefs::setInt("QCoinsAdded", 0);
  Prefs::save();
  match->matchStarted = true;
  ASSERT_EQ(InGamecontroller::SharedInstance(), match);
  const auto before = fileRows(file);
  eng::destroyImmediate(&match->gameObject());
  match = nullptr;
  Prefs::save();
  EXPECT_EQ(fileInt(file, "QMatchEnd"), 0);
  for (const auto& [key, value] : fileRows(file)) {
    if (key[0] != 'Q') continue;
    EXPECT_EQ(before.count(key) ? before.at(key) : "", value) << key;
  }
}

// A weekly match played while the store still names the last normal mode's
// prefix (and its group flag): every snapshot key and the decision go under
// "W", and no key of the quick match changes.
TEST_F(SavedMatchDecision, AWeeklyMatchWritesUnderItsOwnPrefixOnly) {
  shell->isPlayingWeekly_Tournament = true;
  shell->DataPrefix = "W";
  Prefs::setString("DataPrefix", "Q");
  Prefs::setInt("GroupNormal", 1);
  Prefs::setInt("WisPlayingWeekly_TournamentSET", 1);
  for (const char* key : {"QCurrentMatchRuns", "QCurrentMatchRunsSET", "QWicketCountSET", "QMatchEnd",
                          "QisShowGameSaveDataPopup", "QBallsTypeList.Count"})
    Prefs::setInt(key, 9);
  Prefs::save();
  const std::string file = storePath();
  const auto before = fileRows(file);
  match->isPlayerBatting = match->isBattingOnly = true;
  match->TotalOversToPlay = 3000;
  match->CurrentMatchRuns = 40;
  match->WicketCount = 10;
  match->TargetRuns = 90;
  match->BallsTypeList = {BALL_TYPE::GOOD_BALL, BALL_TYPE::WIDE_BALL};
  match->SaveIngameMatchPrefs();
  match->CheckForWeekly();
  const auto after = fileRows(file);
  for (const auto& [key, value] : after) {
    if (key[0] != 'Q') continue;
    EXPECT_EQ(before.count(key) ? before.at(key) : "", value) << key;
  }
  for (const auto& [key, value] : before) {
    if (key[0] != 'Q') continue;
    EXPECT_EQ(after.count(key), 1u) << key;
  }
  EXPECT_EQ(fileInt(file, "WCurrentMatchRunsSET"), 40);
  EXPECT_EQ(fileInt(file, "WWicketCountSET"), 10);
  EXPECT_EQ(fileInt(file, "WBallsTypeList.Count"), 2);
  EXPECT_EQ(fileInt(file, "WBallsTypeList.ToString()1"), 2);
  EXPECT_EQ(fileInt(file, "WMatchEnd"), 1);
  EXPECT_EQ(fileInt(file, "WisShowGameSaveDataPopup"), 0);
}

// A saved match taken up after its last ball: the chase already won, and the
// decision not yet committed (or, from an older save, committed with the
// offer left on). The resume decides it once, straight to the result screen,
// even when the actors' restart (the umpire's idle signal checks a reached
// target) decides it first and the last ball took a wicket.
TEST_F(SavedMatchDecision, AMatchResumedAfterItsLastBallIsDecidedOnce) {
  struct Case {
    const char* name;
    bool savedDecided, strikerOut;
  } cases[] = {
      {"chase won, not yet decided", false, false},
      {"chase won off a ball that took a wicket", false, true},
      {"saved decided", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    match->setEnabled(false);
    eng::GameObject::create("Umpire")->addComponent<Umpire>();
    shell->PlayerTeam = MatchLaunch(*shell).GetTeamInfo(3);
    shell->OpponentTeam = MatchLaunch(*shell).GetTeamInfo(4);
    shell->BatsManIndex = 2;
    shell->OpponentTeam[2]->isOut = c.strikerOut;
    match->isBattingBowling = true;
    match->inningChange = true;
    match->isPlayerBatting = false;
    match->TotalOversToPlay = 3;
    match->TargetRuns = 1;
    match->CurrentMatchRuns = 6;
    match->WicketCount = 4;
    match->NoOfBallsThrown = 6;
    match->BallsTypeList.assign(5, BALL_TYPE::GOOD_BALL);
    match->MatchEnd = c.savedDecided;
    eng::LogCapture log;
    match->setCurrentInGameStateTo(INGAME_STATES::SAVEDATA_GAMEMODE);
    step(3);
    EXPECT_EQ(log.count("Match decision: LOSS"), 1u);
    EXPECT_EQ(GameStates::currentState, GAME_STATE::GAME_DECISION);
    EXPECT_EQ(Prefs::getInt("QMatchEnd"), 1);
    TearDown();
    SetUp();
  }
}
