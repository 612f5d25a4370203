/*
 * Groups the screen methods, the window methods that take a window id and the lookups from a touch
 * position to an int around one GameManager.
 */
#pragma once
// PlayerSelectScreens: the batsman and bowler selection screens with their scrolled lists.
#include "platform/math/vector.h"

class GameManager;

class PlayerSelectScreens {
 public:
  explicit PlayerSelectScreens(GameManager& gm) : gm(gm) {}

  void StartBatsmanSelectScreen();
  void BatsmanSelectScreen();
  void BowlerSelectScreen();
  void PlayerListWindow(int windowID);
  void OpponentListWindow(int windowID);
  void PlayerListWindowAfterOut(int windowID);
  void OpponentListWindowAfterOut(int windowID);
  void PlayerBowlingListWindow(int windowID);
  void OpponentBowlingListWindow(int windowID);
  int TouchToRowIndex_Player(eng::Vec2 touchPos);
  int TouchToRowIndex_PlayerAfterOut(eng::Vec2 touchPos);
  int TouchToRowIndex_PlayerBowling(eng::Vec2 touchPos);

 private:
  // A reference, not a copy: the GameManager must outlive this object, and the class cannot be
  // assigned.
  GameManager& gm;
};
