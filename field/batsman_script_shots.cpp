// The stroke: bat colliders, the swipe poll, the stroke's start, the scrub of
// its clip to the approaching ball, and the follow-through.
#include <algorithm>
#include <array>
#include <string>

#include "field/batsman_script.h"
#include "field/batsman_script_context.h"
#include "field/clip_timings.h"
#include "field/swipe_control.h"
#include "framework/gui.h"
#include "platform/animation/animation.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/device/screen.h"
#include "platform/physics/collider.h"
#include "shell/game_manager.h"

namespace {

constexpr float kFreeSwingSpeed = 1.2f;  // a stroke not scrubbed plays on by time at this speed (clip speed)
constexpr float kFollowThroughDelay = 0.2f;
constexpr float kBackToStanceExtra = 0.2f;
// Smallest distance that still allows a scrub; it also keeps the division by dist in SetShotspeed
// away from zero.
constexpr float kMinShotDistance = 1e-4f;

// The HUD's own areas, where a released touch is not a swipe (design canvas).
constexpr std::array<eng::Rect, 5> kHudAreas{{
    {0, 0, 150, 150},
    {893, 533, 150, 150},
    {10, 228, 83, 66},
    {496, 155, 317, 57},
    {175, 561, 83, 66},
}};

void setColliderEnabled(const eng::Ref<eng::GameObject>& slot, bool on) {
  if (auto* obj = slot.get())
    if (auto* c = obj->getComponent<eng::Collider>()) c->setEnabled(on);
}

}  // namespace

// The scene objects are matched by name, "Collider - " plus the state's name, so renaming either
// side breaks the link. Just the collider component is switched off, so startShot can still
// measure the distance to the object.
void BatsmanScript::loadShotColliders() {
  for (int32_t i = 0; i < kBatsmanClipCount; ++i) {
    auto& slot = shotColliders[static_cast<size_t>(i)];
    slot = eng::GameObject::find(std::string("Collider - ") + toString(static_cast<BATSMAN_STATES>(i)));
    setColliderEnabled(slot, false);
  }
}

void BatsmanScript::enableShotCollider(BATSMAN_STATES state) {
  auto index = static_cast<size_t>(state);
  if (_currentState == &BatsmanScript::idle || index >= shotColliders.size()) return;
  setColliderEnabled(shotColliders[index], true);
}

void BatsmanScript::disableShotColliders() {
  // shotTick gets here on every step after the swing, and the flag lets the follow-through start
  // once per stroke; startShot arms it again.
  if (!isReturnAnimSet && _currentState != &BatsmanScript::idle) {
    isReturnAnimSet = true;
    startRoutine("playReturnAnimationAfter", playReturnAnimationAfter(kFollowThroughDelay));
  }
  disableShotCollidersOnIdle();
}

void BatsmanScript::disableShotCollidersOnIdle() {
  for (const auto& slot : shotColliders) setColliderEnabled(slot, false);
}

eng::AnimationState* BatsmanScript::currentClipState() const {
  auto* anim = animation_Child.get();
  if (!anim) return nullptr;
  auto* ctrl = batting::controller();
  auto index = static_cast<size_t>(currentState);
  if (ctrl && index < ctrl->BatsmanAnimationClips.size() && ctrl->BatsmanAnimationClips[index] &&
      !ctrl->BatsmanAnimationClips[index]->name().empty())
    return anim->state(ctrl->BatsmanAnimationClips[index]->name());
  return anim->state(toString(currentState));
}

void BatsmanScript::startShot() {
  auto* b = batting::ball();
  if (b) b->setShotAccuracyType();
  if (!batting::isPlayerBatting()) setAIAccuracyMode();
  isEnableSwipeHandler = false;
  // Fixed at the start of the stroke: the scrub measures the ball's travel from this point.
  if (b) startPoint = b->transform().position();
  setShotSpeed = true;
  playsOn_ = false;
  isReturnAnimSet = false;
  // A stroke without its collider, or one whose collider sits on the ball,
  // has nothing to scrub to: it swings through by time and cannot connect.
  shotCanConnect_ = false;
  dist = 0;
  auto* collider = shotColliders[static_cast<size_t>(currentState)].get();
  if (!collider) {
    eng::log::warning(std::string("Batsman: no bat collider for ") + toString(currentState));
    return;
  }
  dist = eng::Vec3::distance(collider->transform().position(), startPoint);
  // The step that enables the bat collider in setCurrentStateTo relies on this result, so it has
  // to be settled before startShot returns.
  shotCanConnect_ = b != nullptr && dist > kMinShotDistance;
}

