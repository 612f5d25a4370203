#pragma once
// The frame subsystems the game's runner adds besides input and GUI: the
// physics world, the clip players and a null renderer. A test that plays a
// real scene (a ball that flies, a clip that reaches its event) holds one
// while it steps frames. Construct it after the engine was reset and the
// asset root set; it leaves the engine on destruction.
#include <memory>
#include <string>

#include "platform/animation/animation_clip.h"
#include "platform/animation/animation_system.h"
#include "platform/core/engine.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/render/render_system.h"

class RunnerServices {
 public:
  RunnerServices() {
    eng::Physics::resetForTests();
    eng::registerAnimationClipLoader();  // the resources were reset with the engine
    auto& e = eng::Engine::get();
    e.addSubsystem(&physics);
    e.addSubsystem(&animation);
    e.addSubsystem(render.get());
  }
  ~RunnerServices() {
    auto& e = eng::Engine::get();
    e.removeSubsystem(&physics);
    e.removeSubsystem(&animation);
    e.removeSubsystem(render.get());
  }
  RunnerServices(const RunnerServices&) = delete;
  RunnerServices& operator=(const RunnerServices&) = delete;

  eng::PhysicsWorld physics;
  eng::AnimationSystem animation;
  std::unique_ptr<eng::RenderSystem> render = eng::RenderSystem::createNull();
};
