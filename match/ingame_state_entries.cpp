// The entry actions of the match states.
#include "match/in_gamecontroller.h"

void InGamecontroller::runEntry(INGAME_STATES) {}
