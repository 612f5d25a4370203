/*
 * Builds keyframe clips, in code or from JSON, and evaluates their curves at a given time. The
 * loader turns file bytes into text and a name for fromJson, which checks each entry and passes it
 * through the same addCurve and addEvent that code-built clips use. Those two keep keys and events
 * sorted by time, which evaluate's key search and lastTime depend on. addCurve also works out once
 * whether a curve is constant and how late the clip's keys reach, so both are ready before
 * sampling. A parse error or bad entry discards the whole clip, never leaving a half-filled one.
 */
#include "platform/animation/animation_clip.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/resources/resources.h"

namespace eng {

namespace {

struct NamedWrap {
  WrapMode mode;
  const char* name;
};
// Searched in both directions, by mode and by name. A mode without a row here would be reported as
// "Default" and its name refused when a clip is parsed.
constexpr NamedWrap kWrapNames[] = {{WrapMode::Default, "Default"},
                                    {WrapMode::Once, "Once"},
                                    {WrapMode::Loop, "Loop"},
                                    {WrapMode::PingPong, "PingPong"},
                                    {WrapMode::ClampForever, "ClampForever"}};

struct NamedProperty {
  CurveProperty property;
  const char* name;
};
// These strings are what the "property" field of a JSON curve must match exactly, so changing one
// stops existing clips from loading. The "transforms" section does not go through this table.
constexpr NamedProperty kPropertyNames[] = {
    {CurveProperty::PositionX, "localPosition.x"},  {CurveProperty::PositionY, "localPosition.y"},
    {CurveProperty::PositionZ, "localPosition.z"},  {CurveProperty::RotationX, "localRotation.x"},
    {CurveProperty::RotationY, "localRotation.y"},  {CurveProperty::RotationZ, "localRotation.z"},
    {CurveProperty::RotationW, "localRotation.w"},  {CurveProperty::EulerX, "localEulerAngles.x"},
    {CurveProperty::EulerY, "localEulerAngles.y"},  {CurveProperty::EulerZ, "localEulerAngles.z"},
    {CurveProperty::ScaleX, "localScale.x"},        {CurveProperty::ScaleY, "localScale.y"},
    {CurveProperty::ScaleZ, "localScale.z"},
};

// Needed for the clip length in particular: setLength only catches negative numbers, so it would
// store an infinity or NaN as it is.
float finiteOr(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

}  // namespace

const char* wrapModeName(WrapMode m) {
  for (const auto& w : kWrapNames)
    if (w.mode == m) return w.name;
  return "Default";
}

std::optional<WrapMode> wrapModeFromName(std::string_view name) {
  for (const auto& w : kWrapNames)
    if (name == w.name) return w.mode;
  if (name == "Clamp") return WrapMode::Once;  // the older name of Once
  return std::nullopt;
}

const char* curvePropertyName(CurveProperty p) {
  for (const auto& n : kPropertyNames)
    if (n.property == p) return n.name;
  return "";
}

std::optional<CurveProperty> curvePropertyFromName(std::string_view name) {
  for (const auto& n : kPropertyNames)
    if (name == n.name) return n.property;
  return std::nullopt;
}

float AnimationCurve::evaluate(float t) const {
  uint32_t hint = 0;
  return evaluate(t, hint);
}

// Sorted keys are a precondition. Where two keys share a time, the later one takes over from that
// time on: with key times 0, 1, 1, 2 and t = 1, the segment found runs from the third key to the
// fourth.
float AnimationCurve::evaluate(float t, uint32_t& hint) const {
  if (keys.empty()) return 0;
  if (t <= keys.front().time) return keys.front().value;
  // Past these two returns an ordinary t lies strictly between the first and last key, so the
  // search ends on an index with a key on both sides.
  if (t >= keys.back().time) return keys.back().value;
  // The first key after t: the hinted segment's end when t lies in it or in
  // the next one (time moves on a little each frame), else searched.
  auto holds = [&](size_t e) { return e > 0 && e < keys.size() && keys[e - 1].time <= t && t < keys[e].time; };
  size_t end = hint;
  // The second test advances end before checking it, so a hint of 0 tries the first segment. A
  // hint left over from a longer curve fails the range check in holds and falls through to the
  // binary search.
  if (!holds(end) && !holds(++end))
    end = static_cast<size_t>(
        std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Keyframe& k) { return v < k.time; }) -
        keys.begin());
  // The stored index is that of the segment's ending key, so 1 means the segment between keys 0
  // and 1.
  hint = static_cast<uint32_t>(end);
  const Keyframe& b = keys[end];
  const Keyframe& a = keys[end - 1];
  const float span = b.time - a.time;
  if (span <= 0) return b.value;
  const float u = (t - a.time) / span;
  switch (interpolation) {
    case Interpolation::Constant: return a.value;
    case Interpolation::Linear: return a.value + (b.value - a.value) * u;
    case Interpolation::Hermite: {
      const float u2 = u * u, u3 = u2 * u;
      const float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u, h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
      // Tangents are slopes per second while u runs from 0 to 1, hence the factor span. Halfway
      // through a 2 second segment h10 is 0.125, so an outTangent of 3 adds 0.125 * 2 * 3 = 0.75.
      return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
    }
  }
  return a.value;
}

