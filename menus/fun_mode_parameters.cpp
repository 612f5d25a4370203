// The hit-and-score launch: fixed teams 0 and 1, batting only, the shortest
// match, on ground 2, in the "FunGame" scene.
#include "framework/game_states.h"
#include "platform/prefs/prefs_store.h"
#include "shell/parts/fun_mode_setup.h"
#include "shell/play_mode_keys.h"

using eng::Prefs;

// Sets each choice on the shell for the coming match and stores most of them in prefs. The keys
// are built from DataPrefix, so the caller has to set it first, as the hit-and-score menu does
// with "H".
void FunModeSetup::setFunModeParameters() {
  OverIndex = 0;
  playerTeamIndex = 0;
  opponentTeamIndex = 1;
  isBattingOnly = isFunMode = isBackview = showstartfunmodeinfo = true;
  Prefs::setInt(DataPrefix + "playerTeamIndex", 0);
  Prefs::setInt(DataPrefix + "opponentTeamIndex", 1);
  GroundIndex = 2;
  PlayerTeam = GetTeamInfo(0);
  OpponentTeam = GetTeamInfo(1);
  storePlayMode(DataPrefix, PlayMode::BattingOnly);
  Prefs::setInt(DataPrefix + "GroundIndex", 2);
  // Both over tables are read at entry 0, in step with OverIndex above.
  Prefs::setInt(DataPrefix + "TotalOversToPlay", overs[0]);
  OverLimit = OversLimit[0];
  Prefs::setInt("DifficultyIndex", DifficultyIndex);
  GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
  LoadLevel("FunGame");
}
