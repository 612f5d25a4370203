/*
 * Shapes and paints are functions of a position: a shape gives the signed distance to its edge,
 * negative inside, and a paint gives the colour there. Filling samples both at pixel centres,
 * turns the distance into soft-edged coverage and blends the colour over what the canvas holds.
 * Colours arrive with plain alpha but pixels are stored as floats already multiplied by it, until
 * the export to bytes divides it out again. The mask helpers at the end work on row-by-row float
 * arrays of the kind the canvas can paint through.
 */
#include "content/assetgen/raster.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

Rgba hex(uint32_t rgb, float a) {
  return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, a};
}

Rgba mix(Rgba x, Rgba y, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

Rgba shade(Rgba c, float k) {
  if (k >= 1) {
    const float t = std::min(1.0f, k - 1);
    return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
  }
  return {c.r * k, c.g * k, c.b * k, c.a};
}

Rgba withAlpha(Rgba c, float a) { return {c.r, c.g, c.b, a}; }

Paint solid(Rgba c) {
  return [c](float, float) { return c; };
}

Paint vgradient(float y0, Rgba top, float y1, Rgba bottom) {
  // The floor on the divisor avoids dividing by zero, but y1 must lie below y0 on the canvas: a
  // reversed pair gives a hard step, not a flipped gradient. Past either end mix clamps to the end
  // colour.
  return [=](float, float y) { return mix(top, bottom, (y - y0) / std::max(1e-3f, y1 - y0)); };
}

Paint hgradient(float x0, Rgba left, float x1, Rgba right) {
  return [=](float x, float) { return mix(left, right, (x - x0) / std::max(1e-3f, x1 - x0)); };
}

Paint radial(Pt c, float radius, Rgba inner, Rgba outer) {
  return [=](float x, float y) {
    return mix(inner, outer, std::hypot(x - c.x, y - c.y) / std::max(1e-3f, radius));
  };
}

Sdf roundRect(float x, float y, float w, float h, float r) {
  // Capping the radius at half the shorter side keeps hx and hy from going negative; a 10 x 6 box
  // asked for radius 5 gets 3 and becomes a pill.
  r = std::min({r, w / 2, h / 2});
  const float cx = x + w / 2, cy = y + h / 2, hx = w / 2 - r, hy = h / 2 - r;
  return [=](float px, float py) {
    const float qx = std::fabs(px - cx) - hx, qy = std::fabs(py - cy) - hy;
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    // The first term measures outside the inner box, the second is the negative depth within it;
    // taking off r then grows the box by r with round corners.
    return std::hypot(ox, oy) + std::min(std::max(qx, qy), 0.0f) - r;
  };
}

Sdf circle(float cx, float cy, float r) {
  return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

namespace {
float segDist(Pt a, Pt b, float x, float y) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float len2 = dx * dx + dy * dy;
  // A zero-length segment counts as the point a. The clamp below it is what gives segments their
  // round ends.
  float t = len2 > 0 ? ((x - a.x) * dx + (y - a.y) * dy) / len2 : 0;
  t = std::clamp(t, 0.0f, 1.0f);
  return std::hypot(x - (a.x + t * dx), y - (a.y + t * dy));
}
}  // namespace

Sdf segment(Pt a, Pt b, float halfWidth) {
  return [=](float x, float y) { return segDist(a, b, x, y) - halfWidth; };
}

Sdf polygon(std::vector<Pt> pts) {
  return [pts = std::move(pts)](float x, float y) {
    float d = 1e9f;
    bool inside = false;
    const size_t n = pts.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
      const Pt& a = pts[i];
      const Pt& b = pts[j];
      d = std::min(d, segDist(a, b, x, y));
      // Even-odd test: each edge crossed to the right of the point flips inside. Comparing the two
      // ends with the same strict > counts a shared corner once and skips level edges, so the
      // division is never by zero.
      if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside ? -d : d;
  };
}

Sdf outline(Sdf s, float halfWidth) {
  // The band straddles the edge, so the line is twice halfWidth across.
  return [=](float x, float y) { return std::fabs(s(x, y)) - halfWidth; };
}

Sdf unite(Sdf a, Sdf b) {
  return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}

Sdf subtract(Sdf a, Sdf b) {
  // Negating b swaps its inside and outside, leaving what is in a and not in b.
  return [=](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}

Sdf intersect(Sdf a, Sdf b) {
  return [=](float x, float y) { return std::max(a(x, y), b(x, y)); };
}

// px_ is sized from the clamped w_ and h_, so they must be declared before it in the class.
Canvas::Canvas(int w, int h) : w_(std::max(1, w)), h_(std::max(1, h)), px_(static_cast<size_t>(w_) * h_ * 4, 0.0f) {}

// Does no bounds check, so callers must keep x and y on the canvas.
void Canvas::blend(int x, int y, Rgba c, float coverage) {
  const float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
  if (a <= 0) return;
  float* p = &px_[(static_cast<size_t>(y) * w_ + x) * 4];
  const float k = 1 - a;
  p[0] = c.r * a + p[0] * k;
  p[1] = c.g * a + p[1] * k;
  p[2] = c.b * a + p[2] * k;
  p[3] = a + p[3] * k;
}

void Canvas::fill(const Sdf& shape, const Paint& paint) { fill(shape, paint, {0, 0, w_, h_}); }

void Canvas::fill(const Sdf& shape, const Paint& paint, Box b) {
  b.x0 = std::max(0, b.x0);
  b.y0 = std::max(0, b.y0);
  b.x1 = std::min(w_, b.x1);
  b.y1 = std::min(h_, b.y1);
  for (int y = b.y0; y < b.y1; ++y) {
    for (int x = b.x0; x < b.x1; ++x) {
      const float fx = x + 0.5f, fy = y + 0.5f;
      // Fades across one pixel: distance -0.5 or less covers fully, 0 covers half, 0.5 or more
      // nothing.
      const float cov = std::clamp(0.5f - shape(fx, fy), 0.0f, 1.0f);
      if (cov > 0) blend(x, y, paint(fx, fy), cov);
    }
  }
}

void Canvas::fillRect(float x, float y, float w, float h, const Paint& paint) {
  // The extra pixel on each side leaves room for the soft edge.
  fill(roundRect(x, y, w, h, 0), paint,
       {static_cast<int>(std::floor(x)) - 1, static_cast<int>(std::floor(y)) - 1,
        static_cast<int>(std::ceil(x + w)) + 1, static_cast<int>(std::ceil(y + h)) + 1});
}

// The mask must hold w_ * h_ values, row by row.
void Canvas::fillMask(const std::vector<float>& mask, const Paint& paint) {
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      const float m = mask[static_cast<size_t>(y) * w_ + x];
      if (m > 0) blend(x, y, paint(x + 0.5f, y + 0.5f), m);
    }
}

// Each scale x scale block of src averages into one pixel here; leftover columns and rows are
// dropped, so 101 wide at scale 2 draws 50.
void Canvas::draw(const Canvas& src, int dx, int dy, int scale) {
  scale = std::max(1, scale);
  const int sw = src.w_ / scale, sh = src.h_ / scale;
  const float inv = 1.0f / static_cast<float>(scale * scale);
  for (int y = 0; y < sh; ++y) {
    const int ty = dy + y;
    if (ty < 0 || ty >= h_) continue;
    for (int x = 0; x < sw; ++x) {
      const int tx = dx + x;
      if (tx < 0 || tx >= w_) continue;
      float acc[4] = {0, 0, 0, 0};
      for (int j = 0; j < scale; ++j)
        for (int i = 0; i < scale; ++i) {
          const float* s = &src.px_[(static_cast<size_t>(y * scale + j) * src.w_ + (x * scale + i)) * 4];
          for (int k = 0; k < 4; ++k) acc[k] += s[k];
        }
      // Averaging premultiplied values keeps clear pixels from tinting the edges.
      for (float& v : acc) v *= inv;
      float* p = &px_[(static_cast<size_t>(ty) * w_ + tx) * 4];
      const float k = 1 - acc[3];
      for (int c = 0; c < 4; ++c) p[c] = acc[c] + p[c] * k;
    }
  }
}

// Overwrites instead of blending, so a see-through colour really empties the canvas.
void Canvas::clear(Rgba c) {
  for (size_t i = 0; i < px_.size(); i += 4) {
    px_[i] = c.r * c.a;
    px_[i + 1] = c.g * c.a;
    px_[i + 2] = c.b * c.a;
    px_[i + 3] = c.a;
  }
}

std::vector<uint8_t> Canvas::rgba8() const {
  std::vector<uint8_t> out(px_.size());
  for (size_t i = 0; i < px_.size(); i += 4) {
    const float a = px_[i + 3];
    for (int c = 0; c < 3; ++c) {
      // Nearly clear pixels become black, avoiding a division by almost zero.
      const float v = a > 1e-6f ? px_[i + c] / a : 0.0f;
      out[i + c] = static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    }
    out[i + 3] = static_cast<uint8_t>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255.0f));
  }
  return out;
}

