/*
 * Appends boxes, tapered boxes and ellipsoids to a mesh builder that may already hold other
 * pieces. Boxes of both kinds are reduced to eight corners in one fixed order and share a routine
 * that emits six quads, asking a callback for each texture coordinate. Banded shapes squeeze v
 * into their strip of the kit picture, while the plain box ignores bands.
 */
#include "content/mesh_shapes.h"

#include <cmath>

#include "platform/render/mesh.h"
#include "platform/render/mesh_builder.h"

namespace content::shapes {

using eng::Vec2;
using eng::Vec3;

namespace {

float vAt(kit_atlas::Band band, float f) {
  return kit_atlas::vBottom(band) + (kit_atlas::vTop(band) - kit_atlas::vBottom(band)) * f;
}

// Eight corners: bottom (y0) then top (y1), each -x-z, +x-z, +x+z, -x+z.
void corners8(eng::MeshBuilder& b, const Vec3 (&p)[8], auto&& uv) {
  // Faces as corner indices with their outward normals.
  static const int faces[6][4] = {{0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}, {4, 5, 6, 7}, {3, 2, 1, 0}};
  for (int f = 0; f < 6; ++f) {
    const Vec3 a = p[faces[f][0]], c = p[faces[f][1]], d = p[faces[f][2]];
    Vec3 n = Vec3::cross(c - a, d - a);
    const float len = n.magnitude();
    // A face whose first three corners lie in a line, as on the sides of a box of zero height, has
    // no normal; the fixed one avoids a division by zero.
    n = len > 0 ? n / len : Vec3{0, 1, 0};
    uint32_t idx[4];
    // Corners are not shared between faces, so a box takes 24 vertices and each face keeps its own
    // normal and texture coordinates.
    for (int k = 0; k < 4; ++k) idx[k] = b.addVertex(p[faces[f][k]], n, uv(f, k));
    b.addQuad(idx[0], idx[1], idx[2], idx[3]);
  }
}

}  // namespace

void taper(eng::MeshBuilder& b, float x, float z, float y0, float y1, float w0, float d0, float w1, float d1,
           kit_atlas::Band band) {
  const Vec3 p[8] = {{x - w0 / 2, y0, z - d0 / 2}, {x + w0 / 2, y0, z - d0 / 2}, {x + w0 / 2, y0, z + d0 / 2},
                     {x - w0 / 2, y0, z + d0 / 2}, {x - w1 / 2, y1, z - d1 / 2}, {x + w1 / 2, y1, z - d1 / 2},
                     {x + w1 / 2, y1, z + d1 / 2}, {x - w1 / 2, y1, z + d1 / 2}};
  corners8(b, p, [&](int face, int k) {
    // Sides wrap u around the part (front face gets the middle of the band).
    static const float u0[6] = {0.5f, 0.75f, 0.0f, 0.25f, 0, 0};
    // Each side takes a quarter of the picture's width: face 3 covers u 0.25 to 0.5 and face 0
    // goes on from 0.5 to 0.75. Top and bottom run across the full width along the middle row of
    // the band.
    const float u = face < 4 ? u0[face] + (k == 1 || k == 2 ? 0.25f : 0) : (k == 1 || k == 2 ? 1.0f : 0.0f);
    const float v = face < 4 ? (k >= 2 ? 1.0f : 0.0f) : 0.5f;
    // v stays within 5% to 95% of the band, so that texture filtering does not pick up the
    // neighbouring band.
    return Vec2{u, vAt(band, 0.05f + 0.9f * v)};
  });
  b.orientToNormals();
}

void box(eng::MeshBuilder& b, Vec3 c, Vec3 s, kit_atlas::Band band) {
  taper(b, c.x, c.z, c.y - s.y / 2, c.y + s.y / 2, s.x, s.z, s.x, s.z, band);
}

void blob(eng::MeshBuilder& b, Vec3 c, Vec3 r, kit_atlas::Band band, int segments, int rings) {
  const float pi = 3.14159265f;
  const uint32_t base = static_cast<uint32_t>(b.vertexCount());
  for (int i = 0; i <= rings; ++i) {
    const float th = pi * i / rings;
    // The last column repeats the first one's positions with u = 1; sharing them would run the
    // last quad's u back to 0.
    for (int j = 0; j <= segments; ++j) {
      const float ph = 2 * pi * j / segments;
      const Vec3 n{std::sin(th) * std::cos(ph), std::cos(th), std::sin(th) * std::sin(ph)};
      b.addVertex({c.x + n.x * r.x, c.y + n.y * r.y, c.z + n.z * r.z}, n,
                  {static_cast<float>(j) / segments, vAt(band, 0.1f + 0.8f * (1 - static_cast<float>(i) / rings))});
    }
  }
  for (int i = 0; i < rings; ++i)
    for (int j = 0; j < segments; ++j) {
      // With 10 segments a ring has 11 vertices, so from base 0, ring 1 and column 2 give a = 13
      // and d = 24, the vertex one ring below.
      const uint32_t a = base + i * (segments + 1) + j, d = a + segments + 1;
      b.addQuad(a, a + 1, d + 1, d);
    }
  b.orientToNormals();
}

void plainBox(eng::MeshBuilder& b, Vec3 c, Vec3 s, Vec2 uvScale) {
  const float x0 = c.x - s.x / 2, x1 = c.x + s.x / 2, y0 = c.y - s.y / 2, y1 = c.y + s.y / 2, z0 = c.z - s.z / 2,
              z1 = c.z + s.z / 2;
  const Vec3 p[8] = {{x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1},
                     {x0, y1, z0}, {x1, y1, z0}, {x1, y1, z1}, {x0, y1, z1}};
  corners8(b, p, [&](int, int k) {
    return Vec2{(k == 1 || k == 2 ? 1.0f : 0.0f) * uvScale.x, (k >= 2 ? 1.0f : 0.0f) * uvScale.y};
  });
  b.orientToNormals();
}

}  // namespace content::shapes
