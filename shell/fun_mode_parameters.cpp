// The hit-and-score launch: fixed teams 0 and 1, batting only, the shortest
// match, on ground 2, in the "FunGame" scene.
#include "framework/game_states.h"
#include "platform/prefs/prefs_store.h"
#include "shell/fun_mode_setup.h"
#include "shell/game_manager.h"
#include "shell/match_launch.h"
#include "shell/play_mode_keys.h"

using eng::Prefs;

// Each choice goes both into the shell's fields and, for most, into the store under DataPrefix.
// The scene load comes last, so all of it is in place by then.
void FunModeSetup::setFunModeParameters() {
  gm.OverIndex = 0;
  gm.playerTeamIndex = 0;
  gm.opponentTeamIndex = 1;
  gm.isBattingOnly = gm.isFunMode = gm.isBackview = gm.showstartfunmodeinfo = true;
  Prefs::setInt(gm.DataPrefix + "playerTeamIndex", 0);
  Prefs::setInt(gm.DataPrefix + "opponentTeamIndex", 1);
  gm.GroundIndex = 2;
  gm.PlayerTeam = MatchLaunch(gm).GetTeamInfo(0);
  gm.OpponentTeam = MatchLaunch(gm).GetTeamInfo(1);
  storePlayMode(gm.DataPrefix, PlayMode::BattingOnly);
  Prefs::setInt(gm.DataPrefix + "GroundIndex", 2);
  // This and the limit below use entry 0 to match OverIndex; change the three together.
  Prefs::setInt(gm.DataPrefix + "TotalOversToPlay", gm.overs[0]);
  gm.OverLimit = gm.OversLimit[0];
  // Stored without DataPrefix, unlike the keys above.
  Prefs::setInt("DifficultyIndex", gm.DifficultyIndex);
  GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
  MatchLaunch(gm).LoadLevel("FunGame");
}
