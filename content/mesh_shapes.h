#pragma once
// Mesh pieces for figures and grounds: boxes and tapered boxes whose texture
// coordinates fall in one band of a kit picture, and primitives re-mapped into
// a band. Pieces are appended to a MeshBuilder so one mesh holds a whole part.
#include "content/kit_atlas.h"
#include "platform/math/vector.h"

namespace eng {
class Mesh;
class MeshBuilder;
}  // namespace eng

namespace content::shapes {

// A box centred at c with size s; u runs around it, v spans the band.
void box(eng::MeshBuilder& b, eng::Vec3 c, eng::Vec3 s, kit_atlas::Band band);
// A box from y0 to y1 whose cross-section goes from (w0, d0) to (w1, d1), centred on (x, z).
void taper(eng::MeshBuilder& b, float x, float z, float y0, float y1, float w0, float d0, float w1, float d1,
           kit_atlas::Band band);
// An ellipsoid of radii r at c, all in the band.
void blob(eng::MeshBuilder& b, eng::Vec3 c, eng::Vec3 r, kit_atlas::Band band, int segments = 10, int rings = 7);
// A box with plain 0..1 texture coordinates on every face (props, stands).
void plainBox(eng::MeshBuilder& b, eng::Vec3 c, eng::Vec3 s, eng::Vec2 uvScale = {1, 1});

}  // namespace content::shapes
