/*
 * Declares the challenge ladder's screens, which add no fields of their own: league and round
 * texts come from ChallengeTables, stars and trophy from LadderState, and the match being prepared
 * from MatchSetup. The menu strips and the quick challenge's launch are reached through Calls
 * interfaces, so this part need not include the classes that implement them.
 */
#pragma once
// ChallengeLadder: the challenge ladder: the quick challenges and the two leagues of rounds.
#include "shell/parts/challenge_tables.h"
#include "shell/parts/ladder_state.h"
#include "shell/parts/match_setup.h"
#include "shell/parts/menu_banners.h"
#include "shell/parts/menu_strips_calls.h"
#include "shell/parts/play_modes.h"
#include "shell/parts/quick_challenge_launch_calls.h"
#include "shell/parts/shell_profile.h"
#include "shell/parts/shell_styles.h"

class ChallengeLadder : public virtual ChallengeTables,
                        public virtual LadderState,
                        public virtual MatchSetup,
                        public virtual MenuBanners,
                        public virtual PlayModes,
                        public virtual ShellProfile,
                        public virtual ShellStyles,
                        public virtual MenuStripsCalls,
                        public virtual QuickChallengeLaunchCalls {
 public:
  void QuickChallenges();
  void SubChallenges_One();
  void SubChallenges_Two();
  void Complete_Previous_Quick_Challenge();
  void Trophy_Win_Condition();
  void SetStar(int starValue, int index);
  void QuickChallengesWindow(int windowID);
  void SubChallenges_One_Window(int windowID);
};
