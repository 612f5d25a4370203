#pragma once
// The champions cup's last set-up screen as it launches the next group
// match: the fixture's sides, 3 overs, two innings and the smallest stake,
// taken in one store step with the launch's save.
#include "menus/cup_screens.h"
#include "platform/prefs/prefs_store.h"
#include "shell/game_manager.h"
#include "shell/match_launch.h"

inline void launchCupGroupMatch(GameManager& gm) {
  CupScreens(gm).setCupMatchSides();
  eng::PrefsTransaction step;
  eng::Prefs::setInt("TTotalOversToPlay", 3);
  eng::Prefs::setInt("ShowTournamentTeamSelectScreen", 1);
  eng::Prefs::setInt("TisBattingBowling", 1);
  eng::Prefs::setInt("TBetValue", gm.bet_Tournament[0]);
  MatchLaunch(gm).BetDeduction();
  MatchLaunch(gm).LoadLevel("InGame");
}
