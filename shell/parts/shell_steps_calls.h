#pragma once
// ShellStepsCalls: the shell's timed screen switch and its return to the main
// menu, as code outside the shell's boot file calls them.
#include "framework/game_state.h"
#include "platform/core/routine.h"

class ShellStepsCalls {
 public:
  // Switches to state after sec seconds of game time.
  virtual void setGameStateAfter(GAME_STATE state, float sec) = 0;
  // The step setGameStateAfter starts: waits sec seconds, then switches.
  virtual eng::Routine StateDelay(GAME_STATE state, float sec) = 0;
  virtual void GoTOMainMenu() = 0;

 protected:
  ~ShellStepsCalls() = default;
};
