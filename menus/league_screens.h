#pragma once
// LeagueScreens: the T20 league's screens and leader boards.
#include "platform/core/routine.h"

class GameManager;

class LeagueScreens {
 public:
  explicit LeagueScreens(GameManager& gm) : gm(gm) {}

  void Ipl_Tournament();
  void Competition_Details_Screen();
  void LoadLeaderBoard();
  void BackToLeader();
  void T20_LeaderBoard_5000Runs();
  void T20_LeaderBoard_SeasonWinner();
  void T20_Team_SelectionFlags();
  void Runs5000_Window(int windowID);
  void Season_Winner_Window(int windowID);
  int TouchToRowIndex_T20_5000Runs(float touchPos_x, float touchPos_y);
  int TouchToRowIndex_T20_Hattrick(float touchPos_x, float touchPos_y);
  int TouchToRowIndex_T20_Season_Winner(float touchPos_x, float touchPos_y);
  int TouchToRowIndex_LiveScore_BallDetails(float touchPos_x, float touchPos_y);
  // Waits for the league group SelectedGroup in groupTeams, at most
  // kLeaderBoardWaitSeconds (real time); LoadLeaderBoard starts it, replacing
  // a wait still running.
  static eng::Routine WaitForT20_LeaderBoardLoad(GameManager& gm);

 private:
  GameManager& gm;
};
