/*
 * Builds the stock shapes by feeding vertices and faces to a MeshBuilder and returning the mesh it
 * builds. Round shapes go through two helpers: revolve() sweeps a side profile around the y axis
 * and annulus() makes flat caps, discs and rings. Those helpers don't settle the winding
 * themselves, so their callers run orientToNormals() before build(). box() and quad() skip that
 * step because they list their corners clockwise as seen from the front.
 */
#include "platform/render/primitives.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/mesh_builder.h"

namespace eng::primitives {

namespace {

// One row of a swept surface. The normal lies in the profile's own plane; revolve() turns its
// outward part around the axis together with the radius.
struct ProfilePoint {
  float radius, y;
  Vec2 normal;  // (outward, up)
  float v;
};

// Sweeps a profile (bottom to top) around the y axis; the seam column is
// doubled so u runs 0..1 without wrapping.
void revolve(MeshBuilder& b, const std::vector<ProfilePoint>& profile, int segments) {
  // Vertices may already be in the builder, so indices are counted from here.
  const auto base = static_cast<uint32_t>(b.vertexCount());
  const int cols = segments + 1;
  for (const auto& p : profile) {
    for (int j = 0; j < cols; ++j) {
      const float u = static_cast<float>(j) / static_cast<float>(segments);
      const float a = u * 2.0f * kPI;
      const float c = std::cos(a), s = std::sin(a);
      b.addVertex({p.radius * c, p.y, p.radius * s}, {p.normal.x * c, p.normal.y, p.normal.x * s}, {u, p.v});
    }
  }
  for (size_t k = 0; k + 1 < profile.size(); ++k) {
    for (int j = 0; j < segments; ++j) {
      // Rows are cols apart: with 24 segments a row has 25 vertices, so k = 1, j = 0 joins vertex
      // 25 to vertex 50 in the row above.
      const uint32_t a = base + static_cast<uint32_t>(k * cols + j);
      const uint32_t up = a + static_cast<uint32_t>(cols);
      b.addQuad(a, up, up + 1, a + 1);
    }
  }
}

// A flat annulus (inner 0 gives a disc) at height y facing up or down.
void annulus(MeshBuilder& b, float inner, float outer, float y, bool facingUp, int segments) {
  // Inner and outer vertices alternate, so step j owns base + 2j and base + 2j + 1. Both facings
  // use the same index order, which can suit just one of them; the caller's orientToNormals()
  // settles the other. The uvs divide by outer, so it must not be zero.
  const auto base = static_cast<uint32_t>(b.vertexCount());
  const Vec3 n = facingUp ? Vec3::up() : Vec3::down();
  for (int j = 0; j <= segments; ++j) {
    const float a = static_cast<float>(j) / static_cast<float>(segments) * 2.0f * kPI;
    const float c = std::cos(a), s = std::sin(a);
    // Planar uv: the unit square spans the outer circle.
    b.addVertex({inner * c, y, inner * s}, n, {0.5f + 0.5f * c * inner / outer, 0.5f + 0.5f * s * inner / outer});
    b.addVertex({outer * c, y, outer * s}, n, {0.5f + 0.5f * c, 0.5f + 0.5f * s});
  }
  for (int j = 0; j < segments; ++j) {
    const uint32_t i0 = base + static_cast<uint32_t>(2 * j);
    // With no hole the inner vertices all sit at the centre and a quad's second triangle would
    // have no area, so one triangle per step is enough.
    if (inner > 0) b.addQuad(i0, i0 + 1, i0 + 3, i0 + 2);
    else b.addTriangle(i0, i0 + 1, i0 + 3);
  }
}

}  // namespace

std::shared_ptr<Mesh> box(const Vec3& size) {
  MeshBuilder b;
  const Vec3 h = size * 0.5f;
  // Each face: its normal and the right/up axes as seen from outside.
  struct Face {
    Vec3 n, right, up;
  };
  // Right and up must be as seen from outside, or the corner order below would wind the face the
  // wrong way.
  const Face faces[] = {
      {Vec3::back(), Vec3::right(), Vec3::up()},    {Vec3::forward(), Vec3::left(), Vec3::up()},
      {Vec3::right(), Vec3::forward(), Vec3::up()}, {Vec3::left(), Vec3::back(), Vec3::up()},
      {Vec3::up(), Vec3::right(), Vec3::forward()}, {Vec3::down(), Vec3::right(), Vec3::back()},
  };
  for (const auto& f : faces) {
    auto corner = [&](float sx, float sy) {
      // The corner is found on a cube reaching from -1 to 1 and then scaled per axis by the half
      // size. Faces share no vertices, 24 in all, so each keeps a flat normal and its own uvs.
      return scale(f.n + f.right * sx + f.up * sy, h);
    };
    const uint32_t bl = b.addVertex(corner(-1, -1), f.n, {0, 0});
    const uint32_t tl = b.addVertex(corner(-1, 1), f.n, {0, 1});
    const uint32_t tr = b.addVertex(corner(1, 1), f.n, {1, 1});
    const uint32_t br = b.addVertex(corner(1, -1), f.n, {1, 0});
    b.addQuad(bl, tl, tr, br);
  }
  return b.build("Cube");
}

std::shared_ptr<Mesh> sphere(float radius, int segments, int rings) {
  segments = std::max(segments, 3);
  rings = std::max(rings, 2);
  std::vector<ProfilePoint> profile;
  for (int i = 0; i <= rings; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(rings);
    const float theta = t * kPI;  // 0 at the bottom pole
    const float s = std::sin(theta), c = -std::cos(theta);
    // On a sphere the normal is the position divided by the radius, so the sine and cosine serve
    // for both.
    profile.push_back({radius * s, radius * c, {s, c}, t});
  }
  MeshBuilder b;
  revolve(b, profile, segments);
  b.orientToNormals();
  return b.build("Sphere");
}

std::shared_ptr<Mesh> capsule(float radius, float height, int segments, int capRings) {
  segments = std::max(segments, 3);
  capRings = std::max(capRings, 2);
  // The default radius 0.5 and height 2 leave 0.5 here. A height below twice the radius gives 0,
  // and the shape becomes a sphere of that radius, taller than asked.
  const float half = std::max(height * 0.5f - radius, 0.0f);  // half the straight part
  const float total = 2.0f * (half + radius);
  std::vector<ProfilePoint> profile;
  auto add = [&](float theta, float centreY) {
    const float s = std::sin(theta), c = -std::cos(theta);
    // v follows height rather than angle, so the texture isn't stretched between caps and side: by
    // default the lower equator, y = -0.5, gets v = 0.25.
    const float y = centreY + radius * c;
    profile.push_back({radius * s, y, {s, c}, (y + half + radius) / total});
  };
  // Each cap writes its own equator row; the band that revolve() makes between the two rows is the
  // straight side.
  for (int i = 0; i <= capRings; ++i) add(static_cast<float>(i) / capRings * kPI * 0.5f, -half);
  for (int i = 0; i <= capRings; ++i) add(kPI * 0.5f + static_cast<float>(i) / capRings * kPI * 0.5f, half);
  MeshBuilder b;
  revolve(b, profile, segments);
  b.orientToNormals();
  return b.build("Capsule");
}

std::shared_ptr<Mesh> cylinder(float radius, float height, int segments) {
  segments = std::max(segments, 3);
  const float h = height * 0.5f;
  MeshBuilder b;
  // Side and caps have separate vertices at the rim, since their normals differ there.
  revolve(b, {{radius, -h, {1, 0}, 0}, {radius, h, {1, 0}, 1}}, segments);
  annulus(b, 0, radius, h, true, segments);
  annulus(b, 0, radius, -h, false, segments);
  b.orientToNormals();
  return b.build("Cylinder");
}

std::shared_ptr<Mesh> plane(float width, float depth, int subdivisions) {
  const int n = std::max(subdivisions, 1);
  MeshBuilder b;
  for (int i = 0; i <= n; ++i) {
    for (int j = 0; j <= n; ++j) {
      const float u = static_cast<float>(j) / n, v = static_cast<float>(i) / n;
      b.addVertex({(u - 0.5f) * width, 0, (v - 0.5f) * depth}, Vec3::up(), {u, v});
    }
  }
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      // A row has n + 1 vertices: the default 10 subdivisions give 121 vertices and 100 quads.
      const auto a = static_cast<uint32_t>(i * (n + 1) + j);
      const auto up = a + static_cast<uint32_t>(n + 1);
      b.addQuad(a, up, up + 1, a + 1);
    }
  }
  b.orientToNormals();
  return b.build("Plane");
}

