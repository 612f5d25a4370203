#pragma once
// MatchLaunchCalls: the launch of a match and its stake, as the mode screens
// call them.
#include <string>

#include "shell/parts/squad.h"

class MatchLaunchCalls {
 public:
  virtual void LoadLevel(const std::string& LevelName) = 0;
  virtual void BetDeduction() = 0;
  virtual void ResetBets() = 0;
  // Fresh records of team TeamIndex's players (empty for no such team).
  virtual Squad GetTeamInfo(int TeamIndex) = 0;

 protected:
  ~MatchLaunchCalls() = default;
};
