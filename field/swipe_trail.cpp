#include "field/swipe_trail.h"

SwipeTrail* SwipeTrail::SharedInstance() {
  if (auto* s = _instance.get()) return s;
  _instance = eng::findObjectOfType<SwipeTrail>();
  return _instance.get();
}
void SwipeTrail::onDestroy() {}
void SwipeTrail::setSwipeTrailEffect(eng::Vec2, eng::Vec2, bool) {}
void SwipeTrail::update() {}
