#pragma once
// A view into the world. Any number of cameras may exist; each enabled one
// draws every frame in depth order (lowest first, so higher depths paint on
// top) into its viewport. Screen coordinates are pixels from the bottom left
// of the screen, like touch positions; screen z is the distance in front of
// the camera along its forward axis.
//
// Handedness: the view space is the camera's own left-handed frame (x right,
// y up, z forward); Mat4::perspective maps it straight to OpenGL's clip space,
// which is the one place the conventions meet.
#include <cstdint>
#include <vector>

#include "platform/core/object.h"
#include "platform/math/color.h"
#include "platform/math/matrix.h"
#include "platform/math/rect.h"
#include "platform/math/ray.h"

namespace eng {

enum class CameraClearFlags {
  Skybox,      // colour from RenderSettings' sky (background colour without one), depth cleared
  SolidColor,  // background colour, depth cleared
  Depth,       // depth only: draws over the cameras before it
  Nothing,     // keeps colour and depth
};

class Camera : public Component {
 public:
  Camera();

  float fieldOfView() const { return fieldOfView_; }  // vertical, degrees
  void setFieldOfView(float deg) { fieldOfView_ = clamp(deg, 0.01f, 179.0f); }
  float nearClipPlane() const { return near_; }
  void setNearClipPlane(float d) { near_ = d; }
  float farClipPlane() const { return far_; }
  void setFarClipPlane(float d) { far_ = d; }
  bool orthographic() const { return orthographic_; }
  void setOrthographic(bool on) { orthographic_ = on; }
  float orthographicSize() const { return orthoSize_; }  // half the view height
  void setOrthographicSize(float s) { orthoSize_ = s; }

  float depth() const { return depth_; }
  void setDepth(float d) { depth_ = d; }
  // Viewport as fractions of the screen, origin bottom left. Values past 0..1
  // are allowed; the part on screen is drawn (pixelRect clips to the screen).
  Rect rect() const { return rect_; }
  void setRect(const Rect& r) { rect_ = r; }
  CameraClearFlags clearFlags() const { return clearFlags_; }
  void setClearFlags(CameraClearFlags f) { clearFlags_ = f; }
  Color backgroundColor() const { return background_; }
  void setBackgroundColor(const Color& c) { background_ = c; }
  // Bit n set: objects on layer n are drawn.
  uint32_t cullingMask() const { return cullingMask_; }
  void setCullingMask(uint32_t mask) { cullingMask_ = mask; }

  // The viewport in screen pixels (bottom-left origin), clipped to the screen.
  Rect pixelRect() const;
  float pixelWidth() const { return pixelRect().width; }
  float pixelHeight() const { return pixelRect().height; }
  float aspect() const;

  Mat4 worldToCameraMatrix() const;  // the view matrix (scale of the object ignored)
  Mat4 cameraToWorldMatrix() const;
  Mat4 projectionMatrix() const;

  // World -> (pixel x, pixel y, distance in front). Points behind the camera
  // get a negative z.
  Vec3 worldToScreenPoint(const Vec3& world) const;
  // (pixel x, pixel y, distance in front) -> world.
  Vec3 screenToWorldPoint(const Vec3& screen) const;
  Vec3 screenToWorldPoint(float x, float y, float depth) const { return screenToWorldPoint(Vec3{x, y, depth}); }
  // Viewport fractions (0..1 across this camera's rect) instead of pixels.
  Vec3 worldToViewportPoint(const Vec3& world) const;
  Vec3 viewportToWorldPoint(const Vec3& viewport) const;
  // From the near plane through the screen point; direction unit length.
  Ray screenPointToRay(const Vec3& screen) const;
  Ray screenPointToRay(const Vec2& screen) const { return screenPointToRay(Vec3{screen.x, screen.y, 0}); }
  Ray viewportPointToRay(const Vec3& viewport) const;

  // The first enabled camera (active object) tagged "MainCamera", or null.
  static Camera* main();
  // Enabled cameras on active objects, lowest depth first (ties keep creation order).
  static std::vector<Camera*> allCameras();
  // The same into `out`, keeping its storage.
  static void allCameras(std::vector<Camera*>& out);
  static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

 private:
  Vec3 viewportToView(const Vec3& viewport) const;
  Vec3 viewToViewport(const Vec3& view) const;

  float fieldOfView_ = 60.0f;
  float near_ = 0.3f;
  float far_ = 1000.0f;
  bool orthographic_ = false;
  float orthoSize_ = 5.0f;
  float depth_ = 0.0f;
  Rect rect_{0, 0, 1, 1};
  CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
  Color background_ = Color::fromBytes(49, 77, 121);
  uint32_t cullingMask_ = 0xFFFFFFFFu;
};

}  // namespace eng
