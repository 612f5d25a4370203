#pragma once
// InGamecontroller: the match controller of a match scene. It holds the
// current step of the match machine and announces every change.
//
// For now only what the screen framework and the shell reach: the presence
// test, the state and its setter with the change event, and the flags the
// shell reads. The match itself
// (entries, handlers, score) is built on top of this.
#include "match/ingame_states.h"
#include "platform/core/event.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"

class InGamecontroller : public eng::Behaviour {
 public:
  // The live controller of the loaded match scene (cached); nullptr outside a match.
  static InGamecontroller* SharedInstance();
  static inline eng::Ref<InGamecontroller> _instance;

  // (previous state, new state), raised before the new state is stored.
  using OnStateChanged = eng::Event<INGAME_STATES, INGAME_STATES>;
  static inline OnStateChanged InGamecontrollerOnStateChanged;

  INGAME_STATES currentState = INGAME_STATES::NONE;
  bool isLaftShot = false;  // a lofted shot is armed for this ball
  bool showPlayerSelectScreenAtStart = false;

  // The machine's single entry point: the change event, then the store.
  void setCurrentInGameStateTo(INGAME_STATES state);
};
