#include "menus/gacha_scene_components.h"

#include <cmath>

#include "platform/audio/audio_source.h"
#include "platform/core/time.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

void GachaSpinAnimation::update() { showFrameAt(eng::Time::time()); }

void GachaSpinAnimation::showFrameAt(float t) {
  auto* renderer = gameObject().getComponent<eng::Renderer>();
  if (!renderer || numberOfFrames <= 0 || numberOfColumns <= 0 || numberOfRows <= 0) return;
  const int frame = StartFrame + static_cast<int>(std::fmod(t * framesPerSecond, static_cast<float>(numberOfFrames)));
  const eng::Vec2 size{1 / numberOfColumns, 1 / numberOfRows};
  const int column = static_cast<int>(std::fmod(static_cast<float>(frame), numberOfColumns));
  const int row = static_cast<int>(static_cast<float>(frame) / numberOfColumns);
  auto& material = renderer->material();
  if (!material) return;
  material->setMainTextureOffset({static_cast<float>(column) * size.x, 1 - size.y - size.y * static_cast<float>(row)});
  material->setMainTextureScale(size);
}

void LightAnimation::start() { showFrameAt(eng::Time::time()); }
void LightAnimation::fixedUpdate() { showFrameAt(eng::Time::time()); }

void GachaSoundManager::onEnable() { GachaSoundControl(); }

void GachaSoundManager::GachaSoundControl() {
  auto* source = gameObject().getComponent<eng::AudioSource>();
  if (!source) return;
  source->setMute(eng::Prefs::getInt("soundON") == 1);
  source->play();
}

void GachaSoundManager::onDisable() {
  if (auto* source = gameObject().getComponent<eng::AudioSource>()) source->setMute(true);
}

void FireWorkDestroy::start() { eng::destroy(&gameObject(), kLifetime); }
