/*
 * Declares the way into a quick challenge: its mode screen, its terms and the coin check that
 * other parts can also ask for.
 */
#pragma once
// QuickChallengeLaunch: the quick challenge's launch, terms and coin check.
#include "shell/parts/challenge_tables.h"
#include "shell/parts/cup_setup_calls.h"
#include "shell/parts/cup_state.h"
#include "shell/parts/match_launch_calls.h"
#include "shell/parts/match_setup.h"
#include "shell/parts/match_tables.h"
#include "shell/parts/play_modes.h"
#include "shell/parts/quick_challenge_launch_calls.h"
#include "shell/parts/shell_core.h"
#include "shell/parts/shell_profile.h"
#include "shell/parts/squad_state.h"
#include "shell/parts/store_popups.h"

// PlayModes holds isPlayingQuickChallenges, isQuickChallnege and isQuickChallnegeStart as separate
// bools. Setting one leaves the others as they were, so a launch or an exit has to deal with each
// it relies on.
class QuickChallengeLaunch : public virtual QuickChallengeLaunchCalls,
                             public virtual ChallengeTables,
                             public virtual CupState,
                             public virtual MatchSetup,
                             public virtual MatchTables,
                             public virtual PlayModes,
                             public virtual ShellCore,
                             public virtual ShellProfile,
                             public virtual SquadState,
                             public virtual StorePopups,
                             public virtual CupSetupCalls,
                             public virtual MatchLaunchCalls {
 public:
  void Quick_Challenge_Mode();
  void Terms_Quick_Challenges();
  // Called through QuickChallengeLaunchCalls, so callers need not include this class. Taking the
  // coins is a separate step, ShellProfile's Quick_Challenge_CoinsDeduction.
  void CheckCoinsForQuickChallenges() override;
};
