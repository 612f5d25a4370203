/*
 * Draws the settings and saves them on a GameManager that must outlive it.
 */
#pragma once
// SettingsScreen: the settings screen.
#include "platform/core/routine.h"

class GameManager;

class SettingsScreen {
 public:
  explicit SettingsScreen(GameManager& gm) : gm(gm) {}

  void settings();
  void OnSettingButtonsaveChanges();
  // Static, so the wait may outlast the SettingsScreen that started it.
  static eng::Routine WaitFortap();

 private:
  GameManager& gm;
};
