/*
 * Implements FunModeSetupCalls, through which the menus and the resume prepare a hit-and-score
 * match in the shared MatchSetup and SquadState.
 */
#pragma once
// FunModeSetup: the hit-and-score match's set-up.
#include "shell/parts/fun_mode_setup_calls.h"
#include "shell/parts/match_launch_calls.h"
#include "shell/parts/match_setup.h"
#include "shell/parts/match_tables.h"
#include "shell/parts/play_modes.h"
#include "shell/parts/shell_settings.h"
#include "shell/parts/squad_state.h"

// Stays abstract until combined with an implementer of MatchLaunchCalls, whose methods are not
// overridden here.
class FunModeSetup : public virtual FunModeSetupCalls,
                     public virtual MatchSetup,
                     public virtual MatchTables,
                     public virtual PlayModes,
                     public virtual ShellSettings,
                     public virtual SquadState,
                     public virtual MatchLaunchCalls {
 public:
  void setFunModeParameters() override;
};
