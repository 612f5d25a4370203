// A steady frame of a busy scene allocates nothing in the physics step, the
// clip player, the renderer up to its GL calls or the GUI passes and their
// vertex building:
// every heap allocation of this binary is counted.
#include <gtest/gtest.h>

#include "platform/animation/animation.h"
#include "platform/animation/animation_system.h"
#include "platform/gui/gui.h"
#include "platform/gui/gui_system.h"
#include "platform/gui/gui_vertices.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/material.h"
#include "counting_new.h"
#include "render_fixture.h"
#include "skinned_tube.h"

namespace eng {
namespace {

using SteadyFrameTest = RenderTest;

TEST_F(SteadyFrameTest, BusySceneFrameAllocatesNothing) {
  PhysicsWorld physics;
  AnimationSystem animation;
  // The window's renderer short of GL: its passes turned into uniforms and vertex buffers.
  Engine::get().removeSubsystem(renderer_.get());
  renderer_ = RenderSystem::createPrepareOnly();
  Engine::get().addSubsystem(renderer_.get());
  GuiVertexBuilder guiVertices;  // the window's GUI drawing, short of GL
  GuiSystem gui;
  gui.makeCurrent();
  gui.setRenderer(&guiVertices);
  camera("Cam", {0, 5, -25});
  // The ground, a static stand, an instanced crowd, bouncing and resting balls.
  GameObject* ground = GameObject::create("Ground");
  ground->addComponent<PlaneCollider>()->setBounciness(1);
  auto seat = primitives::box();
  auto seats = Material::create("Seats");
  for (int i = 0; i < 40; ++i) {
    auto* r = box("Seat", {float(i % 10) - 5, 0.5f, 10 + float(i / 10)}, seats);
    r->setMesh(seat);
    r->setStatic(true);
  }
  auto body = primitives::box({0.5f, 1, 0.3f});
  auto shirt = Material::create("Shirt");
  std::vector<GameObject*> fans;
  auto wave = AnimationClip::create("Wave", 1, WrapMode::Loop);
  wave->addCurve("", CurveProperty::PositionY, {{0, 1}, {0.5f, 1.5f}, {1, 1}});
  wave->addCurve("", CurveProperty::EulerZ, {{0, -20}, {0.5f, 20}, {1, -20}});
  for (int i = 0; i < 30; ++i) {
    auto* r = box("Fan", {float(i % 10) - 5, 1, 14 + float(i / 10)}, shirt);
    r->setMesh(body);
    auto* a = r->gameObject().addComponent<Animation>();
    a->addClip(wave, "Wave");
    a->play("Wave");
  }
  // Skinned figures bending at their middle joint.
  auto tube = test::skinnedTube();
  auto bend = AnimationClip::create("Bend", 1, WrapMode::Loop);
  bend->addCurve("Upper", CurveProperty::EulerX, {{0, -60}, {0.5f, 60}, {1, -60}});
  for (int i = 0; i < 8; ++i) {
    auto f = test::tubeFigure("Figure", {float(i) * 1.5f - 6, 0, 6}, tube, shirt, seats);
    auto* a = f.lower->addComponent<Animation>();
    a->addClip(bend, "Bend");
    a->play("Bend");
  }
  for (int i = 0; i < 20; ++i) {
    auto* b = box("Ball", {float(i) - 10, 3.0f + float(i % 3), 0});
    b->setBlobShadow(true);
    b->gameObject().addComponent<SphereCollider>()->setBounciness(i % 2 ? 1.0f : 0.0f);  // half bounce for ever
    b->gameObject().addComponent<Rigidbody>();
  }
  GuiStyle style = Gui::skin().label;
  int depth = 0;
  Component* owner = GameObject::create("Hud")->addComponent<Behaviour>();
  const std::vector<InputEvent> noEvents;
  const std::vector<Touch> noTouches;
  const std::string score = "Runs 123 for 4 in 17.2 overs";
  auto frame = [&] {
    physics.onFixedStep(Time::kFixedDeltaTime);
    animation.onAfterUpdate(1.0f / 60);
    renderer_->onRender();
    const int passes = gui.beginFrame(noEvents, noTouches);
    for (int p = 0; p < passes; ++p) {
      gui.beginPass(p);
      gui.beginCallback(*owner, depth);
      Gui::label({10, 10, 400, 40}, score, style);
      Gui::button({10, 60, 120, 40}, "Pause");
      Gui::box({600, 10, 300, 100}, "Scoreboard");
      gui.endCallback();
      gui.endPass();
    }
    gui.endFrame();
  };
  for (int i = 0; i < 300; ++i) frame();  // storage grows to what the scene needs
  const long before = test::heapAllocations();
  for (int i = 0; i < 60; ++i) frame();
  EXPECT_EQ(test::heapAllocations() - before, 0);
  EXPECT_GE(physics.awakeBodyCount(), 10);
  EXPECT_GT(renderer_->stats().instancedDraws, 0);
  EXPECT_GT(renderer_->stats().staticBatches, 0);
  EXPECT_FALSE(gui.lastFrame().empty());
  EXPECT_GT(guiVertices.quadCount(), 20u);
}

}  // namespace
}  // namespace eng
