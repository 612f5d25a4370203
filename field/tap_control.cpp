#include "field/tap_control.h"

TapControl* TapControl::SharedInstance() {
  if (!_instance) _instance = eng::findObjectOfType<TapControl>();
  return _instance.get();
}

void TapControl::start() {}
void TapControl::UpdateTap() {}
void TapControl::HandleTouchEvent() {}
void TapControl::SigleTap() {}
void TapControl::CheckForSingleTap(float) {}
void TapControl::OnTouchBegan() {}
void TapControl::LatchedFinger(int fingerId) {
  if (fingerId == lastFingerId) lastFingerId = -1;
}
float TapControl::ClampAngle(float angle, float min, float max) {
  if (angle < -360) angle += 360;
  if (angle > 360) angle -= 360;
  return angle < min ? min : (angle > max ? max : angle);
}
eng::Routine TapControl::CheckForSingleTapRoutine(float) { co_return; }
