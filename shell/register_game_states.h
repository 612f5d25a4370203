#pragma once
// The screen registration table: which GameManager screen routine serves
// which GAME_STATE, in the order RegisterGameStates hands them to the
// registry. A row whose screen is not in the build yet has no routine; its
// state falls back to the main menu like the states that never have one.
#include <span>

#include "framework/game_state.h"

class GameManager;

struct ScreenRegistration {
  GAME_STATE state;
  void (*handler)(GameManager&);  // nullptr: screen not in the build yet
  const char* handlerName;
};

// The 54 rows, in registration order.
std::span<const ScreenRegistration> ScreenRegistrationTable();
