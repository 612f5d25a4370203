/*
 * Plays clips on objects by moving clip times, blending curve values into transforms and calling
 * event handlers. Each added clip gets an AnimationState; play, crossFade and the queue change the
 * states' flags and weights, and the pose follows at the next advance or sample. AnimationSystem
 * walks a registry of Animation objects after each update and advances the active ones. Within
 * advance the order is times, pose, stopping finished states, queue, and handlers last, because a
 * handler may destroy the object.
 */
#include "platform/animation/animation.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "platform/animation/animation_system.h"
#include "platform/core/log.h"
#include "platform/math/mathf.h"
#include "platform/math/quaternion.h"

namespace eng {

// ---- AnimationState ----

AnimationState::AnimationState(std::string name, std::shared_ptr<AnimationClip> clip)
    : name_(std::move(name)), clip_(std::move(clip)) {}

// NaN or infinity becomes 0, as it would otherwise spread through sampling into the pose. Clearing
// fresh_ means an event exactly at the new time does not fire in the next step, even right after a
// start.
void AnimationState::setTime(float t) {
  time_ = std::isfinite(t) ? t : 0;
  fresh_ = false;
}

// Not wrapped: time 3 in a clip of length 2 gives 1.5. A length of 0 gives 0 instead of a division
// by zero.
float AnimationState::normalizedTime() const {
  const float l = length();
  return l > 0 ? time_ / l : 0;
}

void AnimationState::setNormalizedTime(float n) { setTime(n * length()); }

// In clip lengths per second: speed 1 on a clip of length 2 gives 0.5.
float AnimationState::normalizedSpeed() const {
  const float l = length();
  return l > 0 ? speed_ / l : 0;
}

void AnimationState::setNormalizedSpeed(float s) { speed_ = s * length(); }

// The state's own mode wins, then the clip's, and Once is the last resort, so callers never get
// Default back.
WrapMode AnimationState::effectiveWrapMode() const {
  if (wrapMode_ != WrapMode::Default) return wrapMode_;
  if (clip_ && clip_->wrapMode() != WrapMode::Default) return clip_->wrapMode();
  return WrapMode::Once;
}

// time_ runs on unwrapped and is folded into the clip here. At length 2 and time 3.5, Loop samples
// 1.5, PingPong 0.5, and the other modes hold at 2.
float AnimationState::sampleTime() const {
  const float l = length();
  if (l <= 0) return 0;
  switch (effectiveWrapMode()) {
    case WrapMode::Loop: return repeat(time_, l);
    case WrapMode::PingPong: return pingPong(time_, l);
    default: return clamp(time_, 0.0f, l);
  }
}

// ---- events ----

namespace {

using animation_detail::DueEvent;

// Event occurrences between t0 and t1 in unwrapped state time: the end point
// counts, the start point only when the state has just started.
void collectEvents(const AnimationState& s, float t0, float t1, bool fresh, std::vector<DueEvent>& out) {
  const auto& clip = s.clip();
  if (!clip || clip->events().empty()) return;
  const float lo = std::min(t0, t1), hi = std::max(t0, t1);
  auto counts = [&](float x) {
    // The previous step ended at t0 and already counted it as its end point; counting it again
    // would fire the event twice.
    if (x == t0) return fresh;
    return x >= lo && x <= hi;
  };
  const float l = clip->length();
  const WrapMode wrap = s.effectiveWrapMode();
  constexpr int kMaxPerFrame = 64;  // a huge step must not flood handlers
  // Shared by all events of this clip, so the limit of 64 holds for one state's whole step, not
  // for each event.
  int n = 0;
  for (const AnimationEvent& e : clip->events()) {
    if (l <= 0 || (wrap != WrapMode::Loop && wrap != WrapMode::PingPong)) {
      // The distance from the start of the step is the key by which advance sorts the events of
      // all states.
      if (counts(e.time)) out.push_back({std::fabs(e.time - t0), &e});
      continue;
    }
    const float period = wrap == WrapMode::Loop ? l : 2 * l;
    // Loop: e + k*l. PingPong: e + 2kl on the way out, 2l - e + 2kl on the way back.
    float bases[2] = {e.time, 2 * l - e.time};
    // An event at 0 or at the far end is met once in a there-and-back cycle: both bases would name
    // the same moment and fire it twice.
    const int nb = (wrap == WrapMode::PingPong && e.time > 0 && e.time < l) ? 2 : 1;
    for (int b = 0; b < nb; ++b) {
      // Starts at or just before lo so that nothing is skipped; counts drops what is too early.
      // With length 2, an event at 0.5 and a step from 4.4 to 4.6, k = 1 gives 2.5, which is
      // dropped, k = 2 gives 4.5, which fires, and 6.5 ends the loop.
      const float first = std::floor((lo - bases[b]) / period);
      for (float k = first; n < kMaxPerFrame; k += 1) {
        const float x = bases[b] + k * period;
        if (x > hi) break;
        if (counts(x)) {
          out.push_back({std::fabs(x - t0), &e});
          ++n;
        }
      }
    }
  }
}

// Built on first use, so it exists whenever the first Animation is constructed. Destroyed objects
// leave empty references behind, which onAfterUpdate clears out.
std::vector<Ref<Animation>>& registry() {
  static std::vector<Ref<Animation>> r;
  return r;
}

}  // namespace

// ---- Animation ----

Animation::Animation() { registry().emplace_back(this); }
Animation::~Animation() = default;

void Animation::setClip(std::shared_ptr<AnimationClip> clip) {
  clip_ = std::move(clip);
  if (clip_ && !hasClip(clip_->name())) addClip(clip_, clip_->name());
}

void Animation::addClip(std::shared_ptr<AnimationClip> clip, const std::string& name) {
  if (!clip) {
    log::warning("Animation::addClip(\"" + name + "\") on " + describe() + ": no clip");
    return;
  }
  if (AnimationState* s = state(name)) {
    // The state object stays, with its time and weight, so pointers to it hold. Clearing resolved_
    // makes applyPose look up targets for the new clip's curves; the old indexes would point into
    // the wrong clip.
    s->clip_ = std::move(clip);
    s->resolved_ = false;
    return;
  }
  // Held by unique_ptr so that a state keeps its address when the vector grows; pointers from
  // state() stay good until the clip is removed.
  states_.push_back(std::make_unique<AnimationState>(name, std::move(clip)));
}

void Animation::addClip(std::shared_ptr<AnimationClip> clip) {
  if (clip) addClip(clip, clip->name());
}

void Animation::removeClip(const std::string& name) {
  std::erase_if(states_, [&](const auto& s) { return s->name() == name; });
  // Queued entries go too, or startQueued would later ask for a clip that is no longer there.
  std::erase_if(queue_, [&](const Queued& q) { return q.name == name; });
}

AnimationState* Animation::state(const std::string& name) {
  for (auto& s : states_)
    if (s->name() == name) return s.get();
  return nullptr;
}

const AnimationState* Animation::state(const std::string& name) const {
  for (auto& s : states_)
    if (s->name() == name) return s.get();
  return nullptr;
}

AnimationState& Animation::operator[](const std::string& name) {
  if (AnimationState* s = state(name)) return *s;
  log::warning("Animation on " + describe() + " has no clip \"" + name + "\"");
  // A scratch state, so that a caller's writes to a missing clip have somewhere to go. It is not
  // in states_ and so is never played, and the next miss overwrites it.
  detached_ = AnimationState(name, nullptr);
  return detached_;
}

// Resets the playback values but writes nothing to the transforms, so the object keeps its last
// pose.
void Animation::stopState(AnimationState& s) {
  s.enabled_ = false;
  s.time_ = 0;
  s.weight_ = 0;
  s.fading_ = false;
  s.fresh_ = false;
}

bool Animation::play() {
  if (!clip_) {
    log::warning("Animation::play on " + describe() + ": no default clip");
    return false;
  }
  return play(clip_->name());
}

bool Animation::play(const std::string& name) {
  AnimationState* s = state(name);
  if (!s) {
    log::warning("Animation::play(\"" + name + "\") on " + describe() + ": no such clip");
    return false;
  }
  for (auto& o : states_)
    if (o.get() != s) stopState(*o);
  // Set just when the clip was off, so that an event at its start fires once. A clip already
  // playing is not restarted; it runs on from its present time.
  if (!s->enabled_) s->fresh_ = true;
  s->enabled_ = true;
  s->weight_ = 1;
  s->fading_ = false;
  return true;
}

AnimationState* Animation::startState(const std::string& name, float fade) {
  AnimationState* s = state(name);
  if (!s) {
    log::warning("Animation::crossFade(\"" + name + "\") on " + describe() + ": no such clip");
    return nullptr;
  }
  // Written as a negation so that NaN also lands here: a fade of 0, less than 0 or NaN becomes a
  // plain play.
  if (!(fade > 0)) {
    play(name);
    return s;
  }
  for (auto& o : states_) {
    if (o.get() == s || !o->enabled_) continue;
    o->fadeTarget_ = 0;
    // Weight change per second: a fade of 0.5 gives a rate of 2, which takes a weight of 1 down to
    // 0 in half a second; advance then stops the state.
    o->fadeRate_ = 1 / fade;
    o->fading_ = true;
  }
  // A state that is still on, perhaps fading out, keeps its time and weight and turns round from
  // there, so the pose does not jump.
  if (!s->enabled_) {
    s->enabled_ = true;
    s->weight_ = 0;
    s->fresh_ = true;
  }
  s->fadeTarget_ = 1;
  s->fadeRate_ = 1 / fade;
  s->fading_ = s->weight_ < 1;
  return s;
}

void Animation::crossFade(const std::string& name, float fadeLength) { startState(name, fadeLength); }

void Animation::crossFadeQueued(const std::string& name, float fadeLength, QueueMode mode) {
  if (!hasClip(name)) {
    log::warning("Animation::crossFadeQueued(\"" + name + "\") on " + describe() + ": no such clip");
    return;
  }
  if (mode == QueueMode::PlayNow) {
    startState(name, fadeLength);
    return;
  }
  queue_.push_back({name, fadeLength, mode});
  startQueued();
}

// Waits until no state is enabled. A looping clip does not end by itself, so the queue behind it
// stands until that clip is stopped or faded out.
void Animation::startQueued() {
  while (!queue_.empty() && !isPlaying()) {
    const Queued q = queue_.front();
    queue_.erase(queue_.begin());
    startState(q.name, q.fade);
  }
}

void Animation::stop() {
  for (auto& s : states_) stopState(*s);
  queue_.clear();
}

void Animation::stop(const std::string& name) {
  if (AnimationState* s = state(name)) stopState(*s);
  std::erase_if(queue_, [&](const Queued& q) { return q.name == name; });
}

void Animation::rewind() {
  for (auto& s : states_) s->setTime(0);
}

void Animation::rewind(const std::string& name) {
  if (AnimationState* s = state(name)) s->setTime(0);
}

bool Animation::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled_; });
}

