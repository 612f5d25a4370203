#pragma once
// QuickChallengeLaunch: the quick challenge's launch, terms and coin check.

class GameManager;

class QuickChallengeLaunch {
 public:
  explicit QuickChallengeLaunch(GameManager& gm) : gm(gm) {}

  void Quick_Challenge_Mode();
  void Terms_Quick_Challenges();
  void CheckCoinsForQuickChallenges();

 private:
  GameManager& gm;
};
