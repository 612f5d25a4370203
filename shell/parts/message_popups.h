/*
 * Joins popup, sign-in and profile state in one part, so a message or the welcome banner can be
 * driven by what the account steps have set.
 */
#pragma once
// MessagePopups: the message popup and the welcome banner.
#include <string>

#include "shell/parts/message_popups_calls.h"
#include "shell/parts/popup_state.h"
#include "shell/parts/shell_object.h"
#include "shell/parts/shell_profile.h"
#include "shell/parts/sign_in_calls.h"
#include "shell/parts/sign_in_state.h"
#include "shell/parts/store_popups.h"

// The popup's type, text and isPop are static in PopupState and outlast a shell object, while the
// welcome banner's offsets start at 0 with each new one.
class MessagePopups : public virtual MessagePopupsCalls,
                      public virtual PopupState,
                      public virtual SignInState,
                      public virtual ShellProfile,
                      public virtual StorePopups,
                      public virtual SignInCalls,
                      public virtual ShellObject {
 public:
  void PopUpManager() override;
  void GetFBData(const std::string& score1);
  void WelcomeScreen() override;
  void Checkconnection();
  void GetFbDataformServer();
  void GetDataFromServerForSignUpValidity();
};
