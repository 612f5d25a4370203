/*
 * Stretches x and y independently, each by screen size over canvas size. On a 1920 x 640 screen,
 * {100, 100, 50, 50} becomes {200, 100, 100, 50}.
 */
#include "framework/scale_rect.h"

#include "platform/device/screen.h"

eng::Rect ScaleRect::scaledRect(float x, float y, float width, float height) {
  returnRect = {scaleWidth(x), scaleHeight(y), scaleWidth(width), scaleHeight(height)};
  return returnRect;
}

float ScaleRect::scaleWidth(float width) { return static_cast<float>(eng::Screen::width()) * width / customWidth; }

float ScaleRect::scaleHeight(float height) {
  return static_cast<float>(eng::Screen::height()) * height / customHeight;
}
