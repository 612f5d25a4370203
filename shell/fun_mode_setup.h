#pragma once
// FunModeSetup: the hit-and-score match's set-up.

class GameManager;

class FunModeSetup {
 public:
  explicit FunModeSetup(GameManager& gm) : gm(gm) {}

  void setFunModeParameters();

 private:
  GameManager& gm;
};
