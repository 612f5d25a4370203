// Resuming a saved match, or discarding it and starting the mode anew.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/prefs/prefs_store.h"
#include "services/intestitial_ads_handler.h"
#include "shell/framework_calls.h"
#include "shell/parts/resume_screens.h"
#include "shell/player_details.h"
#include "shell/play_mode_keys.h"
#include "shell/saved_match_check.h"

using eng::Prefs;
using framework_calls::SetCurrent_State_TO;

namespace {

using Records = std::vector<PlayerDetailsRecord::Restored>;

// The stored records of one side, one per squad entry; nullopt when any is
// missing or malformed (the store is outside input: it can be truncated).
std::optional<Records> readRecords(const std::string& prefix, const char* word, size_t count) {
  Records out;
  for (size_t i = 0; i < count; ++i) {
    const std::string key = prefix + word + std::to_string(i);
    if (!Prefs::hasKey(key)) return std::nullopt;
    auto r = PlayerDetailsRecord::Parse(Prefs::getString(key));
    if (!r) return std::nullopt;
    out.push_back(std::move(*r));
  }
  return out;
}

void applyRecords(const Records& records, Squad& squad) {
  for (size_t i = 0; i < squad.size() && i < records.size(); ++i) {
    if (squad[i]) PlayerDetailsRecord::Apply(records[i], *squad[i]);
  }
}

// A saved side: its squad rebuilt from the tables and its stored records.
struct SavedSide {
  Squad squad;
  Records records;
};

std::optional<SavedSide> readSide(ResumeScreens& gm, int teamIndex, const std::string& prefix, const char* word) {
  if (teamIndex < 0 || teamIndex >= static_cast<int>(gm.TEAMS.size())) return std::nullopt;
  SavedSide side;
  side.squad = gm.GetTeamInfo(teamIndex);
  auto records = readRecords(prefix, word, side.squad.size());
  if (!records) return std::nullopt;
  side.records = std::move(*records);
  return side;
}

// The saved sides on the field and the match on from where it was saved
// (the weekly and league resumes; P is the mode's prefix).
void enterSavedMatch(ResumeScreens& gm, const std::string& P, const SavedSide& players, const SavedSide& opponents) {
  gm.PlayerTeam = players.squad;
  gm.OpponentTeam = opponents.squad;
  gm.BatsManIndex = Prefs::getInt(P + "BatsmanIndexSET");
  gm.RunnerIndex = Prefs::getInt(P + "RunnerIndexSET");
  gm.BowlerIndex = Prefs::getInt(P + "BowlerIndexSET");
  applyRecords(players.records, gm.PlayerTeam);
  applyRecords(opponents.records, gm.OpponentTeam);
  gm.IngameFlag = true;
  SetCurrent_State_TO(GAME_STATE::INGAME);
  gm.LoadLevel("InGame");
}

// A weekly or league save given up: its score snapshot cleared, its popup
// and its playing flag off. The caller flushes.
void dropSavedMatch(ResumeScreens& gm, const char* popupKey, const char* playingKey) {
  gm.ResetWeeklyMatchPrefs();
  Prefs::setInt(popupKey, 0);
  Prefs::setInt(playingKey, 0);
}

// A normal-mode match given up: the balance as stored, its runs credited
// once (while the mode's "CoinsAdded" is 0), the level from them, and the
// normal modes' saves cleared.
void settleNormalMatch(ResumeScreens& gm) {
  framework_calls::clearBackKey();
  gm.Total_Coins = Prefs::getInt("Initial_coin");
  if (Prefs::getInt(gm.DataPrefix + "CoinsAdded") == 0) gm.GetTotal_Runs_InGame();
  gm.SetGameLevel();
  gm.ResetNormalMatchPrefs();
}

// Both saved sides, and every value of the saved match within what the match
// can hold; a warning names the first value outside.
bool savedMatchHolds(ResumeScreens& gm, const std::string& P, const std::optional<SavedSide>& players,
                     const std::optional<SavedSide>& opponents) {
  if (!players || !opponents) return false;
  const std::string problem = savedMatchProblem(gm, P, static_cast<int>(players->squad.size()));
  if (problem.empty()) return true;
  eng::log::warning("Saved match under \"" + P + "\": " + problem + " is outside what a match can hold");
  return false;
}

// A refused normal-mode match: the stake its launch took back (a match not
// decided and booked), its runs not credited, the balance within what the
// game can hold. Returns the stake given back.
int returnStake(ResumeScreens& gm, const std::string& P) {
  const int stake = stakeOwed(gm, P);
  const int coins = addToTally(std::clamp(Prefs::getInt("Initial_coin"), 0, kMaxTally), stake);
  Prefs::setInt("Initial_coin", coins);
  gm.Total_Coins = coins;
  Prefs::setInt("Total_Runs", std::clamp(Prefs::getInt("Total_Runs"), 0, kMaxTally));
  gm.Total_Runs = Prefs::getInt("Total_Runs");
  Prefs::setInt(P + "CurrentMatchRunsSET", 0);
  Prefs::setInt("FunModeCurrentMatchRunsSET", 0);
  Prefs::setInt(P + "CoinsAdded", 1);  // nothing of it is credited on the way out
  return stake;
}

// A refused normal-mode match under P, inside the caller's store
// transaction: the stake back, the player told, the offer withdrawn. The
// caller then clears the mode's save and sets P"CoinsAdded" back to 0.
void refuseNormalMatch(ResumeScreens& gm, const std::string& P) {
  eng::log::warning("Saved match under \"" + P + "\" cannot be read; starting the mode anew");
  const int stake = returnStake(gm, P);
  eng::log::info("Stake given back: " + std::to_string(stake));
  noteRefusedMatch(P, stake);
  Prefs::setInt(P + "isShowGameSaveDataPopup", 0);
  Prefs::setInt(P + "FistSaveData", 0);
}

}  // namespace

