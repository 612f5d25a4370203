/*
 * Declares the champions cup's screens, which work on the cup held in CupState. That state is a
 * virtual base, so in the combined shell the table, round and opponent set elsewhere are the very
 * ones these screens read. Fixtures are reached through CupSetupCalls and the match start through
 * MatchLaunchCalls.
 */
#pragma once
// CupScreens: the champions cup's team choice, group table and fixtures screens.
#include "shell/parts/cup_setup_calls.h"
#include "shell/parts/cup_state.h"
#include "shell/parts/match_launch_calls.h"
#include "shell/parts/match_setup.h"
#include "shell/parts/match_tables.h"
#include "shell/parts/menu_banners.h"
#include "shell/parts/menu_layout.h"
#include "shell/parts/play_modes.h"
#include "shell/parts/popup_state.h"
#include "shell/parts/shell_core.h"
#include "shell/parts/shell_profile.h"
#include "shell/parts/squad_state.h"

// Abstract: the pure virtual methods of CupSetupCalls and MatchLaunchCalls have no body here, so a
// combining class must also inherit their implementers.
class CupScreens : public virtual CupState,
                   public virtual MatchSetup,
                   public virtual MatchTables,
                   public virtual MenuBanners,
                   public virtual MenuLayout,
                   public virtual PlayModes,
                   public virtual PopupState,
                   public virtual ShellCore,
                   public virtual ShellProfile,
                   public virtual SquadState,
                   public virtual CupSetupCalls,
                   public virtual MatchLaunchCalls {
 public:
  void SelectTeamTour();
  void GroupsPointTable();
  void OtherSelectionTour();
  void Tour_Teams_Match();
  void Tournament_PopUp();
  void setCupMatchSides();  // both sides of the next cup match, as two-innings keys and squads
};
