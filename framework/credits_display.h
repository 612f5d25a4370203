#pragma once
// CreditsDisplay: a vertical carousel that pages itself by the real-time
// clock, so its images roll upwards one after another, cross-fading, and
// start again after the last. ExampleGUIBorders masks everything above and
// below a band around the same control's matrix origin, framing it.
// Scene components; no code creates them.
#include <memory>
#include <vector>

#include "framework/swipe_control.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/gui/gui_style.h"
#include "platform/math/quaternion.h"
#include "platform/math/rect.h"
#include "platform/math/vector.h"

namespace eng {
class Texture;
}

class CreditsDisplay : public eng::Behaviour {
 public:
  static constexpr float kPagesPerSecond = 0.4f;

  eng::Ref<SwipeControl1> swipeCtrl;
  std::vector<std::shared_ptr<eng::Texture>> img;
  // All zero: the second image's size, centred on the matrix origin.
  eng::Rect myRect;
  bool centerMatrixOnScreen = true;
  eng::Vec3 matrixPosition;
  float matrixAngle = 0;
  eng::Quat rotation = eng::Quat::identity();

  // The page the clock shows at real time t: -1, 0, ..., maxValue + 1, then again.
  static int clockPage(double realTime, int maxValue);

  void awake() override;
  void onGUI() override;

 private:
  void drawImage(int index, float y) const;
};

class ExampleGUIBorders : public eng::Behaviour {
 public:
  bool displayBorders = true;
  eng::GuiStyle borderStyle;
  float borderOffsetTop = 100;
  float borderOffsetBottom = 100;
  eng::Ref<SwipeControl1> swipeCtrl;

  void awake() override;
  void onGUI() override;
};