void refuseMatchesWithoutOffer(ResumeScreens& gm) {
  for (const char* mode : {"Q", "T"}) {
    const std::string P = mode;
    if (!savedMatchOfferDamaged(P)) continue;
    eng::log::warning("Saved match under \"" + P + "\": its resume offer is damaged (" + P +
                      "isShowGameSaveDataPopup " + std::to_string(Prefs::getInt(P + "isShowGameSaveDataPopup")) +
                      ", " + P + "FistSaveData " + std::to_string(Prefs::getInt(P + "FistSaveData")) + ")");
    eng::PrefsTransaction step;  // as a refusal on the offer's yes: one commit
    refuseNormalMatch(gm, P);
    // This mode's save alone goes, as the resume clears it: the match's
    // prefix, in a match.
    const std::string heldPrefix = gm.DataPrefix;
    const bool heldInGame = gm.IngameFlag;
    gm.DataPrefix = P;
    gm.IngameFlag = true;
    gm.SetGameLevel();
    gm.ResetNormalMatchPrefs();
    gm.DataPrefix = heldPrefix;
    gm.IngameFlag = heldInGame;
    if (P == "T") {
      Prefs::setInt("isPlayingTournamentSET", 0);
      Prefs::setInt("ShowTournamentTeamSelectScreen", 0);
      gm.TournamentplayerTeamIndex = 0;
    }
    Prefs::setInt(P + "CoinsAdded", 0);
  }
}

// ---- Normal modes (quick match, champions cup, hit-and-score, challenge) ----

