/*
 * Paints interface pictures in code: paintPicture takes a name, settles its size, makes a canvas
 * and hands it to the painter chosen for that name. The paint functions build a picture from
 * filled shapes laid one over another, so the order of the fills is part of the drawing. A
 * layout's shows text steers them: a leading @ picks a built-in drawing, other text is written out
 * as words. Where that text is missing, rules on the prefixes, suffixes and parts of the name
 * decide the icon, caption and state. The stadium backdrop is the one canvas kept between calls.
 */
#include "content/assetgen/art.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <unordered_map>

#include "content/assetgen/layout_table.h"
#include "content/assetgen/painter_kit.h"
#include "content/assetgen/painters.h"

namespace assetgen {

namespace {

constexpr float kPi = 3.14159265f;

// rfind with a start position of 0 can match only at the very beginning, so this is a prefix test
// that does not scan the rest of the string.
bool startsWith(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }
bool contains(const std::string& s, const char* p) { return s.find(p) != std::string::npos; }
// The size test comes first because the subtraction is unsigned: a name shorter than the suffix
// would wrap round to a huge position and compare would throw.
bool endsWith(const std::string& s, const char* p) {
  const std::string t = p;
  return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

// Turns a float rectangle into whole-pixel edges (left, top, right, bottom), rounding outwards so
// no partly covered pixel is lost. With x = 10.5, w = 4 and the usual pad of 2 the columns are 8
// to 17. The pad leaves room for outlines and soft edges; flags and some strip cells pass 0 so
// that they do not spill over their neighbours.
Box boxOf(float x, float y, float w, float h, float pad = 2) {
  return {static_cast<int>(std::floor(x - pad)), static_cast<int>(std::floor(y - pad)),
          static_cast<int>(std::ceil(x + w + pad)), static_cast<int>(std::ceil(y + h + pad))};
}

// ---------------------------------------------------------------- icons

void iconArrow(Canvas& c, float x, float y, float w, float h, float angleDeg, Rgba col) {
  // An arrow pointing right, rotated by angleDeg (clockwise, y down).
  const float cx = x + w / 2, cy = y + h / 2, s = std::min(w, h) / 2;
  const float a = angleDeg * kPi / 180;
  // Maps arrow coordinates to the canvas: u runs along the arrow, v across it, and 1 is half the
  // shorter side. As y grows downwards, 90 degrees takes the tip (0.85, 0) to (cx, cy + 0.85 s),
  // which points down; the direction keys in drawIcon count on this.
  auto P = [&](float u, float v) {
    return Pt{cx + (u * std::cos(a) - v * std::sin(a)) * s, cy + (u * std::sin(a) + v * std::cos(a)) * s};
  };
  c.fill(polygon({P(0.85f, 0), P(0.05f, -0.7f), P(0.05f, -0.28f), P(-0.8f, -0.28f), P(-0.8f, 0.28f),
                  P(0.05f, 0.28f), P(0.05f, 0.7f)}),
         solid(col), boxOf(x, y, w, h));
}

// Here s is half the size and (cx, cy) the centre, unlike the icons that take a rectangle. Only x
// is multiplied by d, so the left chevron is the exact mirror image of the right one, and
// paintStrip can set them in rows by their centres.
void iconChevron(Canvas& c, float cx, float cy, float s, bool right, Rgba col) {
  const float d = right ? 1 : -1;
  c.fill(polygon({{cx - 0.35f * s * d, cy - 0.8f * s}, {cx + 0.55f * s * d, cy}, {cx - 0.35f * s * d, cy + 0.8f * s},
                  {cx - 0.7f * s * d, cy + 0.55f * s}, {cx + 0.05f * s * d, cy}, {cx - 0.7f * s * d, cy - 0.55f * s}}),
         solid(col), boxOf(cx - s, cy - s, 2 * s, 2 * s));
}

}  // namespace

void iconStar(Canvas& c, float cx, float cy, float r, Rgba col, Rgba edge) {
  std::vector<Pt> pts;
  // Ten corners, 36 degrees apart, alternate between the full radius and 0.45 of it, which makes
  // five points. The start at -90 degrees puts the first tip straight up at (cx, cy - r), and the
  // next corner is an inner one at -54 degrees.
  for (int i = 0; i < 10; ++i) {
    const float a = -kPi / 2 + i * kPi / 5;
    const float rr = (i % 2 == 0) ? r : r * 0.45f;
    pts.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
  }
  const Box b = boxOf(cx - r, cy - r, 2 * r, 2 * r);
  c.fill(polygon(pts), vgradient(cy - r, shade(col, 1.3f), cy + r, col), b);
  // The edge is drawn after the fill so that it stays visible, and it is at least 0.6 px wide: at
  // r = 5 the scaled width would be only 0.3 px and would all but vanish.
  c.fill(outline(polygon(pts), std::max(0.6f, r * 0.06f)), solid(edge), b);
}

void iconCoin(Canvas& c, float cx, float cy, float r) {
  const Box b = boxOf(cx - r, cy - r, 2 * r, 2 * r);
  c.fill(circle(cx, cy, r), vgradient(cy - r, hex(0xffe27a), cy + r, hex(0xd99400)), b);
  c.fill(outline(circle(cx, cy, r * 0.78f), std::max(0.6f, r * 0.05f)), solid(hex(0xa86b00)), b);
  // The rim's circle is smaller than the disc by the rim's own width, so the line lies inside the
  // coin's edge instead of straddling it. The star comes last, over both rings.
  c.fill(outline(circle(cx, cy, r - std::max(0.5f, r * 0.04f)), std::max(0.5f, r * 0.04f)), solid(hex(0x7a4d00)), b);
  iconStar(c, cx, cy, r * 0.5f, hex(0xffd24a), hex(0xa86b00));
}

void iconBall(Canvas& c, float cx, float cy, float r) {
  const Box b = boxOf(cx - r, cy - r, 2 * r, 2 * r);
  // The light spot sits up and to the left of the centre. The far edge of the ball is about 1.5 r
  // from it, so a gradient radius of 1.6 r lets the dark colour nearly arrive there without
  // leaving a flat dark patch before the edge.
  c.fill(circle(cx, cy, r), radial({cx - r * 0.35f, cy - r * 0.35f}, r * 1.6f, hex(0xff5a4a), hex(0x6e0a0e)), b);
  // The seam: two stitched arcs.
  const Sdf seam = intersect(outline(circle(cx + r * 1.6f, cy, r * 1.75f), std::max(0.6f, r * 0.07f)), circle(cx, cy, r));
  // The seam is the outline of a larger circle centred 1.6 r to the right with radius 1.75 r, so
  // it crosses the ball 0.15 r left of its centre. Intersecting with the ball cuts away the rest
  // of that large circle.
  c.fill(seam, solid(hex(0xf4e6c8)), b);
}

void iconBat(Canvas& c, float x, float y, float w, float h, Rgba blade) {
  // A cricket bat lying diagonally: handle top right, blade bottom left.
  const float s = std::min(w, h);
  const float cx = x + w / 2, cy = y + h / 2;
  const float a = -kPi / 4;
  // The bat is described lying flat, from its toe at u = -0.5 to the end of the handle at 0.48,
  // then turned by -45 degrees. Here 1 is the whole shorter side, not half of it as in iconArrow.
  // The handle end lands near (cx + 0.34 s, cy - 0.34 s), which is up and to the right.
  auto P = [&](float u, float v) {
    return Pt{cx + (u * std::cos(a) - v * std::sin(a)) * s, cy + (u * std::sin(a) + v * std::cos(a)) * s};
  };
  const Box b = boxOf(x, y, w, h);
  // The wider dark stroke goes down first and the thinner blue one on top, which leaves a dark
  // edge round the grip. The blade follows and covers the inner end of the handle, so no joint
  // shows.
  c.fill(segment(P(0.18f, 0), P(0.48f, 0), s * 0.045f), solid(hex(0x3b2a1a)), b);
  c.fill(segment(P(0.22f, 0), P(0.46f, 0), s * 0.035f), solid(hex(0x1c3f8c)), b);
  c.fill(polygon({P(-0.48f, -0.1f), P(0.2f, -0.08f), P(0.22f, 0), P(0.2f, 0.08f), P(-0.48f, 0.1f), P(-0.5f, 0)}),
         vgradient(y, shade(blade, 1.2f), y + h, shade(blade, 0.8f)), b);
  c.fill(outline(polygon({P(-0.48f, -0.1f), P(0.2f, -0.08f), P(0.22f, 0), P(0.2f, 0.08f), P(-0.48f, 0.1f),
                          P(-0.5f, 0)}),
                 std::max(0.5f, s * 0.012f)),
         solid(hex(0x6b4a22)), b);
}

void iconLock(Canvas& c, float x, float y, float w, float h, bool open) {
  const float s = std::min(w, h);
  const float cx = x + w / 2, top = y + (h - s) / 2;
  const Box b = boxOf(x, y, w, h);
  const float shackleY = top + s * 0.38f, r = s * 0.22f;
  const float dx = open ? s * 0.18f : 0;
  // The shackle is a ring with everything below shackleY cut away, leaving an upper half to which
  // two straight legs are added. It is filled before the body, because the legs run down to 0.50 s
  // while the body begins at 0.45 s and has to hide their ends.
  Sdf shackle = subtract(outline(circle(cx + dx, shackleY, r), s * 0.055f),
                         roundRect(cx + dx - r * 2, shackleY, r * 4, r * 3, 0));
  shackle = unite(shackle, segment({cx + dx - r, shackleY}, {cx + dx - r, shackleY + s * 0.12f}, s * 0.055f));
  // An open lock moves the whole shackle right by 0.18 s and gives this leg no length. The free
  // end then hangs at cx + 0.40 s, beyond the body's right edge at cx + 0.3 s, while the left leg
  // still enters the body.
  shackle = unite(shackle, segment({cx + dx + r, shackleY}, {cx + dx + r, shackleY + (open ? 0.0f : s * 0.12f)}, s * 0.055f));
  c.fill(shackle, solid(hex(0xb8c2cc)), b);
  const float bx = cx - s * 0.3f, by = top + s * 0.45f, bw = s * 0.6f, bh = s * 0.45f;
  c.fill(roundRect(bx, by, bw, bh, s * 0.07f), vgradient(by, hex(0xffd54a), by + bh, hex(0xc98a00)), b);
  c.fill(outline(roundRect(bx, by, bw, bh, s * 0.07f), std::max(0.6f, s * 0.02f)), solid(hex(0x6b4a00)), b);
  c.fill(circle(cx, by + bh * 0.42f, s * 0.06f), solid(hex(0x3b2a00)), b);
  c.fill(segment({cx, by + bh * 0.42f}, {cx, by + bh * 0.72f}, s * 0.03f), solid(hex(0x3b2a00)), b);
}

void iconTick(Canvas& c, float x, float y, float w, float h, Rgba col) {
  const float s = std::min(w, h);
  const Box b = boxOf(x, y, w, h);
  const float ox = x + (w - s) / 2, oy = y + (h - s) / 2;
  const float t = std::max(1.0f, s * 0.1f);
  // Both strokes share the point (0.42, 0.76), and they are united before filling so that the
  // corner is painted once; with a translucent colour two separate fills would darken the overlap.
  c.fill(unite(segment({ox + s * 0.18f, oy + s * 0.52f}, {ox + s * 0.42f, oy + s * 0.76f}, t),
               segment({ox + s * 0.42f, oy + s * 0.76f}, {ox + s * 0.84f, oy + s * 0.24f}, t)),
         solid(col), b);
}

void iconTrophy(Canvas& c, float x, float y, float w, float h) {
  const float s = std::min(w, h), cx = x + w / 2, top = y + (h - s) / 2;
  const Box b = boxOf(x, y, w, h);
  // One gradient over the full height serves the handles, bowl and stem, so they look like one
  // piece of metal. The handles are filled first because the bowl has to cover their inner halves.
  const Paint gold = vgradient(top, hex(0xffe27a), top + s, hex(0xc98a00));
  c.fill(outline(circle(cx - s * 0.25f, top + s * 0.32f, s * 0.13f), s * 0.04f), gold, b);
  c.fill(outline(circle(cx + s * 0.25f, top + s * 0.32f, s * 0.13f), s * 0.04f), gold, b);
  c.fill(polygon({{cx - s * 0.3f, top + s * 0.12f}, {cx + s * 0.3f, top + s * 0.12f}, {cx + s * 0.22f, top + s * 0.45f},
                  {cx + s * 0.06f, top + s * 0.58f}, {cx - s * 0.06f, top + s * 0.58f}, {cx - s * 0.22f, top + s * 0.45f}}),
         gold, b);
  // The stem starts at 0.56 s, a little above the bowl's lower edge at 0.58 s, so no gap opens
  // between them when the icon is scaled; it ends at 0.72 s, where the base begins.
  c.fill(roundRect(cx - s * 0.05f, top + s * 0.56f, s * 0.1f, s * 0.16f, 0), gold, b);
  c.fill(roundRect(cx - s * 0.22f, top + s * 0.72f, s * 0.44f, s * 0.14f, s * 0.03f),
         solid(hex(0x6b3e12)), b);
  iconStar(c, cx, top + s * 0.3f, s * 0.1f, hex(0xfff3b0), hex(0xc98a00));
}

void iconStumps(Canvas& c, float x, float y, float w, float h) {
  const float s = std::min(w, h), cx = x + w / 2, oy = y + (h - s) / 2;
  const Box b = boxOf(x, y, w, h);
  // The gradient is laid across all three stumps and not within each, so the left one is the
  // lightest and the right one the darkest. The bails drawn below stand 0.02 s clear of the stump
  // tops and leave a gap of 0.04 s between them.
  for (int i = -1; i <= 1; ++i)
    c.fill(roundRect(cx + i * s * 0.2f - s * 0.04f, oy + s * 0.22f, s * 0.08f, s * 0.66f, s * 0.03f),
           hgradient(cx - s * 0.3f, hex(0xfff0cf), cx + s * 0.3f, hex(0xd2a060)), b);
  c.fill(roundRect(cx - s * 0.26f, oy + s * 0.14f, s * 0.24f, s * 0.06f, s * 0.03f), solid(hex(0xe9c98a)), b);
  c.fill(roundRect(cx + s * 0.02f, oy + s * 0.14f, s * 0.24f, s * 0.06f, s * 0.03f), solid(hex(0xe9c98a)), b);
}

namespace {

void iconCross(Canvas& c, float x, float y, float w, float h, Rgba col) {
  const float s = std::min(w, h);
  const float cx = x + w / 2, cy = y + h / 2, d = s * 0.26f, t = std::max(1.0f, s * 0.09f);
  c.fill(unite(segment({cx - d, cy - d}, {cx + d, cy + d}, t), segment({cx - d, cy + d}, {cx + d, cy - d}, t)),
         solid(col), boxOf(x, y, w, h));
}

void iconGear(Canvas& c, float x, float y, float w, float h, Rgba col) {
  const float s = std::min(w, h), cx = x + w / 2, cy = y + h / 2;
  std::vector<Pt> pts;
  for (int i = 0; i < 32; ++i) {
    const float a = i * 2 * kPi / 32;
    // Halving i before the parity test keeps two neighbouring corners on the same radius: 0 and 1
    // are outer, 2 and 3 inner, 4 and 5 outer again. That gives flat-topped teeth, eight of them
    // from 32 corners; testing i itself would give spikes.
    const float r = ((i / 2) % 2 == 0) ? s * 0.40f : s * 0.31f;
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  // The hub is cut out of the shape, not painted over, so whatever lies behind the gear shows
  // through the hole.
  c.fill(subtract(polygon(pts), circle(cx, cy, s * 0.13f)), solid(col), boxOf(x, y, w, h));
}

void iconPodium(Canvas& c, float x, float y, float w, float h) {
  const float s = std::min(w, h), ox = x + (w - s) / 2, oy = y + (h - s) / 2;
  const Box b = boxOf(x, y, w, h);
  const float bw = s * 0.24f, base = oy + s * 0.82f;
  const float hs[3] = {0.32f, 0.5f, 0.22f};
  const Rgba cols[3] = {hex(0xc0c8d0), hex(0xffc62e), hex(0xd08a4a)};
  for (int i = 0; i < 3; ++i) {
    // Three bars of 0.24 s starting at 0.14 s end at 0.86 s, so the group is centred. Each is
    // drawn 1 px narrower than its slot to keep the steps apart, and all stand on the same base
    // line; the middle one is the tallest and carries the star.
    const float bx = ox + s * 0.14f + i * bw;
    c.fill(roundRect(bx, base - s * hs[i], bw - 1, s * hs[i], s * 0.02f),
           vgradient(base - s * hs[i], shade(cols[i], 1.2f), base, shade(cols[i], 0.8f)), b);
  }
  iconStar(c, ox + s * 0.5f, oy + s * 0.2f, s * 0.1f, kGold);
}

void iconPause(Canvas& c, float x, float y, float w, float h, Rgba col) {
  const float s = std::min(w, h), cx = x + w / 2, cy = y + h / 2;
  c.fill(unite(roundRect(cx - s * 0.22f, cy - s * 0.28f, s * 0.15f, s * 0.56f, s * 0.03f),
               roundRect(cx + s * 0.07f, cy - s * 0.28f, s * 0.15f, s * 0.56f, s * 0.03f)),
         solid(col), boxOf(x, y, w, h));
}

void iconShare(Canvas& c, float x, float y, float w, float h, Rgba col) {
  const float s = std::min(w, h), cx = x + w / 2, cy = y + h / 2;
  // The three points are named once because they serve as line ends and as dot centres. The lines
  // are filled first and the dots then cover their ends.
  const Pt a{cx - s * 0.22f, cy}, b1{cx + s * 0.2f, cy - s * 0.22f}, b2{cx + s * 0.2f, cy + s * 0.22f};
  const Box b = boxOf(x, y, w, h);
  c.fill(unite(segment(a, b1, s * 0.04f), segment(a, b2, s * 0.04f)), solid(col), b);
  for (const Pt& p : {a, b1, b2}) c.fill(circle(p.x, p.y, s * 0.1f), solid(col), b);
}

void iconCart(Canvas& c, float x, float y, float w, float h, Rgba col) {
  const float s = std::min(w, h), ox = x + (w - s) / 2, oy = y + (h - s) / 2;
  const Box b = boxOf(x, y, w, h);
  const float t = s * 0.045f;
  c.fill(segment({ox + s * 0.12f, oy + s * 0.25f}, {ox + s * 0.25f, oy + s * 0.25f}, t), solid(col), b);
  c.fill(polygon({{ox + s * 0.24f, oy + s * 0.32f}, {ox + s * 0.85f, oy + s * 0.32f}, {ox + s * 0.76f, oy + s * 0.6f},
                  {ox + s * 0.33f, oy + s * 0.6f}}),
         solid(col), b);
  c.fill(circle(ox + s * 0.38f, oy + s * 0.75f, s * 0.07f), solid(col), b);
  c.fill(circle(ox + s * 0.7f, oy + s * 0.75f, s * 0.07f), solid(col), b);
}

void iconGem(Canvas& c, float x, float y, float w, float h) {
  const float s = std::min(w, h), cx = x + w / 2, cy = y + h / 2;
  const Box b = boxOf(x, y, w, h);
  c.fill(polygon({{cx - s * 0.4f, cy - s * 0.12f}, {cx - s * 0.2f, cy - s * 0.35f}, {cx + s * 0.2f, cy - s * 0.35f},
                  {cx + s * 0.4f, cy - s * 0.12f}, {cx, cy + s * 0.4f}}),
         vgradient(cy - s * 0.35f, hex(0x8ff3ff), cy + s * 0.4f, hex(0x1577c9)), b);
  // A translucent darker triangle over the lower part turns the single outline into two facets,
  // with the edge between them at the gem's widest line.
  c.fill(polygon({{cx - s * 0.4f, cy - s * 0.12f}, {cx + s * 0.4f, cy - s * 0.12f}, {cx, cy + s * 0.4f}}),
         solid(hex(0x1e90e0, 0.6f)), b);
}

void iconWheel(Canvas& c, float x, float y, float w, float h) {
  const float s = std::min(w, h), cx = x + w / 2, cy = y + h / 2, r = s * 0.42f;
  const Box b = boxOf(x, y, w, h);
  const Rgba cols[4] = {hex(0xe53935), kGold, hex(0x1e88e5), hex(0x43a047)};
  for (int i = 0; i < 8; ++i) {
    const float a0 = i * kPi / 4, a1 = (i + 1) * kPi / 4;
    // Each slice is an eighth of a turn with one extra corner half way along its arc. Pushing that
    // corner out to 1.02 r makes up for the straight sides, which would fall short of the circle,
    // and the white ring drawn later covers what unevenness is left.
    c.fill(polygon({{cx, cy}, {cx + r * std::cos(a0), cy + r * std::sin(a0)},
                    {cx + r * std::cos((a0 + a1) / 2) * 1.02f, cy + r * std::sin((a0 + a1) / 2) * 1.02f},
                    {cx + r * std::cos(a1), cy + r * std::sin(a1)}}),
           solid(cols[i % 4]), b);
  }
  c.fill(outline(circle(cx, cy, r), s * 0.03f), solid(kWhite), b);
  c.fill(circle(cx, cy, s * 0.07f), solid(kWhite), b);
  // The pointer is drawn last because its tip reaches 0.06 s inside the rim and has to lie over
  // both ring and slices.
  c.fill(polygon({{cx - s * 0.07f, cy - r - s * 0.08f}, {cx + s * 0.07f, cy - r - s * 0.08f}, {cx, cy - r + s * 0.06f}}),
         solid(kWhite), b);
}

void iconFlame(Canvas& c, float x, float y, float w, float h) {
  const float s = std::min(w, h), cx = x + w / 2, oy = y + (h - s) / 2;
  const Box b = boxOf(x, y, w, h);
  std::vector<Pt> outer = {{cx, oy + s * 0.08f},         {cx + s * 0.18f, oy + s * 0.34f}, {cx + s * 0.3f, oy + s * 0.3f},
                           {cx + s * 0.32f, oy + s * 0.62f}, {cx + s * 0.18f, oy + s * 0.86f}, {cx - s * 0.18f, oy + s * 0.86f},
                           {cx - s * 0.32f, oy + s * 0.62f}, {cx - s * 0.22f, oy + s * 0.36f}};
  c.fill(polygon(outer), vgradient(oy, hex(0xffe082), oy + s, hex(0xe64a19)), b);
  iconBall(c, cx, oy + s * 0.66f, s * 0.16f);
}

void iconUmpire(Canvas& c, float x, float y, float w, float h) {
  const float s = std::min(w, h), cx = x + w / 2, oy = y + (h - s) / 2;
  const Box b = boxOf(x, y, w, h);
  c.fill(circle(cx, oy + s * 0.42f, s * 0.2f), solid(hex(0xf2c19a)), b);
  c.fill(roundRect(cx - s * 0.28f, oy + s * 0.2f, s * 0.56f, s * 0.08f, s * 0.04f), solid(kWhite), b);
  c.fill(roundRect(cx - s * 0.16f, oy + s * 0.1f, s * 0.32f, s * 0.14f, s * 0.06f), solid(kWhite), b);
  c.fill(circle(cx - s * 0.07f, oy + s * 0.42f, s * 0.025f), solid(kInk), b);
  c.fill(circle(cx + s * 0.07f, oy + s * 0.42f, s * 0.025f), solid(kInk), b);
  c.fill(segment({cx - s * 0.12f, oy + s * 0.36f}, {cx - s * 0.03f, oy + s * 0.39f}, s * 0.02f), solid(kInk), b);
  c.fill(segment({cx + s * 0.12f, oy + s * 0.36f}, {cx + s * 0.03f, oy + s * 0.39f}, s * 0.02f), solid(kInk), b);
  c.fill(roundRect(cx - s * 0.08f, oy + s * 0.5f, s * 0.16f, s * 0.04f, s * 0.02f), solid(kInk), b);
  c.fill(roundRect(cx - s * 0.3f, oy + s * 0.64f, s * 0.6f, s * 0.24f, s * 0.1f), solid(kWhite), b);
}

void iconSpring(Canvas& c, float x, float y, float w, float h) {
  const float s = std::min(w, h), ox = x + (w - s) / 2, oy = y + (h - s) / 2;
  const Box b = boxOf(x, y, w, h);
  Pt prev{ox + s * 0.5f, oy + s * 0.9f};
  for (int i = 1; i <= 8; ++i) {
    // The coil is a zigzag that climbs from 0.9 s to 0.26 s in eight steps, swinging between 0.28
    // s on odd steps and 0.72 s on even ones. Each stroke starts where the last one ended, so prev
    // has to be updated after every fill.
    const Pt p{ox + s * ((i % 2) ? 0.28f : 0.72f), oy + s * (0.9f - i * 0.08f)};
    c.fill(segment(prev, p, s * 0.035f), solid(hex(0xb0bec5)), b);
    prev = p;
  }
  iconBat(c, x + w * 0.25f, y, w * 0.75f, h * 0.55f);
}

void iconFangs(Canvas& c, float x, float y, float w, float h) {
  const float s = std::min(w, h), cx = x + w / 2, oy = y + (h - s) / 2;
  const Box b = boxOf(x, y, w, h);
  c.fill(polygon({{cx - s * 0.45f, oy + s * 0.3f}, {cx - s * 0.15f, oy + s * 0.45f}, {cx, oy + s * 0.3f},
                  {cx + s * 0.15f, oy + s * 0.45f}, {cx + s * 0.45f, oy + s * 0.3f}, {cx + s * 0.3f, oy + s * 0.7f},
                  {cx, oy + s * 0.55f}, {cx - s * 0.3f, oy + s * 0.7f}}),
         solid(hex(0x4a148c)), b);
  c.fill(circle(cx - s * 0.12f, oy + s * 0.45f, s * 0.04f), solid(hex(0xff1744)), b);
  c.fill(circle(cx + s * 0.12f, oy + s * 0.45f, s * 0.04f), solid(hex(0xff1744)), b);
}

void iconSpeed(Canvas& c, float x, float y, float w, float h) {
  const float s = std::min(w, h), cx = x + w / 2, cy = y + h / 2;
  const Box b = boxOf(x, y, w, h);
  for (int i = -1; i <= 1; ++i)
    c.fill(segment({cx - s * 0.42f, cy + i * s * 0.14f}, {cx - s * 0.05f, cy + i * s * 0.14f}, s * 0.035f),
           solid(hex(0x80d8ff)), b);
  iconBall(c, cx + s * 0.15f, cy, s * 0.22f);
}

void iconDuck(Canvas& c, float x, float y, float w, float h, int frame) {
  const float s = std::min(w, h), cx = x + w / 2, oy = y + (h - s) / 2;
  const Box b = boxOf(x, y, w, h);
  // The bob is one sine wave over nine frames, so frame 9 would stand where frame 0 does. It is
  // added to body, head, beak and wing but not to the legs, so the feet stay on the ground while
  // the duck moves above them.
  const float bob = std::sin(frame * 2 * kPi / 9) * s * 0.04f;
  // The sign flips with each frame, and the two legs use it in opposite directions, so the feet
  // swing apart in one frame and cross towards each other in the next.
  const float step = (frame % 2) ? s * 0.06f : -s * 0.06f;
  c.fill(segment({cx - s * 0.08f, oy + s * 0.78f}, {cx - s * 0.08f + step, oy + s * 0.92f}, s * 0.025f), solid(kOrange), b);
  c.fill(segment({cx + s * 0.08f, oy + s * 0.78f}, {cx + s * 0.08f - step, oy + s * 0.92f}, s * 0.025f), solid(kOrange), b);
  c.fill(unite(circle(cx, oy + s * 0.62f + bob, s * 0.24f), circle(cx + s * 0.14f, oy + s * 0.35f + bob, s * 0.15f)),
         vgradient(oy, hex(0xfff176), oy + s, hex(0xf9a825)), b);
  c.fill(polygon({{cx + s * 0.26f, oy + s * 0.33f + bob}, {cx + s * 0.44f, oy + s * 0.37f + bob},
                  {cx + s * 0.26f, oy + s * 0.42f + bob}}),
         solid(kOrange), b);
  c.fill(circle(cx + s * 0.18f, oy + s * 0.31f + bob, s * 0.03f), solid(kInk), b);
  c.fill(polygon({{cx - s * 0.2f, oy + s * 0.58f + bob}, {cx + s * 0.08f, oy + s * 0.55f + bob},
                  {cx - s * 0.05f, oy + s * 0.72f + bob}}),
         solid(hex(0xf9a825)), b);
}

}  // namespace

// Draws the icon named by an "@icon" key into the rectangle; false if unknown.
bool drawIcon(Canvas& c, const std::string& key, float x, float y, float w, float h, Rgba col) {
  // Keys are compared whole and the first match draws. The colour argument reaches just the
  // one-colour shapes such as arrows, plus, gear or cart; the tick, trophy, coin and other picture
  // icons keep their own colours. Icons defined by a centre and radius get the middle of the
  // rectangle and a share of its shorter side, so they stay undistorted in a wide rectangle.
  if (key == "left") iconArrow(c, x, y, w, h, 180, col);
  else if (key == "right") iconArrow(c, x, y, w, h, 0, col);
  else if (key == "up") iconArrow(c, x, y, w, h, -90, col);
  else if (key == "down") iconArrow(c, x, y, w, h, 90, col);
  else if (key == "dir_ur") iconArrow(c, x, y, w, h, -45, col);
  else if (key == "dir_r") iconArrow(c, x, y, w, h, 0, col);
  else if (key == "dir_dr") iconArrow(c, x, y, w, h, 45, col);
  else if (key == "dir_ul") iconArrow(c, x, y, w, h, -135, col);
  else if (key == "dir_l") iconArrow(c, x, y, w, h, 180, col);
  else if (key == "dir_dl") iconArrow(c, x, y, w, h, 135, col);
  else if (key == "plus") {
    const float s = std::min(w, h), cx = x + w / 2, cy = y + h / 2;
    c.fill(unite(roundRect(cx - s * 0.3f, cy - s * 0.08f, s * 0.6f, s * 0.16f, s * 0.04f),
                 roundRect(cx - s * 0.08f, cy - s * 0.3f, s * 0.16f, s * 0.6f, s * 0.04f)),
           solid(col), boxOf(x, y, w, h));
  } else if (key == "minus") {
    const float s = std::min(w, h), cx = x + w / 2, cy = y + h / 2;
    c.fill(roundRect(cx - s * 0.3f, cy - s * 0.08f, s * 0.6f, s * 0.16f, s * 0.04f), solid(col), boxOf(x, y, w, h));
  } else if (key == "close") iconCross(c, x, y, w, h, col);
  else if (key == "pause") iconPause(c, x, y, w, h, col);
  else if (key == "gear") iconGear(c, x, y, w, h, col);
  else if (key == "share") iconShare(c, x, y, w, h, col);
  else if (key == "cart") iconCart(c, x, y, w, h, col);
  else if (key == "tick") iconTick(c, x, y, w, h, hex(0x5cff6a));
  else if (key == "trophy") iconTrophy(c, x, y, w, h);
  else if (key == "podium") iconPodium(c, x, y, w, h);
  else if (key == "star") iconStar(c, x + w / 2, y + h / 2, std::min(w, h) * 0.45f, kGold);
  else if (key == "coin") iconCoin(c, x + w / 2, y + h / 2, std::min(w, h) * 0.42f);
  else if (key == "ball") iconBall(c, x + w / 2, y + h / 2, std::min(w, h) * 0.38f);
  else if (key == "bat") iconBat(c, x, y, w, h);
  else if (key == "batsman") iconBatsman(c, x, y, w, h);
  else if (key == "bowler") iconBowler(c, x, y, w, h);
  else if (key == "allround") {
    // Each figure gets 55 percent of the width, so they overlap by a tenth in the middle and the
    // batsman, drawn second, stands in front.
    iconBowler(c, x, y, w * 0.55f, h);
    iconBatsman(c, x + w * 0.45f, y, w * 0.55f, h);
  }
  else if (key == "lock") iconLock(c, x, y, w, h, false);
  else if (key == "unlock") iconLock(c, x, y, w, h, true);
  else if (key == "stumps") iconStumps(c, x, y, w, h);
  else if (key == "gem") iconGem(c, x, y, w, h);
  else if (key == "wheel") iconWheel(c, x, y, w, h);
  else if (key == "pow_fire") iconFlame(c, x, y, w, h);
  else if (key == "pow_umpire") iconUmpire(c, x, y, w, h);
  else if (key == "pow_spring") iconSpring(c, x, y, w, h);
  else if (key == "pow_vampire") iconFangs(c, x, y, w, h);
  else if (key == "pow_speed") iconSpeed(c, x, y, w, h);
  else if (key == "pow_jump") {
    iconChevron(c, x + w / 2, y + h * 0.36f, std::min(w, h) * 0.3f, true, kGold);
    iconTrophy(c, x + w * 0.2f, y + h * 0.3f, w * 0.6f, h * 0.7f);
  } else {
    return false;  // unknown, or "help" / "info", which the caller draws as a glyph
  }
  return true;
}

// ---------------------------------------------------------------- buttons

namespace {

// Picks a button's colour from its caption, and the first rule that fits wins, so the order
// matters. "BUY COINS" is green because its first word is tested before the orange list, which
// would match COIN. The member name is looked at only once the caption has matched nothing.
Tone toneFor(const std::string& caption, const std::string& name) {
  static const char* green[] = {"PLAY", "CONTINUE", "YES", "OK", "SAVE", "NEXT", "AGREE", "BUY", "PURCHASE", "RESUME",
                                "SUBMIT", "LOGIN", "SIGN", "RUN", "RETRY", "REPLAY", "SELECT", "START", "GUEST"};
  static const char* red[] = {"NO", "EXIT", "CANCEL", "DISAGREE", "CLOSE", "LOGOUT", "CLEAR", "QUIT"};
  static const char* orange[] = {"STORE", "SHOP", "COIN", "FREE", "CASH", "ADS", "SPIN", "HIT N", "WEEKLY", "BET"};
  // Matches a caption that equals a list word or begins with it and a space: "PLAY" and "PLAY
  // AGAIN" fit PLAY, but "PLAYERS" does not. The orange words are searched anywhere in the caption
  // instead, so "FREE COINS" is found by either word.
  auto any = [&](const char* const* list, size_t n) {
    for (size_t i = 0; i < n; ++i)
      if (caption == list[i] || caption.rfind(std::string(list[i]) + " ", 0) == 0) return true;
    return false;
  };
  if (caption == "BACK") return Tone::Dark;
  if (any(red, std::size(red))) return Tone::Red;
  if (any(green, std::size(green))) return Tone::Green;
  for (const char* o : orange)
    if (contains(caption, o)) return Tone::Orange;
  if (contains(name, "T20_")) return Tone::Purple;
  return Tone::Blue;
}

void toneColours(Tone t, Rgba& top, Rgba& bottom) {
  switch (t) {
    case Tone::Green: top = hex(0x5fd35a); bottom = hex(0x1f7f2a); break;
    // Top is the lighter end of the gradient. buttonFace turns the pair round for a pressed
    // button, so a new tone needs a clear difference between its two colours or its pressed state
    // will hardly show.
    case Tone::Red: top = hex(0xf0624f); bottom = hex(0x9c1d16); break;
    case Tone::Orange: top = hex(0xffb53d); bottom = hex(0xd2620a); break;
    case Tone::Purple: top = hex(0xa46ee8); bottom = hex(0x4b1f8f); break;
    case Tone::Dark: top = hex(0x5a6b80); bottom = hex(0x223246); break;
    case Tone::Blue: default: top = hex(0x47a3ff); bottom = hex(0x1450a8); break;
  }
}


// The table's words for n, else n with its underscores as spaces.
std::string wordOrSpaced(const std::unordered_map<std::string, std::string>& words, std::string n) {
  // The lookup must come before the underscores are replaced, since the table keys contain them.
  // Only a whole-name match counts; part of a name never picks up a table entry.
  const auto it = words.find(n);
  if (it != words.end()) return it->second;
  std::replace(n.begin(), n.end(), '_', ' ');
  return n;
}

// Caption words from a member name: BTN_QUICK_MATCH_NORMAL -> "QUICK MATCH".
std::string captionFromName(std::string n) {
  // The longer prefixes come first and the loop stops after one cut. If BTN_ were tried first,
  // BTN_NORMAL_STORE would become "NORMAL STORE" instead of "STORE".
  for (const char* p : {"BTN_NORMAL_", "BTN_ACTIVE_", "BTN_"})
    if (startsWith(n, p)) {
      n = n.substr(std::string(p).size());
      break;
    }
  for (const char* s : {"_NORMAL", "_ACTIVE"})
    if (endsWith(n, s)) n = n.substr(0, n.size() - std::string(s).size());
  // Keys are names as they stand after prefix and suffix are cut, so BTN_TOSS_BATTING_NORMAL is
  // looked up as TOSS_BATTING and becomes "BAT". An entry that kept its BTN_ or _NORMAL would
  // never be found. The map is built on the first call and reused.
  static const std::unordered_map<std::string, std::string> words = {
      {"ACHIEVMENT", "ACHIEVEMENTS"}, {"ADDSFREE", "NO ADS"}, {"ADS_FREE", "NO ADS"}, {"BAT_BOWL", "BAT & BOWL"},
      {"CREDIT", "CREDITS"}, {"OPTION", "OPTIONS"}, {"PLAYAGAIN", "PLAY AGAIN"}, {"HITRUN", "HIT & RUN"},
      {"GAMECENTER", "GAME CENTRE"}, {"SETTINGS_OUT", "SETTINGS"}, {"SETTINGS_IN", "SETTINGS"},
      {"WEEKLY_TOUR", "WEEKLY TOUR"}, {"HITPLAY_NEXT", "NEXT"}, {"HITPLAY_OK", "OK"}, {"TOSS_BATTING", "BAT"},
      {"TOSS_BOWLING", "BOWL"}, {"INNINGS_CONTINUE", "CONTINUE"}, {"SCOREBOARD_BACK", "BACK"},
      {"SCOREBOARD_CONTINUE", "CONTINUE"}, {"BUY_COINS", "BUY COINS"}, {"STORE_GETFREE_COINS", "FREE COINS"},
      {"MENU_GETFREE_COINS", "FREE COINS"}, {"FB_CHALLENGE_FRIENDS", "CHALLENGE FRIENDS"},
      {"FB_INVITE_FRIENDS", "INVITE FRIENDS"}, {"PLAY_FOR_CASH", "PLAY FOR CASH"}, {"T20", "T20 LEAGUE"},
      {"LIVE", "LIVE"}, {"LIVE_SCORE", "LIVE SCORE"}, {"LIVE_FULLSCORECARD", "FULL SCORECARD"},
      {"CONTINUE_ADS_VERSION", "CONTINUE WITH ADS"}, {"GET_ADSFREE_VERSION", "GET AD-FREE"},
      {"T20_BANGALORE_RC", "BANGALORE"}, {"T20_CHENNAI_SK", "CHENNAI"}, {"T20_DELHI_DD", "DELHI"},
      {"T20_HYDERABAD_SR", "HYDERABAD"}, {"T20_KOLKATA_KR", "KOLKATA"}, {"T20_MUMBAI_I", "MUMBAI"},
      {"T20_PUNJAB_KXI", "PUNJAB"}, {"T20_RAJASTHAN_R", "RAJASTHAN"}, {"MULTIPLAYER", "MULTIPLAYER"},
      {"SOUND_OFF", "SOUND OFF"}, {"SOUND_ON", "SOUND ON"}, {"SHARE", "SHARE"}, {"REFRESH", "REFRESH"}};
  return wordOrSpaced(words, std::move(n));
}

// Icon-only buttons not listed in the table.
std::string iconKeyForButton(const std::string& n) {
  // The first match wins, and an empty result means the button has no icon of its own, which makes
  // paintButton and buttonCaption build a caption instead. The keys "bar" and "refresh" are
  // unknown to drawIcon; paintButton draws them itself.
  if (contains(n, "LEFTARROW") || contains(n, "LEFT_ARROW")) return "left";
  if (contains(n, "RIGHTARROW") || contains(n, "RIGHT_ARROW") || contains(n, "RH_ARROW")) return "right";
  if (contains(n, "SCROLL_UP") || contains(n, "CENTRE_UP")) return "up";
  if (contains(n, "SCROLL_DOWN") || contains(n, "CENTRE_DOWN")) return "down";
  if (contains(n, "SCROLL_BAR")) return "bar";
  if (contains(n, "REFRESH")) return "refresh";
  if (contains(n, "COMPETITION_ICON")) return "trophy";
  return "";
}

void glyphIcon(Canvas& c, const Fonts& f, const char* glyph, float x, float y, float w, float h) {
  // The style is scaled from the height of the face, as for captions, so a question mark or an i
  // gets the same outline and shadow as the words on other buttons.
  TextStyle s = captionStyle(h);
  drawTextFit(c, *f.bold, glyph, x, y, w, h, h * 0.75f, s);
}

}  // namespace

TextStyle captionStyle(float h) {
  TextStyle s;
  s.fill = kWhite;
  s.outline = hex(0x0a1628, 0.9f);
  // Here h is the height of the text's area, not a font size. The outline is 4 percent of it, held
  // between 1 and 3 px: 20 gives 1, 50 gives 2 and 100 gives 3. Below a height of 30 the shadow is
  // dropped, as it would blur small letters.
  s.outlineWidth = std::clamp(h * 0.04f, 1.0f, 3.0f);
  s.shadowOffset = h >= 30 ? 2 : 0;
  return s;
}

// A face: rounded, glossy, dark rim. Pressed faces sit 2 px lower, darker,
// with an inner shadow and a gold rim so the two states differ at a glance.
void buttonFace(Canvas& c, float x, float y, float w, float h, Tone tone, bool pressed, bool round) {
  Rgba top, bottom;
  toneColours(tone, top, bottom);
  // A round face uses half its shorter side as the corner radius; others use 0.32 of the height up
  // to 22 px, so a 68 px button gets about 21.8 and taller ones stay at 22.
  const float r = round ? std::min(w, h) / 2 : std::min(h * 0.32f, 22.0f);
  const float rim = std::clamp(std::min(w, h) * 0.05f, 1.0f, 3.5f);
  // The drop and the 5 percent strip kept below the face are worked out again in paintButton to
  // place icons and captions. The formulas must change together, or the content will no longer
  // move with the face or sit in its middle.
  const float drop = pressed ? std::min(2.0f, h * 0.04f) : 0;
  const float sh = std::max(1.0f, h * 0.05f);
  // The shadow has the face's size but starts sh lower, so only a strip of that height shows
  // beneath a raised button. A pressed one has none, which makes it look pushed in.
  if (!pressed) c.fill(roundRect(x, y + sh, w, h - sh, r), solid(hex(0x000000, 0.35f)));
  const float fx = x, fy = y + drop, fw = w, fh = h - sh;
  Sdf face = roundRect(fx, fy, fw, fh, r);
  // The whole face is filled in the rim colour and the smaller inner shape is laid over it, so the
  // rim is what remains visible. The inner radius is reduced by the rim to keep the band even
  // round the corners, and held at 0 so that it cannot turn negative.
  c.fill(face, solid(pressed ? hex(0xffd34a) : kInk));
  Sdf inner = roundRect(fx + rim, fy + rim, fw - 2 * rim, fh - 2 * rim, std::max(0.0f, r - rim));
  if (pressed) {
    // Pressed, the dark colour is at the top and the lighter one at the bottom, the reverse of the
    // raised face, so the light seems to fall into a hollow. The line after it darkens just inside
    // the rim for the inner shadow.
    c.fill(inner, vgradient(fy, shade(bottom, 0.8f), fy + fh, shade(top, 0.85f)));
    c.fill(intersect(inner, outline(roundRect(fx + rim, fy + rim, fw - 2 * rim, fh - 2 * rim, std::max(0.0f, r - rim)), rim * 1.2f)),
           solid(hex(0x000000, 0.35f)));
  } else {
    c.fill(inner, vgradient(fy, top, fy + fh, bottom));
    // Gloss on the upper half.
    c.fill(intersect(inner, roundRect(fx + rim, fy + rim, fw - 2 * rim, (fh - 2 * rim) * 0.48f, std::max(0.0f, r - rim))),
           vgradient(fy, hex(0xffffff, 0.35f), fy + fh * 0.5f, hex(0xffffff, 0.08f)));
  }
}

// Works in three stages: read state, icon and caption; settle shape and tone and draw the face;
// then place the content by the first layout that fits. The layout may be null, in which case
// everything comes from the name. Each content branch returns, so a new one must stand before the
// general cases at the end.
void paintButton(Canvas& c, const std::string& name, const Layout* l, const Fonts& f) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  bool pressed = contains(name, "_ACTIVE") || startsWith(name, "BTN_ACTIVE_") || endsWith(name, "_D");
  // The two sides of the bowling-side toggle are off and on faces, not pressed ones.
  if (name == "BTN_RIGHT_SIDE_ACTIVE") pressed = false;
  std::string shows = l ? l->shows : "";
  std::string icon, caption;
  if (!shows.empty() && shows[0] == '@') {
    // Splits "@icon words" at the first space: "@coin BUY COINS" gives the icon "coin" and the
    // caption "BUY COINS". Without a space the rest of the text is the icon and the caption is
    // empty, which later selects the icon-only layout.
    const size_t sp = shows.find(' ');
    icon = shows.substr(1, sp == std::string::npos ? std::string::npos : sp - 1);
    caption = sp == std::string::npos ? "" : shows.substr(sp + 1);
  } else if (!shows.empty()) {
    caption = shows;
  } else {
    // Reached with no layout or an empty shows text. The icon is tried first and the caption is
    // made only if there is none, so an arrow button does not also get its own name written on it.
    icon = iconKeyForButton(name);
    if (icon.empty()) caption = captionFromName(name);
  }
  const bool cardStyle = startsWith(icon, "card_");
  // A face without a caption becomes round when it is nearly square, that is, when its sides
  // differ by less than a quarter of the longer one: 90 by 70 is round, 90 by 60 is not. An icon
  // named "round" forces it, even with a caption.
  const bool round = icon == "round" || (!icon.empty() && caption.empty() && std::fabs(w - h) < std::max(w, h) * 0.25f &&
                                          icon != "bat_tab" && icon != "ball_tab" && !startsWith(icon, "dir_"));
  Tone tone = toneFor(caption, name);
  // An empty caption tells toneFor nothing, so its result is replaced by one chosen from the icon.
  // The rules after this one are narrower and override it in turn; moving them above this line
  // would lose their colours.
  if (caption.empty()) tone = icon == "close" ? Tone::Red : (icon == "cart" || icon == "coin") ? Tone::Orange : Tone::Blue;
  if (startsWith(icon, "pow_")) tone = Tone::Purple;
  if (startsWith(icon, "bat_tab") || startsWith(icon, "ball_tab")) {
    // Tabs take their state from the end of the icon key, not from the member name. It changes
    // their tone and icon colour, but the face below is still drawn raised, so a selected tab
    // shows up orange without sinking.
    pressed = endsWith(icon, "_on");
    tone = pressed ? Tone::Orange : Tone::Dark;
  }
  if (name == "BTN_LEFT_SIDE_ACTIVE" || name == "BTN_LOFT_ACTIVE") tone = Tone::Orange;
  buttonFace(c, 0, 0, w, h, tone, pressed && !startsWith(icon, "bat_tab") && !startsWith(icon, "ball_tab"), round);
  const float drop = pressed ? std::min(2.0f, h * 0.04f) : 0;
  const float fh = h - std::max(1.0f, h * 0.05f);
  const Rgba iconCol = pressed ? hex(0xfff2b0) : kWhite;

