#include "field/ball_script.h"

#include "platform/core/transform.h"
#include "platform/physics/rigidbody.h"

BallScript* BallScript::SharedInstance() {
  if (!_instance) _instance = eng::findObjectOfType<BallScript>();
  return _instance.get();
}

void BallScript::start() {}
void BallScript::fixedUpdate() {}
eng::Transform& BallScript::getBallTransform() { return transform(); }
void BallScript::resetBallVariables() {}
void BallScript::LobTrajectory(eng::Transform&, eng::Transform&) {}
void BallScript::setNearLobTrajectoryVariables(float Speed, float TrajectoryHeight) {
  speed = Speed - 0.2f;
  trajectoryHeight = TrajectoryHeight;
}
void BallScript::shadowUpdate() {}
void BallScript::HandleTrail() {}
void BallScript::setRendererON() {}
void BallScript::setRendererOff() {}
void BallScript::setBallVelocitToZero() {}
void BallScript::launchFrom(eng::Transform*) {}
eng::Rigidbody* BallScript::body() const { return rb.get(); }
void BallScript::fillTables() {}
int BallScript::bowlerTypeIndex() const { return 0; }
void BallScript::bounce() {}
void BallScript::funModeStopRule() {}
