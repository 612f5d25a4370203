// The quick-challenge launch: prefix "QC", a random ground, the cup team
// against its opponent of the cup's current round, three overs of batting,
// no stake. Also the coin step of a round (it takes nothing) and the
// unregistered terms screen.
#include <algorithm>

#include "framework/game_states.h"
#include "framework/gui.h"
#include "framework/image_type.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/prefs/prefs_store.h"
#include "shell/parts/quick_challenge_launch.h"
#include "shell/play_mode_keys.h"

using eng::Prefs;
using I = IMAGE_TYPE;

void QuickChallengeLaunch::Quick_Challenge_Mode() {
  DataPrefix = "QC";
  GroundIndex = eng::Random::range(0, 3);
  OverIndex = 0;

  if (TournamentplayerTeamIndex < 0 || TournamentplayerTeamIndex >= static_cast<int>(TEAMS.size())) {
    eng::log::warning("Quick challenge: stored team index out of range, team 0 is used");
    TournamentplayerTeamIndex = 0;
  }
  const std::string& team = TEAMS[static_cast<size_t>(TournamentplayerTeamIndex)];
  const auto inA = std::find(Group_A.begin(), Group_A.end(), team);
  isPlayerInGroupA = inA != Group_A.end();
  Prefs::setInt("isPlayerInGroupA", isPlayerInGroupA ? 0 : 1);
  const std::vector<std::string>& group = isPlayerInGroupA ? Group_A : Group_B;
  const auto at = std::find(group.begin(), group.end(), team);
  playerTeamGroupIndex = at == group.end() ? 0 : static_cast<int>(at - group.begin());

  TournamentOppenentTeamIndex = GetTournamentOpponentTeam(team);
  opponentTeamIndex = TournamentOppenentTeamIndex;
  playerTeamIndex = TournamentplayerTeamIndex;
  PlayerTeam = GetTeamInfo(playerTeamIndex);
  OpponentTeam = GetTeamInfo(opponentTeamIndex);

  isPlayingTournament = isPlayingWeekly_Tournament = isPlayingIPL = isFunMode = false;
  isPlayingQuickChallenges = true;
  storePlayMode("QC", PlayMode::BattingOnly);
  Prefs::setInt(DataPrefix + "GroundIndex", GroundIndex);
  Prefs::setInt(DataPrefix + "TotalOversToPlay", 3);
  OverLimit = 1;
  primaryCoins = secondary1Coins = secondary2Coins = 0;
  isVunglePlayedForFreeCoins = IngameFlag = false;
  Prefs::setInt("QCTotal_PowerUp", QC_Total_PowerUp);
  QC_Total_PowerUp = Prefs::getInt("QCTotal_PowerUp");

  GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
  LoadLevel("InGame");
}

void ShellProfile::Quick_Challenge_CoinsDeduction() {
  // A round costs nothing: the balance only changes when a round is bought open.
  Prefs::setInt("Initial_coin", Total_Coins);
  Total_Coins = Prefs::getInt("Initial_coin");
}

void QuickChallengeLaunch::Terms_Quick_Challenges() {
  if (gui::Button(785, 566, 163, 68, I::BTN_OK_NORMAL, I::BTN_OK_ACTIVE, true, nullptr, "")) {
    GameStates::SetCurrent_State_TO(GAME_STATE::SELECT_TEAM_TOUR);
    return;
  }
  if (gui::Button(17.5f, 563.5f, 163, 68, I::BTN_BACK_NORMAL, I::BTN_BACK_ACTIVE, true, nullptr, ""))
    GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
}
