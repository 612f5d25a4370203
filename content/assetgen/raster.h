#pragma once
// A small anti-aliased 2D rasteriser for the asset generator: shapes are
// signed distance functions filled with a paint (solid or gradient) and
// composited source-over into a premultiplied float canvas.
#include <cstdint>
#include <functional>
#include <vector>

namespace assetgen {

struct Rgba {
  float r = 0, g = 0, b = 0, a = 1;
};
// 0xRRGGBB plus alpha.
Rgba hex(uint32_t rgb, float a = 1.0f);
Rgba mix(Rgba x, Rgba y, float t);
Rgba shade(Rgba c, float k);  // k > 1 lighter, < 1 darker (alpha kept)
Rgba withAlpha(Rgba c, float a);

struct Pt {
  float x = 0, y = 0;
};

// Colour at a pixel centre.
using Paint = std::function<Rgba(float x, float y)>;
Paint solid(Rgba c);
Paint vgradient(float y0, Rgba top, float y1, Rgba bottom);
Paint hgradient(float x0, Rgba left, float x1, Rgba right);
Paint radial(Pt centre, float radius, Rgba inner, Rgba outer);

// Signed distance in pixels (negative inside).
using Sdf = std::function<float(float x, float y)>;
Sdf roundRect(float x, float y, float w, float h, float r);
Sdf circle(float cx, float cy, float r);
Sdf segment(Pt a, Pt b, float halfWidth);
Sdf polygon(std::vector<Pt> pts);
Sdf outline(Sdf shape, float halfWidth);  // a band of the shape's edge
Sdf unite(Sdf a, Sdf b);
Sdf subtract(Sdf a, Sdf b);
Sdf intersect(Sdf a, Sdf b);

struct Box {
  int x0, y0, x1, y1;  // x1, y1 exclusive
};

class Canvas {
 public:
  Canvas(int w, int h);
  int width() const { return w_; }
  int height() const { return h_; }

  // Fills shape (evaluated within box, or the whole canvas) with paint.
  void fill(const Sdf& shape, const Paint& paint);
  void fill(const Sdf& shape, const Paint& paint, Box box);
  void fillRect(float x, float y, float w, float h, const Paint& paint);
  // Composites a coverage mask (w*h values 0..1, same size as the canvas).
  void fillMask(const std::vector<float>& mask, const Paint& paint);
  // Source-over of another canvas at (dx, dy), scaled by 1/scale (box filter).
  void draw(const Canvas& src, int dx, int dy, int scale = 1);
  void clear(Rgba c);

  // Straight-alpha RGBA8, row 0 = top.
  std::vector<uint8_t> rgba8() const;

 private:
  void blend(int x, int y, Rgba c, float coverage);
  int w_, h_;
  std::vector<float> px_;  // premultiplied r, g, b, a
};

// Grows a coverage mask by radius pixels (round brush), for text outlines.
std::vector<float> dilate(const std::vector<float>& mask, int w, int h, float radius);
// Moves a mask by (dx, dy) whole pixels.
std::vector<float> shift(const std::vector<float>& mask, int w, int h, int dx, int dy);

// Deterministic small hash for per-name variation.
uint32_t hashName(const char* s);

}  // namespace assetgen
