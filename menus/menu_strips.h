/*
 * Declares a thin handle on GameManager that holds one reference and no state of its own, so
 * banner position and popup flags persist between the brief objects built for each call, and
 * GameManager must outlive them.
 */
#pragma once
// MenuStrips: the front end's strips, banners and their popups.
#include <string>

#include "platform/core/routine.h"

class GameManager;

class MenuStrips {
 public:
  explicit MenuStrips(GameManager& gm) : gm(gm) {}

  void GoTO_Main_Menu_Popup();
  void PopUp_Insufficient_Coins_Quick_Challenges();
  void InsufficientBal_PopUp();
  void DrawPowerStrip();
  void moveBanner();
  void moveBannerForWeekly();
  void moveBannerIPL();
  void moveBanner1();
  void moveBannerIPL_LiveScore();
  void ResetBannerFlags();
  void resetOtherButtons(int ignoreThisNumber);
  void SetScroll_Position();
  static eng::Routine WaitForLoadingScreen(std::string LevelName);
  void None();

 private:
  GameManager& gm;
};
