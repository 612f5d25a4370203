// Front-end operations the shell's resume calls, kept here until their menus
// come into the build: the hit-and-score launch and the cup draw. Move each
// to menus/ with the rest of its screen; a second definition there will not
// link, so none can be left behind.
#include "platform/core/log.h"
#include "platform/prefs/prefs_store.h"
#include "shell/framework_calls.h"
#include "shell/game_manager.h"

using eng::Prefs;

void GameManager::setFunModeParameters() {
  OverIndex = 0;
  playerTeamIndex = 0;
  opponentTeamIndex = 1;
  isBattingOnly = isFunMode = isBackview = showstartfunmodeinfo = true;
  Prefs::setInt(DataPrefix + "playerTeamIndex", 0);
  Prefs::setInt(DataPrefix + "opponentTeamIndex", 1);
  GroundIndex = 2;
  PlayerTeam = GetTeamInfo(0);
  OpponentTeam = GetTeamInfo(1);
  Prefs::setInt(DataPrefix + "isBattingOnly", 1);
  Prefs::setInt(DataPrefix + "isBowlingOnly", 0);
  Prefs::setInt(DataPrefix + "isBattingBowling", 0);
  Prefs::setInt(DataPrefix + "isPlayerBatting", 1);
  Prefs::setInt(DataPrefix + "GroundIndex", 2);
  Prefs::setInt(DataPrefix + "TotalOversToPlay", overs[0]);
  OverLimit = OversLimit[0];
  Prefs::setInt("DifficultyIndex", DifficultyIndex);
  framework_calls::SetCurrent_State_TO(GAME_STATE::INGAME);
  LoadLevel("FunGame");
}

// The champions-cup draw lives with the cup screens; until they are in the
// build a resumed cup match keeps the round and opponent it was saved with.
void GameManager::setTournamentParameters() { eng::log::debug("setTournamentParameters: cup screens not in build"); }
