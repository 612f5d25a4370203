#pragma once
// GameStates: the screen registry. Maps each GAME_STATE to the handler that
// draws and handles that screen for one GUI pass, holds the current and the
// previous screen, and performs the one screen transition of the game.
// Static members only; nothing ever makes one.
#include <functional>
#include <map>

#include "framework/game_state.h"

class GameStates {
 public:
  // A screen handler: draws one screen for one GUI pass and reacts to its input.
  using CurrentState = std::function<void()>;

  static inline GAME_STATE currentState = GAME_STATE::LOADING;
  static inline GAME_STATE previousState = GAME_STATE::LOADING;
  // The handler of currentState; empty when that value has none.
  static inline CurrentState _currentState;
  // The registry; never shrinks, and the first registration of a value wins.
  static inline std::map<GAME_STATE, CurrentState> States;

  // Adds the pair only when enum_states has no handler yet.
  static void RegisterStates(GAME_STATE enum_states, CurrentState deleg_State);

  // The transition: log, settings panel, league flag, ad table, match
  // hand-off, fields, texture cache, in that order. Runs in full even when
  // state is the current one.
  static void SetCurrent_State_TO(GAME_STATE state);

  // Whether a screen allows ads. Evaluated on transitions, acted on by nothing.
  static bool ShowAds(GAME_STATE state);

  // Back to the start values with an empty registry (tests only).
  static void resetForTests();
};
