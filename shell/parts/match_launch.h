/*
 * Implements MatchLaunchCalls, the single route by which the mode screens start a match, handle
 * its stake and fetch squads. It works on the shared MatchSetup and MatchTables, and reaches
 * saving through MatchSaveDataCalls.
 */
#pragma once
// MatchLaunch: the launch of a match, its stake and the squads' records.
#include <string>

#include "shell/parts/cup_state.h"
#include "shell/parts/match_launch_calls.h"
#include "shell/parts/match_save_data_calls.h"
#include "shell/parts/match_setup.h"
#include "shell/parts/match_tables.h"
#include "shell/parts/play_modes.h"
#include "shell/parts/shell_core.h"
#include "shell/parts/shell_profile.h"

class MatchLaunch : public virtual MatchLaunchCalls,
                    public virtual CupState,
                    public virtual MatchSetup,
                    public virtual MatchTables,
                    public virtual PlayModes,
                    public virtual ShellCore,
                    public virtual ShellProfile,
                    public virtual MatchSaveDataCalls {
 public:
  void LoadLevel(const std::string& LevelName) override;
  void BetDeduction() override;
  void ResetBets() override;
  // An unknown TeamIndex gives an empty squad, so check the result before indexing into it.
  Squad GetTeamInfo(int TeamIndex) override;
};
