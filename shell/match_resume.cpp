// Resuming a saved match, or discarding it and starting the mode anew.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/prefs/prefs_store.h"
#include "services/intestitial_ads_handler.h"
#include "shell/cup_setup.h"
#include "shell/framework_calls.h"
#include "shell/fun_mode_setup.h"
#include "shell/game_manager.h"
#include "shell/match_launch.h"
#include "shell/match_save_data.h"
#include "shell/play_mode_keys.h"
#include "shell/player_details.h"
#include "shell/resume_screens.h"
#include "shell/saved_match_check.h"
#include "shell/sign_in.h"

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

// A saved side: its team, its squad rebuilt from the tables and its stored records.
struct SavedSide {
  int team = 0;
  Squad squad;
  Records records;
};

std::optional<SavedSide> readSide(GameManager& gm, int teamIndex, const std::string& prefix, const char* word) {
  if (teamIndex < 0 || teamIndex >= static_cast<int>(gm.TEAMS.size())) return std::nullopt;
  SavedSide side;
  side.team = teamIndex;
  side.squad = MatchLaunch(gm).GetTeamInfo(teamIndex);
  auto records = readRecords(prefix, word, side.squad.size());
  if (!records) return std::nullopt;
  side.records = std::move(*records);
  return side;
}

// The saved sides on the field and the match on from where it was saved
// (the weekly and league resumes; P is the mode's prefix). The teams go with
// the squads: the launch's save writes them back into the snapshot, and the
// match's kits and names are read from there.
void enterSavedMatch(GameManager& gm, const std::string& P, const SavedSide& players, const SavedSide& opponents) {
  gm.playerTeamIndex = players.team;
  gm.opponentTeamIndex = opponents.team;
  gm.PlayerTeam = players.squad;
  gm.OpponentTeam = opponents.squad;
  gm.BatsManIndex = Prefs::getInt(P + "BatsmanIndexSET");
  gm.RunnerIndex = Prefs::getInt(P + "RunnerIndexSET");
  gm.BowlerIndex = Prefs::getInt(P + "BowlerIndexSET");
  applyRecords(players.records, gm.PlayerTeam);
  applyRecords(opponents.records, gm.OpponentTeam);
  gm.IngameFlag = true;
  SetCurrent_State_TO(GAME_STATE::INGAME);
  MatchLaunch(gm).LoadLevel("InGame");
}

// A weekly or league save given up: its score snapshot cleared, its popup
// and its playing flag off. The caller flushes.
void dropSavedMatch(GameManager& gm, const char* popupKey, const char* playingKey) {
  MatchSaveData(gm).ResetWeeklyMatchPrefs();
  Prefs::setInt(popupKey, 0);
  Prefs::setInt(playingKey, 0);
}

// The cup given up with its match: no cup in play, its team to be chosen anew.
void leaveCup(GameManager& gm) {
  Prefs::setInt("isPlayingTournamentSET", 0);
  Prefs::setInt("ShowTournamentTeamSelectScreen", 0);
  gm.TournamentplayerTeamIndex = 0;
}

// A normal-mode match given up: the balance as stored, its runs credited
// once (while the mode's "CoinsAdded" is 0), the level from them, and the
// normal modes' saves cleared.
void settleNormalMatch(GameManager& gm) {
  framework_calls::clearBackKey();
  gm.Total_Coins = Prefs::getInt("Initial_coin");
  if (Prefs::getInt(gm.DataPrefix + "CoinsAdded") == 0) ResumeScreens(gm).GetTotal_Runs_InGame();
  gm.SetGameLevel();
  MatchSaveData(gm).ResetNormalMatchPrefs();
}

// Both saved sides, and every value of the saved match within what the match
// can hold; a warning names the first value outside.
bool savedMatchHolds(GameManager& gm, const std::string& P, const std::optional<SavedSide>& players,
                     const std::optional<SavedSide>& opponents) {
  if (!players || !opponents) {
    const SavedSides sides = savedSidesOf(P);
    eng::log::warning("Saved match under \"" + P + "\": the sides of teams " + std::to_string(sides.player()) +
                      " and " + std::to_string(sides.opponent()) + " cannot be rebuilt from their records");
    return false;
  }
  const std::string problem = savedMatchProblem(gm, P, static_cast<int>(players->squad.size()));
  if (problem.empty()) return true;
  eng::log::warning("Saved match under \"" + P + "\": " + problem + " is outside what a match can hold");
  return false;
}