bool Animation::isPlaying(const std::string& name) const {
  const AnimationState* s = state(name);
  return s && s->enabled_;
}

// Poses the object at the states' present times without moving them or firing events; states that
// are off add nothing.
void Animation::sample() { applyPose(); }

// One handler per name, the latest replacing the one before. An empty fn removes the entry, since
// calling a stored empty function in advance would throw.
void Animation::setEventHandler(const std::string& functionName, std::function<void(const AnimationEvent&)> fn) {
  if (fn)
    handlers_[functionName] = std::move(fn);
  else
    handlers_.erase(functionName);
}

void Animation::setEventHandler(const std::string& functionName, std::function<void()> fn) {
  if (!fn) {
    handlers_.erase(functionName);
    return;
  }
  handlers_[functionName] = [fn = std::move(fn)](const AnimationEvent&) { fn(); };
}

void Animation::clearEventHandler(const std::string& functionName) { handlers_.erase(functionName); }

void Animation::start() {
  // A clip that was started before this point is left playing instead of being replaced by the
  // default one.
  if (playAutomatically_ && clip_ && !isPlaying()) play();
}

void Animation::advance(float dt) {
  std::vector<DueEvent>& due = due_;
  std::vector<AnimationState*>& finished = finished_;
  due.clear();
  finished.clear();
  for (auto& sp : states_) {
    AnimationState& s = *sp;
    if (!s.enabled_) continue;
    const float l = s.length();
    const float t0 = s.time_;
    float t1 = t0 + dt * s.speed_;
    bool done = false;
    if (s.effectiveWrapMode() == WrapMode::Once) {
      // Of the wrap modes only Once ends by time, at the far end forwards or at 0 backwards. The
      // time is cut to that end: in a clip of length 2, a step from 1.9 by 0.2 stops at 2, so its
      // final pose and events at the end are still reached.
      if (s.speed_ >= 0 && t1 >= l) {
        t1 = l;
        done = true;
      } else if (s.speed_ < 0 && t1 <= 0) {
        t1 = 0;
        done = true;
      }
    }
    // Must run before fresh_ is cleared below, since that flag decides whether an event at the
    // start point counts.
    collectEvents(s, t0, t1, s.fresh_, due);
    s.time_ = t1;
    s.fresh_ = false;
    if (s.fading_) {
      s.weight_ = moveTowards(s.weight_, s.fadeTarget_, s.fadeRate_ * dt);
      if (s.weight_ == s.fadeTarget_) {
        s.fading_ = false;
        // A state faded out to 0 is stopped; one that has faded in to 1 plays on.
        if (s.fadeTarget_ <= 0) done = true;
      }
    }
    if (done) finished.push_back(&s);
  }
  // The end pose of a finishing clip is applied before it stops.
  applyPose();
  // Stopping comes before startQueued, which waits for isPlaying to be false. A queued clip thus
  // starts in the step that ends the last one, and its first pose follows in the next.
  for (AnimationState* s : finished) stopState(*s);
  startQueued();

  if (due.empty()) return;
  // Events fire in the order the step passed them; the stable sort keeps ties in the order of the
  // states and their event lists.
  std::stable_sort(due.begin(), due.end(), [](const DueEvent& a, const DueEvent& b) { return a.along < b.along; });
  // Handlers may stop clips, remove them or destroy the object: copy first, check after each.
  std::vector<AnimationEvent> events;
  for (const DueEvent& d : due) events.push_back(*d.event);
  Ref<Animation> self = this;
  for (const AnimationEvent& e : events) {
    if (!self) return;
    auto it = handlers_.find(e.functionName);
    if (it != handlers_.end()) {
      // Copied because the handler may replace or remove its own entry, which would destroy the
      // function while it runs.
      auto fn = it->second;
      fn(e);
    }
    if (!self) return;
    // Listeners hear of each event, whether or not a handler is set for its name.
    onEvent.invoke(e.functionName);
  }
}

