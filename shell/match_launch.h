#pragma once
// MatchLaunch: the launch of a match, its stake and the squads' records.
#include <string>

#include "shell/parts/squad.h"

class GameManager;

class MatchLaunch {
 public:
  explicit MatchLaunch(GameManager& gm) : gm(gm) {}

  void LoadLevel(const std::string& LevelName);
  void BetDeduction();
  void ResetBets();
  Squad GetTeamInfo(int TeamIndex);

 private:
  GameManager& gm;
};
