#pragma once
// WeeklyScreens: the weekly tournament's screens, terms and rewards.

class GameManager;

class WeeklyScreens {
 public:
  explicit WeeklyScreens(GameManager& gm) : gm(gm) {}

  void Weekly_Tournament();
  void TermsCon();
  void RewardManager();
  void RefreshRewardManager();
  void InitRewardApi();

 private:
  GameManager& gm;
};
