#pragma once
// SignInState: how the player is signed in and what the account allows.

struct SignInState {
  bool isLoginAsFacebookUser = false;
  static inline bool isTryToConnectServer = false;
  static inline bool IsIPLRewarded = false, isUserAllowToLogOut = false;
  bool isAllowWeeklyTornament = false;
};
