// The score snapshot that makes a match resumable.
#include "match/in_gamecontroller.h"

void InGamecontroller::SaveIngameMatchPrefs() {}
void InGamecontroller::LoadValueFromServer() {}
