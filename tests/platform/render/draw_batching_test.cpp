// What the renderer hands the GPU: culled by each camera's view, repeated
// meshes as instances, static meshes in batches, moving bodies drawn between
// their physics steps; and the counts of draws and triangles.
#include <gtest/gtest.h>

#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/material.h"
#include "platform/render/trail_renderer.h"
#include "render_fixture.h"

namespace eng {
namespace {

using DrawBatchingTest = RenderTest;

TEST_F(DrawBatchingTest, EachCameraLeavesOutWhatItCannotSee) {
  camera("Front", {0, 0, -10});
  Camera* back = camera("Back", {0, 0, 10}, 1);
  back->transform().setEulerAngles({0, 180, 0});
  back->setFarClipPlane(100);
  box("Middle", {0, 0, 0});
  box("BehindFront", {0, 0, -20});        // only Back looks this way
  box("FarLeft", {-200, 0, 0});            // wide of both views
  box("BeyondFar", {0, 0, -500});          // in Back's direction, past its far plane
  auto* big = box("BigAtTheEdge", {8, 0, 0});  // its centre is off screen, an end is on
  big->transform().setLocalScale({12, 1, 1});
  frames();
  struct Case {
    const char* object;
    bool byFront, byBack;
  };
  const Case cases[] = {
      {"Middle", true, true},
      {"BehindFront", false, true},
      {"FarLeft", false, false},
      {"BeyondFar", false, false},
      {"BigAtTheEdge", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object);
    EXPECT_EQ(drawn().find(c.object, "Front") != nullptr, c.byFront);
    EXPECT_EQ(drawn().find(c.object, "Back") != nullptr, c.byBack);
  }
  EXPECT_EQ(drawn().stats.meshesCulled, 3 + 2);
  EXPECT_EQ(drawn().stats.meshesDrawn, 2 + 3);

  // A ball high above the view is not drawn, but its shadow on the ground in view is.
  auto* high = box("HighBall", {0, 300, 0});
  high->setBlobShadow(true, 1);
  frames();
  EXPECT_EQ(drawn().find("HighBall", RenderKind::Mesh, "Front"), nullptr);
  EXPECT_NE(drawn().find("HighBall", RenderKind::Shadow, "Front"), nullptr);
  destroyImmediate(&high->gameObject());

  // Moving into view is seen the next frame.
  GameObject::find("FarLeft")->transform().setPosition({0, 1, 0});
  frames();
  EXPECT_NE(drawn().find("FarLeft", "Front"), nullptr);
}

TEST_F(DrawBatchingTest, RenderersSharingMeshAndMaterialAreOneInstancedDraw) {
  Camera* cam = camera("Cam", {0, 0, -30});
  cam->setClearFlags(CameraClearFlags::SolidColor);  // no sky draw
  auto mesh = primitives::box();
  auto crowd = Material::create("Crowd");
  auto shirts = Material::create("Shirts");
  for (int i = 0; i < 40; ++i) {
    auto* r = box("Fan" + std::to_string(i), {float(i % 8) - 4, float(i / 8) - 2, 0}, i < 30 ? crowd : shirts);
    r->setMesh(mesh);
  }
  box("Odd", {0, 0, 5});  // its own mesh
  frames();
  const RenderStats& s = drawn().stats;
  EXPECT_EQ(s.drawCalls, 3);  // 30 fans, 10 fans, the odd one
  EXPECT_EQ(s.instancedDraws, 2);
  EXPECT_EQ(s.triangles, 41 * 12);
  EXPECT_EQ(s.meshesDrawn, 41);
  // Every instance is still in the record, by name, at its place.
  const DrawRecord* fan = drawn().find("Fan33");
  ASSERT_NE(fan, nullptr);
  EXPECT_EQ(fan->material, "Shirts");
  EXPECT_EQ(fan->position, Vec3(-3, 2, 0));

  renderer_->setDrawOptimizations(false);
  frames();
  EXPECT_EQ(drawn().stats.drawCalls, 41);
  EXPECT_EQ(drawn().stats.triangles, 41 * 12);
}

TEST_F(DrawBatchingTest, StaticMeshesOfOneMaterialAndLayerAreOneBatch) {
  Camera* cam = camera("Cam", {0, 0, -30});
  cam->setClearFlags(CameraClearFlags::SolidColor);
  auto seats = Material::create("Seats");
  auto boards = Material::create("Boards");
  std::vector<MeshRenderer*> statics;
  for (int i = 0; i < 12; ++i) {
    auto* r = box("Seat" + std::to_string(i), {float(i) - 6, 0, 0}, i < 8 ? seats : boards);
    r->setStatic(true);
    statics.push_back(r);
  }
  statics[3]->gameObject().setLayer(4);  // another layer: another batch
  box("Mover", {0, 3, 0}, seats);
  frames();
  EXPECT_EQ(drawn().stats.staticBatches, 3);
  EXPECT_EQ(drawn().stats.drawCalls, 3 + 1);
  EXPECT_EQ(drawn().stats.triangles, 13 * 12);
  EXPECT_EQ(drawn().stats.meshesDrawn, 13);
  EXPECT_NE(drawn().find("Seat5"), nullptr);
  // A second camera counts its own.
  camera("Second", {0, 0, -30}, 1)->setClearFlags(CameraClearFlags::SolidColor);
  frames();
  EXPECT_EQ(drawn().stats.staticBatches, 2 * 3);
  EXPECT_EQ(drawn().stats.meshesDrawn, 2 * 13);
  destroyImmediate(GameObject::find("Second"));

  // A static mesh switched off leaves its batch, which is made again without it.
  statics[5]->setEnabled(false);
  frames();
  EXPECT_EQ(drawn().find("Seat5"), nullptr);
  EXPECT_EQ(drawn().stats.triangles, 12 * 12);
  EXPECT_EQ(drawn().stats.staticBatches, 3);

  // A batch out of view is not drawn at all.
  cam->transform().setEulerAngles({0, 180, 0});
  frames();
  EXPECT_EQ(drawn().stats.staticBatches, 0);
  EXPECT_EQ(drawn().stats.drawCalls, 0);
}

TEST_F(DrawBatchingTest, FallingBodyIsDrawnBetweenItsLastTwoSteps) {
  PhysicsWorld physics;
  Engine::get().addSubsystem(&physics);
  camera("Cam", {0, 0, -30});
  MeshRenderer* ball = box("Ball", {0, 10, 0});
  ball->gameObject().addComponent<SphereCollider>();
  ball->gameObject().addComponent<Rigidbody>()->setVelocity({0, 20, 0});
  struct Probe : Behaviour {
    float before = 0;
    void fixedUpdate() override { before = transform().position().y; }
  };
  auto* probe = ball->gameObject().addComponent<Probe>();
  auto* trail = ball->gameObject().addComponent<TrailRenderer>();
  trail->setTime(1);
  trail->setMinVertexDistance(0);
  frames(2);
  int between = 0;
  for (int i = 0; i < 20; ++i) {
    frames();
    const float after = ball->transform().position().y;
    const DrawRecord* d = drawn().find("Ball");
    ASSERT_NE(d, nullptr);
    EXPECT_GE(d->position.y, std::min(probe->before, after) - 1e-4f);
    EXPECT_LE(d->position.y, std::max(probe->before, after) + 1e-4f);
    between += std::fabs(d->position.y - after) > 1e-3f;
    // The trail's head is where the ball is drawn, not ahead of it.
    EXPECT_LT((trail->points().back().position - d->position).magnitude(), 1e-4f);
  }
  EXPECT_GT(between, 5);
  Engine::get().removeSubsystem(&physics);
}

}  // namespace
}  // namespace eng