bool ResumeScreens::GetData() {
  const std::string P = DataPrefix;
  const bool tournament = Prefs::getInt("isPlayingTournamentSET") != 0 && P == "T";
  const bool fun = Prefs::getInt("isFunModeSET") != 0 && P == "H";

  // Everything the resume reads back is read first: an unreadable save then
  // changes nothing, and the hit-and-score relaunch below cannot overwrite
  // the save before it is read.
  int playerIndex = Prefs::getInt(P + "playerTeamIndexSET");
  int opponentIndex = Prefs::getInt(P + "opponentTeamIndexSET");
  if (tournament) {
    playerIndex = Prefs::getInt("TournamentplayerTeamIndex");
    opponentIndex = Prefs::getInt("TournamentOppenentTeamIndex");
  }
  if (fun) {
    playerIndex = 0;  // the hit-and-score launch always plays team 0 against team 1
    opponentIndex = 1;
  }
  auto players = readSide(*this, playerIndex, P, "player");
  auto opponents = readSide(*this, opponentIndex, P, "opponent");
  if (!savedMatchHolds(*this, P, players, opponents)) {
    eng::PrefsTransaction step;  // refused, stake back and the mode anew: one commit
    refuseNormalMatch(*this, P);
    ResetMatchData();
    Prefs::setInt(P + "CoinsAdded", 0);
    return false;
  }
  const int savedBatsman = Prefs::getInt(P + "BatsmanIndexSET");
  const int savedRunner = Prefs::getInt(P + "RunnerIndexSET");
  const int savedBowler = Prefs::getInt(P + "BowlerIndexSET");

  readSettingCounts();
  readOwnedBats();

  isBattingOnly = Prefs::getInt(P + "isBattingOnlySET") != 0;
  isBowlingOnly = Prefs::getInt(P + "isBowlingOnlySET") != 0;
  isBattingBowling = Prefs::getInt(P + "isBattingBowlingSET") != 0;
  isPlayerBatting = Prefs::getInt(P + "isPlayerBattingSET") != 0;
  OverChange = Prefs::getInt(P + "OverChange") == 1;
  Prefs::setInt(P + "isPlayerBatting", isPlayerBatting ? 1 : 0);

  isInsufficientBal = isInsufficientBal1 = isInsufficientBal2 = false;

  isPlayingTournament = tournament;
  isPlayingWeekly_Tournament = false;
  Prefs::setInt("isPlayingWeekly_Tournament", 0);
  isPlayingIPL = false;

  playerTeamIndex = playerIndex;
  opponentTeamIndex = opponentIndex;
  PlayerTeam = players->squad;
  OpponentTeam = opponents->squad;
  if (tournament) {
    TournamentplayerTeamIndex = playerIndex;
    TournamentOppenentTeamIndex = opponentIndex;
    setTournamentParameters();
  }

  isFunMode = fun;
  if (fun) setFunModeParameters();  // builds fresh squads for teams 0 and 1 and loads "FunGame"

  BatsManIndex = savedBatsman;
  RunnerIndex = savedRunner;
  BowlerIndex = savedBowler;
  Prefs::setInt("WisPlayingWeekly_TournamentSET", 0);
  Prefs::setInt("IPLisPlaying_IPLSET", 0);

  applyRecords(players->records, PlayerTeam);
  applyRecords(opponents->records, OpponentTeam);

  IngameFlag = true;
  if (fun) {
    // The launch saved its fresh squads; put the resumed ones back in the store.
    SaveData();
  } else {
    SetCurrent_State_TO(GAME_STATE::INGAME);
    LoadLevel("InGame");
  }
  Prefs::save();
  return true;
}

void ResumeScreens::GetTotal_Runs_InGame() {
  const std::string& P = DataPrefix;
  // Stored runs, held within an innings' and the total within the tally.
  auto credit = [this](const std::string& key) {
    Total_Runs = addToTally(Total_Runs, std::clamp(Prefs::getInt(key), 0, kMaxInningsRuns));
  };
  if (P == "H" && Prefs::getInt("isFunModeSET") == 1) {
    credit("FunModeCurrentMatchRunsSET");
  } else {
    isBowlingOnly = Prefs::getInt(P + "isBowlingOnlySET") != 0;
    isBattingOnly = Prefs::getInt(P + "isBattingOnlySET") != 0;
    isBattingBowling = Prefs::getInt(P + "isBattingBowlingSET") != 0;
    if (isBattingOnly) {
      credit(P + "CurrentMatchRunsSET");
    } else if (isBattingBowling) {
      isPlayerBatting = Prefs::getInt(P + "isPlayerBattingSET") != 0;
      Prefs::setInt(P + "isPlayerBatting", isPlayerBatting ? 1 : 0);
      if (isPlayerBatting) credit(P + "CurrentMatchRunsSET");
    }
  }
  Prefs::setInt("Total_Runs", Total_Runs);
}

