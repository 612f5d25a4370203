#pragma once
// ResultScreens: the match's decision, its booking and the result screens.
#include <string>

#include "platform/core/routine.h"
#include "shell/parts/challenge_result_calls.h"
#include "shell/parts/cup_state.h"
#include "shell/parts/match_result.h"
#include "shell/parts/match_save_data_calls.h"
#include "shell/parts/match_setup.h"
#include "shell/parts/menu_layout.h"
#include "shell/parts/play_modes.h"
#include "shell/parts/result_screens_calls.h"
#include "shell/parts/shell_core.h"
#include "shell/parts/shell_profile.h"
#include "shell/parts/shell_styles.h"
#include "shell/parts/squad_state.h"
#include "shell/parts/store_popups.h"
#include "shell/parts/store_screens_calls.h"
#include "shell/parts/tournament_progress_calls.h"

class ResultScreens : public virtual ResultScreensCalls,
                      public virtual ShellCore,
                      public virtual PlayModes,
                      public virtual MatchSetup,
                      public virtual MatchResult,
                      public virtual ShellProfile,
                      public virtual ShellStyles,
                      public virtual CupState,
                      public virtual StorePopups,
                      public virtual MenuLayout,
                      public virtual SquadState,
                      public virtual ChallengeResultCalls,
                      public virtual MatchSaveDataCalls,
                      public virtual StoreScreensCalls,
                      public virtual TournamentProgressCalls {
 public:
  void GameDecision();
  void bookResult() override;
  void Aftergamedecision();
  void GetBatCoins();
  void GetTotalRuns();
  static int getCoinCounter(int coinValue);
  eng::Routine WaitForSomeTimeWin();
  eng::Routine WaitForYouWin(float waittime);
  void resetInGameVariables();
  // The result panel's margin text (" BY n RUNS" / " BY n WICKETS"; "" on a tie).
  std::string resultMarginText() const;
  bool resultMarginShown() const;  // quick matches and cup matches before the final
  // The "MATCH_END" event of the first win panel of a started match.
  void sendMatchEnd(int bet);
};
