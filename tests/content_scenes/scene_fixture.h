#pragma once
// A match scene (or a ground) loaded headless with physics and animation, on
// the generated asset folder.
#include <string>

#include "content/game_scenes.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animation_system.h"
#include "platform/core/scene.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/render/render_system.h"
#include "tests/framework/framework_fixture.h"

class SceneTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    eng::Physics::resetForTests();
    eng::Resources::setAssetRoot(ENG_BINARY_DIR "/assets");
    eng::registerAnimationClipLoader();
    render_ = eng::RenderSystem::createNull();
    auto& e = eng::Engine::get();
    e.addSubsystem(&physics_);
    e.addSubsystem(&animation_);
    e.addSubsystem(render_.get());
    content::registerGameScenes();
  }
  void TearDown() override {
    auto& e = eng::Engine::get();
    e.removeSubsystem(&physics_);
    e.removeSubsystem(&animation_);
    e.removeSubsystem(render_.get());
    FrameworkTest::TearDown();
    render_.reset();
  }
  void load(const std::string& scene) {
    eng::SceneManager::loadScene(scene);
    step(2);  // built at the end of the first frame, started in the second
  }

  eng::PhysicsWorld physics_;
  eng::AnimationSystem animation_;
  std::unique_ptr<eng::RenderSystem> render_;
};