void ResumeScreens::ResetMatchData() {
  settleNormalMatch(*this);
  Prefs::setInt(DataPrefix + "isShowGameSaveDataPopup", 0);
  if (DataPrefix == "T") {
    Prefs::setInt("isPlayingTournamentSET", 0);
    Prefs::setInt("ShowTournamentTeamSelectScreen", 0);
    TournamentplayerTeamIndex = 0;
  }
  if (DataPrefix == "H" && Prefs::getInt("isFunModeSET") == 1) {
    Prefs::setInt("FunModeCurrentMatchRunsSET", 0);
    Prefs::setInt("no_FunBallsPlayedSET", 0);
  }
  const bool wasFun = DataPrefix == "H";
  LoadSelectedPlayMode();
  if (wasFun) Prefs::setInt("isFunModeSET", 0);
  Prefs::setInt("QuickMatchSelected", 0);
  Prefs::setInt("TournamentSelected", 0);
  Prefs::save();
}

void ResumeScreens::LoadSelectedPlayMode() {
  if (DataPrefix == "Q" && Prefs::getInt("QuickMatchSelected") == 1) {
    isPlayingWeekly_Tournament = isInsufficientBal2 = IngameFlag = isVunglePlayedForFreeCoins = isFunMode =
        isPlayingIPL = false;
    DataPrefix = "Q";
    Prefs::setInt("isPlayingWeekly_Tournament", 0);
    SetCurrent_State_TO(Total_Coins >= 100 ? GAME_STATE::SELECT_TEAM : GAME_STATE::MAIN_MENU);
  } else if (DataPrefix == "T" && Prefs::getInt("TournamentSelected") == 1) {
    isFunMode = isInsufficientBal2 = IngameFlag = isVunglePlayedForFreeCoins = isPlayingWeekly_Tournament =
        isPlayingIPL = false;
    DataPrefix = "T";
    Prefs::setInt("isPlayingWeekly_Tournament", 0);
    ResetBets();
    if (Total_Coins >= 1000) {
      isPlayingTournament = true;
      storePlayMode(DataPrefix, PlayMode::BattingBowling);
      Prefs::setInt("ShowTournamentTeamSelectScreen", 0);
      Tournament_PopUp_Flag = false;
      SetCurrent_State_TO(GAME_STATE::SELECT_TEAM_TOUR);
    } else {
      SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
    }
  } else if (DataPrefix == "H" && Prefs::getInt("isFunModeSET") == 1) {
    isPlayingWeekly_Tournament = isVunglePlayedForFreeCoins = IngameFlag = isPlayingTournament = isPlayingIPL =
        isInsufficientBal2 = false;
    DataPrefix = "H";
    Prefs::setInt("isPlayingWeekly_Tournament", 0);
    setFunModeParameters();
  }
}

// ---- Weekly tournament and T20 league -----------------------------------

bool ResumeScreens::W_GetData() {
  const std::string P = "W";
  auto players = readSide(*this, Prefs::getInt(P + "playerTeamIndexSET"), P, "player");
  auto opponents = readSide(*this, Prefs::getInt(P + "opponentTeamIndexSET"), P, "opponent");
  if (!savedMatchHolds(*this, P, players, opponents)) {
    eng::log::warning("Saved weekly match cannot be read; starting the weekly tournament anew");
    noteRefusedMatch(P, 0);
    isPlayingWeekly_Tournament = true;
    dropSavedMatch(*this, "WisShowGameSaveDataPopup", "WisPlayingWeekly_TournamentSET");
    Prefs::save();
    LoadWeeklyTournament();
    return false;
  }
  isInsufficientBal = isInsufficientBal1 = isInsufficientBal2 = false;
  readOwnedBats();
  Weekly_Total_PowerUp = Prefs::getInt("WPowerUp");
  Prefs::setInt("WisPlayingWeekly_TournamentSET", 1);
  isPlayingWeekly_Tournament = true;
  isPlayingIPL = false;
  Prefs::setInt("isPlayingWeekly_Tournament", 1);
  isPlayingTournament = false;
  isFunMode = false;
  Weekly_Tournament_TotalRuns(Prefs::getInt("WWeekly_Tournament_TotalRuns"));
  // The match's own keys under its own prefix, whatever mode was played last.
  DataPrefix = P;
  enterSavedMatch(*this, P, *players, *opponents);
  return true;
}

