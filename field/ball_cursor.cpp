/*
 * Moves the pitch marker with a pointer drag while the player bowls and the match is in
 * SET_BALL_CURSOR. BallCursorUpdate requires a live main camera, HandleTouchEvent turns the button
 * state into press, drag or release, and the handlers pass the pointer position to OnTouchBegan
 * and OnTouchMoved. The press stores the depth, offset and start position that later moves use, so
 * it has to come first.
 */
#include "field/ball_cursor.h"

#include "field/ingame_match.h"
#include "field/tap_control.h"
#include "platform/core/transform.h"
#include "platform/device/cursor.h"
#include "platform/input/input.h"
#include "platform/math/mathf.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"

namespace {

constexpr float kNearestDepth = 3;  // the marker never comes nearer the bowler than this along the pitch

eng::Camera* liveMainCamera() {
  eng::Camera* cam = eng::Camera::main();
  return cam && cam->isActiveAndEnabled() ? cam : nullptr;
}

}  // namespace

BallCursor* BallCursor::SharedInstance() {
  if (!_instance) _instance = eng::findObjectOfType<BallCursor>();
  return _instance.get();
}

void BallCursor::start() {
  if (auto* c = eng::Camera::main()) cam = &c->gameObject();
  if (auto* body = getComponent<eng::Rigidbody>()) body->setFreezeRotation(true);
}

bool BallCursor::acceptsInput() const {
  auto* igc = InGameMatch::SharedInstance();
  return igc && !igc->isPlayerBatting && igc->currentState == INGAME_STATES::SET_BALL_CURSOR;
}

void BallCursor::BallCursorUpdate() {
  if (liveMainCamera()) HandleTouchEvent();
}

void BallCursor::HandleTouchEvent() {
  // mousecount remembers whether a press is open, so a drag or release counts only after a press
  // seen here. It changes even when the handlers refuse the input.
  if (mousecount == -1 && eng::Input::getMouseButtonDown(0)) {
    mousecount = 0;
    OnMouseDown();
    // Pressed and lifted within one frame: the release still counts.
    if (eng::Input::getMouseButtonUp(0)) {
      mousecount = -1;
      OnMouseUp();
    }
  } else if (mousecount == 0 && eng::Input::getMouseButton(0)) {
    OnMouseDrag();
  } else if (mousecount == 0 && eng::Input::getMouseButtonUp(0)) {
    mousecount = -1;
    OnMouseUp();
  }
}

void BallCursor::OnMouseDown() {
  if (!acceptsInput()) return;
  eng::Cursor::setVisible(true);
  const eng::Vec3 p = eng::Input::mousePosition();
  OnTouchBegan(p.x, p.y);
}

void BallCursor::OnMouseDrag() {
  if (!acceptsInput()) return;
  const eng::Vec3 p = eng::Input::mousePosition();
  OnTouchMoved(p.x, p.y);
}

void BallCursor::OnMouseUp() {
  if (!acceptsInput()) return;
  eng::Cursor::setVisible(true);
  ResetJoystick();
}

void BallCursor::OnTouchBegan(float deltaX, float deltaY) {
  eng::Camera* camera = liveMainCamera();
  if (!camera) return;
  checkTap = true;
  Temp = transform().position();
  screenPoint = camera->worldToScreenPoint(Temp);
  // The gap between marker and pointer at the marker's own depth. Adding it back on a move keeps
  // the marker from jumping when it is grabbed off centre.
  offset = Temp - camera->screenToWorldPoint(deltaX, deltaY, screenPoint.z);
}

void BallCursor::OnTouchMoved(float deltaX, float deltaY) {
  eng::Camera* camera = liveMainCamera();
  if (!camera) return;
  checkTap = false;
  // For a marker on the ground p.y starts at 0, and Temp.z adds the starting distance: from z 10,
  // a pointer raised by 2 world units gives z 12 before the clamp.
  const eng::Vec3 p = camera->screenToWorldPoint(deltaX, deltaY, screenPoint.z) + offset;
  // Up the screen is away along the pitch; the marker stays on the ground.
  transform().setPosition({eng::clamp(p.x, -xLimit, xLimit), 0, eng::clamp(p.y + Temp.z, kNearestDepth, yLimit)});
}

void BallCursor::ResetJoystick() {
  lastFingerId = -1;
  position = {};
}

void BallCursor::LatchedFinger(int fingerId) {
  if (fingerId == lastFingerId) ResetJoystick();
}

void BallCursor::Disable() { gameObject().setActive(false); }

float BallCursor::ClampAngle(float angle, float min, float max) { return TapControl::ClampAngle(angle, min, max); }
