/*
 * Declares the ways in and out of an account: the login pages, the automatic logins, the log-out
 * and the reset to a guest. Timed steps are routines, run on the scene behaviour that ShellObject
 * hands out. The results go into SignInState and ShellProfile, which other parts read.
 */
#pragma once
// SignIn: the sign-in screens, the log-out and the guest's profile.
#include "platform/core/routine.h"
#include "shell/parts/match_save_data_calls.h"
#include "shell/parts/message_popups_calls.h"
#include "shell/parts/play_modes.h"
#include "shell/parts/popup_state.h"
#include "shell/parts/shell_core.h"
#include "shell/parts/shell_object.h"
#include "shell/parts/shell_profile.h"
#include "shell/parts/shell_styles.h"
#include "shell/parts/sign_in_calls.h"
#include "shell/parts/sign_in_state.h"

// isTryToConnectServer, IsIPLRewarded and isUserAllowToLogOut are static, so a new shell object
// does not clear them, unlike isLoginAsFacebookUser.
class SignIn : public virtual SignInCalls,
               public virtual ShellObject,
               public virtual ShellCore,
               public virtual SignInState,
               public virtual PopupState,
               public virtual PlayModes,
               public virtual ShellProfile,
               public virtual ShellStyles,
               public virtual MatchSaveDataCalls,
               public virtual MessagePopupsCalls {
 public:
  void settingsLogOut();
  void MainMenuFBLogin();
  void CustomLoginPage();
  void UserAuthentication();
  eng::Routine WaitForLogin();
  eng::Routine ReloginWithFb();
  void SetToMainmenu();
  void AutoLoadFB();
  void AutoCustomLogin();
  // This replaces the stored coins, level and runs as well as those in memory, so run it after
  // anything that still needs the old profile.
  void resetGuestProfile() override;
  void clearSignInFlags() override;
};
