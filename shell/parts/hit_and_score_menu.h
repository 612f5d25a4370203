/*
 * Declares the hit-and-score menu, which combines banner, popup and spin state and reaches the
 * match set-up through FunModeSetupCalls. It does not override that interface's method, so the
 * class is abstract by itself.
 */
#pragma once
// HitAndScoreMenu: the hit-and-score menu.
#include "shell/parts/fun_mode_setup_calls.h"
#include "shell/parts/menu_banners.h"
#include "shell/parts/play_modes.h"
#include "shell/parts/shell_core.h"
#include "shell/parts/spin_to_win_state.h"
#include "shell/parts/store_popups.h"

class HitAndScoreMenu : public virtual MenuBanners,
                        public virtual PlayModes,
                        public virtual ShellCore,
                        public virtual SpinToWinState,
                        public virtual StorePopups,
                        public virtual FunModeSetupCalls {
 public:
  void Hit_N_Score_Sub_Menu();
};
