/*
 * Declares the main menu, which brings together more shared parts than the other screens because
 * it leads into several modes. The cup in progress is in CupState, the chosen mode in PlayModes,
 * and banners and popups in their own state parts. Cup set-up, match launch and menu strips are
 * reached through Calls interfaces, which keeps this header free of their implementing classes.
 */
#pragma once
// MainMenuScreen: the main menu.
#include "shell/parts/cup_setup_calls.h"
#include "shell/parts/cup_state.h"
#include "shell/parts/match_launch_calls.h"
#include "shell/parts/match_result.h"
#include "shell/parts/menu_banners.h"
#include "shell/parts/menu_strips_calls.h"
#include "shell/parts/play_modes.h"
#include "shell/parts/popup_state.h"
#include "shell/parts/shell_core.h"
#include "shell/parts/shell_profile.h"
#include "shell/parts/spin_to_win_state.h"
#include "shell/parts/store_popups.h"
#include "shell/parts/store_tables.h"

class MainMenuScreen : public virtual CupState,
                       public virtual MatchResult,
                       public virtual MenuBanners,
                       public virtual PlayModes,
                       public virtual PopupState,
                       public virtual ShellCore,
                       public virtual ShellProfile,
                       public virtual SpinToWinState,
                       public virtual StorePopups,
                       public virtual StoreTables,
                       public virtual MenuStripsCalls,
                       public virtual CupSetupCalls,
                       public virtual MatchLaunchCalls {
 public:
  void MainMenu();
};
