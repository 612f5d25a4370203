#pragma once
// Uniform random numbers. The integer draw excludes its upper bound, the float
// draw includes it. Unseeded (time) in play; tests and --seed make runs repeatable.
#include <cstdint>

namespace eng {

class Random {
 public:
  static int range(int minInclusive, int maxExclusive);  // returns min when max <= min
  static float range(float minInclusive, float maxInclusive);
  static float value();  // 0..1 inclusive
  static void seed(uint32_t seed);
  static void seedFromTime();
};

}  // namespace eng
