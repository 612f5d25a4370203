/*
 * Declares the strip, banner and popup steps of the front end as one part of a larger shell
 * object, working on fields that other parts also use.
 */
#pragma once
// MenuStrips: the front end's strips, banners and their popups.
#include <string>

#include "platform/core/routine.h"
#include "shell/parts/list_windows.h"
#include "shell/parts/menu_banners.h"
#include "shell/parts/menu_strips_calls.h"
#include "shell/parts/play_modes.h"
#include "shell/parts/popup_state.h"
#include "shell/parts/shell_core.h"
#include "shell/parts/shell_profile.h"
#include "shell/parts/shell_steps_calls.h"
#include "shell/parts/spin_to_win_state.h"
#include "shell/parts/squad_state.h"

// The bases are virtual so that the finished shell object holds one copy of each state struct. A
// plain ShellProfile base here would add a second Total_Coins and make the name ambiguous.
class MenuStrips : public virtual MenuStripsCalls,
                   public virtual ListWindows,
                   public virtual MenuBanners,
                   public virtual PopupState,
                   public virtual PlayModes,
                   public virtual ShellCore,
                   public virtual ShellProfile,
                   public virtual SpinToWinState,
                   public virtual SquadState,
                   public virtual ShellStepsCalls {
 public:
  void GoTO_Main_Menu_Popup() override;
  void PopUp_Insufficient_Coins_Quick_Challenges() override;
  void InsufficientBal_PopUp();
  void DrawPowerStrip() override;
  void moveBanner() override;
  void moveBannerForWeekly() override;
  void moveBannerIPL() override;
  // Not in MenuStripsCalls, so code that holds just that interface can reach moveBanner but not
  // this one.
  void moveBanner1();
  void moveBannerIPL_LiveScore();
  void ResetBannerFlags();
  void resetOtherButtons(int ignoreThisNumber) override;
  void SetScroll_Position();
  // LevelName comes by value, so the routine does not depend on the caller's string outliving the
  // call.
  eng::Routine WaitForLoadingScreen(std::string LevelName);
  void None();
};