// A refused normal-mode match: the stake its launch took back (a match not
// decided and booked), its runs not credited, the balance within what the
// game can hold. Returns the stake given back.
StakeBack returnStake(GameManager& gm, const std::string& P) {
  const StakeBack stake = stakeOwed(gm, P);
  const int coins = addToTally(std::clamp(Prefs::getInt("Initial_coin"), 0, kMaxTally), stake.coins);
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
void refuseNormalMatch(GameManager& gm, const std::string& P) {
  eng::log::warning("Saved match under \"" + P + "\" cannot be read; starting the mode anew");
  const StakeBack stake = returnStake(gm, P);
  if (stake.smallest)
    eng::log::warning("Saved match under \"" + P +
                      "\": the stake its launch took cannot be read; the mode's smallest is given back");
  eng::log::info("Stake given back: " + std::to_string(stake.coins));
  noteRefusedMatch(gm, P, stake);
  Prefs::setInt(P + "isShowGameSaveDataPopup", 0);
  Prefs::setInt(P + "FistSaveData", 0);
}

}  // namespace

void refuseMatchesWithoutOffer(GameManager& gm) {
  for (const std::string& P : stakedModes()) {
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
    MatchSaveData(gm).ResetNormalMatchPrefs();
    gm.DataPrefix = heldPrefix;
    gm.IngameFlag = heldInGame;
    if (P == "T") leaveCup(gm);
    Prefs::setInt(P + "CoinsAdded", 0);
  }
}

// ---- Normal modes (quick match, champions cup, hit-and-score, challenge) ----

bool ResumeScreens::GetData() {
  const std::string P = gm.DataPrefix;
  const bool tournament = Prefs::getInt("isPlayingTournamentSET") != 0 && P == "T";
  const bool fun = Prefs::getInt("isFunModeSET") != 0 && P == "H";

  // Everything the resume reads back is read first: an unreadable save then
  // changes nothing, and the hit-and-score relaunch below cannot overwrite
  // the save before it is read.
  // The sides where the mode keeps them (the cup's own keys; hit-and-score
  // always plays team 0 against team 1).
  const SavedSides sides = savedSidesOf(P);
  const int playerIndex = sides.player(), opponentIndex = sides.opponent();
  auto players = readSide(gm, playerIndex, P, "player");
  auto opponents = readSide(gm, opponentIndex, P, "opponent");
  if (!savedMatchHolds(gm, P, players, opponents)) {
    eng::PrefsTransaction step;  // refused, stake back and the mode anew: one commit
    refuseNormalMatch(gm, P);
    ResetMatchData();
    Prefs::setInt(P + "CoinsAdded", 0);
    return false;
  }
  const int savedBatsman = Prefs::getInt(P + "BatsmanIndexSET");
  const int savedRunner = Prefs::getInt(P + "RunnerIndexSET");
  const int savedBowler = Prefs::getInt(P + "BowlerIndexSET");

  gm.readSettingCounts();
  gm.readOwnedBats();

  gm.isBattingOnly = Prefs::getInt(P + "isBattingOnlySET") != 0;
  gm.isBowlingOnly = Prefs::getInt(P + "isBowlingOnlySET") != 0;
  gm.isBattingBowling = Prefs::getInt(P + "isBattingBowlingSET") != 0;
  gm.isPlayerBatting = Prefs::getInt(P + "isPlayerBattingSET") != 0;
  gm.OverChange = Prefs::getInt(P + "OverChange") == 1;
  Prefs::setInt(P + "isPlayerBatting", gm.isPlayerBatting ? 1 : 0);

  gm.isInsufficientBal = gm.isInsufficientBal1 = gm.isInsufficientBal2 = false;

  gm.isPlayingTournament = tournament;
  gm.isPlayingWeekly_Tournament = false;
  Prefs::setInt("isPlayingWeekly_Tournament", 0);
  gm.isPlayingIPL = false;

  gm.playerTeamIndex = playerIndex;
  gm.opponentTeamIndex = opponentIndex;
  gm.PlayerTeam = players->squad;
  gm.OpponentTeam = opponents->squad;
  if (tournament) {
    gm.TournamentplayerTeamIndex = playerIndex;
    gm.TournamentOppenentTeamIndex = opponentIndex;
    CupSetup(gm).setTournamentParameters();
  }
  // The set-up's ground (the cup's fixture ground), which the match reads
  // during play; the launch's save writes it into the snapshot's copy.
  gm.GroundIndex = Prefs::getInt(P + "GroundIndex");

  gm.isFunMode = fun;
  if (fun) FunModeSetup(gm).setFunModeParameters();  // builds fresh squads for teams 0 and 1 and loads "FunGame"

  gm.BatsManIndex = savedBatsman;
  gm.RunnerIndex = savedRunner;
  gm.BowlerIndex = savedBowler;
  Prefs::setInt("WisPlayingWeekly_TournamentSET", 0);
  Prefs::setInt("IPLisPlaying_IPLSET", 0);

  applyRecords(players->records, gm.PlayerTeam);
  applyRecords(opponents->records, gm.OpponentTeam);

  gm.IngameFlag = true;
  if (fun) {
    // The launch saved its fresh squads; put the resumed ones back in the store.
    MatchSaveData(gm).SaveData();
  } else {
    SetCurrent_State_TO(GAME_STATE::INGAME);
    MatchLaunch(gm).LoadLevel("InGame");
  }
  Prefs::save();
  return true;
}

