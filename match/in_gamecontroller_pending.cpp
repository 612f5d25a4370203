// Stand-in bodies of the controller's methods that the in-match screens'
// files define (objectives, achievements, the hit-and-score result). Each
// line goes when its real body lands.
#include "match/in_gamecontroller.h"

void InGamecontroller::buildObjectiveTexts() {}
void InGamecontroller::isChallengesAchieved_1() {}
void InGamecontroller::isChallengesAchieved_2() {}
void InGamecontroller::checkForQuickChallenges() {}
void InGamecontroller::Load_Star_For_Subchallenges() {}
void InGamecontroller::CheckPerBallRuns() {}
void InGamecontroller::checkForAchievement() {}
void InGamecontroller::checkForHatrick() {}
void InGamecontroller::checkForFoursHatrick() {}
void InGamecontroller::checkForSixHatrick() {}
void InGamecontroller::updateTournamentWicketCount() {}
void InGamecontroller::updateTotalWicketCount() {}
void InGamecontroller::resetFunMode() {}
void InGamecontroller::funModeTutorial() {}
void InGamecontroller::PopupShowinfoFunMode() {}
