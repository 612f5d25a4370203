#pragma once
// AboutScreens: the about and game-centre screens.

class GameManager;

class AboutScreens {
 public:
  explicit AboutScreens(GameManager& gm) : gm(gm) {}

  void AboutUs();
  void GameCenter();

 private:
  GameManager& gm;
};
