#include "platform/math/mathf.h"

#include <limits>

namespace eng {

float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
  // No time passed: nothing moves (and no division by zero below).
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = std::fmax(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  // Cheap, accurate approximation of exp(-omega * dt).
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

  const float originalTarget = target;
  const float maxChange = std::fmax(0.0f, maxSpeed) * smoothTime;
  const float change = clamp(current - target, -maxChange, maxChange);
  target = current - change;

  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;

  // Never pass the real target: stop on it instead. Starting on the target counts too,
  // or leftover velocity would carry us off it and back (an overshoot one step late).
  const float toTarget = originalTarget - current;
  if (toTarget == 0.0f || toTarget * (output - originalTarget) > 0.0f) {
    output = originalTarget;
    velocity = 0.0f;
  }
  return output;
}

float roundHalfEven(float v) {
  if (!std::isfinite(v)) return v;
  const float f = std::floor(v);
  const float frac = v - f;  // exact for floats
  if (frac > 0.5f) return f + 1.0f;
  if (frac < 0.5f) return f;
  return std::fmod(f, 2.0f) == 0.0f ? f : f + 1.0f;
}

namespace {
// Float to int without undefined behaviour: NaN is 0, out of range saturates.
int saturatingInt(float v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483648.0f) return std::numeric_limits<int>::max();
  if (v < -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}
}  // namespace

int roundToInt(float v) { return saturatingInt(roundHalfEven(v)); }
int floorToInt(float v) { return saturatingInt(std::floor(v)); }
int ceilToInt(float v) { return saturatingInt(std::ceil(v)); }

}  // namespace eng