// Looks up each curve's object once and groups the curves by object, so that posing needs no path
// search per frame. An empty path means this object's own transform.
void Animation::resolve(AnimationState& s) {
  s.targets_.clear();
  s.channels_.clear();
  s.missingTarget_ = false;
  if (!s.clip_) return;
  const auto& curves = s.clip_->curves();
  for (size_t i = 0; i < curves.size(); ++i) {
    const CurveBinding& b = curves[i];
    Transform* t = b.path.empty() ? &transform() : transform().find(b.path);
    GameObject* g = t ? &t->gameObject() : nullptr;
    s.targets_.emplace_back(g);
    s.missingTarget_ = s.missingTarget_ || (!g && !b.path.empty());
    if (!g) continue;
    auto ch = std::find_if(s.channels_.begin(), s.channels_.end(), [&](const auto& c) { return c.target == g; });
    if (ch == s.channels_.end()) {
      s.channels_.emplace_back();
      ch = s.channels_.end() - 1;
      ch->target = g;
      ch->alive = g;
    }
    const int p = static_cast<int>(b.property), idx = static_cast<int>(i);
    // The tests rely on the enum's order: position, quaternion, Euler angles, then scale, with X
    // first in each group and PositionX equal to 0.
    if (p <= static_cast<int>(CurveProperty::PositionZ)) {
      ch->position[p] = idx;
      ch->hasPosition = true;
    } else if (p <= static_cast<int>(CurveProperty::RotationW)) {
      ch->quat[p - static_cast<int>(CurveProperty::RotationX)] = idx;
      ch->hasQuat = true;
    } else if (p <= static_cast<int>(CurveProperty::EulerZ)) {
      ch->euler[p - static_cast<int>(CurveProperty::EulerX)] = idx;
      ch->hasEuler = true;
    } else {
      ch->scale[p - static_cast<int>(CurveProperty::ScaleX)] = idx;
      ch->hasScale = true;
    }
  }
  for (auto& ch : s.channels_) ch.fullEuler = ch.euler[0] >= 0 && ch.euler[1] >= 0 && ch.euler[2] >= 0;
  s.keyHints_.assign(curves.size(), 0);
  s.resolved_ = true;
}

