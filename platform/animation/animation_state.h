#pragma once
// The play state of one clip on one Animation: time, speed, weight, wrap mode
// and whether it is playing (enabled). Got from Animation::state(name).
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/core/ref.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector.h"

namespace eng {

class GameObject;

class AnimationState {
 public:
  AnimationState(std::string name, std::shared_ptr<AnimationClip> clip);

  const std::string& name() const { return name_; }
  const std::shared_ptr<AnimationClip>& clip() const { return clip_; }

  // Seconds since the start; grows past the length for looping clips.
  float time() const { return time_; }
  void setTime(float t);
  // time / length; settable, also beyond 1 (a looping clip at 2.25 is a quarter into its third pass).
  float normalizedTime() const;
  void setNormalizedTime(float n);
  float speed() const { return speed_; }
  void setSpeed(float s) { speed_ = s; }
  // Speed in clip lengths per second: 1 runs through the whole clip in one second.
  float normalizedSpeed() const;
  void setNormalizedSpeed(float s);
  float length() const { return clip_ ? clip_->length() : 0; }
  // Default follows the clip's own mode.
  WrapMode wrapMode() const { return wrapMode_; }
  void setWrapMode(WrapMode m) { wrapMode_ = m; }
  WrapMode effectiveWrapMode() const;
  float weight() const { return weight_; }
  void setWeight(float w) { weight_ = w < 0 ? 0 : w; }
  // Playing. Switching on does not rewind; stopping (Animation::stop) does.
  bool enabled() const { return enabled_; }
  void setEnabled(bool e) { enabled_ = e; }

  // Clip-local time the pose is sampled at, after wrapping.
  float sampleTime() const;

 private:
  friend class Animation;
  std::string name_;
  std::shared_ptr<AnimationClip> clip_;
  float time_ = 0;
  float speed_ = 1;
  float weight_ = 0;
  WrapMode wrapMode_ = WrapMode::Default;
  bool enabled_ = false;
  // Cross-fade: weight moves to fadeTarget_ at fadeRate_ per second; a state
  // faded to zero stops.
  float fadeTarget_ = 1;
  float fadeRate_ = 0;
  bool fading_ = false;
  // Events at exactly the start time fire on the first advance after starting.
  bool fresh_ = false;
  // Resolved curve targets, one per clip curve.
  std::vector<Ref<GameObject>> targets_;
  bool resolved_ = false;
  bool missingTarget_ = false;  // a curve's path found no transform
  // The curves grouped by the transform they drive (curve indices, -1 for
  // none), made when the targets resolve, so a pose needs no search.
  struct Channels {
    GameObject* target = nullptr;  // alive while `alive` says so
    Ref<GameObject> alive;
    int position[3] = {-1, -1, -1};
    int scale[3] = {-1, -1, -1};
    int quat[4] = {-1, -1, -1, -1};
    int euler[3] = {-1, -1, -1};
    bool hasPosition = false, hasScale = false, hasQuat = false, hasEuler = false, fullEuler = false;
    // The rotation this clip last wrote and the angles it was made of, so the
    // unkeyed Euler channels keep their value without reading angles back
    // from the rotation.
    Quat written;
    Vec3 writtenEuler, pendingEuler;
    bool memo = false;
    // The last angles turned into a rotation, and that rotation.
    Vec3 eulerOfQuat;
    Quat eulerQuat;
    bool hasEulerQuat = false;
  };
  std::vector<Channels> channels_;
  std::vector<uint32_t> keyHints_;  // per curve, the key segment sampled last
};

}  // namespace eng