void BatsmanScript::SetShotspeed() {
  // Replaces the value taken from the timing table with one a fixed lead before the contact.
  batOffLength = animationLength - clip_timings::kScrubBatOffLead;
  auto* st = currentClipState();
  if (!st) return;
  auto* b = batting::ball();
  if (shotCanConnect_ && b) {
    eng::Vec3 ballPos = b->transform().position();
    float d = eng::Vec3::distance(ballPos, startPoint);
    float t = st->normalizedTime();
    // Scrubbing lasts until the ball has travelled as far as the bat, has hit bat or body, or the
    // contact pose is reached. A player's stroke begun outside the shot window skips it
    // altogether.
    if (d <= dist && !b->isHitToBat && !b->isHitToBody && t < animationLength &&
        (!batting::isPlayerBatting() || !isPlayWithNormalSpeed)) {
      // The fraction of the way travelled becomes the fraction of the swing. With dist 10 and
      // contact at 0.5, a ball 4 away from its start gives 0.2 and one 10 away gives 0.5, the
      // contact. The max keeps the swing from going backwards.
      st->setNormalizedTime(std::max(t, d / dist * animationLength));
      // Poses the model now, so the bat matches the ball's position in this physics step.
      animation_Child->sample();
      if (isAdjustPosition) {
        eng::Vec3 p = transform().position();
        // Only x follows the ball, by a share of the remaining gap: a step of 0.02 s closes 2% of
        // it.
        transform().setPosition(eng::Vec3::lerp(p, {ballPos.x, p.y, p.z}, eng::Time::deltaTime()));
      }
      return;
    }
  }
  // The swing plays on by time, advanced step by step like the ball it may
  // still meet (each step moves it on by the last, after that step's bat
  // test): left to the frames, a slow frame's steps would all test the bat
  // against a swing a frame behind.
  st->setSpeed(0);
  // The first free step merely sets playsOn_, so the swing moves from the following one. For a
  // clip of 1.2 s, a step of 0.02 s adds 1.2 * 0.02 / 1.2 = 0.02 of its length, capped at the end.
  // The length test avoids dividing by zero.
  if (playsOn_ && st->length() > 0)
    st->setNormalizedTime(std::min(1.0f, st->normalizedTime() + kFreeSwingSpeed * eng::Time::deltaTime() / st->length()));
  playsOn_ = true;
  animation_Child->sample();
}

void BatsmanScript::shotTick() {
  auto* st = currentClipState();
  // Once playReturnAnimationAfter has cleared setShotSpeed, the other branch runs on each step and
  // keeps the bat colliders off.
  if (setShotSpeed && st && animation_Child->isPlaying(st->name())) {
    SetShotspeed();
  } else {
    disableShotColliders();
  }
}

eng::Routine BatsmanScript::playReturnAnimationAfter(float sec) {
  const GameManager* gm = GameManager::SharedInstance();
  // Remembered across the waits. The follow-through is faded in without setCurrentStateTo, so
  // currentState still equals the stroke unless something else has taken over.
  const BATSMAN_STATES shot = currentState;
  const BATSMAN_STATES follow = followThroughOf(shot);
  auto* ctrl = batting::controller();
  auto index = static_cast<size_t>(follow);
  if (follow == BATSMAN_STATES::NONE || !ctrl || index >= ctrl->BatsmanAnimationClips.size() ||
      !ctrl->BatsmanAnimationClips[index]) {
    // Without a follow-through clip the scrub simply ends, and no return to the stance is
    // scheduled from here.
    setShotSpeed = false;
    co_return;
  }
  std::shared_ptr<eng::AnimationClip> clip = ctrl->BatsmanAnimationClips[index];
  // A copy, since the name is used again after the coroutine has been suspended.
  const std::string name = clip->name().empty() ? std::string(toString(follow)) : clip->name();
  if (auto* anim = animation_Child.get(); anim && !anim->hasClip(name)) anim->addClip(clip, name);
  setShotSpeed = false;

  co_await eng::WaitForSeconds{sec};
  // A run or a new delivery may have taken over meanwhile: leave its clip alone.
  if (currentState != shot) co_return;
  if (auto* anim = animation_Child.get()) {
    if (auto* st = anim->state(name)) st->setSpeed(1);
    anim->crossFade(name);
    anim->sample();
  }

  auto* b = batting::ball();
  // Read after the delay, so a contact made during it still counts as a hit.
  bool missed = b && !b->isHitToBat && !b->isHitToBody;
  if ((gm && (gm->isFunMode || gm->isButtonMode)) && batting::isPlayerBatting() && missed) {
    // After a miss he goes back to IDLE_TAP when the follow-through is over: a clip of 1 s gives a
    // wait of 1.2 s. The state is checked again afterwards, because a run may have begun.
    co_await eng::WaitForSeconds{clip->length() + kBackToStanceExtra};
    if (currentState == shot) setCurrentStateTo(BATSMAN_STATES::IDLE_TAP);
  }
}