  if (icon == "plain") return;  // a bare face: the screen writes its own caption on it
  if (cardStyle) {
    // Big menu cards: picture above, caption below.
    const std::string what = icon.substr(5);
    const float ih = fh * 0.6f;
    drawIcon(c, what, w * 0.15f, fh * 0.08f + drop, w * 0.7f, ih, iconCol);
    drawTextFit(c, *f.bold, caption, w * 0.06f, fh * 0.68f + drop, w * 0.88f, fh * 0.26f, 40, captionStyle(fh * 0.26f));
    return;
  }
  if (startsWith(icon, "bat_tab") || startsWith(icon, "ball_tab")) {
    const bool bat = startsWith(icon, "bat");
    // With a caption the picture shrinks from 0.8 to 0.62 of the height and so ends at 0.70, just
    // above the words at 0.72. The content ignores the drop, as the face of a tab does not move.
    const float ih = caption.empty() ? fh * 0.8f : fh * 0.62f;
    if (bat) iconBat(c, w * 0.12f, fh * 0.08f, w * 0.76f, ih);
    else iconBall(c, w / 2, fh * 0.08f + ih / 2, std::min(w, ih) * 0.34f);
    if (!caption.empty())
      drawTextFit(c, *f.bold, caption, w * 0.06f, fh * 0.72f, w * 0.88f, fh * 0.22f, 20, captionStyle(fh * 0.22f));
    return;
  }
  if (icon == "round") {
    drawTextFit(c, *f.bold, caption, w * 0.12f, drop, w * 0.76f, fh, 26, captionStyle(fh * 0.4f));
    return;
  }
  if (icon == "help") return glyphIcon(c, f, "?", 0, drop, w, fh);
  if (icon == "info") return glyphIcon(c, f, "i", 0, drop, w, fh);
  if (icon == "bar") {
    c.fill(roundRect(w * 0.3f, fh * 0.15f + drop, w * 0.4f, fh * 0.7f, w * 0.2f), solid(iconCol));
    return;
  }
  if (icon == "refresh") {
    const float s = std::min(w, fh), cx = w / 2, cy = fh / 2 + drop;
    // The circular arrow is a ring with a wedge cut out at the upper right; the wedge reaches a
    // full s from the centre, well past the ring, so it cuts right through. The triangle filled
    // next sits at the gap as the arrow's head.
    c.fill(subtract(outline(circle(cx, cy, s * 0.26f), s * 0.06f), polygon({{cx, cy}, {cx + s, cy - s * 0.2f}, {cx + s, cy - s}})),
           solid(iconCol));
    c.fill(polygon({{cx + s * 0.1f, cy - s * 0.42f}, {cx + s * 0.36f, cy - s * 0.3f}, {cx + s * 0.14f, cy - s * 0.1f}}),
           solid(iconCol));
    return;
  }
  // An icon alone is drawn in a centred square of 0.7 of the shorter side, or 0.8 for the pow_
  // pictures, and moves down with a pressed face.
  if (!icon.empty() && caption.empty()) {
    const float s = std::min(w, fh) * (startsWith(icon, "pow_") ? 0.8f : 0.7f);
    drawIcon(c, icon, (w - s) / 2, (fh - s) / 2 + drop, s, s, iconCol);
    return;
  }
  float tx = w * 0.06f;
  if (!icon.empty()) {
    // Icon and caption: the icon on the left, or above the caption on square faces.
    if (startsWith(icon, "pow_")) {
      drawIcon(c, icon, w * 0.15f, fh * 0.06f + drop, w * 0.7f, fh * 0.62f, iconCol);
      drawTextFit(c, *f.bold, caption, w * 0.05f, fh * 0.7f + drop, w * 0.9f, fh * 0.24f, 18, captionStyle(fh * 0.2f));
      return;
    }
    const float s = fh * 0.72f;
    drawIcon(c, icon, w * 0.04f, (fh - s) / 2 + drop, s, s, iconCol);
    // The caption starts after the icon plus a small gap. On a 240 by 68 face the icon is about
    // 46.5 px wide from 9.6, so the text begins near 61; without an icon it would begin at 14.4.
    tx = w * 0.04f + s + w * 0.02f;
  }
  // When the layout gives a visible width, the caption is fitted into that part of the picture and
  // not the whole, so words do not run on into the rest. A margin of 6 percent is kept on the
  // right.
  const float shown = l && l->visibleWidth > 0 ? static_cast<float>(l->visibleWidth) : w;
  drawTextFit(c, *f.bold, caption, tx, drop + fh * 0.12f, shown - tx - shown * 0.06f, fh * 0.76f, fh * 0.56f,
              captionStyle(fh));
}

// ---------------------------------------------------------------- backgrounds

namespace {

// The stadium at dusk, painted once and tinted per picture.
const Canvas& stadiumBase() {
  static std::once_flag once;
  static Canvas* base = nullptr;
  // call_once makes the first caller paint while others wait, so a half-painted picture is never
  // handed out. The canvas is deliberately never deleted, and the returned reference holds until
  // the program ends; callers must only read it, since all backgrounds share it.
  std::call_once(once, [] {
    auto* c = new Canvas(960, 640);
    c->fillRect(0, 0, 960, 640, vgradient(0, hex(0x0a1a33), 420, hex(0x1c4f7a)));
    // Stands: two dark tiers with rows of seats.
    c->fill(unite(circle(480, 1150, 900), roundRect(-10, 600, 980, 60, 0)), vgradient(250, hex(0x1a2b45), 640, hex(0x0e1828)));
    // Six arcs with radii from 880 down to 770 share the centre of the stand and so follow its
    // curve. The box keeps them to rows 250 to 460, the part that can show above the field.
    for (int i = 0; i < 6; ++i)
      c->fill(outline(circle(480, 1150, 880 - i * 22), 1.2f), solid(hex(0x3a5578, 0.35f)), {0, 250, 960, 460});
    // Floodlight towers with soft halos.
    for (float x : {110.0f, 850.0f}) {
      c->fill(segment({x, 120}, {x, 330}, 4), solid(hex(0x24344d)));
      c->fill(roundRect(x - 34, 96, 68, 30, 5), solid(hex(0x2a3a52)));
      for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 4; ++i) c->fill(circle(x - 24 + i * 16, 104 + j * 14, 5), solid(hex(0xf4f8ff)));
      // The halo fades to zero opacity exactly at its own radius of 130, so the circle has no
      // visible edge against the sky.
      c->fill(circle(x, 111, 130), radial({x, 111}, 130, hex(0xdbeaff, 0.35f), hex(0xdbeaff, 0.0f)));
    }
    // The field with mowing stripes, and the pitch.
    const Sdf field = circle(480, 1020, 620);
    c->fill(field, vgradient(400, hex(0x3f9f45), 640, hex(0x226d2a)));
    for (int i = 0; i < 12; ++i) {
      const float x0 = i * 80.0f;
      // Each stripe is 40 px wide at the bottom and runs towards the middle in perspective: at the
      // far end its distance from x = 480 is scaled by 0.35, so the stripe from 0 to 40 arrives at
      // 312 to 326. The intersection trims it to the curved edge of the field.
      c->fill(intersect(field, polygon({{x0, 640}, {x0 + 40, 640}, {480 + (x0 + 40 - 480) * 0.35f, 400},
                                        {480 + (x0 - 480) * 0.35f, 400}})),
              solid(hex(0xffffff, 0.05f)));
    }
    c->fill(polygon({{455, 430}, {505, 430}, {540, 640}, {420, 640}}), vgradient(430, hex(0xc8b07a), 640, hex(0xd9c08a)));
    c->fill(outline(circle(480, 1020, 520), 1.5f), solid(hex(0xffffff, 0.35f)));
    // Vignette so the middle stays calm for text.
    c->fill(roundRect(-400, -400, 1760, 1440, 0), radial({480, 320}, 640, hex(0x000000, 0.0f), hex(0x000000, 0.55f)));
    // The pointer is set only after the last layer, so if painting throws, it stays null and
    // call_once lets a later call try again.
    base = c;
  });
  return *base;
}

}  // namespace

void paintBackground(Canvas& c, const std::string& name, const Fonts& f, const std::string& shows) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  // The dim and frame overlays return before the stadium is drawn, which keeps the canvas
  // transparent where they do not paint; drawing the backdrop first would hide the 3D view behind
  // them.
  if (shows == "@dim") {
    c.fillRect(0, 0, w, h, solid(hex(0x000814, 0.72f)));
    return;
  }
  if (shows == "@frame") {
    // The main menu's frame: clear in the middle so the turning 3D stadium
    // shows through, darkened to the edges and behind the top and bottom
    // rows of buttons. The bands fade out with no edge: a line across the
    // canvas would cut through the buttons and the stadium behind them.
    c.fill(roundRect(-400, -400, 1760, 1440, 0), radial({480, 330}, 620, hex(0x000000, 0.0f), hex(0x000814, 0.6f)));
    c.fillRect(0, 0, w, 92, vgradient(0, hex(0x000814, 0.82f), 92, hex(0x000814, 0.0f)));
    c.fillRect(0, h - 150, w, 150, vgradient(h - 150, hex(0x000814, 0.0f), h, hex(0x000814, 0.85f)));
    return;
  }
  c.draw(stadiumBase(), 0, 0);
  // A gentle per-screen tint keeps screens apart without getting loud.
  static const Rgba tints[] = {hex(0x1565c0, 0.18f), hex(0x2e7d32, 0.16f), hex(0x6a1b9a, 0.16f),
                               hex(0x00838f, 0.16f), hex(0xef6c00, 0.12f), hex(0x283593, 0.2f)};
  // The tint comes from a hash of the name, so a given screen has the same one on every run.
  // Adding or removing a tint changes the remainder and may recolour many screens at once.
  c.fillRect(0, 0, w, h, solid(tints[hashName(name.c_str()) % std::size(tints)]));
  if (shows == "@settings") {
    // The four option plates behind the settings rows (strips are drawn on top).
    const float rows[4][4] = {{196, 198, 176, 37}, {600, 198, 196, 37}, {238, 321, 84, 36}, {654, 321, 84, 36}};
    TextStyle ts = captionStyle(24);
    const char* labels[4] = {"CAMERA", "CONTROLS", "SOUND", "COMMENTARY"};
    const float labelX[4] = {108, 521, 108, 521};
    const float labelY[4] = {130, 130, 256, 256};
    for (int i = 0; i < 4; ++i) {
      c.fill(roundRect(rows[i][0], rows[i][1], rows[i][2], rows[i][3], 10), solid(hex(0x0b1f3a, 0.9f)));
      c.fill(outline(roundRect(rows[i][0], rows[i][1], rows[i][2], rows[i][3], 10), 1.5f), solid(kGold));
      drawTextFit(c, *f.bold, labels[i], labelX[i], labelY[i], 353, 36, 28, ts);
    }
    TextStyle title = captionStyle(48);
    title.fillPaint = vgradient(30, hex(0xfff3b0), 80, kGold);
    drawTextFit(c, *f.bold, "SETTINGS", 280, 28, 400, 64, 54, title);
    return;
  }
  // Any other plain text becomes the title in an area centred on x = 480. A text with @ that
  // matched nothing above leaves the tinted stadium without words.
  if (!shows.empty() && shows[0] != '@') {
    TextStyle title = captionStyle(60);
    title.fillPaint = vgradient(260, hex(0xfff3b0), 360, kGold);
    drawTextFit(c, *f.bold, shows, 120, 250, 720, 110, 72, title);
  }
}