void ResumeScreens::GetTotal_Runs_InGame() {
  const std::string& P = gm.DataPrefix;
  // Stored runs, held within an innings' and the total within the tally.
  auto credit = [this](const std::string& key) {
    gm.Total_Runs = addToTally(gm.Total_Runs, std::clamp(Prefs::getInt(key), 0, kMaxInningsRuns));
  };
  if (P == "H" && Prefs::getInt("isFunModeSET") == 1) {
    credit("FunModeCurrentMatchRunsSET");
  } else {
    gm.isBowlingOnly = Prefs::getInt(P + "isBowlingOnlySET") != 0;
    gm.isBattingOnly = Prefs::getInt(P + "isBattingOnlySET") != 0;
    gm.isBattingBowling = Prefs::getInt(P + "isBattingBowlingSET") != 0;
    if (gm.isBattingOnly) {
      credit(P + "CurrentMatchRunsSET");
    } else if (gm.isBattingBowling) {
      gm.isPlayerBatting = Prefs::getInt(P + "isPlayerBattingSET") != 0;
      Prefs::setInt(P + "isPlayerBatting", gm.isPlayerBatting ? 1 : 0);
      if (gm.isPlayerBatting) credit(P + "CurrentMatchRunsSET");
    }
  }
  Prefs::setInt("Total_Runs", gm.Total_Runs);
}

void ResumeScreens::ResetMatchData() {
  settleNormalMatch(gm);
  Prefs::setInt(gm.DataPrefix + "isShowGameSaveDataPopup", 0);
  if (gm.DataPrefix == "T") leaveCup(gm);
  if (gm.DataPrefix == "H" && Prefs::getInt("isFunModeSET") == 1) {
    Prefs::setInt("FunModeCurrentMatchRunsSET", 0);
    Prefs::setInt("no_FunBallsPlayedSET", 0);
  }
  const bool wasFun = gm.DataPrefix == "H";
  LoadSelectedPlayMode();
  if (wasFun) Prefs::setInt("isFunModeSET", 0);
  Prefs::setInt("QuickMatchSelected", 0);
  Prefs::setInt("TournamentSelected", 0);
  Prefs::save();
}

