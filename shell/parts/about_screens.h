#pragma once
// AboutScreens: the about and game-centre screens.
#include "shell/parts/shell_core.h"

class AboutScreens : public virtual ShellCore {
 public:
  void AboutUs();
  void GameCenter();
};
