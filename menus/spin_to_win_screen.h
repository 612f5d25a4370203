#pragma once
// SpinToWinScreen: the spin-to-win screen.

class GameManager;

class SpinToWinScreen {
 public:
  explicit SpinToWinScreen(GameManager& gm) : gm(gm) {}

  void Spin_To_Win();

 private:
  GameManager& gm;
};
