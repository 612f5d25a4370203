/*
 * Declares the screen where spins are bought with coins, joining the player's balance to the pack
 * tables and the machine's state.
 */
#pragma once
// SpinToWinScreen: the spin-to-win screen.
#include "shell/parts/menu_banners.h"
#include "shell/parts/menu_strips_calls.h"
#include "shell/parts/shell_core.h"
#include "shell/parts/shell_profile.h"
#include "shell/parts/spin_to_win_state.h"
#include "shell/parts/store_tables.h"

// buttonList's six rows match the six entries of StoreTables' pack arrays, so a row's index must
// stay below 6.
class SpinToWinScreen : public virtual MenuBanners,
                        public virtual ShellCore,
                        public virtual ShellProfile,
                        public virtual SpinToWinState,
                        public virtual StoreTables,
                        public virtual MenuStripsCalls {
 public:
  void Spin_To_Win();
};
