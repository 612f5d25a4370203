#pragma once
// Procedural meshes, centred on the origin, sized like the usual editor
// primitives by default: a unit box, a sphere and a disc of diameter 1,
// a capsule and a cylinder 2 tall along y, a 10x10 plane facing up.
// Segment counts below 3 (rings below 2) are raised to those minimums.
#include <memory>

#include "platform/render/mesh.h"

namespace eng::primitives {

std::shared_ptr<Mesh> box(const Vec3& size = {1, 1, 1});
std::shared_ptr<Mesh> sphere(float radius = 0.5f, int segments = 24, int rings = 16);
std::shared_ptr<Mesh> capsule(float radius = 0.5f, float height = 2.0f, int segments = 24, int capRings = 8);
std::shared_ptr<Mesh> cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
// In the xz plane, facing +y, subdivisions x subdivisions quads.
std::shared_ptr<Mesh> plane(float width = 10.0f, float depth = 10.0f, int subdivisions = 10);
// In the xz plane, facing +y.
std::shared_ptr<Mesh> disc(float radius = 0.5f, int segments = 32);
std::shared_ptr<Mesh> ring(float innerRadius = 0.4f, float outerRadius = 0.5f, int segments = 32);
// In the xy plane, facing -z (towards a camera that looks along +z).
std::shared_ptr<Mesh> quad(float width = 1.0f, float height = 1.0f);

}  // namespace eng::primitives
