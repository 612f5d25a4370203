#pragma once
// The platform services the game's frame loop steps, created in dependency
// order and torn down in reverse. The runner holds them, and so does the
// window frame benchmark, so both step the same list.
#include <array>
#include <memory>

#include "platform/animation/animation_system.h"
#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/gui/gui_system.h"
#include "platform/input/input_system.h"
#include "platform/net/curl_web_client.h"
#include "platform/physics/physics_world.h"
#include "platform/prefs/prefs_saver.h"
#include "platform/render/render_system.h"
#include "platform/resources/asset_releaser.h"

namespace app {

struct FrameServices {
  eng::InputSystem input;
  eng::GuiSystem gui;
  eng::PhysicsWorld physics;
  eng::AnimationSystem animation;
  eng::PrefsSaver prefsSaver;
  eng::AssetReleaser assetReleaser;
  eng::CurlWebClient web;
  // Chosen by the owner (device or null) before the list is added.
  std::unique_ptr<eng::AudioSystem> audio;
  std::unique_ptr<eng::RenderSystem> render;

  // The frame loop's subsystems in the order they run; added and removed as one list.
  std::array<eng::FrameSubsystem*, 8> frameSubsystems() {
    return {&input, &physics, &animation, audio.get(), render.get(), &prefsSaver, &web, &assetReleaser};
  }
  void addTo(eng::Engine& engine) {
    for (auto* sub : frameSubsystems()) engine.addSubsystem(sub);
  }
  void removeFrom(eng::Engine& engine) {
    for (auto* sub : frameSubsystems()) engine.removeSubsystem(sub);
  }
};

}  // namespace app