namespace {

// Quat::euler in float: the game's order (z, then x, then y), for the many
// joints a frame poses, where the curves' own precision is float.
Quat eulerRotation(const Vec3& deg) {
  // Degrees to half an angle in radians, as a quaternion needs it: 90 degrees about y gives
  // roughly (0, 0.707, 0, 0.707).
  constexpr float kHalfRad = 3.14159265358979f / 360.0f;
  const float sx = std::sin(deg.x * kHalfRad), cx = std::cos(deg.x * kHalfRad);
  const float sy = std::sin(deg.y * kHalfRad), cy = std::cos(deg.y * kHalfRad);
  const float sz = std::sin(deg.z * kHalfRad), cz = std::cos(deg.z * kHalfRad);
  return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
          cy * cx * cz + sy * sx * sz};
}

// Compares bits instead of values: a NaN matches itself, which == would deny, and 0 and -0 count
// as different.
bool sameBits(const Vec3& a, const Vec3& b) {
  return std::bit_cast<uint32_t>(a.x) == std::bit_cast<uint32_t>(b.x) &&
         std::bit_cast<uint32_t>(a.y) == std::bit_cast<uint32_t>(b.y) &&
         std::bit_cast<uint32_t>(a.z) == std::bit_cast<uint32_t>(b.z);
}

}  // namespace

