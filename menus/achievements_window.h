#pragma once
// AchievementsWindow: the achievements window and its scrolled list.
#include "platform/math/vector.h"

class GameManager;

class AchievementsWindow {
 public:
  explicit AchievementsWindow(GameManager& gm) : gm(gm) {}

  void Achievements();
  void DoWindow(int windowID);
  int TouchToRowIndex(eng::Vec2 touchPos);

 private:
  GameManager& gm;
};
