/*
 * Holds the price tables as parallel arrays, where one index picks the same pack or product in
 * each.
 */
#pragma once
// StoreTables: the spin-to-win packs and the store's products with their
// prices.
#include <array>
#include <string>

#include "shell/spin_packs.h"

struct StoreTables {
  // Row i costs DeductCoins[i], gives ballCount[i] spins and pays rewardList[i] coins per run, so
  // the three must keep the same order.
  std::array<int, 6> DeductCoins = spin_packs::kCost;
  std::array<int, 6> ballCount = spin_packs::kSpins;
  std::array<int, 6> rewardList = spin_packs::kCoinsPerRun;
  std::array<std::string, 7> StoreProducts{"SPRING BAT", "VAMPIRE BATSMAN",   "BAT MAD UMPIRE", "JUMP TO SEMIFINAL",
                                           "FIRE BALL",  "SPEED BALL",        "BALL MAD UMPIRE"};
  // Index 3 is JUMP TO SEMIFINAL at 10000. A missing entry would still compile and become 0.
  std::array<int, 7> StoreCoinsDetails{1500, 3500, 5000, 10000, 1500, 3500, 5000};
  std::array<int, 7> StoreCoinsBuyValue{1500, 3500, 5000, 10000, 1500, 3500, 5000};
  std::array<std::string, 4> StoreBuyProducts{"0.0", "0.0", "0.0", "0.0"};
};
