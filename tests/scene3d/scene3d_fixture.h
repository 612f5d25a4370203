/*
 * Rebuilds the engine for each test, advances it in simulated time and detaches the subsystems
 * before they are destroyed. A derived SetUp passes its renderer to start(), and its test then
 * steps with seconds().
 */
#pragma once
// Runs the 3D test scene with physics, animation and a renderer.
#include <gtest/gtest.h>

#include <memory>

#include "content/test_scene_3d.h"
#include "platform/animation/animation_system.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/device/screen.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/render/render_system.h"

class Scene3D : public ::testing::Test {
 protected:
  void start(std::unique_ptr<eng::RenderSystem> renderer) {
    eng::Engine::get().resetForTests();
    eng::Physics::resetForTests();
    eng::Screen::setSize(960, 640);
    render = std::move(renderer);
    auto& e = eng::Engine::get();
    e.addSubsystem(&physics);
    e.addSubsystem(&animation);
    e.addSubsystem(render.get());
    registerTestScene3D();
    eng::SceneManager::loadScene(kTestScene3D);
    // The load takes effect as this frame ends, so the scene's objects can be found once start()
    // returns.
    e.frame(1.0 / 60);
  }
  void TearDown() override {
    auto& e = eng::Engine::get();
    e.removeSubsystem(&physics);
    e.removeSubsystem(&animation);
    // Null when SetUp skipped or failed before start(), since TearDown runs even then.
    if (render) e.removeSubsystem(render.get());
    e.resetForTests();
    render.reset();
  }
  void seconds(double s) { eng::Engine::get().runFor(s); }

  eng::PhysicsWorld physics;
  eng::AnimationSystem animation;
  std::unique_ptr<eng::RenderSystem> render;
};