void ResumeScreens::LoadSelectedPlayMode() {
  if (gm.DataPrefix == "Q" && Prefs::getInt("QuickMatchSelected") == 1) {
    gm.isPlayingWeekly_Tournament = gm.isInsufficientBal2 = gm.IngameFlag = gm.isVunglePlayedForFreeCoins = gm.isFunMode =
        gm.isPlayingIPL = false;
    gm.DataPrefix = "Q";
    Prefs::setInt("isPlayingWeekly_Tournament", 0);
    SetCurrent_State_TO(gm.Total_Coins >= 100 ? GAME_STATE::SELECT_TEAM : GAME_STATE::MAIN_MENU);
  } else if (gm.DataPrefix == "T" && Prefs::getInt("TournamentSelected") == 1) {
    gm.isFunMode = gm.isInsufficientBal2 = gm.IngameFlag = gm.isVunglePlayedForFreeCoins = gm.isPlayingWeekly_Tournament =
        gm.isPlayingIPL = false;
    gm.DataPrefix = "T";
    Prefs::setInt("isPlayingWeekly_Tournament", 0);
    MatchLaunch(gm).ResetBets();
    if (gm.Total_Coins >= 1000) {
      gm.isPlayingTournament = true;
      storePlayMode(gm.DataPrefix, PlayMode::BattingBowling);
      Prefs::setInt("ShowTournamentTeamSelectScreen", 0);
      gm.Tournament_PopUp_Flag = false;
      SetCurrent_State_TO(GAME_STATE::SELECT_TEAM_TOUR);
    } else {
      SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
    }
  } else if (gm.DataPrefix == "H" && Prefs::getInt("isFunModeSET") == 1) {
    gm.isPlayingWeekly_Tournament = gm.isVunglePlayedForFreeCoins = gm.IngameFlag = gm.isPlayingTournament = gm.isPlayingIPL =
        gm.isInsufficientBal2 = false;
    gm.DataPrefix = "H";
    Prefs::setInt("isPlayingWeekly_Tournament", 0);
    FunModeSetup(gm).setFunModeParameters();
  }
}

// ---- Weekly tournament and T20 league -----------------------------------

bool ResumeScreens::W_GetData() {
  const std::string P = "W";
  const SavedSides sides = savedSidesOf(P);
  auto players = readSide(gm, sides.player(), P, "player");
  auto opponents = readSide(gm, sides.opponent(), P, "opponent");
  if (!savedMatchHolds(gm, P, players, opponents)) {
    eng::log::warning("Saved weekly match cannot be read; starting the weekly tournament anew");
    noteRefusedMatch(gm, P, {});
    gm.isPlayingWeekly_Tournament = true;
    dropSavedMatch(gm, "WisShowGameSaveDataPopup", "WisPlayingWeekly_TournamentSET");
    Prefs::save();
    LoadWeeklyTournament();
    return false;
  }
  gm.isInsufficientBal = gm.isInsufficientBal1 = gm.isInsufficientBal2 = false;
  gm.readOwnedBats();
  gm.Weekly_Total_PowerUp = Prefs::getInt("WPowerUp");
  Prefs::setInt("WisPlayingWeekly_TournamentSET", 1);
  gm.isPlayingWeekly_Tournament = true;
  gm.isPlayingIPL = false;
  Prefs::setInt("isPlayingWeekly_Tournament", 1);
  gm.isPlayingTournament = false;
  gm.isFunMode = false;
  gm.Weekly_Tournament_TotalRuns(Prefs::getInt("WWeekly_Tournament_TotalRuns"));
  // The match's own keys under its own prefix, whatever mode was played last.
  gm.DataPrefix = P;
  enterSavedMatch(gm, P, *players, *opponents);
  return true;
}

bool ResumeScreens::IPL_GetData() {
  eng::log::info("IPL _GetData>>>");
  const std::string P = "IPL";
  const SavedSides sides = savedSidesOf(P);
  auto players = readSide(gm, sides.player(), P, "player");
  auto opponents = readSide(gm, sides.opponent(), P, "opponent");
  if (!savedMatchHolds(gm, P, players, opponents)) {
    eng::log::warning("Saved league match cannot be read; starting the league anew");
    noteRefusedMatch(gm, P, {});
    gm.isPlayingWeekly_Tournament = false;
    dropSavedMatch(gm, "IPLisShowGameSaveDataPopup", "IPLisPlaying_IPLSET");
    Prefs::save();
    LoadIPL_Tournament();
    return false;
  }
  gm.isInsufficientBal = gm.isInsufficientBal1 = gm.isInsufficientBal2 = false;
  gm.IPL_Total_PowerUp = Prefs::getInt("IPLTotal_PowerUp");
  Prefs::setInt("IPLisPlaying_IPLSET", 1);
  gm.isPlayingWeekly_Tournament = false;
  gm.isPlayingIPL = true;
  Prefs::setInt("isPlayingWeekly_Tournament", 0);
  gm.isPlayingTournament = false;
  gm.isFunMode = false;
  gm.IPL_TotalRuns = Prefs::getInt("IPL_TotalRuns");
  gm.DataPrefix = P;
  enterSavedMatch(gm, P, *players, *opponents);
  return true;
}

