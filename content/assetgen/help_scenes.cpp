// The illustrations of the help pages: one scene per page, each showing the
// step its text explains (a swipe, the aim, the timing, the loft, running,
// the shot buttons, the joystick, power-ups; the marker, spin, the speed
// meter, the field and the bowling side).
#include <algorithm>
#include <cmath>

#include "content/assetgen/art.h"
#include "content/assetgen/painter_kit.h"

namespace assetgen {

namespace {

// The ground seen from behind the batsman: grass, the pitch, far stumps.
void pitch(Canvas& c, float x, float y, float w, float h) {
  // Each fill paints over the one before, so the grass goes down first, then the strip, then the
  // stumps.
  c.fill(roundRect(x, y, w, h, 14), vgradient(y, hex(0x3f9f45), y + h, hex(0x226d2a)));
  // Perspective comes from the trapezoid: the strip is 16% of the width at the far end (0.42 to
  // 0.58) and 44% at the near end (0.28 to 0.72).
  c.fill(polygon({{x + w * 0.42f, y + h * 0.1f}, {x + w * 0.58f, y + h * 0.1f}, {x + w * 0.72f, y + h * 0.95f},
                  {x + w * 0.28f, y + h * 0.95f}}),
         solid(hex(0xd9c08a)));
  // The stumps' box has the same left edge and width as the strip's far end; change one and the
  // other must follow.
  iconStumps(c, x + w * 0.42f, y + h * 0.02f, w * 0.16f, h * 0.2f);
}

// A labelled round or square button face, as the match shows it.
void face(Canvas& c, const Fonts& f, const char* caption, float x, float y, float w, float h, Tone tone, bool round) {
  buttonFace(c, x, y, w, h, tone, false, round);
  drawTextFit(c, *f.bold, caption, x + w * 0.1f, y, w * 0.8f, h * 0.95f, h * 0.4f, captionStyle(h * 0.45f));
}

// A finger's path: a white stroke ending in an arrow head.
void stroke(Canvas& c, Pt a, Pt b) {
  c.fill(segment(a, b, 4), solid(hex(0xffffff, 0.9f)));
  // The head has a fixed size, whatever the box. Its tip lies 16 beyond b, so callers must leave
  // that room; its back corners, 2.2 radians either side, fall about 9 behind b and 13 out. If a
  // equals b, the angle is 0 and the head points right.
  const float ang = std::atan2(b.y - a.y, b.x - a.x), s = 16;
  c.fill(polygon({{b.x + std::cos(ang) * s, b.y + std::sin(ang) * s},
                  {b.x + std::cos(ang + 2.2f) * s, b.y + std::sin(ang + 2.2f) * s},
                  {b.x + std::cos(ang - 2.2f) * s, b.y + std::sin(ang - 2.2f) * s}}),
         solid(kWhite));
}

void ring(Canvas& c, float cx, float cy, float r, Rgba col) { c.fill(outline(circle(cx, cy, r), 3), solid(col)); }

}  // namespace

void paintHelpScene(Canvas& c, const std::string& scene, float x, float y, float w, float h, const Fonts& f) {
  // Scenes are laid out in fractions of the box, v running downwards: in a 200 by 100 box at (100,
  // 50), P(0.12, 0.85) is (124, 135).
  auto P = [&](float u, float v) { return Pt{x + w * u, y + h * v}; };
  const std::string& k = scene;
  if (k == "swipe") {
    pitch(c, x, y, w, h);
    iconBatsman(c, x + w * 0.3f, y + h * 0.3f, w * 0.4f, h * 0.65f);
    stroke(c, P(0.12f, 0.85f), P(0.85f, 0.45f));
  } else if (k == "aim") {
    pitch(c, x, y, w, h);
    iconBall(c, x + w * 0.5f, y + h * 0.7f, h * 0.05f);
    stroke(c, P(0.5f, 0.66f), P(0.12f, 0.3f));
    stroke(c, P(0.5f, 0.66f), P(0.5f, 0.22f));
    stroke(c, P(0.5f, 0.66f), P(0.88f, 0.3f));
  } else if (k == "timing") {
    pitch(c, x, y, w, h);
    // The trail nears the viewer: from i = 0 to 3 the height goes from 0.25 to 0.61, the radius
    // from 0.02 to 0.044 and the opacity from 0.25 to 0.7. The ball at 0.74 carries on the same
    // spacing.
    for (int i = 0; i < 4; ++i)
      c.fill(circle(x + w * 0.5f, y + h * (0.25f + 0.12f * i), h * (0.02f + 0.008f * i)),
             solid(hex(0xffffff, 0.25f + 0.15f * i)));
    iconBall(c, x + w * 0.5f, y + h * 0.74f, h * 0.05f);
    iconBat(c, x + w * 0.52f, y + h * 0.6f, w * 0.3f, h * 0.32f);
    // Shares the ball's centre and comes after the bat, so the bat can't hide it.
    ring(c, x + w * 0.5f, y + h * 0.74f, h * 0.1f, hex(0x5cff6a));
  } else if (k == "loft") {
    pitch(c, x, y, w, h);
    for (int i = 0; i <= 10; ++i) {
      const float t = static_cast<float>(i) / 10;
      // A parabola that starts and ends at 0.8 of the height; at t = 0.5 it rises by 0.9 * 0.25 *
      // 2.2 = 0.495, to about 0.305.
      c.fill(circle(x + w * (0.5f + 0.35f * t), y + h * (0.8f - 0.9f * t * (1 - t) * 2.2f), 3), solid(hex(0xffffff, 0.85f)));
    }
    iconBall(c, x + w * 0.85f, y + h * 0.8f, h * 0.05f);
    // Both sides are taken from h, which keeps the round button a circle in a box of any shape.
    face(c, f, "LOFT", x + w * 0.06f, y + h * 0.62f, h * 0.3f, h * 0.3f, Tone::Orange, true);
  } else if (k == "run") {
    pitch(c, x, y, w, h);
    face(c, f, "RUN", x + w * 0.08f, y + h * 0.62f, w * 0.38f, h * 0.22f, Tone::Green, false);
    face(c, f, "CANCEL", x + w * 0.54f, y + h * 0.62f, w * 0.38f, h * 0.22f, Tone::Red, false);
    stroke(c, P(0.35f, 0.5f), P(0.65f, 0.3f));
  } else if (k == "buttons") {
    c.fill(roundRect(x, y, w, h, 14), solid(hex(0x0b2140, 0.9f)));
    // The order matters: entries 0 to 2 fill the left column from the top, 3 to 5 the right.
    static const char* dirs[6] = {"dir_ul", "dir_l", "dir_dl", "dir_ur", "dir_r", "dir_dr"};
    for (int i = 0; i < 6; ++i) {
      // The smaller limit keeps the buttons square and apart: rows are 0.31 of the height apart
      // and a button is at most 0.27 of it.
      const float bx = x + w * (i < 3 ? 0.08f : 0.62f), by = y + h * (0.06f + 0.31f * (i % 3)), s = std::min(w * 0.3f, h * 0.27f);
      buttonFace(c, bx, by, s, s, Tone::Blue, false, false);
      drawIcon(c, dirs[i], bx + s * 0.15f, by + s * 0.15f, s * 0.7f, s * 0.7f);
    }
    iconBatsman(c, x + w * 0.38f, y + h * 0.25f, w * 0.24f, h * 0.6f);
  } else if (k == "joystick") {
    pitch(c, x, y, w, h);
    const float cx = x + w * 0.28f, cy = y + h * 0.7f, r = h * 0.2f;
    c.fill(circle(cx, cy, r), solid(hex(0x0b2140, 0.85f)));
    ring(c, cx, cy, r, hex(0x7fb2e6));
    // The knob is pushed about 0.53 r up and to the right; with its own radius of 0.42 r it
    // reaches 0.95 r, just inside the base.
    c.fill(circle(cx + r * 0.4f, cy - r * 0.35f, r * 0.42f), radial({cx + r * 0.3f, cy - r * 0.45f}, r * 0.5f, hex(0xffffff), hex(0x9fb4cc)));
    face(c, f, "SHOT", x + w * 0.62f, y + h * 0.58f, h * 0.3f, h * 0.3f, Tone::Green, true);
  } else if (k == "powerup") {
    c.fill(roundRect(x, y, w, h, 14), solid(hex(0x0b2140, 0.9f)));
    drawIcon(c, "pow_spring", x + w * 0.06f, y + h * 0.12f, w * 0.4f, h * 0.4f);
    drawIcon(c, "pow_fire", x + w * 0.54f, y + h * 0.12f, w * 0.4f, h * 0.4f);
    iconCoin(c, x + w * 0.3f, y + h * 0.76f, h * 0.12f);
    iconStar(c, x + w * 0.7f, y + h * 0.76f, h * 0.13f, kGold);
  } else if (k == "marker") {
    pitch(c, x, y, w, h);
    const Pt from = P(0.36f, 0.8f), to = P(0.5f, 0.5f);
    c.fill(circle(from.x, from.y, h * 0.05f), solid(hex(0xffffff, 0.3f)));
    // The stroke stops about 16 short of the target, the length of the arrow head, and the disc
    // drawn next covers what reaches the centre.
    stroke(c, from, {to.x - 8, to.y + 14});
    c.fill(circle(to.x, to.y, h * 0.05f), solid(hex(0xffeb3b, 0.9f)));
    ring(c, to.x, to.y, h * 0.09f, kWhite);
    ring(c, to.x, to.y, h * 0.13f, hex(0xffffff, 0.5f));
  } else if (k == "spin") {
    c.fill(roundRect(x, y, w, h, 14), solid(hex(0x0b2140, 0.9f)));
    iconBall(c, x + w * 0.5f, y + h * 0.45f, h * 0.16f);
    drawIcon(c, "left", x + w * 0.04f, y + h * 0.33f, w * 0.24f, h * 0.24f, kGold);
    drawIcon(c, "right", x + w * 0.72f, y + h * 0.33f, w * 0.24f, h * 0.24f, kGold);
    c.fill(outline(circle(x + w * 0.5f, y + h * 0.45f, h * 0.24f), 3), solid(hex(0xffffff, 0.6f)));
  } else if (k == "meter") {
    c.fill(roundRect(x, y, w, h, 14), solid(hex(0x0b2140, 0.9f)));
    const float bx = x + w * 0.1f, bw = w * 0.8f, by = y + h * 0.4f, bh = h * 0.16f;
    // Green to amber, and the no-ball band (the top 15 %) red, marked NB, as on the dial.
    const float band = bx + bw * 0.85f;
    // Red fills the whole bar first; the gradient then covers the left 85%, so red is left only in
    // the band.
    c.fill(roundRect(bx, by, bw, bh, bh / 2), solid(hex(0xe53935)));
    // The intersection keeps the bar's rounded left end but cuts the gradient straight at the
    // band.
    c.fill(intersect(roundRect(bx, by, bw, bh, bh / 2), roundRect(bx, by, band - bx, bh, 0)),
           hgradient(bx, hex(0x43a047), band, hex(0xffcc00)));
    c.fill(outline(roundRect(bx, by, bw, bh, bh / 2), 2), solid(kWhite));
    c.fill(roundRect(band - 1, by, 2, bh, 0), solid(kWhite));
    TextStyle nb;
    nb.fill = hex(0xff5a4e);
    drawTextFit(c, *f.bold, "NB", band, by + bh + 4, bx + bw - band, bh, bh, nb);
    // The pointer stands at 70% of the bar, short of the band at 85%, so it shows a legal ball.
    c.fill(polygon({{bx + bw * 0.7f, by - 6}, {bx + bw * 0.7f - 12, by - 30}, {bx + bw * 0.7f + 12, by - 30}}), solid(kGold));
    c.fill(roundRect(bx + bw * 0.7f - 2, by - 4, 4, bh + 8, 2), solid(kWhite));
    iconBowler(c, x + w * 0.35f, y + h * 0.6f, w * 0.3f, h * 0.38f);
  } else if (k == "field") {
    c.fill(roundRect(x, y, w, h, 14), solid(hex(0x0b2140, 0.9f)));
    // One radius serves both axes, so the field stays round and spans 90% of the box's shorter
    // side.
    const float cx = x + w / 2, cy = y + h / 2, rx = std::min(w, h) * 0.45f;
    c.fill(circle(cx, cy, rx), vgradient(cy - rx, hex(0x3f9f45), cy + rx, hex(0x226d2a)));
    c.fill(roundRect(cx - 6, cy - rx * 0.25f, 12, rx * 0.5f, 3), solid(hex(0xd9c08a)));
    // Offsets from the centre in field radii. Keep each one's length below 1, or the dot leaves
    // the grass; the farthest here, (-0.7, 0.3), is at about 0.76.
    static const float spots[9][2] = {{-0.6f, -0.3f}, {0.55f, -0.4f}, {-0.2f, -0.7f}, {0.3f, 0.65f}, {-0.7f, 0.3f},
                                      {0.7f, 0.2f},   {0.1f, -0.5f},  {-0.35f, 0.6f}, {0.45f, 0.0f}};
    for (const auto& s : spots) c.fill(circle(cx + s[0] * rx, cy + s[1] * rx, 6), solid(kWhite));
  } else if (k == "side") {
    pitch(c, x, y, w, h);
    iconBowler(c, x + w * 0.02f, y + h * 0.35f, w * 0.3f, h * 0.6f);
    iconBowler(c, x + w * 0.68f, y + h * 0.35f, w * 0.3f, h * 0.6f);
    stroke(c, P(0.36f, 0.3f), P(0.64f, 0.3f));
  } else {
    // An unknown or empty scene name isn't an error: it gets the bare pitch.
    pitch(c, x, y, w, h);
  }
}

}  // namespace assetgen
