/*
 * Checks generated, mirrored, combined and hand-filled meshes through their vertex, normal and
 * index arrays. One shared helper tests the structure and the winding, and the tests add what is
 * particular to their shape: size, triangle count, facing or position. Rejected data is covered
 * too, where the builder must return null and an existing mesh must stay as it was.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/log.h"
#include "platform/math/matrix.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/primitives.h"

namespace eng {
namespace {

// Every triangle names real vertices, normals are unit length, and each
// triangle with area winds so that its face normal agrees with its vertex
// normals (what back-face culling relies on).
void expectWellFormed(const Mesh& m, const std::string& what) {
  // A failed ASSERT leaves only this helper, not the test that called it. The size and index
  // checks come first because the winding loop below reads vertices and normals through the
  // indices without checking again.
  ASSERT_GT(m.triangleCount(), 0u) << what;
  ASSERT_EQ(m.indices().size() % 3, 0u) << what;
  ASSERT_EQ(m.normals().size(), m.vertexCount()) << what;
  ASSERT_EQ(m.uvs().size(), m.vertexCount()) << what;
  for (uint32_t i : m.indices()) ASSERT_LT(i, m.vertexCount()) << what;
  for (const Vec3& n : m.normals()) ASSERT_NEAR(n.magnitude(), 1.0f, 1e-4f) << what;
  int wrong = 0;
  for (size_t t = 0; t < m.indices().size(); t += 3) {
    const Vec3 a = m.vertices()[m.indices()[t]], b = m.vertices()[m.indices()[t + 1]],
               c = m.vertices()[m.indices()[t + 2]];
    // The cross product's length is twice the triangle's area and its direction depends on the
    // vertex order. Triangles collapsed to a line or point, as at a sphere's poles, have no usable
    // direction and are skipped.
    const Vec3 face = cross(b - a, c - a);
    if (face.magnitude() < 1e-7f) continue;
    const Vec3 n = m.normals()[m.indices()[t]] + m.normals()[m.indices()[t + 1]] + m.normals()[m.indices()[t + 2]];
    // A zero dot product counts as wrong too, since such a face would not clearly agree with its
    // normals.
    if (dot(face, n) <= 0) ++wrong;
  }
  EXPECT_EQ(wrong, 0) << what << ": triangles wound against their normals";
}

TEST(PrimitivesTest, AreWellFormedAndSized) {
  struct Case {
    const char* name;
    std::function<std::shared_ptr<Mesh>()> make;
    Vec3 size;  // bounds; a negative component is not checked
    size_t triangles;
  };
  // Triangle counts are spelled out from the segments: the sphere has 12 around by 8 rows by 2,
  // and the capsule has 4 rows per cap plus 1 between, so 9 rows. Collapsed pole triangles are
  // included. The last case asks for 1 by 1 and expects it raised to 3 by 2, which is 12
  // triangles.
  const Case cases[] = {
      {"box", [] { return primitives::box({2, 1, 3}); }, {2, 1, 3}, 12},
      {"sphere", [] { return primitives::sphere(0.5f, 12, 8); }, {1, 1, 1}, 12 * 8 * 2},
      {"capsule", [] { return primitives::capsule(0.5f, 2, 12, 4); }, {1, 2, 1}, 12 * 9 * 2},
      {"cylinder", [] { return primitives::cylinder(0.5f, 2, 12); }, {1, 2, 1}, 12 * 2 + 2 * 12},
      {"plane", [] { return primitives::plane(10, 6, 4); }, {10, 0, 6}, 4 * 4 * 2},
      {"disc", [] { return primitives::disc(0.5f, 16); }, {1, 0, 1}, 16},
      {"ring", [] { return primitives::ring(0.3f, 0.5f, 16); }, {1, 0, 1}, 32},
      {"quad", [] { return primitives::quad(2, 1); }, {2, 1, 0}, 2},
      {"tiny segment counts", [] { return primitives::sphere(1, 1, 1); }, {-1, 2, -1}, 3 * 2 * 2},
  };
  for (const auto& c : cases) {
    auto m = c.make();
    ASSERT_NE(m, nullptr) << c.name;
    expectWellFormed(*m, c.name);
    EXPECT_EQ(m->triangleCount(), c.triangles) << c.name;
    const Vec3 size = m->boundsSize();
    for (int axis = 0; axis < 3; ++axis) {
      if (c.size[axis] >= 0) {
        EXPECT_NEAR(size[axis], c.size[axis], 1e-4f) << c.name << " axis " << axis;
      }
    }
    // A sphere of three segments is a triangle seen from above, so its bounds are not centred on
    // the origin and this check is left out.
    if (c.size.x >= 0) {
      EXPECT_NEAR(m->boundsCenter().magnitude(), 0, 1e-4f) << c.name;
    }
  }
}

TEST(PrimitivesTest, FlatShapesFaceTheirStatedSide) {
  const auto plane = primitives::plane(), disc = primitives::disc(), quad = primitives::quad();
  for (const auto& n : plane->normals()) EXPECT_EQ(n, Vec3::up());
  for (const auto& n : disc->normals()) EXPECT_EQ(n, Vec3::up());
  for (const auto& n : quad->normals()) EXPECT_EQ(n, Vec3::back());
}

TEST(MeshTest, MirroredCopyFlipsPositionsAndKeepsFacesOutward) {
  auto m = primitives::capsule(0.5f, 2, 8, 3);
  // Make it lopsided so a mirror is visible.
  MeshBuilder b;
  b.addMesh(*m, Mat4::translate({0, 0, 1}));
  auto shifted = b.build("Shifted");
  // Axis 2 is z, so the centre moves from +1 to -1. Mirroring alone would turn the faces inside
  // out, which the winding check below would catch.
  auto mirrored = shifted->mirrored(2, "FlipMesh");
  EXPECT_EQ(mirrored->name(), "FlipMesh");
  EXPECT_NEAR(mirrored->boundsCenter().z, -1, 1e-4f);
  EXPECT_EQ(mirrored->triangleCount(), shifted->triangleCount());
  expectWellFormed(*mirrored, "mirrored");
}

TEST(MeshTest, BuilderAddMeshWithAMirroringMatrixKeepsFacesOutward) {
  MeshBuilder b;
  // A negative scale on one axis mirrors the box, so the builder has to reverse its triangles. The
  // sphere's uneven scale also stretches normals, which must come out at unit length again.
  b.addMesh(*primitives::box(), Mat4::scale({1, 1, -1}));
  b.addMesh(*primitives::sphere(), Mat4::trs({3, 0, 0}, Quat::euler(0, 45, 0), {2, 1, 1}));
  auto m = b.build("Prop");
  ASSERT_NE(m, nullptr);
  expectWellFormed(*m, "combined");
  EXPECT_EQ(m->triangleCount(), primitives::box()->triangleCount() + primitives::sphere()->triangleCount());
}

TEST(MeshTest, BadDataIsRejectedAndLeavesTheMeshAlone) {
  LogCapture cap;
  MeshBuilder b;
  const uint32_t a = b.addVertex({0, 0, 0}, Vec3::back());
  b.addVertex({0, 1, 0}, Vec3::back());
  // Only vertices 0 and 1 exist, so index 7 points past the end. The log capture is already open
  // when build() reports it.
  b.addTriangle(a, a + 1, 7);
  EXPECT_EQ(b.build("Broken"), nullptr);
  EXPECT_TRUE(cap.contains("does not fit"));

  auto m = primitives::quad();
  // The version must stand still after a refused set(), so anything watching it does not take the
  // mesh as changed.
  const unsigned v = m->version();
  EXPECT_FALSE(m->set({{0, 0, 0}}, {}, {}, {0, 0}));                     // indices not in threes
  EXPECT_FALSE(m->set({{0, 0, 0}}, {Vec3::up(), Vec3::up()}, {}, {}));  // normals count
  EXPECT_EQ(m->triangleCount(), 2u);
  EXPECT_EQ(m->version(), v);
}

TEST(MeshTest, MissingNormalsAreRecalculated) {
  auto m = Mesh::create("Tri");
  // Clockwise seen from -z: faces the camera looking along +z.
  ASSERT_TRUE(m->set({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, {}, {}, {0, 1, 2}));
  // The edges (0,1,0) and (1,0,0) have the cross product (0,0,-1), which is Vec3::back().
  for (const auto& n : m->normals()) EXPECT_EQ(n, Vec3::back());
}

}  // namespace
}  // namespace eng
