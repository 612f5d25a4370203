#pragma once

// A few reads of the running GameManager for files that need nothing else of
// it: shell/game_manager.h is a heavy include, and every file that includes it
// rebuilds when it changes.

#include "framework/game_state.h"

namespace game_manager_reads {

bool running();                // a GameManager is up
GAME_STATE currentScreen();    // its _CurrGameState; LOADING when none is up
bool playingTournament();      // false when none is up
bool quickChallengeWon();      // false when none is up

}  // namespace game_manager_reads
