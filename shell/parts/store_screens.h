#pragma once
// StoreScreens: the store, its purchase popups and the short-of-coins popup.
#include "platform/core/routine.h"
#include "shell/parts/match_setup.h"
#include "shell/parts/menu_strips_calls.h"
#include "shell/parts/play_modes.h"
#include "shell/parts/popup_state.h"
#include "shell/parts/shell_object.h"
#include "shell/parts/shell_profile.h"
#include "shell/parts/spin_to_win_state.h"
#include "shell/parts/store_popups.h"
#include "shell/parts/store_screens_calls.h"

class StoreScreens : public virtual StoreScreensCalls,
                     public virtual ShellObject,
                     public virtual MatchSetup,
                     public virtual PopupState,
                     public virtual PlayModes,
                     public virtual ShellProfile,
                     public virtual SpinToWinState,
                     public virtual StorePopups,
                     public virtual MenuStripsCalls {
 public:
  void PopUp_Insufficient_Coins() override;
  void store();
  void PopUp_Confirmation();
  void PopUP_Success();
  void PopUP_Not_SuccessFull();
  void Purchase_Items();
  void NoAds_Avaliable();
  void PostIPLDataToServer();
  void leaveStore();       // the store's back button: to where it was opened from
  void closeStorePopup();  // the confirmation closes and touches re-arm 0.5 s later
  eng::Routine waitForSomeTime_Touch();
};
