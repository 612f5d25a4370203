#include "field/fielder.h"

#include "platform/physics/collider.h"

void Fielder::StartFielder() {}
void Fielder::spawnFielder() {}
void Fielder::setCurrentStateTo(FIELDER_STATES state) { currentState = state; }
void Fielder::EffectDelayWait() {}
void Fielder::setFielderDifficultyModeAccuracy() {
  NearHighAccuracy = true;
  followBall = false;
}
void Fielder::update() {}
void Fielder::onTriggerEnter(eng::Collider&) {}
void Fielder::onCollisionEnter(const eng::Collision&) {}
void Fielder::idle() {}
void Fielder::moveTowardsBall() {}
void Fielder::PickAndThrowBallTowardsWicketKeeper() {}
void Fielder::PickAndThrowBallTowardsWicketKeeperNear() {}
void Fielder::underArmThrow() {}
void Fielder::walk() {}
void Fielder::catchedMid() {}
void Fielder::catchedBowler() {}
void Fielder::appeal() {}
void Fielder::Dive() {}
void Fielder::waitForBallToComeclose() {}
