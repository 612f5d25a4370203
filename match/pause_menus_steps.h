#pragma once
// Small steps the in-match screens share: ads and facade events by name,
// the pending-tap cancel of the batting input, stopping the shell's timed
// steps, clearing the result copy of a finished match, and its end event.
#include <string>

#include "services/ad_placement_names_video.h"

class GameManager;

namespace screens {

// An interstitial for the placement; nothing when the ad handler is absent.
void Interstitial(AdPlacementNamesVideo placement);
// A tap of the batting input still waiting to act is dropped.
void CancelPendingTap();
// stopAllCoroutine set and every timed step of the shell stopped, so no
// pending delayed screen switch fires after the screen has moved on.
void StopShellTimers(GameManager& gm);
// The shell's copy of the last match result, back to "no match".
void ClearResultCopy(GameManager& gm);
// The "MATCH_END" analytics event of a finished match, one layout for every
// mode: its kind, the two team indices ("" where the mode has none), source
// 1, the coins it paid and the balance of "Initial_coin". Nothing without the
// analytics client.
void MatchEndEvent(const std::string& kind, const std::string& team, const std::string& opponent, long coins);

}  // namespace screens