// ---------------------------------------------------------------- plates

void paintPanel(Canvas& c, const std::string& shows) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  const float r = std::min(28.0f, std::min(w, h) * 0.12f);
  const float rim = std::clamp(std::min(w, h) * 0.012f, 1.5f, 4.0f);
  c.fill(roundRect(0, 0, w, h, r), solid(hex(0x04101f, 0.55f)));
  // The body is inset by the rim over a darker plate, so a dark border remains all round. It is
  // slightly translucent, which lets the screen behind glimmer through.
  c.fill(roundRect(rim, rim, w - 2 * rim, h - 2 * rim, r - rim), vgradient(0, hex(0x173e6b, 0.94f), h, hex(0x0a2140, 0.94f)));
  // A thin light line at 2.5 times the rim follows the edge. On small panels the corner radius
  // would fall to nothing or below, so it is kept at 1 or more.
  c.fill(outline(roundRect(rim * 2.5f, rim * 2.5f, w - 5 * rim, h - 5 * rim, std::max(1.0f, r - rim * 2.5f)), 1.0f),
         solid(hex(0x7fb2e6, 0.5f)));
  if (shows == "@grid2x2") {
    for (int i = 0; i < 4; ++i) {
      // i % 2 gives the column and the integer division i / 2 the row. Each cell is moved in by 3
      // percent of the width and 4 percent of the height and shrunk by twice that, so the gaps
      // between cells match on both sides.
      const float x = (i % 2) * w / 2 + w * 0.03f, y = (i / 2) * h / 2 + h * 0.04f;
      c.fill(roundRect(x, y, w / 2 - w * 0.06f, h / 2 - h * 0.08f, 14), solid(hex(0x06162b, 0.55f)));
    }
  } else if (shows == "@rows") {
    // The first line lies 84 px down and the rest follow every 82 px to the bottom, so taller
    // panels get more rows without any change here.
    for (float y = 84; y < h; y += 82) c.fillRect(w * 0.03f, y, w * 0.94f, 2, solid(hex(0x7fb2e6, 0.35f)));
  } else if (shows == "@spinrows") {
    // The six lines run from y = 167 to y = 337, 34 px apart. Unlike the rows above, their number
    // and spacing do not follow the panel's height.
    for (int i = 0; i < 6; ++i) c.fillRect(w * 0.08f, 140 + 34.0f * i + 27, w * 0.84f, 1.5f, solid(hex(0x7fb2e6, 0.4f)));
  } else if (shows == "@card") {
    c.fillRect(w * 0.5f, h * 0.1f, 2, h * 0.8f, solid(hex(0x7fb2e6, 0.4f)));
  }
}

