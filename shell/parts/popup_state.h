#pragma once
// PopupState: the message popup up now, its text (static: one popup at a
// time for the whole run), the welcome banner's slide and the notice of
// refused saved matches.
#include <string>

#include "shell/pop_type.h"

struct PopupState {
  static inline POP_TYPE _currentPopUp = POP_TYPE::NONE;
  static POP_TYPE currentPopUp() { return _currentPopUp; }
  static void currentPopUp(POP_TYPE value) { _currentPopUp = value; }
  static inline bool isPop = false;
  static inline std::string pushMessage;
  float incrementWelcomePos = 0, incPosy = 0;
  // The player's words for the saved matches refused since they were last
  // shown (shell/saved_match_check.h): one shell object, one notice.
  std::string refusedMatchNotice;
};
