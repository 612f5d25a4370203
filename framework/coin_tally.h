#pragma once
// The coin balance and the lifetime totals (runs, the weekly and league
// totals, power-ups): every sum that books into one is made in 64 bits and
// held within 0..kMaxTally, far above anything the game pays and far below
// where an int overflows, whatever the store held before. Here, below the
// services, so that purchases and ads book as the match and the shell do.
#include <algorithm>
#include <cstdint>

constexpr int kMaxTally = 1000000000;

// a + b held within 0..kMaxTally.
constexpr int addToTally(int64_t a, int64_t b) { return static_cast<int>(std::clamp<int64_t>(a + b, 0, kMaxTally)); }
