#include "field/ball_indicator_script.h"

const std::vector<eng::Rect>& BallIndicatorScript::hudExclusionRects() {
  static const std::vector<eng::Rect> rects = {
      {0, 20, 100, 100},  {768, 403, 110, 130}, {785, 550, 350, 100}, {0, 0, 150, 150}, {893, 533, 150, 150},
      {10, 228, 83, 66},  {135, 575, 100, 100}, {0, 562, 181, 79},    {700, 581, 250, 52}, {26, 20, 41, 41},
      {122, 27, 26, 31},  {120, 560, 100, 200}, {0, 560, 100, 200}};
  return rects;
}

void BallIndicatorScript::DisplayIndicator() {}
