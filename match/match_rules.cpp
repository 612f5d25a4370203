// The scorer's rules: the over, the innings change and the result.
#include "match/in_gamecontroller.h"

void InGamecontroller::setOverDetails() {}
void InGamecontroller::recountOpenOver() {}
void InGamecontroller::CheckGameStatus() {}
void InGamecontroller::SetInningEndVariables() {}
void InGamecontroller::CheckGameDecision() {}
void InGamecontroller::CheckForWeekly() {}
bool InGamecontroller::CheckEndOverCondition() { return false; }
void InGamecontroller::CalculateRequiredRunRate() {}
int InGamecontroller::calculateCoinsEarned() { return 0; }
int InGamecontroller::makeTarget(int, int) { return 0; }
int InGamecontroller::DifficultyBand(int) { return 0; }
