/*
 * Lays images out in a row and shifts the whole row by the swipe control's smoothValue. awake
 * fixes the image rectangle first, since the control's areas and the dots are derived from it;
 * onGUI then applies the matrix before drawing the images, the dots and the optional overlay.
 */
#include "framework/image_display_no_fade.h"

#include "platform/device/screen.h"
#include "platform/gui/gui.h"
#include "platform/math/mathf.h"

void ImageDisplayNoFade::awake() {
  if (!swipeCtrl) swipeCtrl = getComponent<SwipeControl1>();
  defaultImgRect();
  if (SwipeControl1* ctrl = swipeCtrl.get()) {
    ctrl->partWidth = imageSize(0).x;
    ctrl->maxValue = imageCount() > 0 ? imageCount() - 1 : 0;
    const float sw = static_cast<float>(eng::Screen::width());
    // The wide area reaches one screen width to each side of the matrix origin. The edge rects
    // below still come from imgRect, so they stay with the image.
    ctrl->SetMouseRect(expandInputAreaToFullWidth ? eng::Rect{-sw, imgRect.y, 2 * sw, imgRect.height} : imgRect);
    ctrl->CalculateEdgeRectsFromMouseRect(imgRect);
    ctrl->Setup();
  }
  placeDotsAndMatrix(false);
}

void ImageDisplayNoFade::setControlMatrix(const eng::Mat4& m) {
  if (SwipeControl1* ctrl = swipeCtrl.get()) ctrl->matrix = m;
}

void ImageDisplayNoFade::onGUI() {
  applyMatrix();
  const SwipeControl1* ctrl = swipeCtrl.get();
  if (!ctrl) return;
  const float s = ctrl->smoothValue;
  const int r = eng::roundToInt(s);
  const float g = static_cast<float>(distanceBetweenImages);
  // With s = 2.25, x = -100, width 200 and gap 20, image 2 starts at -155 and image 3 at 65. When
  // r steps up at the halfway point, the start jumps by a full 220, so the row moves on without a
  // break.
  const float x0 = imgRect.x - (s - static_cast<float>(r)) * (imgRect.width + g);
  for (int i = -numberOfImagesVisibleLeft; i <= numberOfImagesVisibleRight; ++i) {
    const float fi = static_cast<float>(i);
    // Indexes beyond either end are passed on as they are; drawImage skips them.
    drawImage(r + i, {x0 + fi * imgRect.width + fi * g, imgRect.y, imgRect.width, imgRect.height});
  }
  drawDots(r, false);
  if (debug)
    drawDebugOverlay(ctrl->matrix, &ctrl->leftEdgeRectForClickSwitch, &ctrl->rightEdgeRectForClickSwitch,
                     ctrl->mouseRect, "mouseRect");
}
