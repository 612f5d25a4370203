#pragma once
// The renderer service: each frame it advances particles (with game time,
// after the timed steps) and, in onRender, records every trail position and
// draws every enabled camera in depth order: viewport, clear, sky, opaque
// meshes lit by the sun and ambient light, blob shadows, blended meshes,
// then trails, particles and 3D text, then the camera's blur if it has one.
// The backend is chosen at start: createGl() for a window with a current
// GL 3.3 core context, createHeadless() for headless runs (nothing is
// prepared for drawing: only the trails and particles move on), createNull()
// for tests that read what each frame would draw. The GL and null back-ends
// keep the same record of what each frame drew (a window only when asked).
#include <memory>
#include <vector>

#include "platform/core/subsystem.h"
#include "platform/physics/physics_world.h"
#include "platform/render/render_backend.h"
#include "platform/render/render_record.h"

namespace eng {

class RenderSystem : public FrameSubsystem {
 public:
  // Needs the window's GL context current on this thread; nullptr (logged)
  // when GL 3.3 or the shaders are not available.
  static std::unique_ptr<RenderSystem> createGl();
  // Draws nothing and records what each camera would draw.
  static std::unique_ptr<RenderSystem> createNull();
  // Draws, prepares and records nothing; the stats stay at zero.
  static std::unique_ptr<RenderSystem> createHeadless();
  // The window's CPU work and no GL: each camera's pass is turned into what
  // the GL back-end would hand to OpenGL (ScenePassBuilder), and nothing is
  // drawn or recorded. For benchmarks and allocation counts.
  static std::unique_ptr<RenderSystem> createPrepareOnly();
  explicit RenderSystem(std::unique_ptr<RenderBackend> backend);
  ~RenderSystem() override;

  bool drawsPixels() const { return backend_->drawsPixels(); }
  // False for the headless renderer, which prepares no camera pass.
  bool preparesDraws() const { return prepare_; }

  void onAfterUpdate(float deltaTime) override;
  void onRender() override;

  // What the last rendered frame drew. The cameras and draws are recorded
  // when recordsDraws() (the null renderer's default; a window renders
  // without building them); the stats are always counted.
  const FrameRecord& lastFrame() const { return record_; }
  const RenderStats& stats() const { return record_.stats; }
  bool recordsDraws() const { return recordDraws_; }
  void setRecordDraws(bool on) { recordDraws_ = on; }
  // Culling, instancing and static batches (on by default); off draws every
  // mesh renderer by itself, to compare in benchmarks.
  bool drawOptimizations() const { return optimize_; }
  void setDrawOptimizations(bool on) { optimize_ = on; }

  // Pixels of the last frame (GL only), RGBA rows top first.
  bool readPixels(std::vector<unsigned char>& rgba, int& width, int& height) {
    return backend_->readPixels(rgba, width, height);
  }

  struct Item;
  struct Batch;

 private:
  void gatherItems(const std::vector<PhysicsWorld::DrawnPose>& poses);
  void ensureBatches();
  void buildPass(Camera& camera, CameraPass& pass);
  void countPass(const CameraPass& pass);
  void recordPass(const CameraPass& pass);

  std::unique_ptr<RenderBackend> backend_;
  FrameRecord record_;
  bool recordDraws_ = true;
  bool optimize_ = true;
  bool prepare_ = true;
  CameraPass pass_;  // reused between cameras to keep its storage
  std::vector<Renderer*> renderers_;  // this frame's, while onRender runs
  std::vector<Camera*> cameras_;
  std::vector<Item> items_;            // this frame's mesh renderers with their drawn placement
  std::vector<uint32_t> groupOrder_;   // moving opaque items by mesh and material
  uint64_t groupKey_ = 0;
  std::vector<uint8_t> visible_;
  std::vector<Batch> batches_;
  std::vector<uint32_t> batchOf_;      // static item (in order) -> its batch
  std::vector<uint8_t> batchSeen_;
  uint64_t batchKey_ = 0;
  std::vector<uint32_t> opaqueItems_, transparentItems_;  // this camera's, in drawing order
};

}  // namespace eng
