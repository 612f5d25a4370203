// Saving a match for resuming, the group points table, and discarding saves.
// Every path that writes ends with a flush of the store, so a kill right
// after loses nothing.
#include <algorithm>
#include <string>

#include "platform/prefs/prefs_store.h"
#include "shell/parts/match_save_data.h"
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
  zero(p, {"TargetRuns", "TargetRunsSET", "WicketCount", "WicketCountSET", "TotalWicketCountSET", "TotalGameExtras",
           "NoOfOversDone", "goodBallCnt", "NoOfBallsThrown", "inningChange", "OverExtras"});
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
  const std::string& P = DataPrefix;
  Prefs::setInt("soundONSET", soundCount);
  Prefs::setInt("cameraCountSET", cameraCount);
  Prefs::setInt("controlCountSET", controlCount);
  Prefs::setInt("commentaryONSET", commentraryCount);
  Prefs::setInt("Initial_coin", Total_Coins);
  Prefs::setInt("PowerUp", Total_PowerUp);
  Prefs::setInt("Total_Runs", Total_Runs);
  Prefs::setString("Bat0", Bat0);
  Prefs::setString("Bat1", Bat1);
  Prefs::setString("Bat2", Bat2);
  Prefs::setInt(P + "playerTeamIndexSET", Prefs::getInt(P + "playerTeamIndex"));
  Prefs::setInt(P + "opponentTeamIndexSET", Prefs::getInt(P + "opponentTeamIndex"));
  Prefs::setInt(P + "GroundIndexSET", GroundIndex);
  Prefs::setInt(P + "DifficultyIndexSET", DifficultyIndex);
  Prefs::setInt("isFunMode", flag(isFunMode));
  Prefs::setInt(P + "BatsmanIndexSET", BatsManIndex);
  Prefs::setInt(P + "RunnerIndexSET", RunnerIndex);
  Prefs::setInt(P + "BowlerIndexSET", BowlerIndex);
  Prefs::setInt("WisPlayingWeekly_TournamentSET", 0);
  Prefs::setInt("IPLisPlaying_IPLSET", 0);
  writeSquad(P, "player", PlayerTeam);
  writeSquad(P, "opponent", OpponentTeam);
  Prefs::setInt(P + "PlayerCount", static_cast<int>(PlayerTeam.size()));
  Prefs::setInt(P + "OpponentCount", static_cast<int>(OpponentTeam.size()));
  Prefs::setInt(P + "OverChange", flag(OverChange));
  SetGameLevel();
  Prefs::save();
}

void MatchSaveData::W_SaveData() {
  const bool league = isPlayingIPL;
  const std::string P = league ? "IPL" : "W";
  if (league)
    Prefs::setInt("IPLTotal_PowerUp", IPL_Total_PowerUp);
  else
    Prefs::setInt("WPowerUp", Weekly_Total_PowerUp);
  Prefs::setInt(P + "Initial_coin", Total_Coins);
  Prefs::setInt(P + "Total_Runs", Total_Runs);
  Prefs::setInt(P + "Total_level", Total_level);
  Prefs::setString("Bat0", Bat0);
  Prefs::setString("Bat1", Bat1);
  Prefs::setString("Bat2", Bat2);
  Prefs::setInt(P + "playerTeamIndexSET", playerTeamIndex);
  Prefs::setInt(P + "opponentTeamIndexSET", opponentTeamIndex);
  Prefs::setInt(P + "GroundIndexSET", GroundIndex);
  Prefs::setInt(P + "DifficultyIndexSET", DifficultyIndex);
  Prefs::setInt(P + "BatsmanIndexSET", BatsManIndex);
  Prefs::setInt(P + "RunnerIndexSET", RunnerIndex);
  Prefs::setInt(P + "BowlerIndexSET", BowlerIndex);
  writeSquad(P, "player", PlayerTeam);
  writeSquad(P, "opponent", OpponentTeam);
  Prefs::setInt(P + "PlayerCount", static_cast<int>(PlayerTeam.size()));
  Prefs::setInt(P + "OpponentCount", static_cast<int>(OpponentTeam.size()));
  if (league)
    Prefs::setInt("IPL_TotalRuns", IPL_TotalRuns);
  else
    Prefs::setInt("WWeekly_Tournament_TotalRuns", Weekly_Tournament_TotalRuns());
  Prefs::setInt(league ? "IPLisShowGameSaveDataPopup" : "WisShowGameSaveDataPopup", 1);
  Prefs::setInt(league ? "IPLisPlaying_IPLSET" : "WisPlayingWeekly_TournamentSET", 1);
  Prefs::save();
}

