#pragma once
// The six spin-to-win packs, in the order the purchase screen lists them:
// the coins each costs, the spins it buys and the coins each run then pays.
#include <array>

namespace spin_packs {

inline constexpr std::array<int, 6> kCost{500, 1000, 1500, 2000, 2500, 3000};
inline constexpr std::array<int, 6> kSpins{5, 12, 20, 28, 36, 50};
inline constexpr std::array<int, 6> kCoinsPerRun{100, 100, 100, 150, 150, 200};

}  // namespace spin_packs
