/*
 * All draws come from one std::mt19937, built on first use from the steady clock, so seeding it
 * fixes the sequence for integer and float draws alike.
 */
#include "platform/core/random.h"

#include <chrono>
#include <random>

namespace eng {
namespace {
std::mt19937& engine() {
  static std::mt19937 e(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  return e;
}
}  // namespace

int Random::range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // This distribution includes both ends, hence the - 1: range(0, 3) gives 0, 1 or 2.
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(engine());
}

float Random::range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  // Draw on a closed grid so both ends can come up.
  const uint32_t r = engine()();
  // r runs from 0 to max(), so t reaches both 0 and 1.
  const double t = static_cast<double>(r) / static_cast<double>(std::mt19937::max());
  return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * t);
}

float Random::value() { return range(0.0f, 1.0f); }
void Random::seed(uint32_t s) { engine().seed(s); }
void Random::seedFromTime() {
  engine().seed(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

}  // namespace eng
