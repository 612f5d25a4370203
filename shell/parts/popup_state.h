#pragma once
// PopupState: the message popup up now, its text, and the welcome banner's
// slide. Static: one popup at a time for the whole run.
#include <string>

#include "shell/pop_type.h"

struct PopupState {
  static inline POP_TYPE _currentPopUp = POP_TYPE::NONE;
  static POP_TYPE currentPopUp() { return _currentPopUp; }
  static void currentPopUp(POP_TYPE value) { _currentPopUp = value; }
  static inline bool isPop = false;
  static inline std::string pushMessage;
  float incrementWelcomePos = 0, incPosy = 0;
};
