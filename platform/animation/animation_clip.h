#pragma once
// A keyframe clip: curves over time for properties of transforms under the
// animated object (addressed by a path of child names, "" = the object
// itself), and named events at clip times. Loaded from "AnimationClips/<name>"
// (JSON, see docs/animation.md) or built in code.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/resources/asset.h"

namespace eng {

enum class WrapMode {
  Default,       // the clip's own mode (a clip's Default means Once)
  Once,          // plays to the end, applies the end pose, then stops
  Loop,          // wraps to the start
  PingPong,      // runs forward and back
  ClampForever,  // holds the end pose and keeps playing
};
const char* wrapModeName(WrapMode m);
std::optional<WrapMode> wrapModeFromName(std::string_view name);

// What a curve drives. Euler curves are degrees, applied in the game's order.
enum class CurveProperty {
  PositionX, PositionY, PositionZ,
  RotationX, RotationY, RotationZ, RotationW,  // quaternion components
  EulerX, EulerY, EulerZ,
  ScaleX, ScaleY, ScaleZ,
};
// "localPosition.x", "localRotation.w", "localEulerAngles.y", "localScale.z".
const char* curvePropertyName(CurveProperty p);
std::optional<CurveProperty> curvePropertyFromName(std::string_view name);

enum class Interpolation { Linear, Hermite, Constant };

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;   // slopes (value per second), used by Hermite curves
  float outTangent = 0;
};

struct AnimationCurve {
  std::vector<Keyframe> keys;  // sorted by time
  Interpolation interpolation = Interpolation::Linear;

  // Holds the first and last values outside the keyed range.
  float evaluate(float t) const;
  // The same, starting the key search at `hint` (the segment of the last
  // call), which it updates: a clip sampled frame by frame finds its keys at once.
  float evaluate(float t, uint32_t& hint) const;
  float lastTime() const { return keys.empty() ? 0 : keys.back().time; }
  // True when evaluate gives one value, bit for bit, at every time (held in
  // `value`): a joint a clip keys but never moves needs no sampling.
  bool holdsOneValue(float& value) const;
};

struct CurveBinding {
  std::string path;
  CurveProperty property;
  AnimationCurve curve;
  bool fixed = false;     // curve.holdsOneValue(fixedValue), worked out when added
  float fixedValue = 0;
};

struct AnimationEvent {
  float time = 0;
  std::string functionName;
  std::string stringParameter;
};

class AnimationClip : public Asset {
 public:
  static std::shared_ptr<AnimationClip> create(std::string name, float length = 0, WrapMode wrap = WrapMode::Once);
  // Parses the JSON clip format; nullptr (and a log line) when it is unusable.
  static std::shared_ptr<AnimationClip> fromJson(const std::string& text, const std::string& name);

  // The explicit length, or the last key's time if that is later.
  float length() const { return length_ > lastKey_ ? length_ : lastKey_; }
  void setLength(float seconds) { length_ = seconds < 0 ? 0 : seconds; }
  float frameRate() const { return frameRate_; }
  void setFrameRate(float fps) { frameRate_ = fps > 0 ? fps : 30; }
  WrapMode wrapMode() const { return wrapMode_; }
  void setWrapMode(WrapMode m) { wrapMode_ = m; }

  // Keys are sorted by time; a curve for a (path, property) already present is replaced.
  void addCurve(const std::string& path, CurveProperty property, AnimationCurve curve);
  void addCurve(const std::string& path, CurveProperty property, std::vector<Keyframe> keys,
                Interpolation interpolation = Interpolation::Linear);
  void addEvent(float time, std::string functionName, std::string stringParameter = "");
  const std::vector<CurveBinding>& curves() const { return curves_; }
  const std::vector<AnimationEvent>& events() const { return events_; }  // sorted by time

 private:
  std::vector<CurveBinding> curves_;
  std::vector<AnimationEvent> events_;
  float length_ = 0;
  float lastKey_ = 0;  // the latest key time of any curve
  float frameRate_ = 30;
  WrapMode wrapMode_ = WrapMode::Once;
};

// Lets Resources::load<AnimationClip>("AnimationClips/<name>") read
// "<name>.anim.json" or "<name>.json". Safe to call more than once; the
// AnimationSystem calls it when it is made.
void registerAnimationClipLoader();

}  // namespace eng
