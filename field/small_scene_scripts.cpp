/*
 * Holds small scene behaviours that share no state with one another: timed visibility and
 * self-removal, a countdown label, a fade, waypoint travel, texture scrolling, ball throws and a
 * touch latch. The two throws in ThrowBall differ in use. throwBall moves the ball a little on
 * each call and must be called repeatedly, while ballThrow gives the body one velocity and leaves
 * the flight to physics.
 */
#include "field/small_scene_scripts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/animation/animation.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animation_state.h"
#include "platform/audio/audio_source.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/math/mathf.h"
#include "platform/math/quaternion.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/text_mesh.h"

namespace {

// The state of the animation's default clip, or nullptr.
eng::AnimationState* defaultState(eng::GameObject& go) {
  auto* anim = go.getComponent<eng::Animation>();
  if (!anim || !anim->clip()) return nullptr;
  return anim->state(anim->clip()->name());
}

}  // namespace

// ---- Toss_Coin ----

void Toss_Coin::start() {
  if (auto* r = getComponent<eng::Renderer>()) r->setEnabled(false);
}

void Toss_Coin::update() {
  auto* r = getComponent<eng::Renderer>();
  eng::AnimationState* s = defaultState(gameObject());
  if (!r || !s) return;
  const float t = s->normalizedTime();
  // Visible only between 0.336 and 0.769 of the clip. The order matters: at 0.8 both tests hold,
  // and the later one leaves the coin hidden.
  if (t > 0.336f) r->setEnabled(true);
  if (t > 0.769f) r->setEnabled(false);
}

// ---- CheerGirls ----

CheerGirls* CheerGirls::SharedInstance() {
  if (CheerGirls* c = _instance.get()) return c;
  CheerGirls* found = eng::findObjectOfType<CheerGirls>();
  _instance = found;
  return found;
}

void CheerGirls::StartCheerGirls() {
  cheerGirls.clear();
  for (eng::GameObject* go : eng::GameObject::findGameObjectsWithTag("CheerGirls")) {
    cheerGirls.emplace_back(go);
    auto* anim = go->getComponentInChildren<eng::Animation>();
    if (!anim) continue;
    // Stopping first makes a clip that is already playing start over.
    anim->stop();
    anim->play();
  }
}

void CheerGirls::onDestroy() {
  if (_instance.get() == this) _instance = nullptr;
}

// ---- CameraturnOff ----

void CameraturnOff::update() {
  auto* anim = getComponent<eng::Animation>();
  auto* cam = getComponent<eng::Camera>();
  // A missing animation counts as finished, so the camera goes off at the first update.
  if (cam && cam->enabled() && (!anim || !anim->isPlaying())) cam->setEnabled(false);
}

// ---- CatchSound ----

void CatchSound::update() {
  auto* src = getComponent<eng::AudioSource>();
  if (!src || !src->isPlaying()) eng::destroy(&gameObject());
}

// ---- CubeRotate ----

void CubeRotate::start() { val = eng::GameObject::find("Value"); }

void CubeRotate::update() {
  eng::GameObject* v = val.get();
  if (roundedrestseconds < 0 || !v) return;
  if (auto* t = v->getComponent<eng::TextMesh>()) t->setText(text);
  // Counts updates, not seconds: with Starttime 3 the label's number reaches 0 after about 300
  // updates.
  i += 0.01f;
  restseconds = static_cast<float>(Starttime) - i;
  roundedrestseconds = static_cast<int>(std::ceil(restseconds));
  text = std::to_string(roundedrestseconds);
  if (roundedrestseconds == 0) {
    eng::destroy(v);
    val = nullptr;
  }
}

// ---- FadeIN ----

void FadeIN::start() {
  if (auto* r = getComponent<eng::Renderer>()) {
    color = r->material()->color();
    color.a = 25;  // as authored: 25, not 0.25
  }
}

void FadeIN::update() {
  auto* r = getComponent<eng::Renderer>();
  if (!r) return;
  const auto& m = r->material();
  // The target alpha of 25 makes this quick: with a blend of 0.02 per update, alpha goes 0, 0.5,
  // 0.99 and then stops, so it ends above 0.56 rather than on it.
  if (m->color().a < 0.56f) m->setColor(eng::lerp(m->color(), color, fadeSpeed * eng::Time::deltaTime()));
}

// ---- FollowWaypoints ----