void MatchSaveData::SaveInGameData() {
  Total_Runs = Prefs::getInt("Total_Runs");
  Prefs::setInt("Initial_coin", Total_Coins);
  Prefs::setInt("Total_PowerUp", Total_PowerUp);
  Prefs::setInt("Total_Runs", Total_Runs);
  Prefs::setInt("WTotal_PowerUp", Weekly_Total_PowerUp);
  Prefs::setInt("IPLTotal_PowerUp", IPL_Total_PowerUp);
  if (!isPlayingWeekly_Tournament && !isPlayingIPL) {
    SaveData();
  } else {
    Prefs::setInt(DataPrefix + "isShowGameSaveDataPopup", 1);
    W_SaveData();
  }
  Prefs::save();
}

// A fresh match of a normal mode, at its stake: nothing of the mode's last
// match is left (its decision, its booking, its score, its over), the score
// starts at nothing with the set-up's overs, and the match is offered for
// resume. Part of the launch's one store transaction.
void MatchSaveData::beginFreshMatchSave() {
  const std::string& P = DataPrefix;
  if (isPlayingWeekly_Tournament || isPlayingIPL) {
    const std::string W = isPlayingIPL ? "IPL" : "W";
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
  if (!IngameFlag) beginFreshMatchSave();
  SetGameLevel();
  saveGroupTable();
  Prefs::save();

  // The weekly tournament is asked first here, the league first at the match's
  // start; the launchers never set both.
  setResumeOffer(isPlayingWeekly_Tournament ? ResumeOffer::Weekly
                 : isPlayingIPL             ? ResumeOffer::League
                 : isPlayingTournament      ? ResumeOffer::Cup
                 : isFunMode                ? ResumeOffer::HitAndScore
                                            : ResumeOffer::Quick);

  const std::string P = isPlayingIPL ? "IPL" : isPlayingWeekly_Tournament ? "W" : DataPrefix;
  Prefs::setInt(P + "isShowGameSaveDataPopup", 1);
  if (isPlayingIPL || isPlayingWeekly_Tournament)
    W_SaveData();
  else
    SaveData();

  Prefs::setInt(P + "isBattingOnlySET", Prefs::getInt(DataPrefix + "isBattingOnly"));
  Prefs::setInt(P + "isBowlingOnlySET", Prefs::getInt(DataPrefix + "isBowlingOnly"));
  Prefs::setInt(P + "isBattingBowlingSET", Prefs::getInt(DataPrefix + "isBattingBowling"));
  Prefs::setInt(P + "isPlayerBattingSET", Prefs::getInt(DataPrefix + "isPlayerBatting"));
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
  if (Prefs::getInt("isLoginAsGuest") != 1 && IngameFlag) {
    resetnormalPrefs(DataPrefix);
  } else {
    for (const char* prefix : {"Q", "T", "H"}) {
      resetnormalPrefs(prefix);
      Prefs::setInt("ShowTournamentTeamSelectScreen", 0);
    }
  }
  Prefs::save();
}

void MatchSaveData::ResetWeeklyMatchPrefs() {
  const std::string P = isPlayingWeekly_Tournament ? "W" : "IPL";
  if (isPlayingWeekly_Tournament) zero(P, {"CurrentMatchRuns", "CurrentMatchRunsSET"});
  // A discarded match's decision never decides the next one.
  zero(P, {"MatchEnd"});
  resetScoreSnapshot(P);
}
