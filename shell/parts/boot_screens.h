#pragma once
// BootScreens: the boot screens, the celebration and the sound switch.
#include "platform/core/routine.h"
#include "shell/parts/shell_core.h"
#include "shell/parts/shell_profile.h"
#include "shell/parts/shell_steps_calls.h"
#include "shell/parts/sign_in_state.h"

class BootScreens : public virtual ShellCore,
                    public virtual SignInState,
                    public virtual ShellProfile,
                    public virtual ShellStepsCalls {
 public:
  void Tribute_Screen();
  void Logo_Screen();
  void Loading();
  void CelebrationScreen();
  void SoundOnOff();
  void MultiPlayer();
  void LeaderBoard();
  void ChangeGoTomainMenu();

  // The celebration screen's pending return to the main menu (one per visit).
  eng::RoutineHandle celebrationDelay;
};
