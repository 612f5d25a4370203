/*
 * Scrolls a windowed list of rows by finger, and a second, plain view of boxes. update turns
 * touches into changes of scrollPosition, selected and the fling state; onGUI draws from those
 * same fields and stores back the position the scroll view returns. A touch that ends without
 * moving picks a row, while a dragged one can leave a velocity that later updates use up.
 */
#include "framework/gui_touch_scroll.h"

#include <cmath>
#include <string>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/device/screen.h"
#include "platform/gui/gui.h"
#include "platform/math/mathf.h"

int GUITouchScroll::TouchToRowIndex(eng::Vec2 touchPos) const {
  if (rowSize.y == 0) return numRows;
  // Touches count y from the bottom, the GUI from the top. On an 800-pixel screen y 600 becomes
  // 200; with scroll 100, margins 20 and 10 and rows of 30, that is 270 / 30 = row 9.
  const float y = static_cast<float>(eng::Screen::height()) - touchPos.y;
  const int row = static_cast<int>((scrollPosition.y + y - windowMargin.y - listMargin.y) / rowSize.y);
  return row < numRows ? row : numRows;
}

float GUITouchScroll::FlingVelocity(const eng::Touch& release) {
  if (std::fabs(release.deltaPosition.y) < kFlingThreshold) return 0;
  // A release with no frame time has no speed to fling with.
  if (release.deltaTime <= 0) return 0;
  // Keeps the sign of the drag: -12.3 pixels in 0.125 s is -98.4, cut to -98.
  return std::trunc(release.deltaPosition.y / release.deltaTime);
}

void GUITouchScroll::update() {
  if (eng::Input::touchCount() == 1) {
    const eng::Touch t = eng::Input::getTouch(0);
    switch (t.phase) {
      case eng::TouchPhase::Began:
        selected = TouchToRowIndex(t.position);
        break;
      case eng::TouchPhase::Moved:
        // Movement drops the picked row, so the Ended case takes the touch for a drag.
        selected = -1;
        scrollPosition.y += t.deltaPosition.y;
        break;
      case eng::TouchPhase::Ended:
        if (selected >= 0) {
          eng::log::info("Player selected row " + std::to_string(selected));
          // A tap leaves here, before the fling's velocity and start time are written.
          break;
        }
        if (std::fabs(t.deltaPosition.y) >= kFlingThreshold) scrollVelocity = FlingVelocity(t);
        timeTouchPhaseEnded = eng::Time::time();
        break;
      case eng::TouchPhase::Canceled:
        selected = -1;
        break;
      case eng::TouchPhase::Stationary:
        break;
    }
    return;
  }
  selected = -1;
  if (scrollVelocity != 0) {
    // The speed falls linearly with t: from 400 it is 320 after 0.1 s (t = 0.2). At 0.25 s t
    // reaches 0.5, and the fling stops at 200 after that frame's step.
    const float t = (eng::Time::time() - timeTouchPhaseEnded) / inertiaDuration;
    scrollPosition.y += eng::lerp(scrollVelocity, 0, t) * eng::Time::deltaTime();
    if (t >= 0.5f) scrollVelocity = 0;
  }
}

void GUITouchScroll::onGUI() {
  eng::Gui::setSkin(optionsSkin);
  const float sw = static_cast<float>(eng::Screen::width());
  const float sh = static_cast<float>(eng::Screen::height());
  windowRect = {windowMargin.x, windowMargin.y, sw - 2 * windowMargin.x, sh - 2 * windowMargin.y};
  eng::Gui::window(
      0, windowRect,
      [this](int) {
        const eng::Rect view{listMargin.x, listMargin.y, windowRect.width - 2 * listMargin.x,
                             windowRect.height - 2 * listMargin.y};
        scrollPosition = eng::Gui::beginScrollView(view, scrollPosition,
                                                   {0, 0, rowSize.x, static_cast<float>(numRows) * rowSize.y});
        for (int i = 0; i < numRows; ++i) {
          const eng::Rect row{0, static_cast<float>(i) * rowSize.y, rowSize.x, rowSize.y};
          // Skips rows outside the view: with scroll 100, height 300 and rows of 30, rows 3 to 13
          // are drawn.
          if (row.yMax() < scrollPosition.y || row.y > scrollPosition.y + view.height) continue;
          const std::string label = "Row Number " + std::to_string(i);
          const bool clicked = i == selected ? eng::Gui::button(row, label, rowSelectedStyle)
                                             : eng::Gui::button(row, label);
          if (clicked) eng::log::info("Player mouse-clicked on row " + std::to_string(i));
        }
        eng::Gui::endScrollView();
      },
      "GUI Scrolling with Touches");
}

void TouchScroll::update() {
  if (eng::Input::touchCount() < 1) return;
  touch = eng::Input::getTouch(0);
  if (touch.phase == eng::TouchPhase::Moved) scrollPosition.y += touch.deltaPosition.y;
}

void TouchScroll::onGUI() {
  // The last box ends at 50 + 28 * 19 + 25 = 607, inside the content's end at 610.
  scrollPosition = eng::Gui::beginScrollView({110, 50, 130, 150}, scrollPosition, {110, 50, 130, 560});
  for (int i = 0; i < 20; ++i)
    eng::Gui::box({110, 50 + 28 * static_cast<float>(i), 100, 25}, "xxxx_" + std::to_string(i));
  eng::Gui::endScrollView();
}
