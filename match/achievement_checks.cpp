// The in-match achievement conditions, the hat-trick counters of wickets,
// fours and sixes, and the career wicket counters.
#include "match/in_gamecontroller.h"

void InGamecontroller::checkForAchievement() {}
void InGamecontroller::checkForHatrick() {}
void InGamecontroller::checkForFoursHatrick() {}
void InGamecontroller::checkForSixHatrick() {}
void InGamecontroller::updateTournamentWicketCount() {}
void InGamecontroller::updateTotalWicketCount() {}
