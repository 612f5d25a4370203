#pragma once
// GachaOutcomeTable: what one spin of the spin-to-win machine lands on.
// Three nested draws over 1..99 (both ends included): the first picks the
// band (main, no-ball, wicket), the second the main band's row, the third
// the no-ball band's row. Pure, so the whole table can be checked.
#include <optional>
#include <string>

#include "framework/sound_clip.h"

struct GachaOutcome {
  std::string gachaOutput;  // name of the outcome ("Wicket", "0Run", ...)
  int runs = 0;
  int extraSpins = 0;  // spins given back
  bool wicket = false;  // takes every spin left
  std::string eyes;     // texture paths of both eyes and the mouth
  std::string mouth;
  std::optional<SOUND_CLIP> sound;  // commentary; none for silence
  bool firework = false;
};

// The outcome of draws r1, r2 and r3 (each 1..99). r2 is read only in the
// main band (r1 1..90), r3 only in the no-ball band (r1 91..98).
GachaOutcome GachaOutcomeTable(int r1, int r2, int r3);

// Draws a spin from the game's random source. Before the first spin of a
// visit (spinsStarted <= 0) the first two draws keep to 20..79.
GachaOutcome drawGachaOutcome(int spinsStarted);

// Coins per run of the pack that buys `spins` (shell/spin_packs.h); a count
// no pack buys keeps `fallback`.
int gachaRateForSpins(int spins, int fallback);
