/*
 * Books a challenge's coins into GameManager and draws the result from there. It keeps no state
 * beyond that reference, so timers can build a fresh one.
 */
#pragma once
// ChallengeResultPanel: the quick challenge's result panel and its rewards.

class GameManager;

class ChallengeResultPanel {
 public:
  explicit ChallengeResultPanel(GameManager& gm) : gm(gm) {}

  void QuickChallengesAftergamedecision();
  void Quick_Challenge_CoinsEarned();
  void Group_1_SubChallenges();
  void Group_2_SubChallenges();
  void Group_3_SubChallenges();
  void LoadAnimation();
  void loadstamp();
  void Load_ChallengeEffects();
  void loadRoundGemsEarned();

 private:
  GameManager& gm;
};
