#pragma once
// The CPU half of drawing one camera's 3D scene in the window: turns a
// CameraPass into what the GL back-end hands to OpenGL - the uniforms and
// state of every mesh draw (program, colour, texture transform, culling,
// winding, blending, the bone palette of a skinned one), the sky's and the
// sun's uniforms, and one vertex buffer holding the blob shadows, trails,
// particles and 3D text with the ranges that draw it. The instance buffer
// is the pass's own `instances`. No GL here, so it runs (and is measured)
// without a window; nothing is allocated once the buffers have grown.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/matrix.h"
#include "platform/math/vector.h"
#include "platform/render/render_backend.h"

namespace eng {

class Material;
class Texture;

struct SceneVertex {
  float x, y, z, u, v, r, g, b, a;
};

// One glDrawElementsInstanced and the state it needs.
struct SceneMeshDraw {
  const Mesh* mesh = nullptr;
  const Texture* texture = nullptr;  // null: plain white
  uint32_t firstIndex = 0, indexCount = 0;
  uint32_t firstInstance = 0, instanceCount = 0;
  const Mat4* bones = nullptr;  // a skinned draw's palette (uploaded as it is)
  uint32_t boneCount = 0;       // at most Mesh::kMaxBones
  bool cull = true, mirrored = false, additive = false, lit = true;
  float uvST[4] = {1, 1, 0, 0};  // texture scale, then offset
  Color color = Color::white();
};

// A run of SceneVertex triangles with one texture and blending.
struct SceneVertexDraw {
  uint32_t firstVertex = 0, vertexCount = 0;
  const Texture* texture = nullptr;  // null: plain white
  bool repeat = false;               // wrapping sampler (trails) or clamped
  bool additive = false;
};

class ScenePassBuilder {
 public:
  ScenePassBuilder();
  ~ScenePassBuilder();
  ScenePassBuilder(const ScenePassBuilder&) = delete;
  ScenePassBuilder& operator=(const ScenePassBuilder&) = delete;

  void build(const CameraPass& pass);

  const Mat4& viewProj() const { return viewProj_; }
  const Vec3& toSun() const { return toSun_; }
  const Color& sunColor() const { return sun_; }
  const Color& ambient() const { return ambient_; }

  struct Sky {
    const Material* material = nullptr;  // its faces make the cube
    Mat4 invViewProj;  // clip space to world directions
    bool cube = false;
    Color tint, top, horizon, bottom;
  };
  bool hasSky() const { return hasSky_; }
  const Sky& sky() const { return sky_; }

  const std::vector<SceneMeshDraw>& opaqueDraws() const { return opaque_; }
  const std::vector<SceneMeshDraw>& transparentDraws() const { return transparent_; }
  const std::vector<SceneVertex>& vertices() const { return vertices_; }
  const SceneVertexDraw& shadows() const { return shadows_; }  // vertexCount 0: none
  const std::vector<SceneVertexDraw>& effects() const { return effects_; }

  // The soft round spot of shadows and untextured particles.
  const Texture& softDisc() const { return *softDisc_; }

 private:
  void addMeshDraws(const std::vector<MeshDraw>& in, bool blended, std::vector<SceneMeshDraw>& out);
  void addShadows(const CameraPass& pass);
  void addEffect(Renderer& r, const CameraPass& pass);

  Mat4 viewProj_;
  Vec3 toSun_;
  Color sun_, ambient_;
  bool hasSky_ = false;
  Sky sky_;
  std::vector<SceneMeshDraw> opaque_, transparent_;
  std::vector<SceneVertex> vertices_;
  SceneVertexDraw shadows_;
  std::vector<SceneVertexDraw> effects_;
  std::vector<Vec3> left_, right_;  // a trail's edges
  std::vector<Color> colors_;
  std::shared_ptr<Texture> softDisc_;
};

}  // namespace eng
