#include "field/ball_cursor.h"

#include "field/tap_control.h"

BallCursor* BallCursor::SharedInstance() {
  if (!_instance) _instance = eng::findObjectOfType<BallCursor>();
  return _instance.get();
}

void BallCursor::start() {}
void BallCursor::BallCursorUpdate() {}
void BallCursor::HandleTouchEvent() {}
void BallCursor::OnMouseDown() {}
void BallCursor::OnMouseDrag() {}
void BallCursor::OnMouseUp() {}
void BallCursor::OnTouchBegan(float, float) {}
void BallCursor::OnTouchMoved(float, float) {}
void BallCursor::ResetJoystick() {
  lastFingerId = -1;
  position = {};
}
void BallCursor::LatchedFinger(int fingerId) {
  if (fingerId == lastFingerId) ResetJoystick();
}
void BallCursor::Disable() { gameObject().setActive(false); }
float BallCursor::ClampAngle(float angle, float min, float max) { return TapControl::ClampAngle(angle, min, max); }
bool BallCursor::acceptsInput() const { return false; }
