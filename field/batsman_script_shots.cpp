#include "field/batsman_script.h"

void BatsmanScript::loadShotColliders() {}
void BatsmanScript::enableShotCollider(BATSMAN_STATES) {}
void BatsmanScript::disableShotColliders() {}
void BatsmanScript::disableShotCollidersOnIdle() {}
void BatsmanScript::SetShotspeed() {}
eng::Routine BatsmanScript::playReturnAnimationAfter(float) { co_return; }
void BatsmanScript::SwipeHandler() {}
void BatsmanScript::joystickHandler() {}
void BatsmanScript::ArcadeModeControls(BATSMAN_STATES state) { setCurrentStateTo(state); }
void BatsmanScript::startShot() {}
void BatsmanScript::shotTick() {}
void BatsmanScript::hook() { shotTick(); }
void BatsmanScript::legGlance() { shotTick(); }
void BatsmanScript::byeArea() { shotTick(); }
void BatsmanScript::scoop() { shotTick(); }
void BatsmanScript::lateCut() { shotTick(); }
void BatsmanScript::squareCut() { shotTick(); }
void BatsmanScript::frontFootCoverDrive() { shotTick(); }
void BatsmanScript::coverDrive() { shotTick(); }
void BatsmanScript::frontFootOffDrive() { shotTick(); }
void BatsmanScript::offDrive() { shotTick(); }
void BatsmanScript::straightDrive() { shotTick(); }
void BatsmanScript::onDrive() { shotTick(); }
void BatsmanScript::bigShot() { shotTick(); }
void BatsmanScript::pull() { shotTick(); }
void BatsmanScript::hookBounce() { shotTick(); }
void BatsmanScript::pullBounce() { shotTick(); }
void BatsmanScript::legGlanceBounce() { shotTick(); }
void BatsmanScript::squareCutBounce() { shotTick(); }
void BatsmanScript::lateCutBounce() { shotTick(); }
void BatsmanScript::upperCut() { shotTick(); }
void BatsmanScript::skipShot() { disableShotColliders(); }
