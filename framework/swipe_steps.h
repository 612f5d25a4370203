#pragma once
// The steps the one-axis paging controls (SwipeControl1..3) and the two-axis
// one (SwipeControlXY) take alike, per axis or per point.
#include <span>

#include "platform/math/matrix.h"
#include "platform/math/rect.h"
#include "platform/math/vector.h"

namespace swipe_steps {

// pos: the raw point (pixels, origin bottom-left) on the GUI canvas (y down);
// tPos: pos through the inverse of matrix (pos itself when it has none).
void mapPoint(const eng::Mat4& matrix, eng::Vec2 raw, eng::Vec3& pos, eng::Vec2& tPos);

// The left and right halves of rect, the tap-to-step areas.
void halves(const eng::Rect& rect, eng::Rect& left, eng::Rect& right);

// A held drag may pass either end by overDrag pages, no further.
float clampDrag(float value, float maxValue, float overDrag);

// The history copy runs upward on purpose: afterwards it holds value once and
// the previous first entry in every other place.
void pushHistory(std::span<float> history, float value);

// One page back or on from a tap on an edge, held within 0..maxValue.
template <class T>
T stepBack(T value) {
  return value - 1 > 0 ? value - 1 : 0;
}
template <class T>
T stepOn(T value, T maxValue) {
  return value + 1 < maxValue ? value + 1 : maxValue;
}

// The debug overlay: the mapped point by the first touch, the area as a box.
void drawDebug(const eng::Vec3& pos, const eng::Vec2& tPos, const eng::Mat4& matrix, const eng::Rect& area);

}  // namespace swipe_steps
