#include "field/ball_script.h"

void BallScript::onCollisionEnter(const eng::Collision&) {}
void BallScript::onTriggerEnter(eng::Collider&) {}
void BallScript::onTriggerExit(eng::Collider&) {}
void BallScript::setBallAtWKeeper() {}
void BallScript::waitForBallToGround_Four() {}
void BallScript::waitForBallToGround_Six() {}
void BallScript::setInGameState(float, INGAME_STATES) {}
void BallScript::AIRunDelay() {}
void BallScript::ActivateBowlerAsFielder() {}
SOUND_CLIP BallScript::nextBoundaryCommentary(bool) { return SOUND_CLIP::COMMENTARY_FOUR_ONE; }
void BallScript::onGroundContact() {}
void BallScript::onStumpsContact() {}
void BallScript::onBatsManContact() {}
void BallScript::onBoundaryZone() {}
void BallScript::onWideZone() {}
void BallScript::setMatchState(INGAME_STATES) {}
eng::Routine BallScript::setInGameStateRoutine(float, INGAME_STATES) { co_return; }
eng::Routine BallScript::AIRunDelayRoutine() { co_return; }
eng::Routine BallScript::ActivateBowlerAsFielderRoutine() { co_return; }
