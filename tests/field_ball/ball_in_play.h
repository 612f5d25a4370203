#pragma once
// A test's ball in play: bowled, as the release makes it (it counts its
// contacts and zones and may be taken, its delivery log open), while the
// place, motion, phase and flags the test has set stay as they were.
#include "field/ball_script.h"
#include "platform/core/transform.h"
#include "platform/math/quaternion.h"
#include "platform/physics/rigidbody.h"

inline void putInPlay(BallScript& ball) {
  const BallDeliveryFlags flags = ball;
  const int phase = ball.useTranslate;
  const eng::Quat rotation = ball.transform().rotation();
  eng::Rigidbody* body = ball.body();
  const bool kinematic = body && body->isKinematic();
  const eng::Vec3 velocity = body ? body->velocity() : eng::Vec3::zero();
  ball.launchFrom(nullptr);
  static_cast<BallDeliveryFlags&>(ball) = flags;
  ball.useTranslate = phase;
  ball.transform().setRotation(rotation);
  if (body) {
    body->setIsKinematic(kinematic);
    if (!kinematic) body->setVelocity(velocity);
  }
}