void paintHudPlate(Canvas& c, const std::string& shows) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  const float r = std::min(h * 0.3f, 18.0f);
  c.fill(roundRect(0, 0, w, h, r), vgradient(0, hex(0x10294a, 0.92f), h, hex(0x050f1e, 0.92f)));
  c.fill(outline(roundRect(1, 1, w - 2, h - 2, r), 1.2f), solid(hex(0xffc62e, 0.8f)));
  if (shows == "@scoreboard") {
    // The bottom row as the HUD writes it: power-ups at 684, coins centred on
    // 805 and the level at 935 (screen x; the board stands at 608), each after
    // its icon, as on the menus' strip.
    c.fillRect(8, h * 0.45f, w - 16, 2, solid(kOrange));
    // In board coordinates the HUD's numbers stand at 684 - 608 = 76, 197 and 327. The first two
    // icons, at 60 and 152, are placed to the left of theirs. Moving the board or the numbers on
    // the screen means moving these as well.
    iconStar(c, 60, h * 0.75f, 11, hex(0x80d8ff));
    iconCoin(c, 152, h * 0.75f, 11);
    iconStar(c, w - 40, h * 0.75f, 11, kGold);
  } else if (shows == "@powerstrip") {
    iconBat(c, 10, h * 0.1f, h * 0.8f, h * 0.8f);
    iconStar(c, 185, h / 2, h * 0.34f, hex(0x80d8ff));
    iconCoin(c, 250, h / 2, h * 0.34f);
    iconStar(c, w - 60, h / 2, h * 0.34f, kGold);
    // Each separator stands a little to the left of the star or coin that follows it, so the icon
    // and its number read as one group.
    for (float x : {145.0f, 232.0f, w - 80}) c.fillRect(x, h * 0.18f, 1.5f, h * 0.64f, solid(hex(0x7fb2e6, 0.5f)));
  } else if (shows == "@strip") {
    c.fillRect(0, h - 3, w, 3, solid(kOrange));
  }
}

