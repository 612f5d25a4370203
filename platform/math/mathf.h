#pragma once
// Scalar helpers for game code: clamping, interpolation, angle wrapping,
// smoothing and the game's rounding (half to even, never std::round).

#include <cmath>

namespace eng {

inline constexpr float kPI = 3.14159265358979f;
inline constexpr float kDeg2Rad = kPI / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPI;
// Tolerance for "is this practically zero" tests.
inline constexpr float kEpsilon = 1e-6f;
inline constexpr float kInfinity = INFINITY;

inline constexpr float clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline constexpr int clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline constexpr float clamp01(float v) { return clamp(v, 0.0f, 1.0f); }

// Interpolation factor is clamped to 0..1.
inline constexpr float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
inline constexpr float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Where v lies between a and b, clamped to 0..1; 0 when a == b.
inline float inverseLerp(float a, float b, float v) { return a != b ? clamp01((v - a) / (b - a)) : 0.0f; }

// Steps towards target by at most maxDelta and lands exactly on it.
inline float moveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

// Critically damped spring towards target. velocity carries state between calls;
// the speed is capped at maxSpeed and the result never passes the target.
// A non-positive deltaTime leaves current and velocity untouched.
float smoothDamp(float current, float target, float& velocity, float smoothTime,
                 float maxSpeed, float deltaTime);
inline float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  return smoothDamp(current, target, velocity, smoothTime, kInfinity, deltaTime);
}

// Wraps t into [0, length).
inline float repeat(float t, float length) { return clamp(t - std::floor(t / length) * length, 0.0f, length); }
// Bounces t between 0 and length.
inline float pingPong(float t, float length) {
  t = repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}

// Shortest signed difference between two angles in degrees, in (-180, 180].
inline float deltaAngle(float current, float target) {
  float d = repeat(target - current, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  return d;
}
// Lerp between angles in degrees the short way round; t clamped.
inline float lerpAngle(float a, float b, float t) { return a + deltaAngle(a, b) * clamp01(t); }
inline float moveTowardsAngle(float current, float target, float maxDelta) {
  const float d = deltaAngle(current, target);
  if (-maxDelta < d && d < maxDelta) return target;
  return moveTowards(current, current + d, maxDelta);
}

// Equality with a tolerance relative to the magnitudes.
inline bool approximately(float a, float b) {
  const float m = std::fmax(std::fabs(a), std::fabs(b));
  return std::fabs(b - a) < std::fmax(1e-6f * m, 1.1e-44f);
}

// 1 for zero and positive values, -1 otherwise.
inline constexpr float sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

// Hermite ease between from and to; t clamped.
inline constexpr float smoothStep(float from, float to, float t) {
  t = clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

// Rounds to the nearest integer, exact halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
float roundHalfEven(float v);
// Half-to-even rounding to int; NaN gives 0, out-of-range values saturate.
int roundToInt(float v);
int floorToInt(float v);
int ceilToInt(float v);

}  // namespace eng