std::shared_ptr<Mesh> disc(float radius, int segments) {
  MeshBuilder b;
  annulus(b, 0, radius, 0, true, std::max(segments, 3));
  b.orientToNormals();
  return b.build("Disc");
}

std::shared_ptr<Mesh> ring(float innerRadius, float outerRadius, int segments) {
  MeshBuilder b;
  // An inner radius above the outer one is cut down to it, and a negative one becomes 0, which
  // gives a plain disc.
  annulus(b, std::clamp(innerRadius, 0.0f, outerRadius), outerRadius, 0, true, std::max(segments, 3));
  b.orientToNormals();
  return b.build("Ring");
}

std::shared_ptr<Mesh> quad(float width, float height) {
  MeshBuilder b;
  const float w = width * 0.5f, h = height * 0.5f;
  const Vec3 n = Vec3::back();
  const uint32_t bl = b.addVertex({-w, -h, 0}, n, {0, 0});
  const uint32_t tl = b.addVertex({-w, h, 0}, n, {0, 1});
  const uint32_t tr = b.addVertex({w, h, 0}, n, {1, 1});
  const uint32_t br = b.addVertex({w, -h, 0}, n, {1, 0});
  b.addQuad(bl, tl, tr, br);
  return b.build("Quad");
}

}  // namespace eng::primitives
