/*
 * Holds colours as four floats for arithmetic and as four bytes for output, with toBytes as the
 * step from one to the other. The operators and the free lerp functions work component by
 * component, alpha included, and the static members of the same name forward to them.
 */
#pragma once
// RGBA colour in floats (nominally 0..1). Components are stored as given, unclamped,
// so HDR-ish tints and over-bright multipliers survive; toBytes clamps for rendering.

#include <cstdint>
#include <string>

#include "platform/math/mathf.h"

namespace eng {

struct Color32 {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

struct Color {
  float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
  static constexpr Color cyan() { return {0, 1, 1, 1}; }
  static constexpr Color magenta() { return {1, 0, 1, 1}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
  static constexpr Color grey() { return gray(); }
  static constexpr Color clear() { return {0, 0, 0, 0}; }

  // Inputs are not clamped, so 510 becomes 2.0. Values within 0..255 survive a round trip through
  // toBytes.
  static constexpr Color fromBytes(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  static Color lerp(const Color& a, const Color& b, float t);
  static Color lerpUnclamped(const Color& a, const Color& b, float t);

  // Each component clamped to 0..1, scaled to 0..255 and rounded half to even.
  Color32 toBytes() const;
  std::string toString() const;  // "RGBA(1.000, 0.000, 0.000, 1.000)"
};

inline constexpr Color operator+(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline constexpr Color operator-(const Color& a, const Color& b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
inline constexpr Color operator*(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
// Alpha is scaled too: white * 0.5f is half transparent, not just darker.
inline constexpr Color operator*(const Color& a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
inline constexpr Color operator*(float s, const Color& a) { return a * s; }
inline constexpr Color operator/(const Color& a, float s) { return {a.r / s, a.g / s, a.b / s, a.a / s}; }
// Approximate, like the vectors: squared distance of the four components under 1e-10.
inline bool operator==(const Color& a, const Color& b) {
  // The limit is a distance of 1e-5, far below one byte step (1/255 squared is about 1.5e-5), so
  // neighbouring byte levels still differ.
  const Color d = a - b;
  return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}
inline bool operator!=(const Color& a, const Color& b) { return !(a == b); }
// No tolerance here: reds of 0.5 and 0.500001 are equal under == but not under this test.
inline constexpr bool exactEquals(const Color& a, const Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// A t outside 0..1 extrapolates, so components may leave the range of both inputs.
inline constexpr Color lerpUnclamped(const Color& a, const Color& b, float t) { return a + (b - a) * t; }
inline constexpr Color lerp(const Color& a, const Color& b, float t) { return lerpUnclamped(a, b, clamp01(t)); }
// The eng:: prefix is needed: inside the member, a plain lerp would find Color::lerp itself and
// recurse without end.
inline Color Color::lerp(const Color& a, const Color& b, float t) { return eng::lerp(a, b, t); }
inline Color Color::lerpUnclamped(const Color& a, const Color& b, float t) { return eng::lerpUnclamped(a, b, t); }

}  // namespace eng
