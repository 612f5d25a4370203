/*
 * Declares what follows a champions cup match: points for the group table, then the popups and the
 * jump or skip that move the player on.
 */
#pragma once
// TournamentProgress: the champions cup's progress after a match: the group table's points and the popups.
#include "shell/parts/cup_setup_calls.h"
#include "shell/parts/cup_state.h"
#include "shell/parts/match_result.h"
#include "shell/parts/match_setup.h"
#include "shell/parts/play_modes.h"
#include "shell/parts/shell_profile.h"
#include "shell/parts/store_popups.h"
#include "shell/parts/store_tables.h"
#include "shell/parts/tournament_progress_calls.h"

// StoreTables is a shared base here, so a price changed by one part of the shell is the price this
// part sees.
class TournamentProgress : public virtual TournamentProgressCalls,
                           public virtual CupState,
                           public virtual MatchResult,
                           public virtual MatchSetup,
                           public virtual PlayModes,
                           public virtual ShellProfile,
                           public virtual StorePopups,
                           public virtual StoreTables,
                           public virtual CupSetupCalls {
 public:
  // Not in TournamentProgressCalls, so the result screens, which know just that interface, can
  // open the popups but cannot add points through it.
  void setGroupTablePoints();
  void Tournament_Lose_PopUp() override;
  void FaceBook_Confirmation_PopUp() override;
  void setJumpToSemiFinal_from_MatchEnd();
  void skipButton() override;
};
