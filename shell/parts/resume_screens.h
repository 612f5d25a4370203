#pragma once
// ResumeScreens: the resume of a saved match: the popups, what their buttons run and the reads of the saved match.
#include "shell/parts/cup_setup_calls.h"
#include "shell/parts/cup_state.h"
#include "shell/parts/fun_mode_setup_calls.h"
#include "shell/parts/league_state.h"
#include "shell/parts/match_launch_calls.h"
#include "shell/parts/match_result.h"
#include "shell/parts/match_save_data_calls.h"
#include "shell/parts/match_setup.h"
#include "shell/parts/match_tables.h"
#include "shell/parts/menu_banners.h"
#include "shell/parts/play_modes.h"
#include "shell/parts/shell_core.h"
#include "shell/parts/shell_profile.h"
#include "shell/parts/shell_settings.h"
#include "shell/parts/sign_in_calls.h"
#include "shell/parts/sign_in_state.h"
#include "shell/parts/squad_state.h"
#include "shell/parts/store_popups.h"

class ResumeScreens : public virtual ShellCore,
                      public virtual PlayModes,
                      public virtual MatchSetup,
                      public virtual SquadState,
                      public virtual MatchResult,
                      public virtual ShellProfile,
                      public virtual ShellSettings,
                      public virtual CupState,
                      public virtual LeagueState,
                      public virtual SignInState,
                      public virtual StorePopups,
                      public virtual MenuBanners,
                      public virtual MatchTables,
                      public virtual MatchSaveDataCalls,
                      public virtual MatchLaunchCalls,
                      public virtual CupSetupCalls,
                      public virtual FunModeSetupCalls,
                      public virtual SignInCalls {
 public:
  // Match resume: the popups and what their buttons run.
  void GameDataSave_Popup();
  void W_GameDataSave_Popup();
  void IPL_GameDataSave_Popup();
  void Weekly_Sure_Quit_Popup();
  void IPL_Sure_Quit_Popup();
  void LogOutPopUp();
  void Sure_Quit_Popup();
  // Resume the saved match; false (and the save treated as absent) when a
  // stored record is missing or does not parse.
  bool GetData();
  bool W_GetData();
  bool IPL_GetData();
  void ResetMatchData();
  void GetTotal_Runs_InGame();
  void LoadSelectedPlayMode();
  void LoadWeeklyTournament();
  void LoadIPL_Tournament();
  // What the popups' buttons do, one call per press.
  void GameDataSaveYes();
  void GameDataSaveNo();
  void WeeklyResumeYes();
  void WeeklyResumeNo();
  void LeagueResumeYes();
  void LeagueResumeNo();
  void WeeklyStartNewYes();
  void WeeklyStartNewNo();
  void LeagueStartNewYes();
  void LeagueStartNewNo();
  void LogOutYes();
  void LogOutNo();
  void SureQuitYes();
  void SureQuitNo();

 private:
  // Credits the league's current-match runs once (only while "IPLCoinsAdded" is 0).
  void creditLeagueRuns();
};
