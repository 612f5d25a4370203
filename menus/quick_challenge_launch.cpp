// The quick-challenge launch: prefix "QC", a random ground, the cup team
// against its opponent of the cup's current round, three overs of batting,
// no stake. Also the coin step of a round (it takes nothing) and the
// unregistered terms screen.
#include <algorithm>

#include "framework/game_states.h"
#include "framework/gui.h"
#include "framework/image_type.h"
#include "menus/quick_challenge_launch.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/prefs/prefs_store.h"
#include "shell/cup_setup.h"
#include "shell/game_manager.h"
#include "shell/match_launch.h"
#include "shell/play_mode_keys.h"

using eng::Prefs;
using I = IMAGE_TYPE;

void QuickChallengeLaunch::Quick_Challenge_Mode() {
  // Set first, because the keys written further down, and the one used by LoadLevel, depend on it.
  gm.DataPrefix = "QC";
  gm.GroundIndex = eng::Random::range(0, 3);
  gm.OverIndex = 0;

  // The stored index is corrected in gm itself and before its first use, since it picks the team
  // name here and later the player's squad.
  if (gm.TournamentplayerTeamIndex < 0 || gm.TournamentplayerTeamIndex >= static_cast<int>(gm.TEAMS.size())) {
    eng::log::warning("Quick challenge: stored team index out of range, team 0 is used");
    gm.TournamentplayerTeamIndex = 0;
  }
  const std::string& team = gm.TEAMS[static_cast<size_t>(gm.TournamentplayerTeamIndex)];
  const auto inA = std::find(gm.Group_A.begin(), gm.Group_A.end(), team);
  gm.isPlayerInGroupA = inA != gm.Group_A.end();
  // The stored number runs opposite to the field: 0 for a team in Group_A, 1 for any other.
  Prefs::setInt("isPlayerInGroupA", gm.isPlayerInGroupA ? 0 : 1);
  // A team not found in Group_A is taken to be in Group_B. If it is in neither, its place in the
  // group becomes 0.
  const std::vector<std::string>& group = gm.isPlayerInGroupA ? gm.Group_A : gm.Group_B;
  const auto at = std::find(group.begin(), group.end(), team);
  gm.playerTeamGroupIndex = at == group.end() ? 0 : static_cast<int>(at - group.begin());

  gm.TournamentOppenentTeamIndex = CupSetup(gm).GetTournamentOpponentTeam(team);
  gm.opponentTeamIndex = gm.TournamentOppenentTeamIndex;
  gm.playerTeamIndex = gm.TournamentplayerTeamIndex;
  // Both squads are built from the indexes just set, so the two assignments above have to come
  // first.
  gm.PlayerTeam = MatchLaunch(gm).GetTeamInfo(gm.playerTeamIndex);
  gm.OpponentTeam = MatchLaunch(gm).GetTeamInfo(gm.opponentTeamIndex);

  gm.isPlayingTournament = gm.isPlayingWeekly_Tournament = gm.isPlayingIPL = gm.isFunMode = false;
  // Set after the other modes are cleared, so that exactly this one of the five flags is true when
  // the match scene loads.
  gm.isPlayingQuickChallenges = true;
  storePlayMode("QC", PlayMode::BattingOnly);
  Prefs::setInt(gm.DataPrefix + "GroundIndex", gm.GroundIndex);
  Prefs::setInt(gm.DataPrefix + "TotalOversToPlay", 3);
  gm.OverLimit = 1;
  gm.primaryCoins = gm.secondary1Coins = gm.secondary2Coins = 0;
  gm.isVunglePlayedForFreeCoins = gm.IngameFlag = false;
  Prefs::setInt("QCTotal_PowerUp", gm.QC_Total_PowerUp);
  gm.QC_Total_PowerUp = Prefs::getInt("QCTotal_PowerUp");

  // No BetDeduction stands before the launch, so the balance is unchanged. LoadLevel saves the
  // preferences and switches the scene, so everything the match reads from them must be written by
  // now.
  GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
  MatchLaunch(gm).LoadLevel("InGame");
}

// OK returns at once, so a pass makes at most one change of state.
void QuickChallengeLaunch::Terms_Quick_Challenges() {
  if (gui::Button(785, 566, 163, 68, I::BTN_OK_NORMAL, I::BTN_OK_ACTIVE, true, nullptr, "")) {
    GameStates::SetCurrent_State_TO(GAME_STATE::SELECT_TEAM_TOUR);
    return;
  }
  if (gui::Button(17.5f, 563.5f, 163, 68, I::BTN_BACK_NORMAL, I::BTN_BACK_ACTIVE, true, nullptr, ""))
    GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
}
