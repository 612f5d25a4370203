// Saving a match for resuming, the group points table, and discarding saves.
// Every path that writes ends with a flush of the store, so a kill right
// after loses nothing.
#include <algorithm>
#include <string>

#include "platform/prefs/prefs_store.h"
#include "shell/game_manager.h"
#include "shell/match_save_data.h"
#include "shell/player_details.h"
#include "shell/resume_offer.h"
#include "shell/saved_match_check.h"

using eng::Prefs;

namespace {

int flag(bool b) { return b ? 1 : 0; }

void writeSquad(const std::string& prefix, const char* word, const Squad& squad) {
  for (const auto& p : squad)
    if (p) Prefs::setString(prefix + word + std::to_string(p->PlayerId), PlayerDetailsRecord::Write(*p));
}

// The open over's deliveries of the score snapshot; the count must still hold
// its old value while the entries go. A stored count is outside input: no
// more entries go than an over can hold.
void deleteBallTypes(const std::string& p) {
  const int n = std::clamp(Prefs::getInt(p + "BallsTypeList.Count"), 0, kMaxOverDeliveries);
  for (int i = 0; i < n; ++i) Prefs::deleteKey(p + "BallsTypeList.ToString()" + std::to_string(i));
}

void zero(const std::string& p, std::initializer_list<const char*> names) {
  for (const char* n : names) Prefs::setInt(p + n, 0);
}

// The score snapshot under prefix p, from the target on, then a flush; the
// normal, weekly and league resets all end with it.
void resetScoreSnapshot(const std::string& p) {
  zero(p, {"TargetRuns", "TargetRunsSET", "WicketCount", "WicketCountSET", "FirstInningsWicketsSET",
           "TotalWicketCountSET", "TotalGameExtras", "NoOfOversDone", "goodBallCnt", "NoOfBallsThrown", "inningChange",
           "OverExtras"});
  Prefs::setFloat(p + "RunRate", 0.f);
  zero(p, {"runsRequireToWin", "ballsRemaining"});
  deleteBallTypes(p);
  zero(p, {"BallsTypeList.Count", "TotalGameExtrasSET", "NoOfOversDoneSET", "goodBallCntSET", "NoOfBallsThrownSET",
           "InningChange", "OverExtrasSET"});
  Prefs::setFloat(p + "RunRateSET", 0.f);
  zero(p, {"runsRequireToWin", "isBattingOnlySET", "isBowlingOnlySET", "isBattingBowlingSET"});
  Prefs::save();
}

}  // namespace

void MatchSaveData::SaveData() {
  const std::string& P = gm.DataPrefix;
  Prefs::setInt("soundONSET", gm.soundCount);
  Prefs::setInt("cameraCountSET", gm.cameraCount);
  Prefs::setInt("controlCountSET", gm.controlCount);
  Prefs::setInt("commentaryONSET", gm.commentraryCount);
  Prefs::setInt("Initial_coin", gm.Total_Coins);
  Prefs::setInt("PowerUp", gm.Total_PowerUp);
  Prefs::setInt("Total_Runs", gm.Total_Runs);
  Prefs::setString("Bat0", gm.Bat0);
  Prefs::setString("Bat1", gm.Bat1);
  Prefs::setString("Bat2", gm.Bat2);
  Prefs::setInt(P + "playerTeamIndexSET", Prefs::getInt(P + "playerTeamIndex"));
  Prefs::setInt(P + "opponentTeamIndexSET", Prefs::getInt(P + "opponentTeamIndex"));
  Prefs::setInt(P + "GroundIndexSET", gm.GroundIndex);
  Prefs::setInt(P + "DifficultyIndexSET", gm.DifficultyIndex);
  Prefs::setInt("isFunMode", flag(gm.isFunMode));
  Prefs::setInt(P + "BatsmanIndexSET", gm.BatsManIndex);
  Prefs::setInt(P + "RunnerIndexSET", gm.RunnerIndex);
  Prefs::setInt(P + "BowlerIndexSET", gm.BowlerIndex);
  Prefs::setInt("WisPlayingWeekly_TournamentSET", 0);
  Prefs::setInt("IPLisPlaying_IPLSET", 0);
  writeSquad(P, "player", gm.PlayerTeam);
  writeSquad(P, "opponent", gm.OpponentTeam);
  Prefs::setInt(P + "PlayerCount", static_cast<int>(gm.PlayerTeam.size()));
  Prefs::setInt(P + "OpponentCount", static_cast<int>(gm.OpponentTeam.size()));
  Prefs::setInt(P + "OverChange", flag(gm.OverChange));
  gm.SetGameLevel();
  Prefs::save();
}

