/*
 * Declares the steps that follow a quick challenge, built on the outcome in MatchResult and the
 * settings in MatchSetup. The result booking reaches the two overridden methods through
 * ChallengeResultCalls and needs no knowledge of this class.
 */
#pragma once
// ChallengeResultPanel: the quick challenge's result panel and its rewards.
#include "shell/parts/challenge_result_calls.h"
#include "shell/parts/match_result.h"
#include "shell/parts/match_setup.h"
#include "shell/parts/quick_challenge_launch_calls.h"
#include "shell/parts/shell_core.h"
#include "shell/parts/shell_profile.h"
#include "shell/parts/squad_state.h"

class ChallengeResultPanel : public virtual ChallengeResultCalls,
                             public virtual ShellCore,
                             public virtual MatchResult,
                             public virtual MatchSetup,
                             public virtual ShellProfile,
                             public virtual SquadState,
                             public virtual QuickChallengeLaunchCalls {
 public:
  // Pure virtual in ChallengeResultCalls; change both declarations together, as override makes a
  // mismatch a compile error.
  void QuickChallengesAftergamedecision() override;
  void Quick_Challenge_CoinsEarned() override;
  void Group_1_SubChallenges();
  void Group_2_SubChallenges();
  void Group_3_SubChallenges();
  void LoadAnimation();
  void loadstamp();
  void Load_ChallengeEffects();
  void loadRoundGemsEarned();
};
