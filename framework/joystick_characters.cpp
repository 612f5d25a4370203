/*
 * Walks a character with one stick and turns it with another. Each update takes the "Horizontal"
 * axis, or its joystick when the axis is 0, and compares the reading with a dead zone. The two
 * classes settle who controls the heading through static flags: MovePlayer blocks turning by the
 * walk stick, and isMoveAround lets the walker hold its last heading.
 */
#include "framework/joystick_characters.h"

#include <cmath>

#include "platform/animation/animation.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/joystick/joystick.h"
#include "platform/math/mathf.h"
#include "platform/physics/character_controller.h"
#include "platform/render/renderer.h"

namespace {
void pinHeight(eng::Transform& t) {
  const eng::Vec3 p = t.position();
  t.setPosition({p.x, MoveAround::kPinnedHeight, p.z});
}
}  // namespace

float JoystickReading::value(float x, float y) {
  // The stronger axis wins and a tie goes to y: (0.6, -0.8) gives -0.8, (-0.5, 0.5) gives 0.5.
  if (std::fabs(x) > std::fabs(y)) return x > 0 ? std::fabs(x) : -std::fabs(x);
  return y > 0 ? std::fabs(y) : -std::fabs(y);
}

float JoystickReading::clockwiseAngle(float y, float x, float initX, float initY, float maxAngle) {
  // The minus sign makes the angle clockwise: with a zero origin, y = 1 and x = 0 gives -90, which
  // becomes 270.
  float a = -std::atan2(y - initY, x - initX) * eng::kRad2Deg;
  if (a < 0) a += maxAngle;
  // A tiny negative angle plus 360 can round to exactly 360, which this brings back to 0.
  if (a >= maxAngle) a -= maxAngle;
  return a;
}

void MoveAround::start() {
  tempAngle1 = {0, 0, 0};
  eng::Input::setMultiTouchEnabled(true);
  controller = getComponent<eng::CharacterController>();
}

float MoveAround::readJoystick() {
  const eng::Joystick* stick = moveJoystick.get();
  const float x = stick ? stick->horizontal() : 0.0f;
  const float y = stick ? stick->vertical() : 0.0f;
  directionVector = {-y, transform().position().y, x};
  // The heading changes only while the first touch moves, so a stick held still keeps its angle.
  if (eng::Input::touchCount() > 0 && eng::Input::getTouch(0).phase == eng::TouchPhase::Moved)
    angleinradian1 = JoystickReading::clockwiseAngle(y, x, initX, initY, MAX_ANGLE);
  return JoystickReading::value(x, y);
}

void MoveAround::update() {
  // The flags still hold the previous update's result here. runFlag is false while the character
  // runs.
  if (auto* anim = getComponent<eng::Animation>()) {
    if (!AnimationFlag) anim->play("idle rifle");
    if (!runFlag) anim->play("run");
  }
  const float axis = eng::Input::getAxis("Horizontal");
  // A nonzero axis skips readJoystick, leaving directionVector and the angle at their last values.
  const float stick = axis != 0 ? axis : readJoystick();
  if (std::fabs(stick) > 0.1f) {
    AnimationFlag = true;
    runFlag = false;
    pinHeight(transform());
    rotatevariable = true;
    if (eng::CharacterController* cc = controller.get())
      cc->move(directionVector.normalized() * (eng::Time::deltaTime() * 400));
    if (!RightJoystick::MovePlayer) {
      transform().setLocalEulerAngles({0, angleinradian1, 0});
      tempAngle1 = {0, angleinradian1, 0};
      isMoveAround = true;
      RightJoystick::isRight = false;
    }
  } else {
    AnimationFlag = false;
    runFlag = true;
    // Holds the last walking heading until RightJoystick clears isMoveAround.
    if (isMoveAround) transform().setLocalEulerAngles(tempAngle1);
    rotatevariable = false;
  }
}

void RightJoystick::start() {
  tempAngle = {0, 0, 0};
  eng::Input::setMultiTouchEnabled(true);
}

float RightJoystick::readJoystick() {
  const eng::Joystick* stick = rotateJoystick.get();
  const float x = stick ? stick->horizontal() : 0.0f;
  const float y = stick ? stick->vertical() : 0.0f;
  angleinradian1 = JoystickReading::clockwiseAngle(y, x, initX, initY, MAX_ANGLE);
  degreeangle = angleinradian1;
  return JoystickReading::value(x, y);
}

void RightJoystick::update() {
  const float axis = eng::Input::getAxis("Horizontal");
  rotatePos = axis != 0 ? axis : readJoystick();
  if (std::fabs(rotatePos) > 0.3f) {
    MovePlayer = true;
    pinHeight(transform());
    if (eng::GameObject* fire = eng::GameObject::find("Fire"))
      if (auto* r = fire->getComponent<eng::Renderer>()) r->setEnabled(true);
    MoveAround::isMoveAround = false;
    isRight = true;
    transform().setLocalEulerAngles({0, angleinradian1, 0});
    // A reading between 0 and 0.3 in size matches neither branch and leaves the heading and flags
    // alone.
    tempAngle = {0, angleinradian1, 0};
  } else if (rotatePos == 0) {
    // With the right stick centred, a walking character gets its turning back; a standing one
    // keeps the last aimed angle.
    if (MoveAround::rotatevariable)
      MovePlayer = false;
    else if (isRight)
      transform().setLocalEulerAngles(tempAngle);
  }
}
