#pragma once
// ImageDisplay: the help pages (batting or bowling) as a carousel over a
// SwipeControl1 on the same object. The current page slides with the finger
// and cross-fades into its neighbour; a row of page dots marks the page.
// Lives on the template "Prefabs/ImageDisplay"; the help screen and the
// match's tutorial states create it and set the page count.
#include <memory>
#include <vector>

#include "framework/image_type.h"
#include "framework/swipe_control.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/math/rect.h"
#include "platform/math/vector.h"

namespace eng {
class Texture;
}

class ImageDisplay : public eng::Behaviour {
 public:
  static constexpr float kDotSize = 8;
  static constexpr float kDotGap = 5;

  eng::Ref<SwipeControl1> swipeCtrl;
  eng::Rect imgRect{65, 180, 824, 368};
  // dot[0] gives the spacing of the page dots.
  std::vector<std::shared_ptr<eng::Texture>> dot;
  eng::Vec2 dotRelativeCenterPos{475, 600};
  int totalScreens = 0;

  static ImageDisplay* SharedInstance();
  static inline eng::Ref<ImageDisplay> instance;

  // The first page of the set GameManager.helpCount chooses (1 batting, else bowling).
  static IMAGE_TYPE basePage();

  void awake() override;
  void onGUI() override;
};
