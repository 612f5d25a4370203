/*
 * Gives the carousels their common layout, matrix and drawing. A derived class settles imgRect
 * with defaultImgRect, then calls placeDotsAndMatrix once, and on each GUI pass calls applyMatrix
 * before it draws images and dots. Coordinates are relative to the matrix origin, and
 * setControlMatrix passes the same matrix to the swipe control so that touches and pictures agree.
 */
#include "framework/matrix_carousel.h"

#include <string>

#include "platform/device/screen.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/math/mathf.h"
#include "platform/resources/texture.h"

namespace {
std::string rounded(float v) { return std::to_string(eng::roundToInt(v)); }
}  // namespace

eng::Vec2 MatrixCarousel::imageSize(size_t index) const {
  // A missing image counts as 0 x 0, so callers need no check of their own for an empty list.
  if (index >= img.size() || !img[index]) return {0, 0};
  return {static_cast<float>(img[index]->width()), static_cast<float>(img[index]->height())};
}

void MatrixCarousel::defaultImgRect() {
  // A rectangle set beforehand is kept. Otherwise the first image is centred on the origin: 300 x
  // 200 gives {-150, -100, 300, 200}.
  if (imgRect != eng::Rect::zero()) return;
  const eng::Vec2 size = imageSize(0);
  imgRect = {-size.x / 2, -size.y / 2, size.x, size.y};
}

void MatrixCarousel::placeDotsAndMatrix(bool vertical) {
  // An offset of (0, 0) stands for the default place, 14 pixels past the image's edge: for a
  // centred 300 x 200 image, (0, 114) in a horizontal row or (164, 0) in a vertical one.
  if (dotRelativeCenterPos.x == 0 && dotRelativeCenterPos.y == 0) {
    if (vertical)
      dotRelativeCenterPos.x = imgRect.width * 0.5f + 14;
    else
      dotRelativeCenterPos.y = imgRect.height * 0.5f + 14;
  }
  const eng::Vec2 c = imgRect.center();
  // Turns the offset into an absolute position in place. A second call would add the centre again,
  // and likewise the half screen below.
  dotRelativeCenterPos = {dotRelativeCenterPos.x + c.x, dotRelativeCenterPos.y + c.y};
  if (centerMatrixOnScreen) {
    matrixPosition.x += eng::roundHalfEven(static_cast<float>(eng::Screen::width()) * 0.5f);
    matrixPosition.y += eng::roundHalfEven(static_cast<float>(eng::Screen::height()) * 0.5f);
  }
}

void MatrixCarousel::applyMatrix() {
  const bool moved = matrixPosition.x != prevMatrixPosition.x || matrixPosition.y != prevMatrixPosition.y ||
                     matrixPosition.z != prevMatrixPosition.z;
  // The matrix is rebuilt, and handed to the control, only when the angle or position has changed
  // since the last build.
  if (matrixAngle != previousAngle || moved) {
    rotation = eng::Quat::euler(0, 0, matrixAngle);
    matrix = eng::Mat4::trs(matrixPosition, rotation, eng::Vec3::one());
    prevMatrixPosition = matrixPosition;
    previousAngle = matrixAngle;
    setControlMatrix(matrix);
  }
  // Set on every pass, even when unchanged, because drawDebugOverlay leaves the identity matrix
  // behind.
  eng::Gui::setMatrix(matrix);
}

void MatrixCarousel::drawImage(int index, const eng::Rect& r) const {
  if (index < 0 || index >= imageCount() || !img[static_cast<size_t>(index)]) return;
  eng::Gui::drawTexture(r, img[static_cast<size_t>(index)]);
}

void MatrixCarousel::drawDots(int current, bool vertical) const {
  if (dot.empty() || !dot[0]) return;
  const float dw = static_cast<float>(dot[0]->width());
  const float dh = static_cast<float>(dot[0]->height());
  const float cx = dotRelativeCenterPos.x, cy = dotRelativeCenterPos.y;
  const float n = static_cast<float>(imageCount());
  for (int j = 0; j < imageCount(); ++j) {
    const float fj = static_cast<float>(j);
    float x, y;
    if (vertical) {
      x = eng::roundHalfEven(cx + dw * -0.5f);
      // Dots are spaced by the size of dot[0] and centred on the row: four dots of height 10
      // around 0 start at -20, -10, 0 and 10. Along the row only the current dot is rounded to a
      // whole coordinate.
      y = cy + dh * n * -0.5f + fj * dh;
      if (j == current) y = eng::roundHalfEven(y);
    } else {
      x = cx + dw * n * -0.5f + fj * dw;
      y = eng::roundHalfEven(cy + dh * -0.5f);
      if (j == current) x = eng::roundHalfEven(x);
    }
    // The current dot uses dot[1] if there is one and falls back to dot[0]; either is drawn at its
    // own size.
    const std::shared_ptr<eng::Texture>& tex = j == current && dot.size() > 1 && dot[1] ? dot[1] : dot[0];
    eng::Gui::drawTexture({x, y, static_cast<float>(tex->width()), static_cast<float>(tex->height())}, tex);
  }
}

void MatrixCarousel::drawDebugOverlay(const eng::Mat4& controlMatrix, const eng::Rect* leftEdge,
                                      const eng::Rect* rightEdge, const eng::Rect& area,
                                      const std::string& areaName) const {
  // A small box marks the matrix origin. The boxes must come before the switch to identity, as
  // their rectangles are in matrix coordinates.
  eng::Gui::box({-2, -2, 4, 4}, eng::GuiContent::none(), debugBoxStyle);
  eng::Gui::box(imgRect, "imgRect with matrix", debugBoxStyle);
  if (leftEdge) eng::Gui::box(*leftEdge, "<<", debugBoxStyle);
  if (rightEdge) eng::Gui::box(*rightEdge, ">>", debugBoxStyle);
  eng::Gui::box(area, areaName, debugBoxStyle);

  eng::Gui::setMatrix(eng::Mat4::identity());
  const float sw = static_cast<float>(eng::Screen::width());
  const float sh = static_cast<float>(eng::Screen::height());
  const eng::Vec3 m = eng::Input::mousePosition();
  // Mouse y counts up from the bottom, so sh - m.y gives the GUI position for the label and its
  // second line.
  eng::Gui::label({m.x + 15, sh - m.y - 15, 200, 100}, "screen-mouse: " + rounded(m.x) + ", " + rounded(m.y) +
                                                           "\nscreen-touch + gui: " + rounded(m.x) + ", " +
                                                           rounded(sh - m.y));
  // Measures the mouse from the screen centre before and after the transform. On 1024 x 768 with a
  // plain shift of (512, 384), mouse (600, 400) gives a = (88, 16) and, with y turned downwards, b
  // = (88, -16).
  const eng::Vec3 q = controlMatrix.multiplyPoint({m.x - sw * 0.5f, m.y - sh * 0.5f, 0});
  const eng::Vec2 a{q.x - sw * 0.5f, q.y - sh * 0.5f};
  const eng::Vec2 b{a.x, sh - q.y - sh * 0.5f};
  eng::Gui::label({m.x + 15, sh - m.y + 15, 200, 100}, "matrix-mouse: " + rounded(a.x) + ", " + rounded(a.y) +
                                                           "\nmatrix-touch + gui: " + rounded(b.x) + ", " +
                                                           rounded(b.y));
}
