#pragma once
// What one frame drew, as plain data: every camera in the order drawn and,
// per camera, what it submitted. Both backends keep it, so headless tests
// and window tests read the same thing.
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/rect.h"
#include "platform/render/camera.h"

namespace eng {

enum class RenderKind { Sky, Mesh, Shadow, Trail, Particles, Text };
const char* renderKindName(RenderKind kind);

struct DrawRecord {
  std::string camera;   // the camera's object name
  std::string object;   // the drawn object's name
  RenderKind kind = RenderKind::Mesh;
  std::string mesh;     // mesh name (meshes, shadows); "" otherwise
  std::string material; // material name, "" without one
  Color color = Color::white();  // material colour (times the text colour for text)
  std::string texture;  // main texture name, "" without one
  std::string text;     // 3D text
  int count = 0;        // trail points, live particles, glyphs
  Vec3 position;        // meshes and shadows: where the object was drawn (its drawn pose)
};

// What a frame cost the GPU side: counted from what the backend is handed,
// the same for the window and the null renderer.
struct RenderStats {
  int drawCalls = 0;      // every draw the GPU is asked for (sky, meshes, batches, shadows, effects, blur)
  long triangles = 0;     // triangles in those draws, every instance counted
  int meshesDrawn = 0;    // mesh renderers drawn (each instance and each static mesh in a batch)
  int meshesCulled = 0;   // mesh renderers left out as outside a camera's view
  int instancedDraws = 0; // draws of more than one instance
  int staticBatches = 0;  // batch draws
};

struct CameraRecord {
  std::string name;
  float depth = 0;
  Rect pixelRect;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  bool blurred = false;
};

struct FrameRecord {
  long frame = 0;
  std::vector<CameraRecord> cameras;
  std::vector<DrawRecord> draws;
  RenderStats stats;

  void clear() {
    cameras.clear();
    draws.clear();
    stats = {};
  }
  // Names of the cameras in drawing order.
  std::vector<std::string> cameraNames() const;
  // Draws by one camera (all cameras when camera is empty).
  std::vector<const DrawRecord*> drawsOf(std::string_view camera) const;
  // First draw of object (by any camera when camera is empty) or null.
  const DrawRecord* find(std::string_view object, std::string_view camera = {}) const;
  const DrawRecord* find(std::string_view object, RenderKind kind, std::string_view camera = {}) const;
};

}  // namespace eng
