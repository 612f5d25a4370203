#pragma once
// The seam between the frame logic (which cameras draw what, in which order)
// and the pixels: the GL backend draws a CameraPass, the null backend does
// nothing with it.
#include <cstdint>
#include <vector>

#include "platform/math/matrix.h"
#include "platform/math/rect.h"

namespace eng {

class BlurEffect;
class Camera;
class Material;
class Renderer;

class Mesh;

// One draw of a mesh: `instanceCount` copies placed by consecutive entries of
// CameraPass::instances from `firstInstance` on. A skinned draw has one
// instance (unused by the shader) and brings its bone palette (matrices from
// mesh space to the world),
// and draws the indices [firstIndex, firstIndex + indexCount) of one
// sub-mesh; indexCount 0 draws every index.
struct MeshDraw {
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  uint32_t firstInstance = 0;
  uint32_t instanceCount = 0;
  bool mirrored = false;  // the placements turn the winding over
  const Mat4* bones = nullptr;
  uint32_t boneCount = 0;
  uint32_t firstIndex = 0, indexCount = 0;
};

// Where one instance goes: its model matrix and the matrix for its normals.
struct MeshInstance {
  Mat4 model;
  float normal[9];
};

// Everything one camera draws this frame, already filtered by enabled flags,
// active objects, the culling mask and the camera's view.
struct CameraPass {
  Camera* camera = nullptr;
  Rect pixelRect;  // bottom-left origin, clipped to the screen
  Mat4 view, projection;
  Vec3 position, right, up, forward;
  const Material* sky = nullptr;  // set when the clear flags ask for the sky and there is one
  std::vector<Renderer*> opaque;       // mesh renderers with opaque materials
  std::vector<Renderer*> transparent;  // mesh renderers with blended materials, far to near
  std::vector<Renderer*> shadows;      // renderers that want a blob shadow
  std::vector<Renderer*> effects;      // trails, particles, text, far to near
  BlurEffect* blur = nullptr;          // enabled blur on the camera
  // The mesh draws: opaque ones grouped into instanced draws and static
  // batches, blended ones one each in the order of `transparent`.
  std::vector<MeshDraw> opaqueDraws, transparentDraws;
  std::vector<MeshInstance> instances;
  std::vector<Vec3> shadowSpots;  // drawn position of each entry of `shadows`
};

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual bool drawsPixels() const = 0;
  virtual void beginFrame(int screenWidth, int screenHeight) {
    (void)screenWidth;
    (void)screenHeight;
  }
  virtual void drawCamera(const CameraPass& pass) { (void)pass; }
  virtual void endFrame() {}
  // The frame buffer as RGBA rows, top row first; false when there are no pixels.
  virtual bool readPixels(std::vector<unsigned char>& rgba, int& width, int& height) {
    (void)rgba;
    (void)width;
    (void)height;
    return false;
  }
};

}  // namespace eng
