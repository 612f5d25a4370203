#pragma once
// ShellProfile: the player's profile as the shell holds it: coins, runs,
// level, power-ups of each mode, owned bats; and the steps that read and
// write nothing else.
#include <string>

struct ShellProfile {
  int Total_Coins = 0;
  int TotalCoinsEarned = 0;
  int Total_Runs = 0;
  int Total_level = 0;
  int Match_Runs = 0;
  int Total_PowerUp = 0;
  int Weekly_Total_PowerUp = 0;
  int IPL_Total_PowerUp = 0;
  int QC_Total_PowerUp = 0;
  int _Weekly_Tournament_TotalRuns = 0;
  int Weekly_Tournament_TotalRuns() const { return _Weekly_Tournament_TotalRuns; }
  void Weekly_Tournament_TotalRuns(int value) { _Weekly_Tournament_TotalRuns = value; }
  int IPL_TotalRuns = 0;
  std::string Bat0, Bat1, Bat2;  // "true" when owned
  int BatPowerMultiplier = 0;
  int BatNo = 0;
  int StarCount = 0;
  int CurrentCoinsEarned = 0;
  int primaryCoins = 0, secondary1Coins = 0, secondary2Coins = 0;

  // The level from Total_Runs (shell/player_level.cpp).
  void SetGameLevel();
  // The level for a run total where every total has one: as SetGameLevel's
  // bands, with a total on a band edge counted in the lower band.
  static int StartLevelForRuns(int runs);
  void GetBatIcon();
  void GetTotal_Level();
  void GetAchievementsStar();
  void updateTotalcoinsEarned();
  void CalculateBatPowerMultiplier();
  void Quick_Challenge_CoinsDeduction();

  // Which bats are owned, as stored.
  void readOwnedBats();
};
