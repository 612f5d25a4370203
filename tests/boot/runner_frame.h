#pragma once
// Physics, animation and the headless renderer in the frame, and textures
// loaded without their pixels, as the game's headless runner has them (the
// test harnesses leave them out), with the built assets and the animation
// clip and GUI skin loaders the engine reset took away. attach() after the
// harness's SetUp, detach() before its TearDown; the systems go with the
// helper.
#include <memory>
#include <string>

#include "platform/animation/animation_clip.h"
#include "platform/animation/animation_system.h"
#include "platform/core/engine.h"
#include "platform/gui/gui_skin.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/render/render_system.h"
#include "platform/resources/resources.h"

class RunnerFrame {
 public:
  void attach() {
    eng::Physics::resetForTests();
    eng::Resources::setAssetRoot(std::string(ENG_BINARY_DIR) + "/assets");
    eng::registerAnimationClipLoader();
    eng::GuiSkin::registerLoader();  // else every label asks the disk for the skin again
    render_ = eng::RenderSystem::createHeadless();
    eng::Resources::setTexturePixels(false);
    auto& e = eng::Engine::get();
    e.addSubsystem(&physics_);
    e.addSubsystem(&animation_);
    e.addSubsystem(render_.get());
  }
  // The world the frame steps, for tests that ask it about a body.
  const eng::PhysicsWorld& physics() const { return physics_; }
  void detach() {
    auto& e = eng::Engine::get();
    e.removeSubsystem(&physics_);
    e.removeSubsystem(&animation_);
    e.removeSubsystem(render_.get());
    eng::Resources::setTexturePixels(true);
  }

 private:
  eng::PhysicsWorld physics_;
  eng::AnimationSystem animation_;
  std::unique_ptr<eng::RenderSystem> render_;
};
