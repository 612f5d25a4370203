#pragma once
// The two carousels over a SwipeControlXY: ImageDisplayXYHorizontal pages
// along x, ImageDisplayXYVertical along y. Each cross-fades the current image
// into its neighbour like the help carousel (or, with displayAll, draws every
// image in a line) in its own rotatable GUI matrix, with page dots.
// Scene components; no code creates them.
#include "framework/matrix_carousel.h"
#include "framework/swipe_control_xy.h"
#include "platform/core/ref.h"

class ImageDisplayXY : public MatrixCarousel {
 public:
  eng::Ref<SwipeControlXY> swipeCtrl;
  bool displayAll = false;

  void onGUI() override;

 protected:
  explicit ImageDisplayXY(bool vertical) : vertical_(vertical) {}
  // Finds the control, configures it for the axis and places the dots.
  void configure(bool expandInputArea);
  void setControlMatrix(const eng::Mat4& m) override;

 private:
  bool vertical_;
};

class ImageDisplayXYHorizontal : public ImageDisplayXY {
 public:
  bool expandInputAreaToFullWidth = false;
  ImageDisplayXYHorizontal() : ImageDisplayXY(false) {}
  void awake() override { configure(expandInputAreaToFullWidth); }
};

class ImageDisplayXYVertical : public ImageDisplayXY {
 public:
  bool expandInputAreaToFullHeight = false;
  ImageDisplayXYVertical() : ImageDisplayXY(true) {}
  void awake() override { configure(expandInputAreaToFullHeight); }
};
