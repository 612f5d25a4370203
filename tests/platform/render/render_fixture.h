/*
 * Gives each test a fresh engine and renderer, small scene builders, and a frame stepper whose
 * result is read back as a record. The engine is given a raw pointer to the renderer while the
 * fixture owns it. A test that swaps renderers therefore removes the old one first, then assigns
 * and adds the new one.
 */
#pragma once
// A clean engine with a null renderer registered, a 960x640 screen and
// helpers to make cameras and renderers.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/device/screen.h"
#include "platform/render/camera.h"
#include "platform/render/primitives.h"
#include "platform/render/render_settings.h"
#include "platform/render/render_system.h"
#include "platform/render/renderer.h"
#include "platform/resources/resources.h"

class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Engine::get().resetForTests();
    eng::Screen::reset();
    eng::RenderSettings::reset();
    renderer_ = eng::RenderSystem::createNull();
    eng::Engine::get().addSubsystem(renderer_.get());
  }
  void TearDown() override {
    eng::Engine::get().removeSubsystem(renderer_.get());
    eng::Engine::get().resetForTests();
    // Tests may leave time stopped at scale 0, which would freeze the game time of later ones.
    eng::Time::setTimeScale(1);
    eng::Resources::resetForTests();
  }
  void frames(int n = 1) {
    // The step is fixed and independent of the real clock, so 60 frames are one second at time
    // scale 1.
    for (int i = 0; i < n; ++i) eng::Engine::get().frame(1.0 / 60.0);
  }
  const eng::FrameRecord& drawn() const { return renderer_->lastFrame(); }

  // By default the camera stands at z -10, from where it sees objects at the origin.
  eng::Camera* camera(const std::string& name, eng::Vec3 pos = {0, 0, -10}, float depth = 0) {
    auto* go = eng::GameObject::create(name);
    go->transform().setPosition(pos);
    auto* c = go->addComponent<eng::Camera>();
    c->setDepth(depth);
    return c;
  }
  eng::MeshRenderer* box(const std::string& name, eng::Vec3 pos = {0, 0, 0},
                         std::shared_ptr<eng::Material> m = nullptr) {
    auto* go = eng::GameObject::create(name);
    go->transform().setPosition(pos);
    auto* r = go->addComponent<eng::MeshRenderer>();
    r->setMesh(eng::primitives::box());
    // Without a material each box gets its own, and a material passed in is shared rather than
    // copied.
    r->setSharedMaterial(m ? m : eng::Material::create("Mat-" + name));
    return r;
  }

  std::unique_ptr<eng::RenderSystem> renderer_;
};
