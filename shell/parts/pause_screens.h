/*
 * Puts the pause menus and the saving of a match in one part, since both need the squads, the
 * match set-up and the result as they stand mid-match.
 */
#pragma once
// PauseScreens: the in-match pause menus and the match's saves for resuming.
#include <string>

#include "shell/parts/list_windows.h"
#include "shell/parts/match_result.h"
#include "shell/parts/match_save_data_calls.h"
#include "shell/parts/match_setup.h"
#include "shell/parts/play_modes.h"
#include "shell/parts/popup_state.h"
#include "shell/parts/shell_core.h"
#include "shell/parts/shell_profile.h"
#include "shell/parts/shell_styles.h"
#include "shell/parts/squad_state.h"
#include "shell/parts/store_popups.h"

// ShellCore brings setTimeScale, where 0 stops game time. A wait counted in game time, such as
// ShellStepsCalls' StateDelay, makes no progress until it is back at 1.
class PauseScreens : public virtual ShellCore,
                     public virtual PlayModes,
                     public virtual MatchSetup,
                     public virtual SquadState,
                     public virtual MatchResult,
                     public virtual ShellProfile,
                     public virtual ShellStyles,
                     public virtual StorePopups,
                     public virtual PopupState,
                     public virtual ListWindows,
                     public virtual MatchSaveDataCalls {
 public:
  void InGame();
  void PauseMenu();
  void Pause_Main_Menu();
  void FunModePause();
  void noAdsPopup();
  bool SaveMatchForResume() override;
  // flagKey names the flag to set, so one function can serve modes that keep separate resume
  // flags.
  bool SetResumeFlagAfterSave(const std::string& flagKey) override;
};
