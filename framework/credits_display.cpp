/*
 * Rolls a column of images by the clock and masks what lies outside a band. Waking sizes the rect
 * and sets up the swipe control; each GUI pass then hands the control its matrix, writes the
 * clock's page into it and draws from its smoothed value. The borders read the matrix back from
 * the control, so they line up with the images only when both components use the same one.
 */
#include "framework/credits_display.h"

#include <cmath>

#include "platform/core/time.h"
#include "platform/device/screen.h"
#include "platform/gui/gui.h"
#include "platform/math/mathf.h"
#include "platform/math/matrix.h"
#include "platform/resources/texture.h"

int CreditsDisplay::clockPage(double realTime, int maxValue) {
  const float t = static_cast<float>(realTime) * kPagesPerSecond;
  // The cycle has a page without an image at each end: with maxValue 3 at 11.5 s, t is 4.6, which
  // rounds to 5 and gives page 4.
  return eng::roundToInt(eng::repeat(t, static_cast<float>(maxValue + 2))) - 1;
}

void CreditsDisplay::awake() {
  if (!swipeCtrl) swipeCtrl = getComponent<SwipeControl1>();
  if (centerMatrixOnScreen) {
    matrixPosition.x += eng::roundHalfEven(static_cast<float>(eng::Screen::width()) * 0.5f);
    matrixPosition.y += eng::roundHalfEven(static_cast<float>(eng::Screen::height()) * 0.5f);
  }
  // The second image sets the size; with fewer than two there is none and
  // the rect stays empty (nothing to drag either).
  const bool hasSecond = img.size() > 1 && img[1];
  const float w = hasSecond ? static_cast<float>(img[1]->width()) : 0.0f;
  const float h = hasSecond ? static_cast<float>(img[1]->height()) : 0.0f;
  if (myRect == eng::Rect::zero()) myRect = {-w / 2, -h / 2, w, h};
  if (SwipeControl1* ctrl = swipeCtrl.get()) {
    ctrl->partWidth = w;
    ctrl->maxValue = img.empty() ? 0 : static_cast<int>(img.size()) - 1;
    ctrl->mouseRect = myRect;
    ctrl->Setup();
  }
}

void CreditsDisplay::drawImage(int index, float y) const {
  if (index < 0 || index >= static_cast<int>(img.size()) || !img[static_cast<size_t>(index)]) return;
  eng::Gui::drawTexture({myRect.x, y, myRect.width, myRect.height}, img[static_cast<size_t>(index)]);
}

void CreditsDisplay::onGUI() {
  rotation = eng::Quat::euler(0, 0, matrixAngle);
  const eng::Mat4 m = eng::Mat4::trs(matrixPosition, rotation, eng::Vec3::one());
  eng::Gui::setMatrix(m);
  SwipeControl1* ctrl = swipeCtrl.get();
  if (!ctrl) return;
  ctrl->matrix = m;
  ctrl->currentValue = clockPage(eng::Time::realtimeSinceStartup(), ctrl->maxValue);
  const int c = ctrl->currentValue;
  const float s = ctrl->smoothValue;
  if (c < 0 || s > static_cast<float>(ctrl->maxValue) + 0.9f) return;
  // f is the distance still to roll. With s 1.25 and c 2 it is -0.75: page 2 sits 0.75 heights low
  // at alpha 0.25, and page 1 a quarter height up at 0.75.
  const float f = s - static_cast<float>(c);
  const float y = myRect.y - f * myRect.height;
  eng::Gui::setColor({1, 1, 1, 1 - std::fabs(f)});
  drawImage(c, y);
  eng::Gui::setColor({1, 1, 1, -f});
  if (-f > 0) drawImage(c - 1, y - myRect.height);
  eng::Gui::setColor({1, 1, 1, f});
  if (f > 0) drawImage(c + 1, y + myRect.height);
  eng::Gui::setColor(eng::Color::white());
}

void ExampleGUIBorders::awake() {
  if (!swipeCtrl) swipeCtrl = getComponent<SwipeControl1>();
}

void ExampleGUIBorders::onGUI() {
  if (!displayBorders) return;
  const SwipeControl1* ctrl = swipeCtrl.get();
  if (!ctrl) return;
  eng::Gui::setMatrix(ctrl->matrix);
  const float sw = static_cast<float>(eng::Screen::width());
  const float sh = static_cast<float>(eng::Screen::height());
  // With sh 800 and both offsets 100, the boxes cover -800 to -100 and 100 to 900, leaving 200
  // units open around the origin.
  eng::Gui::box({-sw, -sh, 2 * sw, sh - borderOffsetTop}, eng::GuiContent::none(), borderStyle);
  eng::Gui::box({-sw, borderOffsetBottom, 2 * sw, sh}, eng::GuiContent::none(), borderStyle);
}
