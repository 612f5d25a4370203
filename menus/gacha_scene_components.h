#pragma once
// The small components of the spin-to-win scene: the background music, the
// sprite-sheet animation of the reel and of the lights, and the firework
// that removes itself.
#include "platform/core/object.h"

// Steps a sprite sheet on its object's renderer: frame StartFrame + elapsed
// time x framesPerSecond (wrapping over numberOfFrames), cells read left to
// right, top row first.
class GachaSpinAnimation : public eng::Behaviour {
 public:
  int numberOfFrames = 1;
  int StartFrame = 0;
  float numberOfColumns = 1;
  float numberOfRows = 1;
  float framesPerSecond = 10;
  void update() override;
  // One step at time t (seconds since start); nothing without a renderer.
  void showFrameAt(float t);
};

// The same sheet step for the machine's lights, run before the first frame
// and on every physics step.
class LightAnimation : public GachaSpinAnimation {
 public:
  void start() override;
  void update() override { eng::Behaviour::update(); }  // no per-frame step
  void fixedUpdate() override;
};

// The music source: muted while the sound switch is off ("soundON" 1), and
// whenever the component is disabled.
class GachaSoundManager : public eng::Behaviour {
 public:
  void onEnable() override;
  void onDisable() override;
  void GachaSoundControl();
};

// Destroys its object 5 s after it starts.
class FireWorkDestroy : public eng::Behaviour {
 public:
  static constexpr float kLifetime = 5;
  void start() override;
};
