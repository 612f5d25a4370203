// Body meshes: every part is a surface of revolution (a profile of rings
// turned around an axis) or an ellipsoid, laid out on the rest pose of the
// figure rig. Rings carry bone weights, blended over a span around each
// joint, so a bent elbow or knee stretches the skin instead of opening a
// gap; a ball centred on each elbow and knee pivot keeps the outside of the
// bend full. Shoulders and hips turn a ball centred on their pivot, which
// covers any angle a bowling arm or a running leg reaches.
#include "content/assetgen/figure_meshes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <tuple>

#include "content/kit_atlas.h"
#include "platform/render/mesh_file_format.h"

namespace assetgen {

using namespace figure_rig;
namespace band = kit_atlas;

namespace {

constexpr float kPi = 3.14159265f;

struct P3 {
  float x = 0, y = 0, z = 0;
};
P3 operator+(P3 a, P3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
P3 operator-(P3 a, P3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
P3 operator*(P3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
P3 cross(P3 a, P3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
float dot(P3 a, P3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

P3 rest(Joint j) {
  const RestPoint r = restPosition(j);
  return {r.x, r.y, r.z};
}

// Up to four bones with weights.
struct Skin {
  Joint bone[4] = {Hips, Hips, Hips, Hips};
  float weight[4] = {1, 0, 0, 0};
};
Skin rigid(Joint j) {
  Skin s;
  s.bone[0] = j;
  return s;
}
// t of the way from a to b.
Skin blend(Joint a, Joint b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  Skin s;
  s.bone[0] = a;
  s.bone[1] = b;
  s.weight[0] = 1 - t;
  s.weight[1] = t;
  return s;
}
float smooth(float e0, float e1, float x) {
  const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}
// Along a limb hanging down from `upper` (pivot at height top) through `lower`
// (pivot at height mid): the upper bone's parent near the top, the lower bone
// below the middle joint, blended over `span` around each.
Skin limbSkin(Joint parent, Joint upper, Joint lower, float top, float mid, float y, float topSpan, float midSpan) {
  if (y > top - topSpan && topSpan > 0) return blend(upper, parent, smooth(top - topSpan, top + topSpan, y));
  return blend(upper, lower, 1 - smooth(mid - midSpan, mid + midSpan, y));
}

// A ring of a profile: centre, radii along x and z (or along the two axes
// the profile names), the band it is painted with and where in it (0 top).
struct Ring {
  P3 c;
  float rx, rz;
  band::Band b;
  float f;
  Skin skin;
};

class Builder {
 public:
  explicit Builder(BodyMesh& m) : m_(m) {}

  // Rings turned around the y axis (or, with alongZ, around z: rx across,
  // rz up). Each ring has `segments` columns plus a seam column.
  void revolve(const std::vector<Ring>& rings, BodyPart part, int segments, bool alongZ = false, float floorY = -1) {
    const auto base = static_cast<uint32_t>(m_.vertices.size());
    for (const Ring& r : rings) {
      for (int s = 0; s <= segments; ++s) {
        const float a = 2 * kPi * s / segments;
        P3 p = r.c;
        if (alongZ) {
          p.x += std::cos(a) * r.rx;
          p.y += std::sin(a) * r.rz;
        } else {
          p.x += std::cos(a) * r.rx;
          p.z += std::sin(a) * r.rz;
        }
        if (floorY >= 0) p.y = std::max(p.y, floorY);
        const float u = static_cast<float>(s) / segments;
        const float v = band::vBottom(r.b) + (band::vTop(r.b) - band::vBottom(r.b)) * (1 - (0.06f + 0.88f * r.f));
        add(p, u, v, r.skin);
      }
    }
    const int cols = segments + 1;
    for (size_t i = 0; i + 1 < rings.size(); ++i) {
      const P3 axis = (rings[i].c + rings[i + 1].c) * 0.5f;
      for (int s = 0; s < segments; ++s) {
        const uint32_t a = base + uint32_t(i * cols + s), b = a + 1, c = a + uint32_t(cols) + 1, d = a + uint32_t(cols);
        tri(part, a, b, c, axis, alongZ);
        tri(part, a, c, d, axis, alongZ);
      }
    }
  }

  // An ellipsoid: rings from pole to pole.
  void ellipsoid(P3 c, P3 r, band::Band b, Skin skin, BodyPart part, int segments, int rings, float floorY = -1,
                 float fromLat = 0, float toLat = 1) {
    std::vector<Ring> rs;
    for (int i = 0; i <= rings; ++i) {
      const float t = fromLat + (toLat - fromLat) * static_cast<float>(i) / rings;
      const float th = kPi * t;
      rs.push_back({{c.x, c.y + std::cos(th) * r.y, c.z}, std::sin(th) * r.x, std::sin(th) * r.z, b, t, skin});
    }
    revolve(rs, part, segments, false, floorY);
  }

  // Smooth normals: faces summed by position, so seams and poles shade as one surface.
  void finishNormals() {
    std::map<std::tuple<float, float, float>, P3> sums;
    auto key = [&](uint32_t i) {
      const auto& p = m_.vertices[i].p;
      return std::make_tuple(p[0], p[1], p[2]);
    };
    for (const auto& list : m_.indices)
      for (size_t t = 0; t + 2 < list.size(); t += 3) {
        const P3 n = faceNormal(list[t], list[t + 1], list[t + 2]);
        for (int k = 0; k < 3; ++k) {
          P3& s = sums[key(list[t + k])];
          s = s + n;
        }
      }
    for (uint32_t i = 0; i < m_.vertices.size(); ++i) {
      P3 n = sums[key(i)];
      const float len = std::sqrt(dot(n, n));
      n = len > 0 ? n * (1 / len) : P3{0, 1, 0};
      m_.vertices[i].n[0] = n.x, m_.vertices[i].n[1] = n.y, m_.vertices[i].n[2] = n.z;
    }
  }

 private:
  P3 pos(uint32_t i) const { return {m_.vertices[i].p[0], m_.vertices[i].p[1], m_.vertices[i].p[2]}; }
  P3 faceNormal(uint32_t a, uint32_t b, uint32_t c) const { return cross(pos(b) - pos(a), pos(c) - pos(a)); }

  void add(P3 p, float u, float v, const Skin& s) {
    BodyVertex bv{};
    bv.p[0] = p.x, bv.p[1] = p.y, bv.p[2] = p.z;
    bv.uv[0] = u, bv.uv[1] = v;
    for (int k = 0; k < 4; ++k) {
      bv.bone[k] = static_cast<uint8_t>(s.bone[k]);
      bv.weight[k] = s.weight[k];
    }
    m_.vertices.push_back(bv);
  }

  // Keeps triangles with area, wound clockwise from outside (their normal away from the axis).
  void tri(BodyPart part, uint32_t a, uint32_t b, uint32_t c, P3 axis, bool alongZ) {
    const P3 n = faceNormal(a, b, c);
    if (dot(n, n) < 1e-12f) return;
    P3 out = (pos(a) + pos(b) + pos(c)) * (1.0f / 3) - axis;
    if (alongZ) out.z = 0;
    else out.y = 0;
    // A cap at a pole faces along the axis instead.
    if (dot(out, out) < 1e-8f) out = n;
    auto& list = m_.indices[part];
    if (dot(n, out) >= 0) list.insert(list.end(), {a, b, c});
    else list.insert(list.end(), {a, c, b});
  }

  BodyMesh& m_;
};

constexpr int kSegments = 10;  // around the torso and head
constexpr int kLimbSegments = 8;

void torso(Builder& b, const BodyDesc& d) {
  const float g = d.girth, ch = d.chest;
  const Skin hips = rigid(Hips);
  auto spineSkin = [](float y) { return blend(Hips, Spine, smooth(4.75f, 5.7f, y)); };
  std::vector<Ring> rs;
  auto ring = [&](float y, float rx, float rz, band::Band bd, float f, float z = 0) {
    rs.push_back({{0, y, z}, rx, rz, bd, f, spineSkin(y)});
  };
  if (d.coat || d.skirt) {
    // A coat or skirt hangs from the waist, flared over the thighs.
    const float hem = d.coat ? 3.3f : 3.9f, flare = d.coat ? 1.12f : 1.1f;
    const band::Band cloth = d.coat ? band::kShirt : band::kTrim;
    rs.push_back({{0, hem + 0.05f, 0}, 0, 0, cloth, 1, hips});
    rs.push_back({{0, hem, 0}, flare * g, 0.78f * g, cloth, 1, hips});
    rs.push_back({{0, hem + 0.5f, 0}, (flare - 0.08f) * g, 0.7f * g, cloth, d.coat ? 0.9f : 0.6f, hips});
    ring(4.6f, 0.96f * g, 0.6f * g, cloth, d.coat ? 0.75f : 0.2f);
    if (d.skirt) ring(4.95f, 0.84f * g, 0.5f * g, band::kTrim, 0);
    if (d.skirt) ring(4.95f, 0.84f * g, 0.5f * g, band::kShirt, 1);
  } else {
    rs.push_back({{0, 3.95f, 0.02f}, 0, 0, band::kTrousers, 0.9f, hips});
    rs.push_back({{0, 4.02f, 0.02f}, 0.5f * g, 0.36f * g, band::kTrousers, 0.9f, hips});
    rs.push_back({{0, 4.3f, 0}, 0.86f * g, 0.5f * g, band::kTrousers, 0.6f, hips});
    ring(4.7f, 0.9f * g, 0.54f * g, band::kTrousers, 0.3f);
    ring(4.98f, 0.84f * g, 0.5f * g, band::kTrousers, 0.02f);
    ring(4.98f, 0.84f * g, 0.5f * g, band::kShirt, 1);  // the waistband: same place, the shirt's colours
  }
  ring(5.6f, 0.85f * g, 0.52f * g, band::kShirt, 0.8f);
  ring(6.3f, 0.96f * g * ch, 0.58f * g * ch, band::kShirt, 0.55f, 0.02f);
  ring(7.0f, 1.03f * g * ch, 0.57f * g * ch, band::kShirt, 0.3f, 0.02f);
  ring(7.45f, 0.98f * g, 0.5f * g, band::kShirt, 0.12f);
  ring(7.78f, 0.7f * g, 0.38f * g, band::kShirt, 0.02f);
  ring(7.9f, 0.36f, 0.32f, band::kTrim, 0.5f);  // the collar
  // The neck, bending between the shoulders and the head.
  auto neckSkin = [](float y) { return blend(Spine, Head, smooth(7.85f, 8.25f, y)); };
  for (float y : {7.9f, 8.05f, 8.25f})
    rs.push_back({{0, y, 0.02f}, 0.27f, 0.26f, band::kSkin, 0.5f, neckSkin(y)});
  rs.push_back({{0, 8.35f, 0.02f}, 0, 0, band::kSkin, 0.5f, rigid(Head)});
  b.revolve(rs, KitPart, kSegments);
}

void head(Builder& b, const BodyDesc& d) {
  const P3 h = rest(Head);
  const Skin s = rigid(Head);
  b.ellipsoid(h + P3{0, 0.62f, 0.04f}, {0.52f, 0.64f, 0.57f}, band::kSkin, s, KitPart, kSegments, 7);
  // Hair over the crown and the back of the head.
  b.ellipsoid(h + P3{0, 0.8f, -0.07f}, {0.55f, 0.5f, 0.58f}, band::kHair, s, KitPart, kSegments, 4, -1, 0, 0.62f);
  b.ellipsoid(h + P3{0, 0.6f, 0.58f}, {0.08f, 0.13f, 0.1f}, band::kSkin, s, KitPart, 5, 3);  // nose
  for (float x : {-0.5f, 0.5f}) b.ellipsoid(h + P3{x, 0.6f, 0.02f}, {0.07f, 0.14f, 0.1f}, band::kSkin, s, KitPart, 5, 3);
  for (float x : {-0.19f, 0.19f})
    b.ellipsoid(h + P3{x, 0.76f, 0.53f}, {0.06f, 0.05f, 0.05f}, band::kHair, s, KitPart, 5, 2);  // eyes
  if (d.ponytail) b.ellipsoid(h + P3{0, 0.7f, -0.62f}, {0.18f, 0.45f, 0.18f}, band::kHair, s, KitPart, 6, 5);
  if (d.cap) {
    b.ellipsoid(h + P3{0, 0.86f, -0.03f}, {0.58f, 0.48f, 0.62f}, band::kCap, s, KitPart, kSegments, 4, -1, 0, 0.55f);
    b.ellipsoid(h + P3{0, 0.92f, 0.62f}, {0.42f, 0.05f, 0.32f}, band::kCap, s, KitPart, 6, 2);  // the peak
  }
  if (d.hat) {
    const float y = h.y;
    std::vector<Ring> rs;
    for (auto [dy, r, f] : {std::tuple{1.62f, 0.0f, 0.0f}, {1.6f, 0.4f, 0.1f}, {1.52f, 0.58f, 0.3f}, {1.06f, 0.62f, 0.6f},
                            {1.0f, 1.02f, 0.9f}, {0.95f, 1.04f, 1.0f}, {0.93f, 0.6f, 1.0f}, {0.93f, 0.0f, 1.0f}})
      rs.push_back({{0, y + dy, -0.02f}, r, r * 1.04f, band::kCap, f, s});
    b.revolve(rs, KitPart, kSegments);
  }
  if (d.helmet) {
    b.ellipsoid(h + P3{0, 0.8f, -0.04f}, {0.64f, 0.62f, 0.7f}, band::kHelmet, s, HelmetPart, kSegments, 5, -1, 0, 0.6f);
    b.ellipsoid(h + P3{0, 0.93f, 0.66f}, {0.5f, 0.05f, 0.26f}, band::kHelmet, s, HelmetPart, 6, 2);  // the peak
    // The grill: a shallow shell in front of the face.
    b.ellipsoid(h + P3{0, 0.5f, 0.36f}, {0.56f, 0.4f, 0.34f}, band::kGrill, s, HelmetPart, 8, 4, -1, 0.15f, 0.85f);
  }
}

void arm(Builder& b, const BodyDesc& d, bool left) {
  const Joint upper = left ? LeftArm : RightArm, lower = left ? LeftForeArm : RightForeArm;
  const P3 sh = rest(upper), el = rest(lower);
  const float k = d.limbs;
  auto skin = [&](float y) { return limbSkin(Spine, upper, lower, sh.y, el.y, y, 0, 0.28f); };
  const band::Band sleeve = band::kShirt;
  const band::Band fore = d.shortSleeves ? band::kSkin : band::kShirt;
  std::vector<Ring> rs;
  auto ring = [&](float y, float r, band::Band bd, float f) {
    rs.push_back({{sh.x, y, 0}, r * k, r * k * 1.04f, bd, f, skin(y)});
  };
  // A ball on the shoulder pivot (rigid with the upper arm), then down the arm.
  rs.push_back({{sh.x, sh.y + 0.42f, 0}, 0, 0, sleeve, 0.1f, rigid(upper)});
  rs.push_back({{sh.x, sh.y + 0.3f, 0}, 0.3f * k, 0.31f * k, sleeve, 0.15f, rigid(upper)});
  rs.push_back({{sh.x, sh.y, 0}, 0.41f * k, 0.42f * k, sleeve, 0.2f, rigid(upper)});
  ring(sh.y - 0.35f, 0.34f, sleeve, 0.3f);
  ring(sh.y - 0.8f, 0.29f, sleeve, 0.45f);
  if (d.shortSleeves) {
    ring(sh.y - 0.85f, 0.3f, band::kTrim, 0.5f);
    ring(sh.y - 0.85f, 0.27f, band::kSkin, 0.5f);
  }
  for (float dy : {0.24f, 0.0f, -0.24f}) ring(el.y + dy, 0.245f, fore, 0.6f);
  ring(el.y - 0.7f, 0.23f, fore, 0.75f);
  const float wrist = el.y - kForeArmLength + 0.35f;
  if (!d.shortSleeves) ring(wrist + 0.12f, 0.19f, band::kTrim, 0.5f);  // the cuff
  ring(wrist, 0.165f, band::kSkin, 0.5f);
  rs.push_back({{sh.x, wrist - 0.12f, 0}, 0, 0, band::kSkin, 0.5f, rigid(lower)});
  b.revolve(rs, KitPart, kLimbSegments);
  // Elbow ball, then the hand (or the glove over it).
  b.ellipsoid(el, {0.24f * k, 0.24f * k, 0.25f * k}, fore, rigid(lower), KitPart, 6, 4);
  const P3 hand{sh.x, el.y - kForeArmLength + 0.08f, 0.06f};
  if (d.keeperGloves)
    b.ellipsoid(hand + P3{0, -0.04f, 0.04f}, {0.3f, 0.38f, 0.28f}, band::kGloves, rigid(lower), PropsPart, 8, 5);
  else if (d.gloves)
    b.ellipsoid(hand, {0.23f, 0.3f, 0.22f}, band::kGloves, rigid(lower), PropsPart, 8, 5);
  else
    b.ellipsoid(hand, {0.16f, 0.26f, 0.13f}, band::kSkin, rigid(lower), KitPart, 6, 4);
  if (d.pompoms) b.ellipsoid(hand + P3{0, -0.2f, 0}, {0.45f, 0.45f, 0.45f}, band::kCap, rigid(lower), KitPart, 6, 4);
}

void leg(Builder& b, const BodyDesc& d, bool left) {
  const Joint upper = left ? LeftLeg : RightLeg, lower = left ? LeftShin : RightShin;
  const P3 hip = rest(upper), knee = rest(lower);
  const float k = d.limbs;
  auto skin = [&](float y) { return limbSkin(Hips, upper, lower, hip.y, knee.y, y, 0.32f, 0.3f); };
  const band::Band cloth = band::kTrousers;
  std::vector<Ring> rs;
  auto ring = [&](float y, float r, float f, float z = 0) {
    rs.push_back({{hip.x, y, z}, r * k, r * k * 1.06f, cloth, f, skin(y)});
  };
  // The top of the thigh is a ball on the hip pivot, hidden in the pelvis.
  rs.push_back({{hip.x, hip.y + 0.45f, 0}, 0, 0, cloth, 0.1f, rigid(upper)});
  rs.push_back({{hip.x, hip.y + 0.32f, 0}, 0.32f * k, 0.34f * k, cloth, 0.1f, rigid(upper)});
  ring(hip.y, 0.47f, 0.15f);
  ring(hip.y - 0.35f, 0.45f, 0.2f);
  ring(hip.y - 0.9f, 0.41f, 0.3f, 0.02f);
  ring(knee.y + 0.55f, 0.33f, 0.4f);
  for (float dy : {0.26f, 0.0f, -0.26f}) ring(knee.y + dy, 0.3f, 0.5f);
  ring(knee.y - 0.7f, 0.31f, 0.6f, -0.03f);
  ring(1.0f, 0.23f, 0.8f);
  ring(0.5f, 0.18f, 0.9f);
  rs.push_back({{hip.x, 0.3f, 0}, 0.16f * k, 0.17f * k, band::kShoes, 0.2f, rigid(lower)});
  rs.push_back({{hip.x, 0.2f, 0}, 0, 0, band::kShoes, 0.2f, rigid(lower)});
  b.revolve(rs, KitPart, kLimbSegments);
  b.ellipsoid(knee, {0.3f * k, 0.3f * k, 0.31f * k}, cloth, rigid(lower), KitPart, 6, 4);
  // The shoe, its sole flat on the ground at rest, from the heel to the toe.
  const float length = kFootForward + kFootBack + 0.1f;
  b.ellipsoid({hip.x, 0.2f, (kFootForward - kFootBack) / 2}, {0.25f, 0.24f, length / 2}, band::kShoes, rigid(lower),
              KitPart, 8, 5, 0.0f);
  if (d.pads) {
    // A pad over the shin and knee, thicker in front, bending with the knee.
    std::vector<Ring> ps;
    const float top = knee.y + 0.75f;
    for (auto [y, rx, rz, f] : {std::tuple{top + 0.05f, 0.0f, 0.0f, 0.0f}, {top, 0.36f, 0.3f, 0.05f},
                                {knee.y + 0.45f, 0.42f, 0.42f, 0.2f}, {knee.y + 0.15f, 0.4f, 0.42f, 0.3f},
                                {knee.y - 0.15f, 0.4f, 0.42f, 0.4f}, {knee.y - 0.6f, 0.38f, 0.42f, 0.55f},
                                {1.1f, 0.36f, 0.4f, 0.75f}, {0.45f, 0.34f, 0.36f, 0.95f}, {0.4f, 0.0f, 0.0f, 1.0f}})
      ps.push_back({{hip.x, y, 0.12f}, rx, rz, band::kPads, f, skin(y)});
    b.revolve(ps, PropsPart, 8);
  }
}

}  // namespace

const std::vector<BodyDesc>& bodyDescs() {
  static const std::vector<BodyDesc> descs = [] {
    std::vector<BodyDesc> v;
    BodyDesc bat{FigureKind::Batsman};
    bat.pads = bat.gloves = bat.helmet = true;
    v.push_back(bat);
    BodyDesc keeper{FigureKind::Keeper, 1.04f, 1.04f};
    keeper.pads = keeper.keeperGloves = keeper.helmet = true;
    v.push_back(keeper);
    BodyDesc fielder{FigureKind::Fielder};
    fielder.cap = true;
    v.push_back(fielder);
    BodyDesc bowler{FigureKind::Bowler, 0.96f, 0.97f, 1.04f};  // lean, broad-chested
    v.push_back(bowler);
    BodyDesc umpire{FigureKind::Umpire, 1.1f, 1.05f, 0.97f};
    umpire.coat = umpire.hat = true;
    v.push_back(umpire);
    BodyDesc cheer{FigureKind::CheerGirl, 0.86f, 0.85f, 1.0f};
    cheer.skirt = cheer.ponytail = cheer.pompoms = cheer.shortSleeves = true;
    v.push_back(cheer);
    BodyDesc captain{FigureKind::Captain};
    captain.cap = true;
    v.push_back(captain);
    return v;
  }();
  return descs;
}

BodyMesh buildBody(const BodyDesc& d) {
  BodyMesh m;
  Builder b(m);
  torso(b, d);
  head(b, d);
  for (bool left : {true, false}) {
    arm(b, d, left);
    leg(b, d, left);
  }
  b.finishNormals();
  return m;
}

std::vector<uint8_t> bodyMeshFile(const BodyMesh& m) {
  std::vector<uint8_t> out;
  auto u32 = [&](uint32_t v) {
    for (int k = 0; k < 4; ++k) out.push_back(static_cast<uint8_t>(v >> (8 * k)));
  };
  auto f32 = [&](float f) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    u32(u);
  };
  for (char c : mesh_file::kMagic) out.push_back(static_cast<uint8_t>(c));
  size_t indexCount = 0;
  for (const auto& l : m.indices) indexCount += l.size();
  u32(mesh_file::kVersion);
  u32(static_cast<uint32_t>(m.vertices.size()));
  u32(static_cast<uint32_t>(indexCount));
  u32(kJointCount);
  u32(kBodyPartCount);
  for (const BodyVertex& v : m.vertices) {
    for (float f : v.p) f32(f);
    for (float f : v.n) f32(f);
    for (float f : v.uv) f32(f);
    for (uint8_t b : v.bone) out.push_back(b);
    for (float f : v.weight) f32(f);
  }
  for (const auto& l : m.indices)
    for (uint32_t i : l) u32(i);
  // Bind poses: the rest pose has no turns, so each is the move from the joint back to the origin.
  for (int j = 0; j < kJointCount; ++j) {
    const P3 r = rest(static_cast<Joint>(j));
    const float bind[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -r.x, -r.y, -r.z, 1};
    for (float f : bind) f32(f);
  }
  uint32_t first = 0;
  for (const auto& l : m.indices) {
    u32(first);
    u32(static_cast<uint32_t>(l.size()));
    first += static_cast<uint32_t>(l.size());
  }
  return out;
}

std::vector<std::pair<std::string, std::vector<uint8_t>>> bodyMeshFiles() {
  std::vector<std::pair<std::string, std::vector<uint8_t>>> files;
  for (const BodyDesc& d : bodyDescs())
    files.emplace_back(std::string(kBodyMeshFolder) + std::string(figureKindName(d.kind)) + ".mesh",
                       bodyMeshFile(buildBody(d)));
  return files;
}

}  // namespace assetgen