// Blend sums for one transform.
struct Animation::Blend {
  GameObject* target = nullptr;
  // Weights are summed per axis because clips may key different axes; an axis whose sum stays 0
  // keeps the transform's own value.
  float pos[3] = {}, posW[3] = {};
  float scale[3] = {}, scaleW[3] = {};
  float rot[4] = {};
  float rotW = 0;
  bool hasRef = false;
  Quat ref;
};

// Sums the weighted values of all contributing states per object first and writes each transform
// once at the end, so no state reads a pose another has half written.
void Animation::applyPose() {
  blends_.clear();
  // Normalised weights; if every playing state has weight 0 (switched on by
  // hand), they count equally.
  bool anyWeight = false;
  for (auto& s : states_) anyWeight = anyWeight || (s->enabled_ && s->weight_ > 0);

  int contributing = 0;
  AnimationState* only = nullptr;
  for (auto& sp : states_) {
    AnimationState& s = *sp;
    if (!s.enabled_ || !s.clip_) continue;
    const float w = anyWeight ? s.weight_ : 1.0f;
    if (w <= 0) continue;
    const auto& curves = s.clip_->curves();
    // Looked up again while a path finds nothing or a target has gone: one
    // check a transform, not one a curve.
    bool stale = !s.resolved_ || s.targets_.size() != curves.size() || s.missingTarget_;
    for (size_t i = 0; !stale && i < s.channels_.size(); ++i) stale = !s.channels_[i].alive;
    if (stale) resolve(s);
    ++contributing;
    only = &s;
    const float t = s.sampleTime();
    // The first state's targets are all new; later states look theirs up.
    const bool first = contributing == 1;
    for (AnimationState::Channels& ch : s.channels_) {
      Blend* b = nullptr;
      if (!first)
        for (Blend& x : blends_)
          if (x.target == ch.target) b = &x;
      // The pointer is taken afresh for each channel, because emplace_back may move the whole
      // vector and leave older ones dangling.
      if (!b) {
        b = &blends_.emplace_back();
        b->target = ch.target;
      }
      auto value = [&](int curve) {
        const auto i = static_cast<size_t>(curve);
        return curves[i].fixed ? curves[i].fixedValue : curves[i].curve.evaluate(t, s.keyHints_[i]);
      };
      for (int k = 0; k < 3; ++k) {
        if (ch.position[k] >= 0) {
          b->pos[k] += w * value(ch.position[k]);
          b->posW[k] += w;
        }
        if (ch.scale[k] >= 0) {
          b->scale[k] += w * value(ch.scale[k]);
          b->scaleW[k] += w;
        }
      }
      if (!ch.hasEuler && !ch.hasQuat) continue;
      Transform& tr = ch.target->transform();
      Quat q;
      // Where a clip keys both kinds on one object, the Euler curves win and the quaternion ones
      // are not read.
      if (ch.hasEuler) {
        Vec3 e;
        if (!ch.fullEuler) {
          // Unkeyed angles keep their value: the ones this clip last wrote, while
          // the rotation is still its own; else read back from the rotation.
          e = ch.memo && tr.localRotation() == ch.written ? ch.writtenEuler : tr.localEulerAngles();
        }
        for (int k = 0; k < 3; ++k)
          if (ch.euler[k] >= 0) e[k] = value(ch.euler[k]);
        ch.pendingEuler = e;
        // Joints that hold still between frames give the same angles: the same rotation.
        if (!ch.hasEulerQuat || !sameBits(e, ch.eulerOfQuat)) {
          ch.eulerQuat = eulerRotation(e);
          ch.eulerOfQuat = e;
          ch.hasEulerQuat = true;
        }
        q = ch.eulerQuat;
      } else {
        // Components without a curve come from the present rotation. The four are evaluated
        // separately and need not form a unit quaternion, hence the normalising.
        const Quat cur = tr.localRotation();
        float c[4] = {cur.x, cur.y, cur.z, cur.w};
        for (int k = 0; k < 4; ++k)
          if (ch.quat[k] >= 0) c[k] = value(ch.quat[k]);
        q = Quat{c[0], c[1], c[2], c[3]}.normalized();
      }
      // q and -q are the same rotation, yet their sum cancels out: (0, 0, 0, 1) and (0, 0, 0, -1)
      // would add up to nothing. Each later rotation is therefore flipped to the side of the
      // first.
      if (!b->hasRef) {
        b->ref = q;
        b->hasRef = true;
      } else if (dot(b->ref, q) < 0) {
        q = Quat{-q.x, -q.y, -q.z, -q.w};
      }
      b->rot[0] += w * q.x;
      b->rot[1] += w * q.y;
      b->rot[2] += w * q.z;
      b->rot[3] += w * q.w;
      b->rotW += w;
    }
  }

  for (const Blend& b : blends_) {
    Transform& t = b.target->transform();
    if (b.posW[0] > 0 || b.posW[1] > 0 || b.posW[2] > 0) {
      Vec3 p = t.localPosition();
      // Dividing by the summed weight means the weights need not add up to 1: values 4 and 8 at
      // 0.25 each give 3 / 0.5 = 6.
      for (int k = 0; k < 3; ++k)
        if (b.posW[k] > 0) p[k] = b.pos[k] / b.posW[k];
      t.setLocalPosition(p);
    }
    if (b.scaleW[0] > 0 || b.scaleW[1] > 0 || b.scaleW[2] > 0) {
      Vec3 s = t.localScale();
      for (int k = 0; k < 3; ++k)
        if (b.scaleW[k] > 0) s[k] = b.scale[k] / b.scaleW[k];
      t.setLocalScale(s);
    }
    if (b.rotW > 0) t.setLocalRotation(Quat{b.rot[0], b.rot[1], b.rot[2], b.rot[3]});  // normalised there
  }
  // A lone clip's rotations are its own: remember what it wrote. A blend's are not.
  for (auto& sp : states_)
    for (AnimationState::Channels& ch : sp->channels_) {
      const bool own = contributing == 1 && sp.get() == only && ch.hasEuler;
      ch.memo = own;
      if (own) {
        // Read back from the transform, not taken from the sums, because the next frame compares
        // it for equality with what the transform returns.
        ch.written = ch.target->transform().localRotation();
        ch.writtenEuler = ch.pendingEuler;
      }
    }
  blends_.clear();
}

// ---- AnimationSystem ----

AnimationSystem::AnimationSystem() { registerAnimationClipLoader(); }
AnimationSystem::~AnimationSystem() = default;  // the subsystem base takes it out of the engine

void AnimationSystem::onAfterUpdate(float deltaTime) {
  auto& reg = registry();
  // Done before the time test, so destroyed objects are dropped from the registry even while the
  // game stands still.
  std::erase_if(reg, [](const Ref<Animation>& r) { return !r; });
  if (!(deltaTime > 0)) return;  // time scale 0: clips stand still
  // Handlers may add Animations: walk a copy.
  walk_.assign(reg.begin(), reg.end());
  // A handler may destroy an Animation further down the copy, so each reference is tested right
  // before its turn. One added during the walk is first advanced at the next update.
  for (const Ref<Animation>& r : walk_)
    if (Animation* a = r.get(); a && a->isActiveAndEnabled()) a->advance(deltaTime);
  walk_.clear();
}

}  // namespace eng
