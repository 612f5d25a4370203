#pragma once
// The screen table: which screen routine serves which GAME_STATE, in the
// order GameManager::RegisterGameStates hands them to the registry when the
// shell starts. The shell fills the rows of its own screens; the match and
// the menus fill theirs at start (match/match_screens.h, menus/menu_screens.h),
// so the shell calls their screens without including them. A row left
// without a routine falls back to the main menu like the states that never
// have one.
#include <span>

#include "framework/game_state.h"

class GameManager;

// A screen's routine, run on the shell object on every GUI pass of its state.
using ScreenRoutine = void (*)(GameManager&);

struct ScreenRegistration {
  GAME_STATE state;
  ScreenRoutine handler;  // nullptr: no folder has filled the row
  const char* handlerName;
};

// The 54 rows, in registration order.
std::span<const ScreenRegistration> ScreenRegistrationTable();

// Fills the row of state (logged and ignored when the table has none).
void SetScreenRoutine(GAME_STATE state, ScreenRoutine handler);
