/*
 * Adds five screen methods and no data of its own, so the state they share across calls has to
 * live in the inherited parts or outside the class.
 */
#pragma once
// WeeklyScreens: the weekly tournament's screens, terms and rewards.
#include "shell/parts/league_state.h"
#include "shell/parts/list_windows.h"
#include "shell/parts/match_launch_calls.h"
#include "shell/parts/match_setup.h"
#include "shell/parts/match_tables.h"
#include "shell/parts/menu_banners.h"
#include "shell/parts/menu_layout.h"
#include "shell/parts/menu_strips_calls.h"
#include "shell/parts/play_modes.h"
#include "shell/parts/shell_profile.h"
#include "shell/parts/shell_styles.h"
#include "shell/parts/squad_state.h"

// Every base is virtual, so an object that also reaches one of them through another virtual path
// holds a single copy, and a change made here shows there. The most derived class constructs these
// bases, not this one.
class WeeklyScreens : public virtual LeagueState,
                      public virtual ListWindows,
                      public virtual MatchSetup,
                      public virtual MatchTables,
                      public virtual MenuBanners,
                      public virtual MenuLayout,
                      public virtual PlayModes,
                      public virtual ShellProfile,
                      public virtual ShellStyles,
                      public virtual SquadState,
                      public virtual MatchLaunchCalls,
                      public virtual MenuStripsCalls {
 public:
  void Weekly_Tournament();
  void TermsCon();
  void RewardManager();
  void RefreshRewardManager();
  void InitRewardApi();
};