std::vector<float> dilate(const std::vector<float>& mask, int w, int h, float radius) {
  std::vector<float> out(mask.size(), 0.0f);
  const int r = static_cast<int>(std::ceil(radius));
  std::vector<std::pair<std::pair<int, int>, float>> brush;
  for (int j = -r; j <= r; ++j)
    for (int i = -r; i <= r; ++i) {
      // With radius 1.5 the neighbour at (1, 0) weighs 1, (1, 1) about 0.59 and (2, 0) nothing,
      // which softens the grown edge.
      const float wgt = std::clamp(radius + 0.5f - std::hypot(static_cast<float>(i), static_cast<float>(j)), 0.0f, 1.0f);
      if (wgt > 0) brush.push_back({{i, j}, wgt});
    }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float m = 0;
      for (const auto& [d, wgt] : brush) {
        const int sx = x + d.first, sy = y + d.second;
        if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
        m = std::max(m, mask[static_cast<size_t>(sy) * w + sx] * wgt);
        if (m >= 1) break;
      }
      out[static_cast<size_t>(y) * w + x] = m;
    }
  return out;
}

std::vector<float> shift(const std::vector<float>& mask, int w, int h, int dx, int dy) {
  std::vector<float> out(mask.size(), 0.0f);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Looks backwards to the source cell, so positive dx moves the mask right; cells with no
      // source stay 0.
      const int sx = x - dx, sy = y - dy;
      if (sx >= 0 && sy >= 0 && sx < w && sy < h) out[static_cast<size_t>(y) * w + x] = mask[static_cast<size_t>(sy) * w + sx];
    }
  return out;
}

uint32_t hashName(const char* s) {
  uint32_t h = 2166136261u;
  // FNV-1a: xor, then multiply with unsigned wrap-around. The cast gives bytes above 127 the same
  // hash whether char is signed or not.
  for (; *s; ++s) h = (h ^ static_cast<uint8_t>(*s)) * 16777619u;
  return h;
}

}  // namespace assetgen