void paintDial(Canvas& c, const Fonts& fonts) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  // The needle turns about a point just left of the plate, at mid height:
  // the meter's 0 (the slowest) points 75 degrees below the level, its 1 70
  // degrees above it. At 0.85 and above the delivery is a no-ball.
  const float cx = -11.16f, cy = 70;
  // Converts a meter reading to radians. Positive angles point below the level because y grows
  // downwards: 0 gives 75 degrees, 0.5 gives 2.5 and 0.85 gives -48.25, already above it. Whatever
  // turns the needle must use the same scale, or the needle and the marks will disagree.
  auto angleOf = [](float meter) { return (75 - 145 * meter) * kPi / 180; };
  auto at = [&](float meter, float r) { return Pt{cx + r * std::cos(angleOf(meter)), cy + r * std::sin(angleOf(meter))}; };
  constexpr float kNoBall = 0.85f;
  // The centre lies left of the canvas, so only part of the disc is inside. Intersecting with the
  // picture's rectangle trims it there.
  c.fill(intersect(circle(cx, cy, 86), roundRect(0, 0, w, h, 0)), solid(hex(0x0a1d36, 0.9f)));
  // The no-ball band: red across the dial's rim, its edge a white line, marked NB.
  const Sdf band = intersect(subtract(circle(cx, cy, 86), circle(cx, cy, 62)),
                             polygon({{cx, cy}, at(kNoBall, 200), at(0.93f, 200), at(1.02f, 200)}));
  // The band is the ring between radii 62 and 86, cut by a fan from the pivot. The fan's outer
  // corners lie at radius 200 so that its straight far sides stay well outside the ring and do not
  // flatten the band. It runs to 1.02 so that the red covers the end of the meter.
  c.fill(band, solid(hex(0xe53935)));
  c.fill(segment(at(kNoBall, 62), at(kNoBall, 86), 1.2f), solid(kWhite));
  const Pt mark = at(0.93f, 52);
  TextStyle nb;
  nb.fill = hex(0xff5a4e);
  nb.outline = hex(0x0a1d36);
  nb.outlineWidth = 1.5f;
  drawTextFit(c, *fonts.bold, "NB", mark.x - 12, mark.y - 7, 24, 14, 13, nb);
  // The legal range: ticks every tenth from the slowest, green to amber.
  for (int i = 0; i <= 8; ++i) {
    // The ticks end at 0.8, the last tenth below the no-ball limit. Dividing by 0.8 stretches the
    // colour mix over just this range, so the slowest tick is pure green and the one at 0.8 pure
    // amber.
    const float meter = i / 10.0f;
    const Rgba col = mix(hex(0x4cd964), hex(0xffcc00), meter / 0.8f);
    c.fill(segment(at(meter, 70), at(meter, 82), 2.2f), solid(col));
  }
  c.fill(outline(circle(cx, cy, 86), 1.5f), solid(kGold));
}

