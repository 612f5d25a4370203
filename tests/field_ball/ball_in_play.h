#pragma once
// A test's ball in play: bowled, as the release makes it (it counts its
// contacts and zones and may be taken, its delivery log open), while the
// place, phase and flags the test has set stay as they were.
#include "field/ball_script.h"
#include "platform/core/transform.h"
#include "platform/math/quaternion.h"

inline void putInPlay(BallScript& ball) {
  const BallDeliveryFlags flags = ball;
  const int phase = ball.useTranslate;
  const eng::Quat rotation = ball.transform().rotation();
  ball.launchFrom(nullptr);
  static_cast<BallDeliveryFlags&>(ball) = flags;
  ball.useTranslate = phase;
  ball.transform().setRotation(rotation);
}
