#pragma once
// The renderer service: each frame it advances particles (with game time,
// after the timed steps) and, in onRender, records every trail position and
// draws every enabled camera in depth order: viewport, clear, sky, opaque
// meshes lit by the sun and ambient light, blob shadows, blended meshes,
// then trails, particles and 3D text, then the camera's blur if it has one.
// The backend is chosen at start: createGl() for a window with a current
// GL 3.3 core context, createNull() for headless runs. Both keep the same
// record of what each frame drew.
#include <memory>
#include <vector>

#include "platform/core/subsystem.h"
#include "platform/render/render_backend.h"
#include "platform/render/render_record.h"

namespace eng {

class RenderSystem : public FrameSubsystem {
 public:
  // Needs the window's GL context current on this thread; nullptr (logged)
  // when GL 3.3 or the shaders are not available.
  static std::unique_ptr<RenderSystem> createGl();
  static std::unique_ptr<RenderSystem> createNull();
  explicit RenderSystem(std::unique_ptr<RenderBackend> backend);
  ~RenderSystem() override;

  bool drawsPixels() const { return backend_->drawsPixels(); }

  void onAfterUpdate(float deltaTime) override;
  void onRender() override;

  // What the last rendered frame drew.
  const FrameRecord& lastFrame() const { return record_; }
  // Pixels of the last frame (GL only), RGBA rows top first.
  bool readPixels(std::vector<unsigned char>& rgba, int& width, int& height) {
    return backend_->readPixels(rgba, width, height);
  }

 private:
  void buildPass(Camera& camera, CameraPass& pass);
  void recordPass(const CameraPass& pass);

  std::unique_ptr<RenderBackend> backend_;
  FrameRecord record_;
  CameraPass pass_;  // reused between cameras to keep its storage
  std::vector<Renderer*> renderers_;  // this frame's, while onRender runs
};

}  // namespace eng
