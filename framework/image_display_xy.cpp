/*
 * Pages through images along one axis, chosen by vertical_, using a two-axis swipe control.
 * configure fills in the control for that axis and must settle imgRect first, because the areas,
 * edge rects and dots depend on it. onGUI reads the matching component of smoothValue and either
 * fades between two neighbours or draws the full line.
 */
#include "framework/image_display_xy.h"

#include <cmath>

#include "platform/device/screen.h"
#include "platform/gui/gui.h"
#include "platform/math/mathf.h"

void ImageDisplayXY::configure(bool expandInputArea) {
  if (!swipeCtrl) swipeCtrl = getComponent<SwipeControlXY>();
  defaultImgRect();
  if (SwipeControlXY* ctrl = swipeCtrl.get()) {
    const eng::Vec2 size = imageSize(0);
    // An empty image list gives a range of 0 to 0 rather than ending at -1.
    const float last = imageCount() > 0 ? static_cast<float>(imageCount() - 1) : 0.0f;
    const float sw = static_cast<float>(eng::Screen::width());
    const float sh = static_cast<float>(eng::Screen::height());
    if (vertical_) {
      ctrl->pxDistBetweenValues = size;
      ctrl->maxValue = {0, last};
      // The expanded area is centred on the matrix origin: on an 800-pixel-high screen it runs
      // from -400 to 400.
      ctrl->SetActiveArea(expandInputArea ? eng::Rect{imgRect.x, -sh * 0.5f, imgRect.width, sh} : imgRect);
    } else {
      // The y axis is unused: its distance of 0 keeps it from dragging.
      ctrl->pxDistBetweenValues = {size.x, 0};
      ctrl->maxValue = {last, 0};
      ctrl->SetActiveArea(expandInputArea ? eng::Rect{-sw * 0.5f, imgRect.y, sw, imgRect.height} : imgRect);
    }
    ctrl->CalculateEdgeRectsFromActiveArea(imgRect);
    ctrl->Setup();
  }
  placeDotsAndMatrix(vertical_);
}

void ImageDisplayXY::setControlMatrix(const eng::Mat4& m) {
  if (SwipeControlXY* ctrl = swipeCtrl.get()) ctrl->matrix = m;
}

void ImageDisplayXY::onGUI() {
  applyMatrix();
  const SwipeControlXY* ctrl = swipeCtrl.get();
  if (!ctrl) return;
  const float s = vertical_ ? ctrl->smoothValue.y : ctrl->smoothValue.x;
  const float step = vertical_ ? imgRect.height : imgRect.width;
  // imgRect moved along the paging axis by `offset`.
  auto at = [&](float offset) {
    return vertical_ ? eng::Rect{imgRect.x, imgRect.y + offset, imgRect.width, imgRect.height}
                     : eng::Rect{imgRect.x + offset, imgRect.y, imgRect.width, imgRect.height};
  };
  const int r = eng::roundToInt(s);
  if (displayAll) {
    // Image i lies (i - s) steps from imgRect: at s = 1.5 with a step of 200, image 1 is at -100
    // and image 2 at +100.
    for (int i = 0; i < imageCount(); ++i) drawImage(i, at(static_cast<float>(i) * step - s * step));
  } else {
    const float f = s - static_cast<float>(r);
    // At s = 2.25 with a step of 200, image 2 is shifted by -50 at alpha 0.75, and image 3 by 150
    // at alpha 0.25.
    const float shift = -f * step;
    if (r >= 0 && r < imageCount()) {
      eng::Gui::setColor({1, 1, 1, 1 - std::fabs(f)});
      drawImage(r, at(shift));
    }
    eng::Gui::setColor({1, 1, 1, -f});
    // No range test is needed for the neighbours, as drawImage ignores an index outside the list.
    if (-f > 0) drawImage(r - 1, at(shift - step));
    eng::Gui::setColor({1, 1, 1, f});
    if (f > 0) drawImage(r + 1, at(shift + step));
    eng::Gui::setColor(eng::Color::white());
  }
  drawDots(r, vertical_);
  if (debug) {
    if (vertical_)
      drawDebugOverlay(ctrl->matrix, nullptr, nullptr, ctrl->activeArea, "activeArea");
    else
      drawDebugOverlay(ctrl->matrix, &ctrl->leftEdgeRectForClickSwitch, &ctrl->rightEdgeRectForClickSwitch,
                       ctrl->activeArea, "activeArea");
  }
}
