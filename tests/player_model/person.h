#pragma once
// The player's own chances and pace: how long he takes to react, how far his
// finger strays from what he aims at, and the choices he makes on a whim.
// Seeded, so a match played by the same person goes the same way.
#include <cstdint>
#include <random>

#include "platform/math/vector.h"

namespace player_model {

class Person {
 public:
  explicit Person(uint32_t seed) : rng_(seed) {}
  double uniform(double from, double to) { return std::uniform_real_distribution<double>(from, to)(rng_); }
  double normal(double mean, double spread) { return std::normal_distribution<double>(mean, spread)(rng_); }
  bool chance(double p) { return uniform(0, 1) < p; }
  int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(rng_); }
  // From seeing something to the finger moving.
  double reaction() { return uniform(0.2, 0.45); }
  // How long a finger rests on the glass for a tap.
  double tapHold() { return uniform(0.05, 0.11); }
  // A finger put down near a point.
  eng::Vec2 near(eng::Vec2 p, float spread) {
    return {p.x + static_cast<float>(normal(0, spread)), p.y + static_cast<float>(normal(0, spread))};
  }

 private:
  std::mt19937 rng_;
};

}  // namespace player_model