bool ResumeScreens::IPL_GetData() {
  eng::log::info("IPL _GetData>>>");
  const std::string P = "IPL";
  auto players = readSide(*this, Prefs::getInt(P + "playerTeamIndexSET"), P, "player");
  auto opponents = readSide(*this, Prefs::getInt(P + "opponentTeamIndexSET"), P, "opponent");
  if (!savedMatchHolds(*this, P, players, opponents)) {
    eng::log::warning("Saved league match cannot be read; starting the league anew");
    noteRefusedMatch(P, 0);
    isPlayingWeekly_Tournament = false;
    dropSavedMatch(*this, "IPLisShowGameSaveDataPopup", "IPLisPlaying_IPLSET");
    Prefs::save();
    LoadIPL_Tournament();
    return false;
  }
  isInsufficientBal = isInsufficientBal1 = isInsufficientBal2 = false;
  IPL_Total_PowerUp = Prefs::getInt("IPLTotal_PowerUp");
  Prefs::setInt("IPLisPlaying_IPLSET", 1);
  isPlayingWeekly_Tournament = false;
  isPlayingIPL = true;
  Prefs::setInt("isPlayingWeekly_Tournament", 0);
  isPlayingTournament = false;
  isFunMode = false;
  IPL_TotalRuns = Prefs::getInt("IPL_TotalRuns");
  DataPrefix = P;
  enterSavedMatch(*this, P, *players, *opponents);
  return true;
}

void ResumeScreens::LoadWeeklyTournament() {
  isVunglePlayedForFreeCoins = IngameFlag = isFunMode = isPlayingTournament = isPlayingIPL = false;
  DataPrefix = "W";
  isPlayingWeekly_Tournament = true;
  Prefs::setInt("isPlayingWeekly_Tournament", 1);
  if (Total_Coins < 5000) {
    SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
  } else {
    SetCurrent_State_TO(GAME_STATE::TERMS);
    isAcceptedTerms = false;
  }
}

void ResumeScreens::LoadIPL_Tournament() {
  isVunglePlayedForFreeCoins = IngameFlag = isFunMode = isPlayingTournament = isPlayingWeekly_Tournament = false;
  DataPrefix = "IPL";
  Prefs::setInt("isPlayingWeekly_Tournament", 0);
  isPlayingIPL = true;
  SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
}

void ResumeScreens::creditLeagueRuns() {
  if (Prefs::getInt("IPLCoinsAdded") != 0) return;
  CurrentMatchRuns = std::clamp(Prefs::getInt("IPLCurrentMatchRunsSET"), 0, kMaxInningsRuns);
  IPL_TotalRuns = addToTally(Prefs::getInt("IPL_TotalRuns"), CurrentMatchRuns);
  Prefs::setInt("IPL_TotalRuns", IPL_TotalRuns);
  Prefs::setInt("IPLCurrentMatchRunsSET", 0);
}

// ---- Popup buttons -------------------------------------------------------

void ResumeScreens::GameDataSaveYes() {
  // The offer stays on: the restore's level load marks the match resumable
  // anyway, and a cleared flag flushed on the way (the load saves the store
  // before it marks the match) would lose the match to a kill.
  GetData();
  framework_calls::hideBothSpinners();
  Prefs::save();
}

