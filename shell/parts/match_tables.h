#pragma once
// MatchTables: the built-in tables a match is set up from: the teams and
// their squad texts, the group fixtures, the grounds, the overs and the
// stakes of each mode.
#include <array>
#include <map>
#include <string>
#include <vector>

struct MatchTables {
  std::vector<std::string> TEAMS;
  // Squad texts by team name: 11 values joined by '#'.
  std::map<std::string, std::string> Team, BatsMan_Type, Run_Rate, Bowler_Type, Bowler_Bowling_Type;
  // Group fixtures by team name: three opponents then their three grounds.
  std::map<std::string, std::string> Matches;
  std::vector<std::string> GROUND;
  std::vector<std::string> Group_A, Group_B;
  std::array<std::string, 8> Teams_lowerCase;  // the display names of TEAMS (shell/team_list.h)
  std::array<int, 6> overs{3, 5, 10, 20, 50, 3000};
  std::array<int, 6> OversLimit{1, 2, 3, 4, 10, 500};
  std::array<int, 10> bet_QuickMatch{50, 100, 200, 300, 400, 500, 600, 700, 800, 900};
  std::array<int, 10> BetLimit_QuickMatch{100, 200, 400, 600, 800, 1000, 1200, 1400, 1600, 1800};
  std::array<int, 10> bet_Tournament{500, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000};
  std::array<int, 10> BetLimit_Tournament{1000, 2000, 4000, 6000, 8000, 10000, 12000, 14000, 16000, 18000};
};
