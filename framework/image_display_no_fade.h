#pragma once
// ImageDisplayNoFade: a horizontal strip of images side by side (no fading)
// over a SwipeControl1 on the same object, in its own rotatable GUI matrix,
// with a row of page dots. A scene component; no code creates it.
#include "framework/matrix_carousel.h"
#include "framework/swipe_control.h"
#include "platform/core/ref.h"

class ImageDisplayNoFade : public MatrixCarousel {
 public:
  eng::Ref<SwipeControl1> swipeCtrl;
  int numberOfImagesVisibleLeft = 1;
  int numberOfImagesVisibleRight = 3;
  int distanceBetweenImages = 0;
  bool expandInputAreaToFullWidth = false;

  void awake() override;
  void onGUI() override;

 protected:
  void setControlMatrix(const eng::Mat4& m) override;
};
