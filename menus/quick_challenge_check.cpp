// The retry of a challenge round: the round's launch screen when the round
// is open (a round costs nothing), else the offer to buy it open.
#include "framework/game_states.h"
#include "framework/swipe_scrollable_objects.h"
#include "menus/quick_challenge_launch.h"
#include "platform/prefs/prefs_store.h"
#include "shell/game_manager.h"

void QuickChallengeLaunch::CheckCoinsForQuickChallenges() {
  const int round = SwipeScrollableObjects2::currentSelectedOption;
  if ((gm.LeagueSelectedNo != 1 && gm.LeagueSelectedNo != 2) || round < 0 || round >= 15) return;
  const auto& keys = gm.LeagueSelectedNo == 1 ? gm.SubChallengeOneIcons : gm.SubChallengeTwoIcons;
  const bool open = eng::Prefs::getInt(keys[static_cast<size_t>(round)]) == 1;
  if (!open) {
    GameStates::SetCurrent_State_TO(GAME_STATE::COMPLETE_PREVIOUS_QUICK_CHALLANGES);
    return;
  }
  GameStates::SetCurrent_State_TO(GAME_STATE::QUICK_CHALLANGES_LOAD);
  gm.Quick_Challenge_CoinsDeduction();
}
