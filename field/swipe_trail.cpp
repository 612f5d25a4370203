/*
 * Moves a particle streak along the line of a swipe. setSwipeTrailEffect places the streak and
 * stores its end in world space; update eases it there frame by frame, shrinks its particles and,
 * once it is near, destroys it after a short delay.
 */
#include "field/swipe_trail.h"

#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/math/mathf.h"
#include "platform/render/particle_emitter.h"

SwipeTrail* SwipeTrail::SharedInstance() {
  if (auto* s = _instance.get()) return s;
  _instance = eng::findObjectOfType<SwipeTrail>();
  return _instance.get();
}

void SwipeTrail::onDestroy() { _instance.reset(); }

void SwipeTrail::setSwipeTrailEffect(eng::Vec2 StartPos, eng::Vec2 EndPos, bool showFlag) {
  auto* cam = TrailCamera.get();
  // While a streak lives, a new swipe makes no other and leaves endPos alone.
  if (!swipeMovingObject && cam && swipeParticle) {
    if (auto* streak = swipeParticle.instantiate()) {
      swipeMovingObject = streak;
      // The depth of the scene point (StartPos.x, StartPos.y, 0) as the camera sees it.
      float depth = cam->worldToScreenPoint({StartPos.x, StartPos.y, 0}).z;
      streak->transform().setPosition(cam->screenToWorldPoint(StartPos.x, StartPos.y, depth));
      endPos = cam->screenToWorldPoint(EndPos.x, EndPos.y, depth);
    }
  }
  showTrailEffect = showFlag;
}

void SwipeTrail::update() {
  auto* streak = swipeMovingObject.get();
  if (!showTrailEffect || !streak) return;
  float dt = eng::Time::deltaTime();
  // Each frame covers a share of the gap that is left, a tenth at dt = 0.02, so the streak slows
  // down and needs the distance test below to count as arrived.
  eng::Vec3 p = eng::Vec3::lerp(streak->transform().position(), endPos, kTravelRate * dt);
  streak->transform().setPosition(p);
  if (auto* emitter = streak->getComponentInChildren<eng::ParticleEmitter>())
    emitter->setSizeGrowth(eng::lerp(emitter->maxSize(), 0, 2 * dt));
  if (eng::Vec3::distance(p, endPos) < kArriveDistance) {
    showTrailEffect = false;
    eng::destroy(streak, kRemoveDelay);
  }
}