void MatchSaveData::W_SaveData() {
  const bool league = gm.isPlayingIPL;
  const std::string P = league ? "IPL" : "W";
  if (league)
    Prefs::setInt("IPLTotal_PowerUp", gm.IPL_Total_PowerUp);
  else
    Prefs::setInt("WPowerUp", gm.Weekly_Total_PowerUp);
  Prefs::setInt(P + "Initial_coin", gm.Total_Coins);
  Prefs::setInt(P + "Total_Runs", gm.Total_Runs);
  Prefs::setInt(P + "Total_level", gm.Total_level);
  Prefs::setString("Bat0", gm.Bat0);
  Prefs::setString("Bat1", gm.Bat1);
  Prefs::setString("Bat2", gm.Bat2);
  Prefs::setInt(P + "playerTeamIndexSET", gm.playerTeamIndex);
  Prefs::setInt(P + "opponentTeamIndexSET", gm.opponentTeamIndex);
  Prefs::setInt(P + "GroundIndexSET", gm.GroundIndex);
  Prefs::setInt(P + "DifficultyIndexSET", gm.DifficultyIndex);
  Prefs::setInt(P + "BatsmanIndexSET", gm.BatsManIndex);
  Prefs::setInt(P + "RunnerIndexSET", gm.RunnerIndex);
  Prefs::setInt(P + "BowlerIndexSET", gm.BowlerIndex);
  writeSquad(P, "player", gm.PlayerTeam);
  writeSquad(P, "opponent", gm.OpponentTeam);
  Prefs::setInt(P + "PlayerCount", static_cast<int>(gm.PlayerTeam.size()));
  Prefs::setInt(P + "OpponentCount", static_cast<int>(gm.OpponentTeam.size()));
  if (league)
    Prefs::setInt("IPL_TotalRuns", gm.IPL_TotalRuns);
  else
    Prefs::setInt("WWeekly_Tournament_TotalRuns", gm.Weekly_Tournament_TotalRuns());
  Prefs::setInt(league ? "IPLisShowGameSaveDataPopup" : "WisShowGameSaveDataPopup", 1);
  Prefs::setInt(league ? "IPLisPlaying_IPLSET" : "WisPlayingWeekly_TournamentSET", 1);
  Prefs::save();
}

void MatchSaveData::SaveInGameData() {
  gm.Total_Runs = Prefs::getInt("Total_Runs");
  Prefs::setInt("Initial_coin", gm.Total_Coins);
  Prefs::setInt("Total_PowerUp", gm.Total_PowerUp);
  Prefs::setInt("Total_Runs", gm.Total_Runs);
  Prefs::setInt("WTotal_PowerUp", gm.Weekly_Total_PowerUp);
  Prefs::setInt("IPLTotal_PowerUp", gm.IPL_Total_PowerUp);
  if (!gm.isPlayingWeekly_Tournament && !gm.isPlayingIPL) {
    SaveData();
  } else {
    Prefs::setInt(gm.DataPrefix + "isShowGameSaveDataPopup", 1);
    W_SaveData();
  }
  Prefs::save();
}

// A fresh match of a normal mode, at its stake: nothing of the mode's last
// match is left (its decision, its booking, its score, its over), the score
// starts at nothing with the set-up's overs, and the match is offered for
// resume. Part of the launch's one store transaction.
void MatchSaveData::beginFreshMatchSave() {
  const std::string& P = gm.DataPrefix;
  if (gm.isPlayingWeekly_Tournament || gm.isPlayingIPL) {
    const std::string W = gm.isPlayingIPL ? "IPL" : "W";
    zero(W, {"MatchEnd", "CoinsAdded"});
    return;
  }
  if (P != "Q" && P != "T" && P != "QC") return;  // hit-and-score keeps its own game keys
  zero(P, {"CurrentMatchRuns", "CurrentMatchRunsSET", "MatchEnd", "CoinsAdded", "isBatsManOutSET"});
  // The stake just taken, kept apart: a refused save gives back this, not
  // whatever the stake key came to hold.
  if (P != "QC") Prefs::setInt(P + "BetValueSET", Prefs::getInt(P + "BetValue"));
  resetScoreSnapshot(P);
  Prefs::setInt(P + "TotalOversToPlaySET", Prefs::getInt(P + "TotalOversToPlay"));
  Prefs::setInt(P + "FistSaveData", 1);
}

