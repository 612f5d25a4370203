// The player level from the lifetime runs, the best owned bat and its power,
// and the balance a quick challenge starts from.
#include <array>
#include <string>

#include "platform/prefs/prefs_store.h"
#include "shell/parts/shell_profile.h"

using eng::Prefs;

namespace {

struct LevelBand {
  int low, high, level;  // inclusive run range
};

// Bounds are strict: the totals between two bands (100, 200, ...) belong to none.
constexpr std::array<LevelBand, 15> kBands{{{-2147483647 - 1, 99, 1},
                                            {101, 199, 2},
                                            {201, 299, 3},
                                            {301, 399, 4},
                                            {401, 499, 5},
                                            {501, 699, 6},
                                            {701, 899, 7},
                                            {901, 1099, 8},
                                            {1101, 1299, 9},
                                            {1301, 1499, 10},
                                            {1501, 1799, 11},
                                            {1801, 2099, 12},
                                            {2101, 2399, 13},
                                            {2401, 2699, 14},
                                            {2701, 2147483647, 15}}};

}  // namespace

void ShellProfile::SetGameLevel() {
  for (const LevelBand& b : kBands)
    if (Total_Runs >= b.low && Total_Runs <= b.high) {
      Total_level = b.level;
      return;
    }
  // Exactly on an edge: the level stays as it was.
}

int ShellProfile::StartLevelForRuns(int runs) {
  int previous = 1;
  for (const LevelBand& b : kBands) {
    if (runs < b.low) return previous;  // on the edge below this band
    if (runs <= b.high) return b.level;
    previous = b.level;
  }
  return previous;
}

void ShellProfile::GetBatIcon() {
  if (Bat0 == "true") {
    BatPowerMultiplier = 2;
    BatNo = 0;
  }
  if (Bat1 == "true") {
    BatPowerMultiplier = 4;
    BatNo = 1;
  }
  if (Bat2 == "true") {
    BatPowerMultiplier = 8;
    BatNo = 2;
  }
}

void ShellProfile::CalculateBatPowerMultiplier() {
  const std::string bats[] = {Prefs::getString("Bat0"), Prefs::getString("Bat1"), Prefs::getString("Bat2")};
  for (int i = 0; i < 3; ++i)
    if (bats[i] == "true") {
      BatPowerMultiplier = 2 << i;
      BatNo = i;
      return;
    }
}

void ShellProfile::Quick_Challenge_CoinsDeduction() {
  // A round costs nothing: the balance only changes when a round is bought open.
  Prefs::setInt("Initial_coin", Total_Coins);
  Total_Coins = Prefs::getInt("Initial_coin");
}
