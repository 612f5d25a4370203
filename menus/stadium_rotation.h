#pragma once
// StadiumRotation: the rotating stadium backdrop of the menus. The main menu
// draws only its loading picture until the menu scene is reported loaded and
// the backdrop has finished loading.
#include "platform/core/object.h"

class StadiumRotation : public eng::Behaviour {
 public:
  // "MainMenu" is loaded (set and cleared by the shell's scene callbacks).
  static inline bool IS_MAINMENU_LOADED = false;
  // The backdrop's ground scene is still loading.
  static inline bool IS_STADIUM_LOADING = false;
};