void MatchSaveData::OnApplicationKill() {
  eng::PrefsTransaction step;  // the match's save at its launch, in one commit
  if (!gm.IngameFlag) beginFreshMatchSave();
  gm.SetGameLevel();
  gm.saveGroupTable();
  Prefs::save();

  // The weekly tournament is asked first here, the league first at the match's
  // start; the launchers never set both.
  setResumeOffer(gm.isPlayingWeekly_Tournament ? ResumeOffer::Weekly
                 : gm.isPlayingIPL             ? ResumeOffer::League
                 : gm.isPlayingTournament      ? ResumeOffer::Cup
                 : gm.isFunMode                ? ResumeOffer::HitAndScore
                                            : ResumeOffer::Quick);

  const std::string P = gm.isPlayingIPL ? "IPL" : gm.isPlayingWeekly_Tournament ? "W" : gm.DataPrefix;
  Prefs::setInt(P + "isShowGameSaveDataPopup", 1);
  if (gm.isPlayingIPL || gm.isPlayingWeekly_Tournament)
    W_SaveData();
  else
    SaveData();

  Prefs::setInt(P + "isBattingOnlySET", Prefs::getInt(gm.DataPrefix + "isBattingOnly"));
  Prefs::setInt(P + "isBowlingOnlySET", Prefs::getInt(gm.DataPrefix + "isBowlingOnly"));
  Prefs::setInt(P + "isBattingBowlingSET", Prefs::getInt(gm.DataPrefix + "isBattingBowling"));
  Prefs::setInt(P + "isPlayerBattingSET", Prefs::getInt(gm.DataPrefix + "isPlayerBatting"));
  Prefs::save();
}

void CupState::ResetGroupsPointTable() {
  for (auto& row : GroupTable) row.fill(0);
}

void CupState::saveGroupTable() {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      Prefs::setInt("GroupTable" + std::to_string(r) + std::to_string(c),
                    GroupTable[static_cast<size_t>(r)][static_cast<size_t>(c)]);
}

void CupState::getGroupTableData() {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      GroupTable[static_cast<size_t>(r)][static_cast<size_t>(c)] =
          Prefs::getInt("GroupTable" + std::to_string(r) + std::to_string(c));
}

void MatchSaveData::resetnormalPrefs(const std::string& append) {
  const std::string& P = append;
  // The normal modes also drop the save itself and the match length; only
  // they keep a match-end flag.
  zero(P, {"isShowGameSaveDataPopup", "FistSaveData", "isPlayerBattingSET", "TotalOversToPlay",
           "TotalOversToPlaySET", "CurrentMatchRuns", "CurrentMatchRunsSET", "MatchEnd"});
  resetScoreSnapshot(P);
}

void MatchSaveData::ResetNormalMatchPrefs() {
  if (Prefs::getInt("isLoginAsGuest") != 1 && gm.IngameFlag) {
    resetnormalPrefs(gm.DataPrefix);
  } else {
    for (const char* prefix : {"Q", "T", "H"}) {
      resetnormalPrefs(prefix);
      Prefs::setInt("ShowTournamentTeamSelectScreen", 0);
    }
  }
  Prefs::save();
}

void MatchSaveData::ResetWeeklyMatchPrefs() {
  const std::string P = gm.isPlayingWeekly_Tournament ? "W" : "IPL";
  if (gm.isPlayingWeekly_Tournament) zero(P, {"CurrentMatchRuns", "CurrentMatchRunsSET"});
  // A discarded match's decision never decides the next one.
  zero(P, {"MatchEnd"});
  resetScoreSnapshot(P);
}

// ---- Saving for resuming -----------------------------------------------------

bool MatchSaveData::SaveMatchForResume() {
  if (gm.isPlayingQuickChallenges) return false;  // a challenge round is not resumed
  const std::string flagKey = gm.isPlayingWeekly_Tournament ? "WisShowGameSaveDataPopup" : gm.DataPrefix + "isShowGameSaveDataPopup";
  if (gm.isPlayingWeekly_Tournament || gm.isPlayingIPL)
    W_SaveData();
  else
    SaveData();
  return SetResumeFlagAfterSave(flagKey);
}

bool MatchSaveData::SetResumeFlagAfterSave(const std::string& flagKey) {
  // The match's own save flushed the store; a second flush tells whether
  // everything reached the file (it retries what a failed one kept).
  if (!Prefs::save()) {
    Prefs::setInt(flagKey, 0);
    eng::log::error("The match could not be saved for resuming: " + flagKey + " cleared");
    return false;
  }
  Prefs::setInt(flagKey, 1);
  if (!Prefs::save()) {
    Prefs::setInt(flagKey, 0);
    eng::log::error("The resume flag could not be saved: " + flagKey + " cleared");
    return false;
  }
  return true;
}

void CupState::updateTournamentWinCount() {
  playerTournamentWinCount = Prefs::getInt("playerTournamentWinCount") + 1;
  Prefs::setInt("playerTournamentWinCount", playerTournamentWinCount);
  Prefs::save();
}

void CupState::updateTournamentRoundIndex() {
  playerTournamentRoundIndex = Prefs::getInt("playerTournamentRoundIndex") + 1;
  Prefs::setInt("playerTournamentRoundIndex", playerTournamentRoundIndex);
  Prefs::save();
}
