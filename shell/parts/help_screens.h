/*
 * Implements HelpScreensCalls, so code elsewhere can open the help screen or a tutorial while
 * depending only on that small interface.
 */
#pragma once
// HelpScreens: the help screen and the three tutorials.
#include "shell/parts/help_screens_calls.h"
#include "shell/parts/play_modes.h"
#include "shell/parts/shell_core.h"

class HelpScreens : public virtual HelpScreensCalls,
                    public virtual PlayModes,
                    public virtual ShellCore {
 public:
  void help() override;
  void battingTutorial() override;
  void bowlingTutorial() override;
  void funModeTutorial() override;
};
