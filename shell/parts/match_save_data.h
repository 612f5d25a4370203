#pragma once
// MatchSaveData: the match's save data: what a match writes for resuming and the resets of a mode's keys.
#include <string>

#include "framework/game_state.h"
#include "shell/parts/cup_state.h"
#include "shell/parts/match_save_data_calls.h"
#include "shell/parts/match_setup.h"
#include "shell/parts/play_modes.h"
#include "shell/parts/shell_core.h"
#include "shell/parts/shell_profile.h"
#include "shell/parts/shell_settings.h"
#include "shell/parts/squad_state.h"

class MatchSaveData : public virtual MatchSaveDataCalls,
                      public virtual ShellCore,
                      public virtual PlayModes,
                      public virtual MatchSetup,
                      public virtual SquadState,
                      public virtual ShellProfile,
                      public virtual ShellSettings,
                      public virtual CupState {
 public:
  // Every path here that writes ends with a flush of the store.
  void SaveData() override;
  void W_SaveData() override;
  void SaveInGameData() override;
  void OnApplicationKill() override;
  void beginFreshMatchSave();
  void resetnormalPrefs(const std::string& append);
  void ResetNormalMatchPrefs() override;
  void ResetWeeklyMatchPrefs() override;
};
