// The per-GUI-pass handlers of the match states.
#include "match/in_gamecontroller.h"

void InGamecontroller::showEntireGroundView() {}
void InGamecontroller::showPitch() {}
void InGamecontroller::TossScreen() {}
void InGamecontroller::TossResult() {}
void InGamecontroller::setGamePlay() {}
void InGamecontroller::setBallCursor() {}
void InGamecontroller::setBowlingSpeed() {}
void InGamecontroller::setSpinDirection() {}
void InGamecontroller::readyToPlay() {}
void InGamecontroller::startBowling() {}
void InGamecontroller::dissapointMent() {}
void InGamecontroller::ExitGround() {}
void InGamecontroller::EnteringGroundState() {}
void InGamecontroller::TargetScreeen() {}
void InGamecontroller::bowlerReturnBack() {}
void InGamecontroller::showCheerGirls() {}
void InGamecontroller::bowlerSelectScreen() {}
void InGamecontroller::startBatsMenSelectScreen() {}
void InGamecontroller::battingTutorial() {}
void InGamecontroller::bowlingTutorial() {}
void InGamecontroller::moveBannerForQuickChallenge_move() {}
