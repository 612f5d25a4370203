/*
 * Declares the menu's drawer, which borrows a GameManager that must outlive it.
 */
#pragma once
// HitAndScoreMenu: the hit-and-score menu.

class GameManager;

class HitAndScoreMenu {
 public:
  explicit HitAndScoreMenu(GameManager& gm) : gm(gm) {}

  void Hit_N_Score_Sub_Menu();

 private:
  GameManager& gm;
};
