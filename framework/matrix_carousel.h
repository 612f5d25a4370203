#pragma once
// What the scene carousels share: images drawn in pixel coordinates of their
// own GUI matrix (a translation and a rotation about the view axis), which
// they hand to their paging control so that input maps into the same space,
// plus the page dots and the debug overlay.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/gui/gui_style.h"
#include "platform/math/matrix.h"
#include "platform/math/quaternion.h"
#include "platform/math/rect.h"
#include "platform/math/vector.h"

namespace eng {
class Texture;
}

class MatrixCarousel : public eng::Behaviour {
 public:
  std::vector<std::shared_ptr<eng::Texture>> img;
  eng::Rect imgRect;
  bool centerMatrixOnScreen = true;
  eng::Vec3 matrixPosition;
  float matrixAngle = 0;
  eng::Vec3 prevMatrixPosition;
  float previousAngle = 0;
  eng::Quat rotation = eng::Quat::identity();
  eng::Mat4 matrix = eng::Mat4::identity();
  // dot[0] marks the other pages, dot[1] the current one.
  std::vector<std::shared_ptr<eng::Texture>> dot;
  eng::Vec2 dotRelativeCenterPos;
  bool debug = false;
  eng::GuiStyle debugBoxStyle;

 protected:
  int imageCount() const { return static_cast<int>(img.size()); }
  eng::Vec2 imageSize(size_t index) const;
  // An all-zero imgRect becomes the first image centred on the matrix origin.
  void defaultImgRect();
  // The dot row's centre made absolute, then the matrix moved to the screen centre.
  void placeDotsAndMatrix(bool vertical);
  // Rebuilds the matrix when the angle or position changed, hands it to the
  // control, and makes it the GUI matrix.
  void applyMatrix();
  virtual void setControlMatrix(const eng::Mat4& m) = 0;
  // A row (or, vertical, a column) of dots for page `current`.
  void drawDots(int current, bool vertical) const;
  void drawImage(int index, const eng::Rect& r) const;
  // Boxes over the origin, imgRect, the edge rects and the swipe area in the
  // carousel's matrix, then the pointer read-outs with the identity matrix.
  void drawDebugOverlay(const eng::Mat4& controlMatrix, const eng::Rect* leftEdge, const eng::Rect* rightEdge,
                        const eng::Rect& area, const std::string& areaName) const;
};
