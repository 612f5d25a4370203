#pragma once
// ScaleRect: maps rectangles and lengths on the 960 x 640 design canvas to
// screen pixels at the current screen size. Used through its statics only.
#include "platform/core/object.h"
#include "platform/math/rect.h"

class ScaleRect : public eng::Behaviour {
 public:
  static inline float customWidth = 960;
  static inline float customHeight = 640;
  // The last result of scaledRect.
  static inline eng::Rect returnRect{};

  static eng::Rect scaledRect(float x, float y, float width, float height);
  static float scaleWidth(float width);
  static float scaleHeight(float height);
};
