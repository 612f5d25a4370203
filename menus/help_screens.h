#pragma once
// HelpScreens: the help screen and the three tutorials.

class GameManager;

class HelpScreens {
 public:
  explicit HelpScreens(GameManager& gm) : gm(gm) {}

  void help();
  void battingTutorial();
  void bowlingTutorial();
  void funModeTutorial();

 private:
  GameManager& gm;
};
