/*
 * Animates the scene's sprite sheets from the clock, plays its music according to the sound pref
 * and removes spent fireworks. The reel and the lights share one stepping method and differ only
 * in which callbacks run it.
 */
#include "menus/gacha_scene_components.h"

#include <cmath>

#include "platform/audio/audio_source.h"
#include "platform/core/time.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_sheet.h"

void GachaSpinAnimation::update() { showFrameAt(eng::Time::time()); }

void GachaSpinAnimation::showFrameAt(float t) {
  auto* renderer = gameObject().getComponent<eng::Renderer>();
  // The counts are whole numbers of cells.
  const int columns = static_cast<int>(numberOfColumns);
  const int rows = static_cast<int>(numberOfRows);
  if (!renderer || numberOfFrames <= 0 || columns <= 0 || rows <= 0) return;
  // StartFrame is added after the wrap, so it shifts the whole run of frames. With 8 frames at 10
  // per second and StartFrame 0, t = 1.25 gives 12.5, which wraps to 4.5 and shows frame 4.
  const int frame = StartFrame + static_cast<int>(std::fmod(t * framesPerSecond, static_cast<float>(numberOfFrames)));
  auto& material = renderer->material();
  if (!material) return;
  const eng::SheetCell cell = eng::sheetCell(frame, columns, rows);
  material->setMainTextureOffset(cell.offset);
  material->setMainTextureScale(cell.scale);
}

void LightAnimation::start() { showFrameAt(eng::Time::time()); }
void LightAnimation::fixedUpdate() { showFrameAt(eng::Time::time()); }

void GachaSoundManager::onEnable() { GachaSoundControl(); }

void GachaSoundManager::GachaSoundControl() {
  auto* source = gameObject().getComponent<eng::AudioSource>();
  if (!source) return;
  // The source plays even when muted, and the pref is read again on each enable, which also undoes
  // the mute set by onDisable().
  source->setMute(eng::Prefs::getInt("soundON") == 1);
  source->play();
}

void GachaSoundManager::onDisable() {
  if (auto* source = gameObject().getComponent<eng::AudioSource>()) source->setMute(true);
}

void FireWorkDestroy::start() { eng::destroy(&gameObject(), kLifetime); }
