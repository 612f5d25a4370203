#pragma once
// SquadState: the two squads of the match and the selection screens' state:
// who bats, runs and bowls, the plates' positions, the score cards' pages.
#include "shell/parts/squad.h"

struct SquadState {
  Squad PlayerTeam, OpponentTeam;
  Squad Player_Available;
  int BatsManIndex = 2;
  int RunnerIndex = 0;
  int BowlerIndex = 0;
  bool selectBatsman = true, selectOpener = true, selectBowler = true;
  bool OverChange = false;
  int BatsMan_Selected_plate_y = 147, Bowler_Selected_plate_y = 147;
  int Runner_Selected_plate_y = 0;
  Squad TempBattingTeam, TempBowlingTeam;
  bool battingScoreBoard = true;
  int y = 147;
  int battingScreenCount = 1;
  int bowlingScreenCount = 7;
  bool _IsBattingTutorialShown = false;
  bool ispauseClicked = false;
};
