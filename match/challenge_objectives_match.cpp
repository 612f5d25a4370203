// The quick-challenge objectives in the running match: the live check between
// balls, the final check at booking, the one-run-per-ball over and the texts.
#include "match/challenge_objectives.h"
#include "match/in_gamecontroller.h"

void InGamecontroller::buildObjectiveTexts() {}
void InGamecontroller::isChallengesAchieved_1() {}
void InGamecontroller::isChallengesAchieved_2() {}
void InGamecontroller::checkForQuickChallenges() {}
void InGamecontroller::Load_Star_For_Subchallenges() {}
void InGamecontroller::CheckPerBallRuns() {}

namespace challenge {
Counters Read(const InGamecontroller&) { return {}; }
}  // namespace challenge
