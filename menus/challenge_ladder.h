#pragma once
// ChallengeLadder: the challenge ladder: the quick challenges and the two leagues of rounds.

class GameManager;

class ChallengeLadder {
 public:
  explicit ChallengeLadder(GameManager& gm) : gm(gm) {}

  void QuickChallenges();
  void SubChallenges_One();
  void SubChallenges_Two();
  void Complete_Previous_Quick_Challenge();
  void Trophy_Win_Condition();
  void SetStar(int starValue, int index);
  void QuickChallengesWindow(int windowID);
  void SubChallenges_One_Window(int windowID);

 private:
  GameManager& gm;
};
