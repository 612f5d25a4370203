#pragma once
// BootScreens: the boot screens, the celebration and the sound switch.

class GameManager;

class BootScreens {
 public:
  explicit BootScreens(GameManager& gm) : gm(gm) {}

  void Tribute_Screen();
  void Logo_Screen();
  void Loading();
  void CelebrationScreen();
  void SoundOnOff();
  void MultiPlayer();
  void LeaderBoard();
  void ChangeGoTomainMenu();

 private:
  GameManager& gm;
};