// A curve without keys counts as constant 0, matching evaluate. On a false result `value` still
// holds the first key's value, so it means something only together with true.
bool AnimationCurve::holdsOneValue(float& value) const {
  value = keys.empty() ? 0.0f : keys.front().value;
  if (keys.empty()) return true;
  const auto bits = [](float f) { return std::bit_cast<uint32_t>(f); };
  if (!std::isfinite(value)) return false;
  // Bits are compared because == treats +0 and -0 as equal, which would break the bit-for-bit
  // promise.
  for (const Keyframe& k : keys)
    if (bits(k.value) != bits(value)) return false;
  switch (interpolation) {
    case Interpolation::Constant: return true;
    // a + 0 * u is a, except that -0 comes out +0.
    case Interpolation::Linear: return !(value == 0 && std::signbit(value));
    // The four Hermite terms of one value do not sum to it exactly in floats,
    // unless every value and tangent is +0.
    case Interpolation::Hermite:
      return bits(value) == 0 && std::all_of(keys.begin(), keys.end(), [&](const Keyframe& k) {
               return bits(k.inTangent) == 0 && bits(k.outTangent) == 0;
             });
  }
  return false;
}

std::shared_ptr<AnimationClip> AnimationClip::create(std::string name, float length, WrapMode wrap) {
  auto clip = std::shared_ptr<AnimationClip>(new AnimationClip());
  clip->setName(std::move(name));
  clip->setLength(length);
  clip->wrapMode_ = wrap;
  return clip;
}


