/*
 * Works directly on the caller's GameManager and the stored preferences and keeps no state of its
 * own, so a short-lived SignIn will do.
 */
#pragma once
// SignIn: the sign-in screens, the log-out and the guest's profile.
#include "platform/core/routine.h"

class GameManager;

class SignIn {
 public:
  explicit SignIn(GameManager& gm) : gm(gm) {}

  void settingsLogOut();
  void MainMenuFBLogin();
  void CustomLoginPage();
  void UserAuthentication();
  // Both routines are static and take the GameManager itself, so they do not depend on the SignIn
  // that started them.
  static eng::Routine WaitForLogin(GameManager& gm);
  static eng::Routine ReloginWithFb(GameManager& gm);
  void SetToMainmenu();
  void AutoLoadFB();
  void AutoCustomLogin();
  void resetGuestProfile();
  void clearSignInFlags();

 private:
  GameManager& gm;
};
