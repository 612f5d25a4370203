// Cricketers for the interface pictures: a batsman in his stance, a bowler
// at the point of release, and the two together for the all-round choice.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "content/assetgen/painter_kit.h"

namespace assetgen {

namespace {

const Rgba kSkin = hex(0xc98e62);
const Rgba kKit = hex(0xf4f4ee);
const Rgba kCap = hex(0x1c3f8c);
const Rgba kLine = hex(0x243447);

// A limb from (u0, v0) to (u1, v1) of the figure's 100 x 140 frame.
struct Limb {
  float u0, v0, u1, v1, thick;
  Rgba col;
};

// The figure's frame, fitted into the rectangle it is drawn in.
struct Frame {
  Canvas& c;
  float s, ox, oy;
  Box box;
  Frame(Canvas& canvas, float x, float y, float w, float h)
      : c(canvas),
        s(std::min(w / 100.0f, h / 140.0f)),
        ox(x + (w - 100 * s) / 2),
        oy(y + (h - 140 * s) / 2),
        box{static_cast<int>(std::floor(x - 2)), static_cast<int>(std::floor(y - 2)), static_cast<int>(std::ceil(x + w + 2)),
            static_cast<int>(std::ceil(y + h + 2))} {}
  Pt at(float u, float v) const { return {ox + u * s, oy + v * s}; }
  // Limbs as thick rounded segments with a dark rim.
  void limbs(std::initializer_list<Limb> list) const {
    for (const Limb& l : list) {
      const float t = l.thick * s;
      c.fill(segment(at(l.u0, l.v0), at(l.u1, l.v1), t + std::max(0.8f, t * 0.18f)), solid(kLine), box);
      c.fill(segment(at(l.u0, l.v0), at(l.u1, l.v1), t), solid(l.col), box);
    }
  }
  void shoe(float u, float v, float w) const {
    c.fill(roundRect(ox + u * s, oy + v * s, w * s, 6 * s, 3 * s), solid(kLine), box);
  }
  // A head under a cap or helmet peak.
  void head(float u, float v, float r) const {
    c.fill(circle(ox + u * s, oy + v * s, (r + 1.5f) * s), solid(kLine), box);
    c.fill(circle(ox + u * s, oy + v * s, r * s), solid(kSkin), box);
    c.fill(intersect(circle(ox + u * s, oy + (v - 2) * s, (r + 0.5f) * s),
                     roundRect(ox + (u - r - 2) * s, oy + (v - r - 4) * s, (2 * r + 4) * s, (r + 2) * s, 0)),
           solid(kCap), box);
  }
};

}  // namespace

void iconBatsman(Canvas& c, float x, float y, float w, float h) {
  const Frame f(c, x, y, w, h);
  // Legs apart, knees a little bent, pads on; arms down to the handle.
  f.limbs({{46, 78, 38, 104, 7, kKit}, {38, 104, 34, 130, 7, kWhite}, {56, 78, 64, 104, 7, kKit},
           {64, 104, 66, 130, 7, kWhite}});
  f.shoe(26, 128, 14);
  f.shoe(60, 128, 14);
  c.fill(roundRect(f.ox + 38 * f.s, f.oy + 40 * f.s, 26 * f.s, 42 * f.s, 10 * f.s), solid(kLine), f.box);
  c.fill(roundRect(f.ox + 40 * f.s, f.oy + 42 * f.s, 22 * f.s, 38 * f.s, 9 * f.s), solid(kKit), f.box);
  f.limbs({{46, 48, 30, 62, 5, kKit}, {58, 48, 34, 64, 5, kKit}});
  // The bat raised behind, gloves on the handle.
  c.fill(segment(f.at(30, 62), f.at(18, 40), 2.5f * f.s), solid(hex(0x3b2a1a)), f.box);
  const Sdf blade = polygon({f.at(17, 41), f.at(23, 38), f.at(11, 8), f.at(4, 11)});
  c.fill(blade, vgradient(f.oy, hex(0xf2d9a0), f.oy + 44 * f.s, hex(0xc9a060)), f.box);
  c.fill(outline(blade, 0.9f * f.s), solid(hex(0x6b4a22)), f.box);
  c.fill(circle(f.ox + 32 * f.s, f.oy + 63 * f.s, 4 * f.s), solid(kSkin), f.box);
  f.head(52, 28, 10.5f);
  for (int i = 0; i < 3; ++i)
    c.fill(segment(f.at(42 + i * 3.0f, 29), f.at(42 + i * 3.0f, 37), 0.6f * f.s), solid(hex(0x9aa6b2)), f.box);
}

void iconBowler(Canvas& c, float x, float y, float w, float h) {
  const Frame f(c, x, y, w, h);
  // Delivery stride: front leg braced, back leg trailing.
  f.limbs({{50, 80, 70, 104, 7, kKit}, {70, 104, 76, 130, 7, kKit}, {46, 80, 30, 104, 7, kKit},
           {30, 104, 14, 122, 7, kKit}});
  f.shoe(70, 128, 16);
  f.shoe(6, 120, 14);
  // Body arched back, bowling arm high over the head, the other reaching forward.
  c.fill(polygon({f.at(38, 44), f.at(60, 40), f.at(58, 84), f.at(40, 84)}), solid(kLine), f.box);
  c.fill(polygon({f.at(40, 46), f.at(58, 42), f.at(56, 82), f.at(42, 82)}), solid(kKit), f.box);
  f.limbs({{52, 46, 60, 22, 5, kKit}, {60, 22, 64, 4, 4.5f, kSkin}, {44, 48, 72, 58, 5, kKit}, {72, 58, 86, 50, 4.5f, kSkin}});
  iconBall(c, f.ox + 66 * f.s, f.oy + 6 * f.s, 6 * f.s);
  f.head(40, 32, 9.5f);
}

}  // namespace assetgen
