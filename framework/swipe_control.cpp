/*
 * Keeps a fractional page position, smoothValue, that follows the pointer during a drag and
 * otherwise eases towards the whole page in currentValue. Each update checks whether paging is
 * held, lets the pointer and touch paths change the page or the position, then eases if nothing
 * was touched. Setup has to run before dragging works, since it derives the factor from pixels to
 * pages. The subclasses differ in how they reset themselves when enabled or disabled.
 */
#include "framework/swipe_control.h"

#include "framework/game_hooks.h"
#include "framework/swipe_paths.h"
#include "framework/swipe_steps.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/math/mathf.h"

void SwipeControlBase::Setup() {
  // A zero width would make the factor infinite; such a control does not drag.
  partFactor = partWidth != 0 ? 1.0f / partWidth : 0.0f;
  // The old page is taken before currentValue is overwritten, so the view eases from it to
  // startValue. With the lines swapped it would jump there at once.
  smoothValue = static_cast<float>(currentValue);
  currentValue = startValue;
  // Edge rects given earlier through SetEdgeRects are kept; only a zero left rect is worked out
  // from the mouse rect.
  if (leftEdgeRectForClickSwitch == eng::Rect::zero()) CalculateEdgeRectsFromMouseRect();
  if (matrix == eng::Mat4{}) matrix = eng::Mat4::identity();
}

void SwipeControlBase::CalculateEdgeRectsFromMouseRect(const eng::Rect& rect) {
  swipe_steps::halves(rect, leftEdgeRectForClickSwitch, rightEdgeRectForClickSwitch);
}

void SwipeControlBase::SetEdgeRects(const eng::Rect& left, const eng::Rect& right) {
  leftEdgeRectForClickSwitch = left;
  rightEdgeRectForClickSwitch = right;
}

float SwipeControlBase::GetAvgValue(std::span<const float> values) {
  if (values.empty()) return 0;
  float sum = 0;
  for (float v : values) sum += v;
  return sum / static_cast<float>(values.size());
}

void SwipeControlBase::FillArrayWithValue(std::span<float> values, float value) {
  for (float& v : values) v = value;
}

void SwipeControlBase::start() {
  if (clickEdgeToSwitch && !allowInput) eng::log::warning(std::string(kClickEdgeWarning) + " (" + describe() + ")");
  startRoutine(startStep());
}

eng::Routine SwipeControlBase::startStep() {
  // skipAutoSetup is read after the wait, so an owner can still set it during the first 0.2
  // seconds and call Setup itself.
  co_await eng::WaitForSeconds{0.2f};
  if (!skipAutoSetup) Setup();
}

void SwipeControlBase::mapPoint(eng::Vec2 raw) { swipe_steps::mapPoint(matrix, raw, pos, tPos); }

// Picks the start value so that the first drag step leaves the position unchanged. With partWidth
// 200, position 1 and x 300 it is 2.5; moving to x 200 then gives 2.5 - 1 = 1.5. Filling the
// history with the current position makes the flick speed start from zero.
void SwipeControlBase::beginDrag() {
  smoothStartPos = smoothValue + tPos.x * partFactor;
  FillArrayWithValue(prevSmoothValue, smoothValue);
}

void SwipeControlBase::drag() {
  smoothValue = swipe_steps::clampDrag(smoothStartPos - tPos.x * partFactor, static_cast<float>(maxValue), kOverDrag);
}

// Carries the recent movement on by one more step to choose the page. At position 1.4 with average
// 1.2 the projection is 1.6, which is 0.6 away from page 1; if smoothDragOffset is smaller than
// that, the page becomes 2. Otherwise currentValue stays and the view eases back to it. The result
// is held within 0 and maxValue.
void SwipeControlBase::flickProjection(VelocityRule rule) {
  const float avg = GetAvgValue(prevSmoothValue);
  const float projected = smoothValue + (smoothValue - avg);
  const float distance = static_cast<float>(currentValue) - projected;
  if (distance > smoothDragOffset || distance < -smoothDragOffset) {
    currentValue = eng::roundToInt(projected);
    // The pointer rule is a weighted sum, not a difference; kept as the game has it.
    xVelocity = rule == VelocityRule::Pointer ? smoothValue + 0.01f * avg : smoothValue - avg;
    if (currentValue > maxValue)
      currentValue = maxValue;
    else if (currentValue < 0)
      currentValue = 0;
  }
}

void SwipeControlBase::updateHistory() { swipe_steps::pushHistory(prevSmoothValue, smoothValue); }

void SwipeControlBase::resetValues() {
  startValue = 0;
  currentValue = 0;
  mouseStartArea = 0;
  smoothValue = 0;
}

// While paging is held or the control is disabled, neither input nor easing runs. realtimeStamp is
// not refreshed then either, so the next easing step covers the whole pause.
void SwipeControlBase::update() {
  switch (GameHooks::get().pagingHold()) {
    case GameHooks::PagingHold::TouchDebounce:
      mouseStartArea = 0;
      return;
    case GameHooks::PagingHold::StorePopup:
      return;
    case GameHooks::PagingHold::None:
      break;
  }
  if (!controlEnabled) return;
  touched = false;
  if (allowInput) {
    SwipePaths::pointerPath(
        *this, mouseRect,
        [this](bool back) {
          currentValue = back ? swipe_steps::stepBack(currentValue) : swipe_steps::stepOn(currentValue, maxValue);
        },
        [this] { flickProjection(VelocityRule::Pointer); });
    touchPath();
  }
  const float now = static_cast<float>(eng::Time::realtimeSinceStartup());
  // During a touch the drag owns the position; easing at the same time would pull it back towards
  // the page.
  if (!touched)
    smoothValue = eng::smoothDamp(smoothValue, static_cast<float>(currentValue), xVelocity, kSmoothTime, maxSpeed,
                                  now - realtimeStamp);
  realtimeStamp = now;
}

void SwipeControlBase::onGUI() {
  if (debug) swipe_steps::drawDebug(pos, tPos, matrix, mouseRect);
}

void SwipeControl1::touchPath() {
  SwipePaths::touchPath(*this, fingerStartArea, mouseRect, [this] { flickProjection(VelocityRule::Touch); });
}

SwipeControl1* SwipeControl1::SharedInstance() {
  if (!instance) instance = eng::findObjectOfType<SwipeControl1>();
  return instance.get();
}

SwipeControl2* SwipeControl2::SharedInstance() {
  if (!instance) instance = eng::findObjectOfType<SwipeControl2>();
  return instance.get();
}

// Setup comes second because it copies startValue, which must already be 0.
void SwipeControl2::ResetValues() {
  resetValues();
  Setup();
}

// Sets itself up at once on enabling, without waiting for the delayed step of start.
void SwipeControl2::onEnable() {
  resetValues();
  controlEnabled = true;
  Setup();
}

// Dropping the shared handle makes the next SharedInstance call search for a control again.
void SwipeControl2::onDisable() {
  instance.reset();
  resetValues();
  controlEnabled = false;
}

SwipeControl3* SwipeControl3::SharedInstance() {
  if (!instance) instance = eng::findObjectOfType<SwipeControl3>();
  return instance.get();
}

// Goes back to page 0 but does not run Setup, so the drag factor and edge rects stay as they were.
void SwipeControl3::onEnable() {
  instance.reset();
  resetValues();
  controlEnabled = true;
}

void SwipeControl3::onDisable() {
  instance.reset();
  resetValues();
  controlEnabled = false;
}
