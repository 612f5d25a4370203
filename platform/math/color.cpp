/*
 * Converts float colours to clamped bytes and to fixed three-decimal text.
 */
#include "platform/math/color.h"

#include <cstdio>

namespace eng {

namespace {
// Clamping first keeps the cast in range; 0.5 gives 127.5, which rounds to the even 128.
std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(roundToInt(clamp01(v) * 255.0f)); }
}  // namespace

Color32 Color::toBytes() const { return {toByte(r), toByte(g), toByte(b), toByte(a)}; }

std::string Color::toString() const {
  char buf[96];
  std::snprintf(buf, sizeof buf, "RGBA(%.3f, %.3f, %.3f, %.3f)", static_cast<double>(r), static_cast<double>(g),
                static_cast<double>(b), static_cast<double>(a));
  return buf;
}

}  // namespace eng