bool BatsmanScript::releasedInHudArea() const {
  if (!objSwipe) return false;
  for (const auto& report : objSwipe->polledReports()) {
    const eng::Touch& t = report.touch;
    if (t.fingerId != 0 || t.phase != eng::TouchPhase::Ended || t.tapCount != 1) continue;
    // Flips y, as touches count from the bottom and the HUD rectangles from the top: on a screen
    // 720 high, a touch at y 700 becomes 20.
    eng::Vec2 p{t.position.x, static_cast<float>(eng::Screen::height()) - t.position.y};
    for (const auto& area : kHudAreas) {
      eng::Rect r = gui::ScaleRect(area.x, area.y, area.width, area.height);
      if (p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height) return true;
    }
  }
  return false;
}

void BatsmanScript::swipePoll() {
  const GameManager* gm = GameManager::SharedInstance();
  // Swipes are read only when neither buttons nor the joystick control the batting.
  if (gm && (gm->isButtonMode || gm->isJoyStickMode)) return;
  if (batting::matchState() != INGAME_STATES::READY_TO_PLAY || !batting::isPlayerBatting()) return;
  if (!batting::ball() || releasedInHudArea()) return;
  SwipeHandler();
}

void BatsmanScript::SwipeHandler() {
  if (!objSwipe) return;
  BATSMAN_STATES shot = objSwipe->GetSwipe();
  if (shot == BATSMAN_STATES::NONE) return;
  // Cleared before the state is entered, because the entry leads to startShot, which has the ball
  // set its shot accuracy.
  if (auto* b = batting::ball()) b->moveAccuracyBall = false;
  setCurrentStateTo(shot);
}

void BatsmanScript::joystickHandler() {
  if (!objSwipe) return;
  BATSMAN_STATES shot = objSwipe->getJoyStickShot(Tempangle, minForceToHit);
  if (shot == BATSMAN_STATES::NONE) return;
  // Shares the path of ArcadeModeControls, so a joystick stroke also stops the accuracy ball
  // before the entry.
  ArcadeModeControls(shot);
}

void BatsmanScript::ArcadeModeControls(BATSMAN_STATES state) {
  if (auto* b = batting::ball()) b->moveAccuracyBall = false;
  setCurrentStateTo(state);
}

// The stroke ticks share one body but stay separate members, so that tickOf gives _currentState a
// distinct identity for each stroke.
void BatsmanScript::hook() { shotTick(); }
void BatsmanScript::legGlance() { shotTick(); }
void BatsmanScript::byeArea() { shotTick(); }
void BatsmanScript::scoop() { shotTick(); }
void BatsmanScript::lateCut() { shotTick(); }
void BatsmanScript::squareCut() { shotTick(); }
void BatsmanScript::frontFootCoverDrive() { shotTick(); }
void BatsmanScript::coverDrive() { shotTick(); }
void BatsmanScript::frontFootOffDrive() { shotTick(); }
void BatsmanScript::offDrive() { shotTick(); }
void BatsmanScript::straightDrive() { shotTick(); }
void BatsmanScript::onDrive() { shotTick(); }
void BatsmanScript::bigShot() { shotTick(); }
void BatsmanScript::pull() { shotTick(); }
void BatsmanScript::hookBounce() { shotTick(); }
void BatsmanScript::pullBounce() { shotTick(); }
void BatsmanScript::legGlanceBounce() { shotTick(); }
void BatsmanScript::squareCutBounce() { shotTick(); }
void BatsmanScript::lateCutBounce() { shotTick(); }
void BatsmanScript::upperCut() { shotTick(); }
// No clip is scrubbed in this state; the tick just keeps the bat colliders off.
void BatsmanScript::skipShot() { disableShotColliders(); }
