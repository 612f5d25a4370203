#pragma once
// The input paths the paging controls share: the pointer's press, drag and
// release, and the touches' (one latch per finger). C is SwipeControlBase or
// SwipeControlXY; both make SwipePaths a friend for the drag steps they keep
// to themselves. What a tap on an edge steps and how a flick projects stay
// with each control: tapStep(back) and flick().
#include <span>

#include "framework/swipe_control.h"
#include "platform/input/input.h"
#include "platform/math/rect.h"
#include "platform/math/vector.h"

struct SwipePaths {
  // A press inside area takes the pointer; the drag follows it; a release that
  // moved less than a tap steps by the edge it fell on, a longer one flicks.
  template <class C, class TapStep, class Flick>
  static void pointerPath(C& c, const eng::Rect& area, TapStep tapStep, Flick flick) {
    if (!eng::Input::getMouseButton(0) && !eng::Input::getMouseButtonUp(0)) return;
    const eng::Vec3 mouse = eng::Input::mousePosition();
    c.mapPoint({mouse.x, mouse.y});
    const bool pressed = eng::Input::getMouseButtonDown(0);
    if (pressed && area.contains(c.tPos)) c.mouseStartArea = 1;
    if (c.mouseStartArea != 1) return;
    c.touched = true;
    if (pressed) {
      c.mStartPos = c.tPos;
      c.beginDrag();
    }
    c.drag();
    if (eng::Input::getMouseButtonUp(0)) {
      const eng::Vec2 moved{c.tPos.x - c.mStartPos.x, c.tPos.y - c.mStartPos.y};
      if (moved.sqrMagnitude() < SwipeControlBase::kTapSquaredDistance) {
        if (c.clickEdgeToSwitch) {
          if (c.leftEdgeRectForClickSwitch.contains(c.tPos))
            tapStep(true);
          else if (c.rightEdgeRectForClickSwitch.contains(c.tPos))
            tapStep(false);
        }
      } else {
        flick();
      }
      c.mouseStartArea = 0;
    }
    c.updateHistory();
  }

  // Each finger that began inside area drags until it ends (a flick) or is
  // cancelled; finger ids outside the latch table take no part.
  template <class C, class Flick>
  static void touchPath(C& c, std::span<int> latches, const eng::Rect& area, Flick flick) {
    for (const eng::Touch& touch : eng::Input::touches()) {
      if (touch.fingerId < 0 || touch.fingerId >= static_cast<int>(latches.size())) continue;
      int& latch = latches[static_cast<size_t>(touch.fingerId)];
      c.mapPoint(touch.position);
      const bool began = touch.phase == eng::TouchPhase::Began;
      if (began && area.contains(c.tPos)) latch = 1;
      if (latch == 1) {
        c.touched = true;
        if (began) c.beginDrag();
        c.drag();
        if (touch.phase == eng::TouchPhase::Ended) flick();
        c.updateHistory();
      }
      if (touch.phase == eng::TouchPhase::Ended || touch.phase == eng::TouchPhase::Canceled) latch = 0;
    }
  }
};