namespace {

// Spherical interpolation of position vectors about the origin: direction by
// angle, length linearly.
eng::Vec3 slerpPositions(eng::Vec3 a, eng::Vec3 b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  const float la = a.magnitude(), lb = b.magnitude();
  // A vector of almost no length has no direction to turn, and dividing by its length would fail.
  if (la < 1e-6f || lb < 1e-6f) return eng::lerp(a, b, t);
  const eng::Vec3 da = a / la, db = b / lb;
  const float dot = std::clamp(eng::Vec3::dot(da, db), -1.0f, 1.0f);
  const float theta = std::acos(dot);
  eng::Vec3 dir;
  // Near angle 0 the sine below would be a divisor close to 0.
  if (theta < 1e-4f) {
    dir = eng::lerp(da, db, t);
  } else {
    const float s = std::sin(theta);
    dir = da * (std::sin((1 - t) * theta) / s) + db * (std::sin(t * theta) / s);
  }
  // Halfway from (2, 0, 0) to (0, 0, 4) the direction is at 45 degrees and the length 3, giving
  // about (2.12, 0, 2.12).
  return dir * (la + (lb - la) * t);
}

}  // namespace

void FollowWaypoints::update() {
  // An index outside the list (past its end, or below 0 as a scene may set
  // it) starts again at the first waypoint.
  if (mCurrWP < 0 || mCurrWP >= static_cast<int>(_WayPoints.size())) mCurrWP = 0;
  if (_WayPoints.empty()) return;
  eng::GameObject* wp = _WayPoints[static_cast<size_t>(mCurrWP)].get();
  const eng::Vec3 here = transform().position();
  // An empty slot is skipped like a reached one. The index may then be past the end; the next
  // update wraps it.
  if (!wp || eng::distance(here, wp->transform().position()) <= 2) {
    ++mCurrWP;
    return;
  }
  // Covers a share of the remaining way, so the step shrinks near the waypoint; the arc bends
  // around the world origin.
  transform().setPosition(slerpPositions(here, wp->transform().position(), eng::Time::deltaTime() * _Speed));
}

// ---- NearPointScript, Rotate ----

void NearPointScript::awake() {
  if (eng::Transform* p = transform().parent()) Parent = &p->gameObject();
}

void Rotate::start() { angle = transform().eulerAngles(); }

void Rotate::update() {
  angle.y += 100 * eng::Time::deltaTime();
  transform().setEulerAngles(angle);
}

// ---- scrollTexture ----

void scrollTexture::start() { tempTime = eng::Time::time() + (smoothTrans ? 0 : snapTime); }

void scrollTexture::update() {
  if (eng::Time::timeScale() == 0) return;
  auto* r = getComponent<eng::Renderer>();
  if (!r) return;
  const auto& m = r->material();
  if (smoothTrans) {
    m->setMainTextureOffset(scrollDir * eng::Time::timeSinceLevelLoad());
  } else if (eng::Time::time() >= tempTime) {
    eng::Vec2 o = m->mainTextureOffset() + scrollDir * offset;
    // Either axis passing 1 resets both: steps of 0.25 run 0.25, 0.5, 0.75, 1 and then back to 0.
    if (o.x > 1 || o.y > 1) o = {0, 0};
    m->setMainTextureOffset(o);
    // Adding to the due time instead of the current time keeps the rhythm; after a long frame, one
    // overdue step is made per update.
    tempTime += snapTime;
  }
}

// ---- ThrowBall ----

void ThrowBall::throwBall() {
  eng::GameObject* b = ballToThrow.get();
  eng::GameObject* t = target.get();
  if (b && t) LobTrajectory(b->transform(), t->transform());
}

void ThrowBall::LobTrajectory(eng::Transform& objectTrans, eng::Transform& targetTrans) {
  const float dt = eng::Time::deltaTime();
  const eng::Vec3 toBall = objectTrans.position() - transform().position();
  if (toBall.sqrMagnitude() > 1e-8f)
    transform().setRotation(eng::Quat::slerp(transform().rotation(), eng::Quat::lookRotation(toBall), 4 * dt));
  // A zero startPos means not yet taken; later calls must keep the first position, or the curve
  // would restart from the moving ball.
  if (startPos == eng::Vec3::zero()) startPos = objectTrans.position();
  lerpPos = std::clamp(lerpPos + dt * speed, 0.0f, 1.0f);
  eng::Vec3 p = eng::lerp(startPos, targetTrans.position(), lerpPos);
  // The sine adds nothing at either end and the full trajectoryHeight at lerpPos 0.5.
  p.y += trajectoryHeight * std::sin(3.14159265f * lerpPos);
  objectTrans.setPosition(p);
}

