/*
 * Declares the T20 league's screens, leader boards and touch lookups. League data comes from
 * LeagueState, where groupTeams and SelectedGroup are static and so outlive any one shell object,
 * while each list's scroll state sits in ListWindows under a matching suffix. LoadLeaderBoard
 * starts a routine that waits for the selected group's entry, with a time limit so that a missing
 * group cannot hold it forever.
 */
#pragma once
// LeagueScreens: the T20 league's screens and leader boards.
#include "platform/core/routine.h"
#include "shell/parts/league_state.h"
#include "shell/parts/list_windows.h"
#include "shell/parts/match_launch_calls.h"
#include "shell/parts/match_setup.h"
#include "shell/parts/match_tables.h"
#include "shell/parts/play_modes.h"
#include "shell/parts/shell_object.h"
#include "shell/parts/shell_profile.h"
#include "shell/parts/squad_state.h"

class LeagueScreens : public virtual ShellObject,
                      public virtual LeagueState,
                      public virtual ListWindows,
                      public virtual MatchSetup,
                      public virtual MatchTables,
                      public virtual PlayModes,
                      public virtual ShellProfile,
                      public virtual SquadState,
                      public virtual MatchLaunchCalls {
 public:
  void Ipl_Tournament();
  void Competition_Details_Screen();
  void LoadLeaderBoard();
  void BackToLeader();
  void T20_LeaderBoard_5000Runs();
  void T20_LeaderBoard_SeasonWinner();
  void T20_Team_SelectionFlags();
  void Runs5000_Window(int windowID);
  void Season_Winner_Window(int windowID);
  // The suffix names the ListWindows field family this lookup belongs to; keep the two paired, as
  // each list has its own zone, margins and row size.
  int TouchToRowIndex_T20_5000Runs(float touchPos_x, float touchPos_y);
  int TouchToRowIndex_T20_Hattrick(float touchPos_x, float touchPos_y);
  int TouchToRowIndex_T20_Season_Winner(float touchPos_x, float touchPos_y);
  int TouchToRowIndex_LiveScore_BallDetails(float touchPos_x, float touchPos_y);
  // Waits for the league group SelectedGroup in groupTeams, at most
  // kLeaderBoardWaitSeconds (real time); LoadLeaderBoard starts it, replacing
  // a wait still running.
  eng::Routine WaitForT20_LeaderBoardLoad();
};
