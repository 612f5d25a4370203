#pragma once
// LeagueState: the T20 league: its groups and their times, the screens'
// tabs and offsets, and the league server's hooks (empty: no server here).
#include <map>
#include <string>
#include <vector>

#include "platform/core/routine.h"

struct LeagueState {
  static inline bool IsLoadIPlDataOnce = false;
  static inline std::map<int, std::vector<std::string>> groupTeams;
  static inline std::string GroupATeamTime, GroupBTeamTime;
  static inline int SelectedGroup = 0;
  static bool isActiveLeaderBoard() { return _isActiveLeaderBoard; }
  static void isActiveLeaderBoard(bool value) { _isActiveLeaderBoard = value; }
  static bool isLoadedLiveScoreAPICallerData() { return _isLoadedLiveScoreAPICallerData; }
  static void isLoadedLiveScoreAPICallerData(bool value) { _isLoadedLiveScoreAPICallerData = value; }
  float T20_FIXTURE_SCREEN_YPos = 0;
  bool isAcceptedTerms = false;
  bool isAcceptedTerms_T20 = true;
  bool T20_Team_1 = false, T20_Team_2 = false, T20_Team_3 = false, T20_Team_4 = false, isonce = false;
  bool T20_LeaderBoard_Daily_Winner = true;
  bool FullScoreBoard_Team1 = true;
  bool isShow_Ipl_LiveScore = false;
  std::string lastPlayedString;
  bool ResetIpl = false;
  // How long the leaderboard waits for its league group, at most (real time).
  static constexpr double kLeaderBoardWaitSeconds = 10;

  // Nothing calls these: the league server's hooks (empty) and the fixture
  // list's offset (shell/leftover_methods.cpp).
  void CallMapRequest();
  // Sets T20_FIXTURE_SCREEN_YPos from groupTeams; returns no step.
  eng::Routine Loader();
  void PushWeekly_TournamentMessage() {}
  void GetRewardCoinsInfo() {}
  void GetTimeTableOfIPL() {}
  void UpdateTimeFromServer() {}
  void PostTotalRunIplToServer() {}
  void FindObjectByMapReduce(const std::string&, const std::string&, int) {}
  void CallBeforeSettingT20_FIXTURE_SCREEN() {}
  void AddPopupMessage(const std::string&, float) {}

 private:
  // Behind isActiveLeaderBoard and isLoadedLiveScoreAPICallerData; nothing uses them.
  static inline bool _isActiveLeaderBoard = false, _isLoadedLiveScoreAPICallerData = false;
};