void ResumeScreens::GameDataSaveNo() {
  if (auto* ads = IntestitialAdsHandler::instance()) ads->ShowInterstitialAd("HitAndScoreRestart");
  framework_calls::clearBackKey();
  ResetMatchData();
  framework_calls::hideBothSpinners();
  Prefs::save();
}

void ResumeScreens::WeeklyResumeYes() {
  DataPrefix = "";
  W_GetData();  // the offer stays on, as above
  Prefs::save();
}

void ResumeScreens::WeeklyResumeNo() {
  framework_calls::clearBackKey();
  SetCurrent_State_TO(GAME_STATE::WEEKLY_SURE_QUIT_POPUP);
}

void ResumeScreens::LeagueResumeYes() {
  IPL_GetData();  // the offer stays on, as above
  Prefs::save();
}

void ResumeScreens::LeagueResumeNo() {
  framework_calls::clearBackKey();
  SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
}

void ResumeScreens::WeeklyStartNewYes() {
  framework_calls::clearBackKey();
  GetBatIcon();
  if (Prefs::getInt(DataPrefix + "CoinsAdded") == 0) {
    CurrentMatchRuns = std::clamp(Prefs::getInt("WCurrentMatchRunsSET"), 0, kMaxInningsRuns);
    Weekly_Tournament_TotalRuns(addToTally(Prefs::getInt("Weekly_Tournament_TotalRuns"), CurrentMatchRuns));
    Prefs::setInt("Weekly_Tournament_TotalRuns", Weekly_Tournament_TotalRuns());
    Prefs::setInt("WCurrentMatchRunsSET", 0);
  }
  dropSavedMatch(*this, "WisShowGameSaveDataPopup", "WisPlayingWeekly_TournamentSET");
  LoadWeeklyTournament();
  Prefs::save();
}

void ResumeScreens::WeeklyStartNewNo() {
  W_GetData();  // the offer stays on, as above
  Prefs::save();
}

void ResumeScreens::LeagueStartNewYes() {
  framework_calls::clearBackKey();
  GetBatIcon();
  creditLeagueRuns();
  Prefs::setString("isPlayedCurrentT20", "yes");
  ResetIpl = true;
  dropSavedMatch(*this, "IPLisShowGameSaveDataPopup", "IPLisPlaying_IPLSET");
  LoadIPL_Tournament();
  Prefs::save();
}

// Declining a fresh league is resuming the saved one.
void ResumeScreens::LeagueStartNewNo() { LeagueResumeYes(); }

void ResumeScreens::LogOutYes() {
  framework_calls::clearBackKey();
  GetBatIcon();
  creditLeagueRuns();
  isPlayingIPL = false;
  Prefs::setInt("IPLisShowGameSaveDataPopup", 0);
  Prefs::setInt("IPLisPlaying_IPLSET", 0);
  clearSignInFlags();
  SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
  issavedata = false;
  Prefs::setString("firstTimeUser", "yes");
  IngameFlag = false;
  ResetWeeklyMatchPrefs();
  isTryToConnectServer = false;
  Prefs::save();
}

void ResumeScreens::LogOutNo() {
  SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
  Prefs::setInt("IPLisShowGameSaveDataPopup", 0);
  Prefs::save();
}

void ResumeScreens::SureQuitYes() {
  settleNormalMatch(*this);
  if (Prefs::getInt("isFunModeSET") == 1) {
    Prefs::setInt("FunModeCurrentMatchRunsSET", 0);
    Prefs::setInt("no_FunBallsPlayedSET", 0);
  }
  Prefs::setInt(DataPrefix + "isShowGameSaveDataPopup", 0);
  Prefs::setInt("isPlayingTournamentSET", 0);
  Prefs::setInt("isFunModeSET", 0);
  LoadSelectedPlayMode();
  Prefs::setInt("QuickMatchSelected", 0);
  Prefs::setInt("TournamentSelected", 0);
  Prefs::save();
}

void ResumeScreens::SureQuitNo() {
  GetData();  // the offer stays on, as above
  Prefs::save();
}
