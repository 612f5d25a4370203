#pragma once
// Axis-aligned rectangle (x, y is the min corner). Used for GUI layout, viewports and hit tests.

#include <cmath>
#include <string>

#include "platform/math/vector.h"

namespace eng {

struct Rect {
  float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

  static constexpr Rect minMaxRect(float xmin, float ymin, float xmax, float ymax) {
    return {xmin, ymin, xmax - xmin, ymax - ymin};
  }
  static constexpr Rect zero() { return {0, 0, 0, 0}; }

  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vec2 position() const { return {x, y}; }
  constexpr Vec2 size() const { return {width, height}; }
  constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  constexpr Vec2 min() const { return {xMin(), yMin()}; }
  constexpr Vec2 max() const { return {xMax(), yMax()}; }

  // Setting an edge keeps the opposite edge where it is.
  void setXMin(float v) { width += x - v; x = v; }
  void setYMin(float v) { height += y - v; y = v; }
  void setXMax(float v) { width = v - x; }
  void setYMax(float v) { height = v - y; }
  void setPosition(Vec2 p) { x = p.x; y = p.y; }
  void setSize(Vec2 s) { width = s.x; height = s.y; }
  void setCenter(Vec2 c) { x = c.x - width * 0.5f; y = c.y - height * 0.5f; }

  // Min edges are inside, max edges outside, so tiled rects never both claim a point.
  constexpr bool contains(Vec2 p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
  constexpr bool contains(Vec3 p) const { return contains(Vec2{p.x, p.y}); }
  // True when the interiors intersect (rects that only touch do not overlap).
  // Negative sizes are treated as their mirrored rect.
  bool overlaps(const Rect& o) const {
    const float ax0 = std::fmin(xMin(), xMax()), ax1 = std::fmax(xMin(), xMax());
    const float ay0 = std::fmin(yMin(), yMax()), ay1 = std::fmax(yMin(), yMax());
    const float bx0 = std::fmin(o.xMin(), o.xMax()), bx1 = std::fmax(o.xMin(), o.xMax());
    const float by0 = std::fmin(o.yMin(), o.yMax()), by1 = std::fmax(o.yMin(), o.yMax());
    return bx1 > ax0 && bx0 < ax1 && by1 > ay0 && by0 < ay1;
  }

  std::string toString() const;  // "(x:1.0, y:2.0, width:3.0, height:4.0)"
};

inline constexpr bool operator==(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
inline constexpr bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }

}  // namespace eng
