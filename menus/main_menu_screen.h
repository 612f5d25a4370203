#pragma once
// MainMenuScreen: the main menu.

class GameManager;

class MainMenuScreen {
 public:
  explicit MainMenuScreen(GameManager& gm) : gm(gm) {}

  void MainMenu();

 private:
  GameManager& gm;
};