void ThrowBall::ballThrow() {
  if (ballCounter) return;
  eng::GameObject* b = ballToThrow.get();
  eng::GameObject* p = player.get();
  ball = b;
  if (!b || !p) return;
  // Aims 15 degrees above the line to the player: 0 gives 15, -20 gives 10 and 80 gives 85. The
  // limits keep the tangent in BallisticVel away from 0 and from its pole at 90.
  const float elevation = std::clamp(ElevationAngle(p->transform()) + 15, 10.0f, 85.0f);
  if (auto* body = b->getComponent<eng::Rigidbody>()) body->setVelocity(BallisticVel(p->transform(), elevation));
  // Reached only with ball and player present, so a call lacking one does not use up the throw.
  ballCounter = true;
}

float ThrowBall::ElevationAngle(eng::Transform& targetTrans) const {
  eng::GameObject* b = ballToThrow.get();
  if (!b) return 0;
  const eng::Vec3 d = targetTrans.position() - b->transform().position();
  const eng::Vec3 flatD{d.x, 0, d.z};
  const float len = d.magnitude(), flatLen = flatD.magnitude();
  if (len < 1e-6f) return 0;
  // An offset of (3, 4, 0) gives acos(3 / 5), about 53 degrees; acos has no sign, so the height
  // supplies it.
  const float a = std::acos(std::clamp(flatLen / len, 0.0f, 1.0f)) * 57.2957795f;
  return d.y < 0 ? -a : a;
}

eng::Vec3 ThrowBall::BallisticVel(eng::Transform& targetTrans, float angle) const {
  eng::GameObject* b = ballToThrow.get();
  if (!b) return {};
  eng::Vec3 d = targetTrans.position() - b->transform().position();
  const float h = d.y;
  d.y = 0;
  float dist = d.magnitude();
  const float a = angle / 57.2957795f;
  d.y = dist * std::tan(a);
  // Turns the height difference into flat distance: at 45 degrees, 10 away and 2 lower counts as
  // 8. With gravity 9.81 that gives a v2 of 78.5 and a speed of about 8.9.
  dist += h / std::tan(a);
  const float s2 = std::sin(2 * a);
  const float v2 = s2 != 0 ? dist * eng::Physics::gravity().magnitude() / s2 : 0;
  // Out of reach (no real speed): no throw rather than a NaN velocity.
  if (!(v2 > 0) || d.sqrMagnitude() < 1e-12f) return {};
  return d.normalized() * std::sqrt(v2);
}

// ---- TouchMovement ----

void TouchMovement::awake() {
  if (eng::Camera* c = eng::Camera::main()) cam = &c->gameObject();
}

void TouchMovement::start() {
  if (auto* body = getComponent<eng::Rigidbody>()) body->setFreezeRotation(true);
}

void TouchMovement::ResetJoystick() {
  lastFingerId = -1;
  position = eng::Vec2{};
}

void TouchMovement::Disable() { gameObject().setActive(false); }

void TouchMovement::LatchedFinger(int fingerId) {
  if (lastFingerId == fingerId) ResetJoystick();
}

float TouchMovement::ClampAngle(float angle, float min, float max) {
  // Removes one turn at most: 400 becomes 40, but 800 becomes 440 before the clamp.
  if (angle < -360) angle += 360;
  if (angle > 360) angle -= 360;
  return std::clamp(angle, min, max);
}

void TouchMovement::update() {
  const auto& touches = eng::Input::touches();
  if (touches.empty()) {
    ResetJoystick();
    return;
  }
  for (const eng::Touch& t : touches) {
    bool latch = false;
    if (touchPad) {
      latch = touchZone.contains(t.position);
    } else if (eng::Camera* c = eng::Camera::main()) {
      eng::RaycastHit h;
      if (eng::Physics::raycast(c->screenPointToRay(t.position), h) && h.collider &&
          h.collider->gameObject().compareTag("Player")) {
        hit = h;
        latch = true;
      }
    }
    // A touch can latch in any phase, so a finger sliding in takes over, and a later touch in the
    // list replaces an earlier one.
    if (latch) lastFingerId = t.fingerId;
    if (t.fingerId != lastFingerId) continue;
    switch (t.phase) {
      case eng::TouchPhase::Began: OnTouchBegan(); break;
      case eng::TouchPhase::Moved: OnTouchMoved(0, 0); break;
      case eng::TouchPhase::Stationary: OnTouchStationary(); break;
      case eng::TouchPhase::Ended:
        // A single tap opens a 0.5 s window that ends without effect.
        if (t.tapCount <= 1 && checkTap) invoke("SimgleTap", 0.5f, [this] { SimgleTap(); });
        ResetJoystick();
        break;
      case eng::TouchPhase::Canceled: ResetJoystick(); break;
    }
  }
}