// The sort is stable so that keys with equal times stay in the order given, which decides the
// value at that time.
void AnimationClip::addCurve(const std::string& path, CurveProperty property, AnimationCurve curve) {
  std::stable_sort(curve.keys.begin(), curve.keys.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  auto same = std::find_if(curves_.begin(), curves_.end(),
                           [&](const CurveBinding& c) { return c.path == path && c.property == property; });
  if (same == curves_.end()) same = curves_.insert(curves_.end(), {path, property, {}});
  same->curve = std::move(curve);
  // Must follow the move, as it examines the stored curve and fills fixedValue in the same
  // binding.
  same->fixed = same->curve.holdsOneValue(same->fixedValue);
  // Recomputed over all curves because a replacement may end earlier: if the only curve reaching 5
  // seconds is replaced by one ending at 2, the key-driven length has to shrink. Starting at 0
  // keeps it from going negative.
  lastKey_ = 0;
  for (const auto& c : curves_) lastKey_ = std::max(lastKey_, c.curve.lastTime());
}

void AnimationClip::addCurve(const std::string& path, CurveProperty property, std::vector<Keyframe> keys,
                             Interpolation interpolation) {
  addCurve(path, property, AnimationCurve{std::move(keys), interpolation});
}

void AnimationClip::addEvent(float time, std::string functionName, std::string stringParameter) {
  AnimationEvent e{time, std::move(functionName), std::move(stringParameter)};
  // upper_bound inserts after events of equal time, so events sharing a time keep the order in
  // which they were added.
  auto at = std::upper_bound(events_.begin(), events_.end(), time,
                             [](float t, const AnimationEvent& x) { return t < x.time; });
  events_.insert(at, std::move(e));
}

// ---- JSON ----

namespace {

using nlohmann::json;

// A value that is not a string is read as linear, while an unknown string gives nullopt and makes
// the caller reject the clip.
std::optional<Interpolation> interpolationFrom(const json& j) {
  const std::string s = j.is_string() ? j.get<std::string>() : "linear";
  if (s == "linear") return Interpolation::Linear;
  if (s == "hermite") return Interpolation::Hermite;
  if (s == "constant") return Interpolation::Constant;
  return std::nullopt;
}

// A key is [time, value] / [time, value, in, out] or {"t", "v", "in", "out"}.
bool readKey(const json& k, Keyframe& out) {
  if (k.is_array() && k.size() >= 2 && k[0].is_number() && k[1].is_number()) {
    out.time = k[0].get<float>();
    out.value = k[1].get<float>();
    // Array tangents are taken only as a pair; with just one present, both keep their default of
    // 0.
    if (k.size() >= 4 && k[2].is_number() && k[3].is_number()) {
      out.inTangent = k[2].get<float>();
      out.outTangent = k[3].get<float>();
    }
  } else if (k.is_object() && k.contains("t") && k.contains("v") && k["t"].is_number() && k["v"].is_number()) {
    out.time = k["t"].get<float>();
    out.value = k["v"].get<float>();
    // A tangent of the wrong type throws here, and the catch in fromJson turns that into a failed
    // load.
    out.inTangent = k.value("in", 0.0f);
    out.outTangent = k.value("out", 0.0f);
  } else {
    return false;
  }
  // A number can be valid JSON yet too large for a float, such as 1e39, and would otherwise enter
  // the curve as infinity.
  return std::isfinite(out.time) && std::isfinite(out.value);
}

}  // namespace

std::shared_ptr<AnimationClip> AnimationClip::fromJson(const std::string& text, const std::string& name) {
  // With exceptions switched off, malformed text yields a discarded value to test for. Type errors
  // in the reads further down still throw, which is why they sit inside the try.
  const json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    log::error("Animation clip " + name + ": not a JSON object");
    return nullptr;
  }
  try {
    auto clip = create(doc.value("name", name));
    clip->setLength(finiteOr(doc.value("length", 0.0f), 0));
    clip->setFrameRate(finiteOr(doc.value("frameRate", 30.0f), 30));
    if (doc.contains("wrapMode")) {
      auto w = wrapModeFromName(doc["wrapMode"].is_string() ? doc["wrapMode"].get<std::string>() : "");
      if (!w) {
        log::error("Animation clip " + name + ": unknown wrapMode");
        return nullptr;
      }
      clip->setWrapMode(*w);
    }
    // One curve per property.
    for (const json& c : doc.value("curves", json::array())) {
      const std::string path = c.value("path", "");
      const auto prop = curvePropertyFromName(c.value("property", ""));
      const auto interp = interpolationFrom(c.value("interpolation", json("linear")));
      if (!prop || !interp) {
        log::error("Animation clip " + name + ": bad curve property or interpolation on \"" + path + "\"");
        return nullptr;
      }
      AnimationCurve curve{{}, *interp};
      for (const json& k : c.value("keys", json::array())) {
        Keyframe key;
        if (!readKey(k, key)) {
          log::error("Animation clip " + name + ": bad key on \"" + path + "\"");
          return nullptr;
        }
        curve.keys.push_back(key);
      }
      // Keys may be listed in any order, since addCurve sorts them. A second entry for the same
      // path and property replaces the first.
      clip->addCurve(path, *prop, std::move(curve));
    }
    // Whole vectors per key: {"path", "localPosition": [[t, x, y, z], ...], "localEulerAngles",
    // "localRotation" ([t, x, y, z, w]), "localScale"}.
    struct Track {
      const char* field;
      // The other components are reached by counting up from this one, so the X, Y, Z (and W)
      // values of CurveProperty must stay consecutive.
      CurveProperty first;
      int width;
    };
    const Track tracks[] = {{"localPosition", CurveProperty::PositionX, 3},
                            {"localEulerAngles", CurveProperty::EulerX, 3},
                            {"localRotation", CurveProperty::RotationX, 4},
                            {"localScale", CurveProperty::ScaleX, 3}};
    // Read after "curves", so a track here replaces a single-property curve for the same path and
    // property.
    for (const json& t : doc.value("transforms", json::array())) {
      const std::string path = t.value("path", "");
      const auto interp = interpolationFrom(t.value("interpolation", json("linear")));
      if (!interp) {
        log::error("Animation clip " + name + ": bad interpolation on \"" + path + "\"");
        return nullptr;
      }
      for (const Track& tr : tracks) {
        if (!t.contains(tr.field)) continue;
        std::vector<AnimationCurve> parts(tr.width, AnimationCurve{{}, *interp});
        for (const json& k : t[tr.field]) {
          // One time plus the components: 4 numbers for a position, 5 for a rotation. There is no
          // room for tangents, so they stay 0 and Hermite tracks level out at each key.
          if (!k.is_array() || int(k.size()) != tr.width + 1) {
            log::error("Animation clip " + name + ": bad " + tr.field + " key on \"" + path + "\"");
            return nullptr;
          }
          for (int i = 0; i < tr.width; ++i) {
            Keyframe key;
            // Each component becomes a [time, value] pair to reuse readKey's checks. From [0.5, 1,
            // 2, 3], i = 1 gives [0.5, 2] for the Y curve.
            if (!readKey(json::array({k[0], k[i + 1]}), key)) {
              log::error("Animation clip " + name + ": bad " + tr.field + " key on \"" + path + "\"");
              return nullptr;
            }
            parts[i].keys.push_back(key);
          }
        }
        for (int i = 0; i < tr.width; ++i)
          clip->addCurve(path, static_cast<CurveProperty>(static_cast<int>(tr.first) + i), std::move(parts[i]));
      }
    }
    for (const json& e : doc.value("events", json::array())) {
      const float time = e.value("time", 0.0f);
      const std::string fn = e.value("function", "");
      if (fn.empty() || !std::isfinite(time)) {
        log::error("Animation clip " + name + ": event without a function or time");
        return nullptr;
      }
      clip->addEvent(time, fn, e.value("parameter", ""));
    }
    return clip;
  } catch (const std::exception& ex) {
    // Reached when a field has the wrong type, for example a string for "length"; the partly built
    // clip is released on the way out.
    log::error("Animation clip " + name + ": " + ex.what());
    return nullptr;
  }
}

void registerAnimationClipLoader() {
  Resources::registerLoader<AnimationClip>(
      {".anim.json", ".json"}, [](const std::string& fullPath, const std::vector<uint8_t>& bytes) {
        // Without a slash, find_last_of gives npos, and npos + 1 wraps to 0, keeping the whole
        // path as the name.
        std::string name = fullPath.substr(fullPath.find_last_of('/') + 1);
        // The longer extension has to come first: "walk.anim.json" becomes "walk", where trying
        // ".json" first would leave "walk.anim".
        for (const char* ext : {".anim.json", ".json"})
          if (name.size() > std::strlen(ext) && name.ends_with(ext)) {
            name.resize(name.size() - std::strlen(ext));
            break;
          }
        auto clip = AnimationClip::fromJson(std::string(bytes.begin(), bytes.end()), name);
        if (clip) clip->setName(name);  // the asset name is always the file's
        return clip;
      });
}

}  // namespace eng
