/*
 * Turns pointer and touch input into a page position on two axes. While a press or finger is held,
 * the shared input paths call back into mapPoint, beginDrag, drag and updateHistory, so
 * smoothValue follows the hand. A release settles currentValue, and in untouched frames update
 * glides smoothValue towards it. Setup must run before drags scale properly, because it derives
 * partFactor from the pixel distances.
 */
#include "framework/swipe_control_xy.h"

#include <string>

#include "framework/swipe_control.h"
#include "framework/swipe_paths.h"
#include "framework/swipe_steps.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/math/mathf.h"

namespace {

constexpr float kSmoothTime = SwipeControlBase::kSmoothTime;
constexpr float kOverDrag = SwipeControlBase::kOverDrag;

// Pages per pixel: a distance of 200 gives 0.005, so a 100 pixel drag moves half a page. A
// distance of 0 gives 0 instead of infinity, which keeps that axis still.
float inverseOrZero(float v) { return v != 0 ? 1.0f / v : 0.0f; }

}  // namespace

void SwipeControlXY::Setup() {
  partFactor = {inverseOrZero(pxDistBetweenValues.x), inverseOrZero(pxDistBetweenValues.y)};
  // Must come before currentValue is overwritten: smoothValue takes the old page, so the row
  // glides from there to startValue instead of jumping.
  smoothValue = {eng::roundHalfEven(currentValue.x), eng::roundHalfEven(currentValue.y)};
  currentValue = startValue;
  // An all-zero left rect counts as unset, so rects given through SetEdgeRects survive. Once
  // filled, they no longer follow activeArea unless they are recalculated explicitly.
  if (leftEdgeRectForClickSwitch == eng::Rect::zero()) CalculateEdgeRectsFromActiveArea();
  if (matrix == eng::Mat4{}) matrix = eng::Mat4::identity();
}

void SwipeControlXY::CalculateEdgeRectsFromActiveArea(const eng::Rect& rect) {
  swipe_steps::halves(rect, leftEdgeRectForClickSwitch, rightEdgeRectForClickSwitch);
}

void SwipeControlXY::SetEdgeRects(const eng::Rect& left, const eng::Rect& right) {
  leftEdgeRectForClickSwitch = left;
  rightEdgeRectForClickSwitch = right;
}

float SwipeControlXY::GetAvgValue(const std::array<float, kHistoryLength>& values) {
  return SwipeControlBase::GetAvgValue(values);
}

void SwipeControlXY::FillArrayWithValue(std::array<float, kHistoryLength>& values, float value) {
  SwipeControlBase::FillArrayWithValue(values, value);
}

void SwipeControlXY::start() {
  if (clickEdgeToSwitch && !allowInput)
    eng::log::warning(std::string(SwipeControlBase::kClickEdgeWarning) + " (" + describe() + ")");
  if (pxDistBetweenValues.x == 0 && pxDistBetweenValues.y == 0)
    eng::log::warning(std::string(kZeroDistanceWarning) + " (" + describe() + ")");
  startRoutine(startStep());
}

eng::Routine SwipeControlXY::startStep() {
  // skipAutoSetup is read after the wait, so it can still be set during these 0.2 seconds.
  co_await eng::WaitForSeconds{0.2f};
  if (!skipAutoSetup) Setup();
}

void SwipeControlXY::mapPoint(eng::Vec2 raw) { swipe_steps::mapPoint(matrix, raw, pos, tPos); }

void SwipeControlXY::beginDrag() {
  // The anchor cancels the press position, so the first drag leaves smoothValue where it was. With
  // smoothValue 2, factor 0.005 and a press at x 400 the anchor is 4; moving left to 300 gives 4 -
  // 1.5 = 2.5.
  smoothStartPos = {smoothValue.x + tPos.x * partFactor.x, smoothValue.y + tPos.y * partFactor.y};
  // Overwrites what an earlier drag left, which would otherwise distort the average at release.
  FillArrayWithValue(prevSmoothValueX, smoothValue.x);
  FillArrayWithValue(prevSmoothValueY, smoothValue.y);
}

void SwipeControlXY::drag() {
  smoothValue.x = swipe_steps::clampDrag(smoothStartPos.x - tPos.x * partFactor.x, maxValue.x, kOverDrag);
  smoothValue.y = swipe_steps::clampDrag(smoothStartPos.y - tPos.y * partFactor.y, maxValue.y, kOverDrag);
}

void SwipeControlXY::flickProjection() {
  auto axis = [](float smooth, const std::array<float, kHistoryLength>& history, float offset, float maxValue,
                 float& current, float& velocity) {
    const float avg = GetAvgValue(history);
    // Carries the release on by its lead over the history average. From page 1, smooth 1.4 with
    // average 1.2 projects to 1.6; that is 0.6 away, beyond an offset of 0.2, so page 2 is chosen.
    // A projection of 1.1 keeps page 1 and the value glides back.
    const float projected = smooth + (smooth - avg);
    const float distance = current - projected;
    if (distance > offset || distance < -offset) {
      current = eng::roundHalfEven(projected);
      // Seeds the glide with the direction of the flick, so smoothDamp does not begin from a stale
      // velocity.
      velocity = smooth - avg;
      // The projection can pass an end even though the drag is clamped, so the page is limited
      // after rounding.
      if (current > maxValue)
        current = maxValue;
      else if (current < 0)
        current = 0;
    }
  };
  axis(smoothValue.x, prevSmoothValueX, smoothDragOffset.x, maxValue.x, currentValue.x, xVelocity);
  axis(smoothValue.y, prevSmoothValueY, smoothDragOffset.y, maxValue.y, currentValue.y, yVelocity);
}

// Both input paths call this after any flick, so a release is compared with the positions before
// it.
void SwipeControlXY::updateHistory() {
  swipe_steps::pushHistory(prevSmoothValueX, smoothValue.x);
  swipe_steps::pushHistory(prevSmoothValueY, smoothValue.y);
}

void SwipeControlXY::update() {
  if (!controlEnabled) return;
  touched = false;
  if (allowInput) {
    SwipePaths::pointerPath(
        *this, activeArea,
        [this](bool back) {
          // Only the target page changes here; the release frame still counts as touched, so the
          // glide begins in the next untouched frame.
          currentValue.x =
              back ? swipe_steps::stepBack(currentValue.x) : swipe_steps::stepOn(currentValue.x, maxValue.x);
        },
        [this] { flickProjection(); });
    SwipePaths::touchPath(*this, fingerStartArea, activeArea, [this] { flickProjection(); });
  }
  const float now = static_cast<float>(eng::Time::realtimeSinceStartup());
  if (!touched) {
    const float elapsed = now - realtimeStamp;
    smoothValue.x = eng::smoothDamp(smoothValue.x, currentValue.x, xVelocity, kSmoothTime, maxSpeed.x, elapsed);
    smoothValue.y = eng::smoothDamp(smoothValue.y, currentValue.y, yVelocity, kSmoothTime, maxSpeed.y, elapsed);
  }
  // Stamped in touched frames too, so the first glide step after a release covers one frame and
  // not the whole drag.
  realtimeStamp = now;
}

void SwipeControlXY::onGUI() {
  if (debug) swipe_steps::drawDebug(pos, tPos, matrix, activeArea);
}