void paintNeedle(Canvas& c) {
  const float h = static_cast<float>(c.height());
  // The hub's x is the point the needle turns about, and it matches no edge or middle by rule, so
  // changing it needs the same change where the needle is placed. The tip is about 78 px from the
  // hub, which falls within the dial's rim of 62 to 86 px.
  const float px = 49.16f, py = h / 2;
  // White edged in ink, so it reads over the no-ball band's red as well as the plate.
  const Sdf blade = polygon({{px, py - 4}, {124, py - 1}, {127, py}, {124, py + 1}, {px, py + 4}});
  // The ink edge is drawn first and the white blade over it, which leaves only the outer part of
  // the outline and keeps the thin tip white.
  c.fill(outline(blade, 1.2f), solid(kInk));
  c.fill(blade, solid(kWhite));
  c.fill(circle(px, py, 7), solid(kGold));
  c.fill(circle(px, py, 3), solid(kInk));
}

// ---------------------------------------------------------------- flags

namespace {

void unionCanton(Canvas& c, float x, float y, float w, float h) {
  const Box b = boxOf(x, y, w, h, 0);
  const Sdf clip = roundRect(x, y, w, h, 0);
  c.fill(clip, solid(hex(0x012169)), b);
  // The layers build up from wide to narrow: white diagonals, thinner red ones, then the white and
  // red upright crosses. The diagonals end in the corners and their thickness would stick out
  // there, so they are intersected with the canton; the crosses are rectangles that already fit.
  c.fill(intersect(clip, unite(segment({x, y}, {x + w, y + h}, h * 0.1f), segment({x + w, y}, {x, y + h}, h * 0.1f))),
         solid(kWhite), b);
  c.fill(intersect(clip, unite(segment({x, y}, {x + w, y + h}, h * 0.04f), segment({x + w, y}, {x, y + h}, h * 0.04f))),
         solid(hex(0xc8102e)), b);
  c.fill(unite(roundRect(x, y + h * 0.38f, w, h * 0.24f, 0), roundRect(x + w * 0.42f, y, w * 0.16f, h, 0)), solid(kWhite), b);
  c.fill(unite(roundRect(x, y + h * 0.43f, w, h * 0.14f, 0), roundRect(x + w * 0.46f, y, w * 0.08f, h, 0)),
         solid(hex(0xc8102e)), b);
}

void smallStar(Canvas& c, float cx, float cy, float r, Rgba col, Rgba edge) {
  iconStar(c, cx, cy, r, col, edge);
}

}  // namespace