void ResumeScreens::LoadWeeklyTournament() {
  gm.isVunglePlayedForFreeCoins = gm.IngameFlag = gm.isFunMode = gm.isPlayingTournament = gm.isPlayingIPL = false;
  gm.DataPrefix = "W";
  gm.isPlayingWeekly_Tournament = true;
  Prefs::setInt("isPlayingWeekly_Tournament", 1);
  if (gm.Total_Coins < 5000) {
    SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
  } else {
    SetCurrent_State_TO(GAME_STATE::TERMS);
    gm.isAcceptedTerms = false;
  }
}

void ResumeScreens::LoadIPL_Tournament() {
  gm.isVunglePlayedForFreeCoins = gm.IngameFlag = gm.isFunMode = gm.isPlayingTournament = gm.isPlayingWeekly_Tournament = false;
  gm.DataPrefix = "IPL";
  Prefs::setInt("isPlayingWeekly_Tournament", 0);
  gm.isPlayingIPL = true;
  SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
}

void ResumeScreens::creditLeagueRuns() {
  if (Prefs::getInt("IPLCoinsAdded") != 0) return;
  gm.CurrentMatchRuns = std::clamp(Prefs::getInt("IPLCurrentMatchRunsSET"), 0, kMaxInningsRuns);
  gm.IPL_TotalRuns = addToTally(Prefs::getInt("IPL_TotalRuns"), gm.CurrentMatchRuns);
  Prefs::setInt("IPL_TotalRuns", gm.IPL_TotalRuns);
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
  gm.DataPrefix = "";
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
  gm.GetBatIcon();
  if (Prefs::getInt(gm.DataPrefix + "CoinsAdded") == 0) {
    gm.CurrentMatchRuns = std::clamp(Prefs::getInt("WCurrentMatchRunsSET"), 0, kMaxInningsRuns);
    gm.Weekly_Tournament_TotalRuns(addToTally(Prefs::getInt("Weekly_Tournament_TotalRuns"), gm.CurrentMatchRuns));
    Prefs::setInt("Weekly_Tournament_TotalRuns", gm.Weekly_Tournament_TotalRuns());
    Prefs::setInt("WCurrentMatchRunsSET", 0);
  }
  dropSavedMatch(gm, "WisShowGameSaveDataPopup", "WisPlayingWeekly_TournamentSET");
  LoadWeeklyTournament();
  Prefs::save();
}

void ResumeScreens::WeeklyStartNewNo() {
  W_GetData();  // the offer stays on, as above
  Prefs::save();
}

void ResumeScreens::LeagueStartNewYes() {
  framework_calls::clearBackKey();
  gm.GetBatIcon();
  creditLeagueRuns();
  Prefs::setString("isPlayedCurrentT20", "yes");
  gm.ResetIpl = true;
  dropSavedMatch(gm, "IPLisShowGameSaveDataPopup", "IPLisPlaying_IPLSET");
  LoadIPL_Tournament();
  Prefs::save();
}

// Declining a fresh league is resuming the saved one.
void ResumeScreens::LeagueStartNewNo() { LeagueResumeYes(); }

void ResumeScreens::LogOutYes() {
  framework_calls::clearBackKey();
  gm.GetBatIcon();
  creditLeagueRuns();
  gm.isPlayingIPL = false;
  Prefs::setInt("IPLisShowGameSaveDataPopup", 0);
  Prefs::setInt("IPLisPlaying_IPLSET", 0);
  SignIn(gm).clearSignInFlags();
  SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
  gm.issavedata = false;
  Prefs::setString("firstTimeUser", "yes");
  gm.IngameFlag = false;
  MatchSaveData(gm).ResetWeeklyMatchPrefs();
  gm.isTryToConnectServer = false;
  Prefs::save();
}

void ResumeScreens::LogOutNo() {
  SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
  Prefs::setInt("IPLisShowGameSaveDataPopup", 0);
  Prefs::save();
}

void ResumeScreens::SureQuitYes() {
  settleNormalMatch(gm);
  if (Prefs::getInt("isFunModeSET") == 1) {
    Prefs::setInt("FunModeCurrentMatchRunsSET", 0);
    Prefs::setInt("no_FunBallsPlayedSET", 0);
  }
  Prefs::setInt(gm.DataPrefix + "isShowGameSaveDataPopup", 0);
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
