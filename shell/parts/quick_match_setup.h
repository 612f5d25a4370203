#pragma once
// QuickMatchSetup: the quick match's set-up screens and its launch.
#include "shell/parts/match_launch_calls.h"
#include "shell/parts/match_setup.h"
#include "shell/parts/match_tables.h"
#include "shell/parts/play_modes.h"
#include "shell/parts/shell_profile.h"
#include "shell/parts/squad_state.h"

class QuickMatchSetup : public virtual MatchSetup,
                        public virtual MatchTables,
                        public virtual PlayModes,
                        public virtual ShellProfile,
                        public virtual SquadState,
                        public virtual MatchLaunchCalls {
 public:
  void SelectTeam();
  void OtherSelectionGameMode();
  void Playmode();
  // The power strip of the set-up screens, the stake in view taken off the coins.
  void quickMatchStrip();
  // The quick-match launch for play mode 0 bowl, 1 bat and bowl, 2 bat.
  void launchQuickMatch(int playMode);
};
