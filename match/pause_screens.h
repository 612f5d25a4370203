#pragma once
// PauseScreens: the in-match pause menus and the match's saves for resuming.
#include <string>

class GameManager;

class PauseScreens {
 public:
  explicit PauseScreens(GameManager& gm) : gm(gm) {}

  void InGame();
  void PauseMenu();
  void Pause_Main_Menu();
  void FunModePause();
  void noAdsPopup();

 private:
  GameManager& gm;
};
