#pragma once
// A ball just struck from in front of the striker in a loaded match scene:
// in flight under physics, off the bat, with the fielders on.
#include "field/ball_script.h"
#include "field/batsman_script.h"
#include "field/fielder.h"
#include "tests/field_ball/ball_in_play.h"
#include "platform/physics/rigidbody.h"

inline void strikeFromTheCrease(BallScript& ball, const BatsmanScript& bat, const eng::Vec3& velocity) {
  ball.resetBallVariables();
  putInPlay(ball);
  ball.transform().setPosition(bat.transform().position() + eng::Vec3{0, 1, -6});
  ball.body()->setIsKinematic(false);
  ball.body()->setVelocity(velocity);
  ball.useTranslate = -1;
  ball.isHitToBat = true;
  ball.setRendererON();
  Fielder::fieldingActivated = true;
}
