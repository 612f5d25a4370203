#pragma once
// What the batsman's files read of the match around them, each getter safe
// where the scene lacks the object (tests build small scenes).
// Internal to the batting files.
#include "field/ball_indicator_script.h"
#include "field/ball_script.h"
#include "field/ingame_match.h"
#include "framework/game_states.h"

namespace batting {

inline InGameMatch* controller() { return InGameMatch::SharedInstance(); }
inline BallScript* ball() { return BallScript::SharedInstance(); }

inline bool isPlayerBatting() {
  auto* c = controller();
  return c && c->isPlayerBatting;
}
inline INGAME_STATES matchState() {
  auto* c = controller();
  return c ? c->currentState : INGAME_STATES::NONE;
}
inline void setMatchState(INGAME_STATES state) {
  if (auto* c = controller()) c->setCurrentInGameStateTo(state);
}

}  // namespace batting