// Flag of team t (index into teamNames) filling the rectangle.
void paintFlag(Canvas& c, int team, float x, float y, float w, float h) {
  const Box b = boxOf(x, y, w, h, 0);
  // Fills a full-width stripe between two fractions of the height, so band(0, 1/3) is the top
  // third. Neighbouring stripes use the same fraction as their shared border and leave no gap.
  auto band = [&](float y0, float y1, Rgba col) { c.fillRect(x, y + h * y0, w, h * (y1 - y0), solid(col)); };
  // The case numbers must stay in step with the key order in teamOfName. Index 7 has no case of
  // its own and uses the default, which also catches any other value, including the -1 that
  // teamOfName returns for no team.
  switch (team) {
    case 0:  // tricolour with a wheel
      band(0, 1 / 3.0f, hex(0xff9933));
      band(1 / 3.0f, 2 / 3.0f, kWhite);
      band(2 / 3.0f, 1, hex(0x138808));
      c.fill(outline(circle(x + w / 2, y + h / 2, h * 0.13f), std::max(0.7f, h * 0.02f)), solid(hex(0x000080)), b);
      c.fill(circle(x + w / 2, y + h / 2, h * 0.03f), solid(hex(0x000080)), b);
      break;
    case 1:  // green field, white hoist band, crescent and star
      c.fillRect(x, y, w, h, solid(hex(0x01411c)));
      c.fillRect(x, y, w * 0.25f, h, solid(kWhite));
      // The crescent is a disc of 0.3 h with a smaller disc of 0.26 h taken out, moved right and
      // up. The opening therefore faces the upper right, where the star is placed next.
      c.fill(subtract(circle(x + w * 0.62f, y + h * 0.52f, h * 0.3f), circle(x + w * 0.67f, y + h * 0.46f, h * 0.26f)),
             solid(kWhite), b);
      smallStar(c, x + w * 0.73f, y + h * 0.38f, h * 0.1f, kWhite, kWhite);
      break;
    case 2: {  // red over blue, a green Y edged white, black and gold hoist
      band(0, 0.5f, hex(0xe03c31));
      band(0.5f, 1, hex(0x001489));
      const float cy = y + h / 2;
      // Three strokes meet at 0.4 of the width to form the Y. The same strokes are repeated
      // thinner in green, 0.1 h against 0.17 h, so a white edge remains; the gold and black
      // triangles then cover the area at the hoist.
      c.fill(unite(segment({x, y}, {x + w * 0.4f, cy}, h * 0.17f),
                   unite(segment({x, y + h}, {x + w * 0.4f, cy}, h * 0.17f), segment({x + w * 0.4f, cy}, {x + w, cy}, h * 0.17f))),
             solid(kWhite), b);
      c.fill(unite(segment({x, y}, {x + w * 0.4f, cy}, h * 0.1f),
                   unite(segment({x, y + h}, {x + w * 0.4f, cy}, h * 0.1f), segment({x + w * 0.4f, cy}, {x + w, cy}, h * 0.1f))),
             solid(hex(0x007749)), b);
      c.fill(polygon({{x, y + h * 0.2f}, {x + w * 0.28f, cy}, {x, y + h * 0.8f}}), solid(hex(0xffb81c)), b);
      c.fill(polygon({{x, y + h * 0.28f}, {x + w * 0.22f, cy}, {x, y + h * 0.72f}}), solid(hex(0x000000)), b);
      break;
    }
    case 3:  // gold border, green and orange stripes, maroon field with a gold emblem
      c.fillRect(x, y, w, h, solid(hex(0xffbe29)));
      c.fillRect(x + w * 0.04f, y + h * 0.07f, w * 0.1f, h * 0.86f, solid(hex(0x00534e)));
      c.fillRect(x + w * 0.15f, y + h * 0.07f, w * 0.1f, h * 0.86f, solid(hex(0xeb7400)));
      c.fillRect(x + w * 0.29f, y + h * 0.07f, w * 0.67f, h * 0.86f, solid(hex(0x8d153a)));
      c.fill(circle(x + w * 0.62f, y + h * 0.5f, h * 0.2f), solid(hex(0xffbe29)), b);
      c.fill(circle(x + w * 0.62f, y + h * 0.5f, h * 0.1f), solid(hex(0x8d153a)), b);
      break;
    case 4:  // navy with a canton and white stars
      c.fillRect(x, y, w, h, solid(hex(0x012169)));
      // The canton takes the upper left quarter. The field has to be painted before it and the
      // stars are placed outside it.
      unionCanton(c, x, y, w * 0.5f, h * 0.5f);
      smallStar(c, x + w * 0.25f, y + h * 0.75f, h * 0.12f, kWhite, kWhite);
      smallStar(c, x + w * 0.75f, y + h * 0.22f, h * 0.07f, kWhite, kWhite);
      smallStar(c, x + w * 0.63f, y + h * 0.48f, h * 0.07f, kWhite, kWhite);
      smallStar(c, x + w * 0.86f, y + h * 0.42f, h * 0.07f, kWhite, kWhite);
      smallStar(c, x + w * 0.75f, y + h * 0.8f, h * 0.07f, kWhite, kWhite);
      break;
    case 5:  // white with a red cross
      c.fillRect(x, y, w, h, solid(kWhite));
      c.fillRect(x, y + h * 0.4f, w, h * 0.2f, solid(hex(0xce1124)));
      // The upright arm is centred and its width is taken from the height, like that of the level
      // arm, so both are equally thick whatever the flag's proportions.
      c.fillRect(x + w / 2 - h * 0.1f, y, h * 0.2f, h, solid(hex(0xce1124)));
      break;
    case 6:  // navy with a canton and four red stars edged white
      c.fillRect(x, y, w, h, solid(hex(0x00247d)));
      unionCanton(c, x, y, w * 0.5f, h * 0.5f);
      smallStar(c, x + w * 0.75f, y + h * 0.2f, h * 0.09f, hex(0xcc142b), kWhite);
      smallStar(c, x + w * 0.64f, y + h * 0.45f, h * 0.09f, hex(0xcc142b), kWhite);
      smallStar(c, x + w * 0.86f, y + h * 0.4f, h * 0.08f, hex(0xcc142b), kWhite);
      smallStar(c, x + w * 0.75f, y + h * 0.8f, h * 0.1f, hex(0xcc142b), kWhite);
      break;
    default: {  // maroon with a setting sun over a green island and stumps
      c.fillRect(x, y, w, h, solid(hex(0x7b1e3a)));
      // The sun's circle is cut off at 0.62 h, the same height at which the island starts, so it
      // seems to sink behind the land.
      c.fill(intersect(circle(x + w / 2, y + h * 0.62f, h * 0.3f), roundRect(x, y, w, h * 0.62f, 0)), solid(hex(0xffc72c)), b);
      c.fill(polygon({{x + w * 0.2f, y + h * 0.62f}, {x + w * 0.8f, y + h * 0.62f}, {x + w * 0.66f, y + h * 0.78f},
                      {x + w * 0.34f, y + h * 0.78f}}),
             solid(hex(0x1b7a3a)), b);
      for (int i = -1; i <= 1; ++i)
        c.fill(roundRect(x + w / 2 + i * w * 0.05f - w * 0.012f, y + h * 0.3f, w * 0.024f, h * 0.3f, 0), solid(kWhite), b);
      break;
    }
  }
  // A thin translucent dark line closes the flag last, so white flags keep a visible edge on a
  // light background.
  c.fill(outline(roundRect(x, y, w, h, 0), 0.8f), solid(hex(0x000000, 0.5f)), b);
}

int teamOfName(const std::string& n) {
  static const char* keys[] = {"INDIA", "PAKISTAN", "SOUTH", "SRI", "AUSTRALIA", "ENGLAND", "NEW", "WEST"};
  // The keys are searched anywhere in the name and the lowest index wins, so "TEX_SOUTH_AFRICA"
  // gives 2. Short keys such as NEW or SRI also match inside longer words; pictureSize therefore
  // adds a test of its own before it treats a name as a team.
  for (int i = 0; i < 8; ++i)
    if (contains(n, keys[i])) return i;
  return -1;
}

// ---------------------------------------------------------------- strips

void paintStrip(Canvas& c, const Layout& l, const Fonts& f) {
  auto cells = cellTexts(l);
  // One "@picture" entry is drawn in every cell (animation sheets).
  if (cells.size() == 1 && !cells[0].empty() && cells[0][0] == '@') cells.assign(static_cast<size_t>(l.cols * l.rows), cells[0]);
  // Columns and rows must both be at least 1: the integer division and remainder below fail on
  // zero columns. Cell sizes stay floating point, so a width that does not divide evenly spreads
  // the error instead of leaving a strip at the right.
  const float cw = static_cast<float>(l.width) / l.cols, ch = static_cast<float>(l.height) / l.rows;
  const std::string name = l.name;
  for (int i = 0; i < l.cols * l.rows; ++i) {
    const float x = (i % l.cols) * cw, y = (i / l.cols) * ch;
    // Cells are filled row by row from the top left. A table with fewer texts than cells gives the
    // remaining ones an empty string, not a read past the end.
    const std::string text = i < static_cast<int>(cells.size()) ? cells[i] : "";
    // "@spinner" also begins with "@spin" and must be excluded, as stoi would throw on "ner". The
    // number after "@spin" has a sign: "@spin-2" draws two chevrons to the left, "@spin1" one to
    // the right and "@spin0" the ball.
    if (startsWith(text, "@spin") && text != "@spinner") {
      const int spin = std::stoi(text.substr(5));
      const float mid = x + cw / 2, cy = y + ch / 2, s = ch * 0.42f;
      c.fill(roundRect(x + 3, y + 3, cw - 6, ch - 6, ch * 0.3f), solid(hex(0x0a1d36, 0.75f)), boxOf(x, y, cw, ch));
      if (spin == 0) {
        iconBall(c, mid, cy, s * 0.8f);
      } else {
        const bool right = spin > 0;
        const int n = std::abs(spin);
        // Chevrons are 1.1 s apart and moved back by half the row's length, so any number is
        // centred in the cell: two stand at -0.55 s and +0.55 s. The direction factor mirrors the
        // row for left spin.
        for (int k = 0; k < n; ++k) iconChevron(c, mid + (right ? 1 : -1) * (k * s * 1.1f - (n - 1) * s * 0.55f), cy, s, right, kGold);
      }
      continue;
    }
    if (startsWith(text, "@bat")) {
      static const Rgba blades[3] = {hex(0xe9c98a), hex(0xbfd7ff), hex(0xffd54a)};
      // The digit after "@bat" picks the blade colour, and clamping keeps odd values in the table.
      // For a bare "@bat" the character read is the string's terminating zero, which clamps to the
      // first colour.
      iconBat(c, x, y, cw, ch, blades[std::clamp(text[4] - '0', 0, 2)]);
      continue;
    }
    if (text == "@duck") {
      // The cell's index is the animation frame, so the order of cells in the sheet is the order
      // of play.
      iconDuck(c, x, y, cw, ch, i);
      continue;
    }
    if (text == "@blur") {
      const float cx = x + cw / 2, cy = y + ch / 2;
      // The ring grows from 0.15 of the cell's width to 0.45 at cell 16, while its opacity falls
      // by 0.025 per cell to 0.6. Longer sheets would push the ring towards the cell's border.
      const float r = (cw * 0.15f) + (cw * 0.3f) * i / 16.0f;
      c.fill(outline(circle(cx, cy, r), cw * 0.05f), solid(hex(0xffffff, 1.0f - 0.025f * i)), boxOf(x, y, cw, ch, 0));
      continue;
    }
    if (text == "@spinner") {
      const float cx = x + cw / 2, cy = y + ch / 2, r = std::min(cw, ch) * 0.36f;
      const int n = l.cols * l.rows;
      for (int k = 0; k < n; ++k) {
        const float a = k * 2 * kPi / n - kPi / 2;
        // The dot with k equal to i is the brightest, and the others fade with their distance
        // ahead of it round the circle; adding n keeps the remainder from going negative. With 8
        // cells, the dot just behind it has alpha 0.125 and is drawn at about 0.26 opacity, since
        // 0.15 is the floor.
        const float alpha = 1.0f - static_cast<float>((k - i + n) % n) / n;
        // The negated angle puts dot 0 at the bottom and higher numbers anticlockwise from it. As
        // the bright dot moves on by one in each cell, the light turns anticlockwise through the
        // sheet.
        c.fill(circle(cx + r * std::cos(-a), cy + r * std::sin(-a), r * 0.28f), solid(withAlpha(kGold, 0.15f + 0.85f * alpha)),
               boxOf(x, y, cw, ch, 0));
      }
      continue;
    }
    TextStyle ts;
    ts.outlineWidth = std::clamp(ch * 0.07f, 1.0f, 2.5f);
    ts.outline = hex(0x06101f, 0.95f);
    if (name == "TEX_SOUND_SPRITE") ts.fill = i == 0 ? hex(0xff6e5e) : hex(0x6dff7a);
    else if (contains(name, "BETAMOUNT")) ts.fill = kGold;
    else if (name == "TEX_MATCH_CATEGORY" || name == "TEX_GROUPS") ts.fillPaint = vgradient(y, hex(0xfff3b0), y + ch, kGold);
    // The alignment is 0 for left, 1 for centred and 2 for right, with centred as the rule. Text
    // is kept 2 px from each side of the cell so that outlines do not reach the next one.
    int align = 1;
    if (contains(name, "LEFT_ALLIGN")) align = 0;
    if (name == "TEX_COUNTRYNAME_INNINGS_RIGHT") align = 2;
    const float maxPx = contains(name, "COUNTRY") ? ch * 0.9f : ch * 0.95f;
    drawTextFit(c, *f.bold, text, x + 2, y, cw - 4, ch, maxPx, ts, align);
  }
}

// ---------------------------------------------------------------- titles and pages

void paintTitle(Canvas& c, const std::string& text, const Fonts& f, bool banner) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  if (banner) {
    // The banner is a ribbon with a notch 0.3 h deep in each end, from 0.12 to 0.88 of the height.
    // The gold lines that follow lie just inside its top and bottom edges.
    c.fill(polygon({{0, h * 0.12f}, {w, h * 0.12f}, {w - h * 0.3f, h * 0.5f}, {w, h * 0.88f}, {0, h * 0.88f}, {h * 0.3f, h * 0.5f}}),
           vgradient(0, hex(0x1d4a7a, 0.95f), h, hex(0x0b2140, 0.95f)));
    c.fillRect(0, h * 0.12f, w, 2, solid(kGold));
    c.fillRect(0, h * 0.88f - 2, w, 2, solid(kGold));
  }
  // This test stands after the banner, so an empty text still gives a bare ribbon for the screen
  // to write on, and gives nothing at all without one.
  if (text.empty()) return;
  TextStyle ts;
  ts.fillPaint = vgradient(0, hex(0xfff6c4), h, hex(0xffa726));
  ts.outline = hex(0x2a1300, 0.95f);
  ts.outlineWidth = std::clamp(h * 0.06f, 1.0f, 4.0f);
  ts.shadowOffset = h >= 40 ? 3 : 0;
  // On a banner the text keeps to 0.16 to 0.84 of the height, just inside the ribbon's edges;
  // without one it may use the full height.
  const float padY = banner ? h * 0.16f : 0;
  drawTextFit(c, *f.bold, text, w * 0.02f, padY, w * 0.96f, h - 2 * padY, h, ts);
}

namespace {

// Breaks text greedily at spaces, counting bytes. At width 22, "Swipe to hit the ball hard" breaks
// before "hard", because the first 21 characters plus a space and four letters make 26. A word
// longer than the width is not split and gets a line to itself, and no newline is added at the
// end.
std::string wrap(const std::string& text, size_t width) {
  std::string out, line;
  size_t start = 0;
  while (start < text.size()) {
    size_t sp = text.find(' ', start);
    if (sp == std::string::npos) sp = text.size();
    const std::string word = text.substr(start, sp - start);
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      out += line + "\n";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
    start = sp + 1;
  }
  return out + line;
}

}  // namespace

void paintHelpPage(Canvas& c, const std::string& title, const std::string& body, const std::string& scene,
                   const Fonts& f) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  paintPanel(c, "");
  c.fill(roundRect(10, 10, w - 20, 54, 16), vgradient(10, hex(0xffb53d), 64, hex(0xd2620a)));
  drawTextFit(c, *f.bold, title, 24, 14, w - 48, 46, 36, captionStyle(46), 0);
  const float ix = 24, iy = 80, iw = w * 0.42f, ih = h - 104;
  // With no scene given, the title decides: one containing BATTING shows the swipe, any other the
  // marker. The scene takes 42 percent of the width and leaves 24 px below it.
  paintHelpScene(c, scene.empty() ? (contains(title, "BATTING") ? "swipe" : "marker") : scene, ix, iy, iw, ih, f);
  TextStyle body_;
  body_.outlineWidth = 1.5f;
  // The text column starts 20 px right of the scene and ends 26 px before the panel's edge. The
  // wrap width is a fixed number of characters, not measured, so drawTextFit has the last word on
  // the size.
  drawTextFit(c, *f.regular, wrap(body, 22), ix + iw + 20, iy, w - iw - 70, ih, 34, body_, 0);
}

void paintGround(Canvas& c, int index) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  static const Rgba skies[3] = {hex(0x4f8fd6), hex(0xf2994a), hex(0x2c3e7a)};
  // The index wraps over three skies, so ground 3 looks like ground 0. It must not be negative, as
  // the remainder would then be negative too and read before the array.
  c.fill(roundRect(0, 0, w, h, 16), vgradient(0, skies[index % 3], h * 0.5f, shade(skies[index % 3], 1.4f)));
  const Sdf clip = roundRect(0, 0, w, h, 16);
  // The stand and the field are the tops of large circles centred below the picture: the stand's
  // rises to 0.45 h and the field's to 0.7 h. The stand comes first, so the field overlaps its
  // lower part, and the pitch starts at 0.72 h, just inside the grass.
  c.fill(intersect(clip, circle(w / 2, h * 2.2f, h * 1.75f)), vgradient(h * 0.4f, hex(0x223246), h, hex(0x111a28)));
  c.fill(intersect(clip, circle(w / 2, h * 2.6f, h * 1.9f)), vgradient(h * 0.65f, hex(0x43a047), h, hex(0x1b5e20)));
  c.fill(polygon({{w * 0.47f, h * 0.72f}, {w * 0.53f, h * 0.72f}, {w * 0.56f, h}, {w * 0.44f, h}}), solid(hex(0xd9c08a)));
  for (float x : {w * 0.12f, w * 0.88f}) {
    c.fill(segment({x, h * 0.12f}, {x, h * 0.55f}, 3), solid(hex(0x24344d)));
    c.fill(roundRect(x - 18, h * 0.08f, 36, 14, 3), solid(hex(0xf2f7ff)));
  }
  c.fill(outline(clip, 2), solid(kGold));
}

void paintLogo(Canvas& c, const std::string& text, const Fonts& f) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  // The ball covers 0.08 h to 0.72 h from the left, and the words start at 0.8 h, so they keep
  // their distance at any size. All measures follow the height, and a wider picture only gives the
  // text more room.
  iconBall(c, h * 0.4f, h / 2, h * 0.32f);
  TextStyle ts;
  ts.fillPaint = vgradient(0, hex(0xfff6c4), h, hex(0xffa726));
  ts.outline = hex(0x2a1300);
  ts.outlineWidth = std::clamp(h * 0.05f, 1.0f, 4.0f);
  drawTextFit(c, *f.bold, text, h * 0.8f, 0, w - h * 0.85f, h, h * 0.5f, ts);
}

// Words for TEX_ pictures not in the table: TEX_TOURNAMENT_YOU_WIN -> "TOURNAMENT YOU WIN".
std::string wordsFromName(std::string n) {
  // Only one prefix is removed, so TEX_BG_MENU keeps its BG_ and becomes "BG MENU" unless the
  // table has words for it.
  for (const char* p : {"TEXT_", "TEX_", "BG_"})
    if (startsWith(n, p)) {
      n = n.substr(std::string(p).size());
      break;
    }
  static const std::unordered_map<std::string, std::string> words = {
      {"WIN", "YOU WIN!"}, {"TOURNAMENT_YOU_WIN", "CHAMPIONS!"}, {"TOURNAMENT_YOU_LOSE", "KNOCKED OUT"},
      {"COMMON_WIN_SCREEN", "YOU WIN!"}, {"TOSS_CONGRATULATIONS", "CONGRATULATIONS!"}, {"HITPLAY", "HIT N SCORE"},
      {"HALLOFFAME", "HALL OF FAME"}, {"QUIT_GAME", "QUIT GAME?"}, {"DIFFICULTY_EASY", "EASY"},
      {"DIFFICULTY_MEDIUM", "MEDIUM"}, {"DIFFICULTY_HARD", "HARD"}, {"03_OVER", "3 OVERS"}, {"05_OVER", "5 OVERS"},
      {"10_OVER", "10 OVERS"}, {"20_OVER", "20 OVERS"}, {"50_OVER", "50 OVERS"}, {"GROUP_A", "GROUP A"},
      {"GROUP_B", "GROUP B"}, {"FUN_TRYAGAIN", "TRY AGAIN"}, {"FUNGAME_HIGHSCORE", "HIGH SCORE"},
      {"SCOREBOARD_BATTING_TEXT", "BATTING"}, {"SCOREBOARD_BOWLING_TEXT", "BOWLING"},
      {"SCOREBOARD_BATTING_TEXT_WICKET", "WICKET"}, {"COPYRIGHT_SYMBOL", "\xC2\xA9"}, {"T20_FIXTURE_VS_TEXT", "VS"},
      {"SUBCHALLENGE_TITLE_STAR", "ROUND"}, {"DIFFICULTY_TEXT", "DIFFICULTY"}, {"DIFFICULTY_LEVEL", "DIFFICULTY"},
      {"GROUND_NAMES", "GROUNDS"}, {"LIVE_SCORE", "LIVE SCORE"}, {"COINS_EARNED", "COINS EARNED"},
      {"TOTAL_COINS", "TOTAL COINS"}, {"COINS", "COINS"}, {"TUTORIAL", "TUTORIAL"}, {"INDIA", "INDIA"}};
  return wordOrSpaced(words, std::move(n));
}

bool isBackgroundName(const std::string& n) {
  if (startsWith(n, "BG_")) return true;
  // These exclusions must stand before the general tests, because such names also contain "_BG_"
  // and would otherwise be sized as full-screen pictures.
  if (contains(n, "T20_BG_FRAME") || contains(n, "_BG_LINE")) return false;
  return endsWith(n, "_BG") || contains(n, "_BG_") || endsWith(n, "_SCREEN") || n == "TEX_BG_MENU" ||
         n == "TEX_BG_LOADING" || n == "TEX_BG_DUMMY";
}

// Gives the words a button shows, by the same steps as paintButton: layout text first, then the
// part after the icon key, then the name. It is empty for a button with only an icon. A change to
// how either reads the shows text has to be made in both.
std::string buttonCaption(const std::string& name) {
  const Layout* l = findLayout(name);
  if (l && l->shows[0] != '\0') {
    const std::string s = l->shows;
    if (s[0] != '@') return s;
    const size_t sp = s.find(' ');
    return sp == std::string::npos ? "" : s.substr(sp + 1);
  }
  return iconKeyForButton(name).empty() ? captionFromName(name) : "";
}

void pictureSize(const std::string& n, int& w, int& h) {
  // A layout entry settles the size at once, and the rules below serve only names without one.
  // They are tried in order and the first match wins; a name that fits none keeps 256 by 128.
  if (const Layout* l = findLayout(n)) {
    w = l->width;
    h = l->height;
    return;
  }
  w = 256;
  h = 128;
  if (startsWith(n, "BTN_")) {
    // Uses the same test as paintButton, so a button that will show just an icon is square and one
    // with words is wide. The square size also makes paintButton draw it round.
    if (!iconKeyForButton(n).empty()) w = h = 90;
    else w = 240, h = 68;
  } else if (endsWith(n, "_FLAG")) {
    // Flags are tested before team names, as a name such as TEX_INDIA_FLAG contains a team as well
    // and must get the smaller size.
    w = 128, h = 80;
  } else if ((teamOfName(n) >= 0 && n.find('_', 4) == std::string::npos) || n == "TEX_SOUTH_AFRICA" ||
             n == "TEX_WEST_INDIES" || n == "TEX_NEW_ZEALAND" || n == "TEX_SRI_LANKA") {
    // The search for an underscore starts after the four characters of "TEX_", so TEX_INDIA passes
    // and a name with more parts does not. Team names of two words contain an underscore
    // themselves and so are listed one by one.
    w = 256, h = 160;
  } else if (startsWith(n, "TEX_GUIDE_")) {
    w = 960, h = 509;
  } else if (isBackgroundName(n)) {
    w = 960, h = 640;
  } else if (startsWith(n, "TEXT_")) {
    w = 320, h = 48;
  } else if (contains(n, "LOGO") || contains(n, "HOLMVARE")) {
    w = 512, h = 128;
  } else if (contains(n, "LOCK") || contains(n, "TROPHY") || contains(n, "COIN_BG") || contains(n, "GLOW") ||
             contains(n, "PATCH") || contains(n, "GAME_ICON") || contains(n, "_ICONS") ||
             contains(n, "SHOT_ACCURACY_BALL")) {
    w = h = 128;
  } else if (startsWith(n, "TEX_T20_LEADERBOARD_") && (endsWith(n, "_ACTIVE") || endsWith(n, "_NORMAL"))) {
    w = 200, h = 60;
  }
}

Canvas paintPicture(const std::string& n, const Fonts& f) {
  int w = 0, h = 0;
  pictureSize(n, w, h);
  // The canvas gets its final size before painting, since the painters take their measures from
  // its width and height.
  Canvas c(w, h);
  const Layout* l = findLayout(n);
  const std::string shows = l ? l->shows : "";
  // The layout may be null here, and the shows text is then empty; painters have to accept both.
  // The bundle is used only during the paint call on the next line.
  const Picture p{n, l, shows, w, h, f};
  painterFor(p).paint(c, p);
  return c;
}

}  // namespace assetgen
