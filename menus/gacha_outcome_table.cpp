/*
 * Maps random numbers to spin outcomes through nested bands, with a small builder for each band
 * that returns a filled GachaOutcome. Two entry points share these builders: one takes all three
 * numbers ready made, the other draws the second number only when the first has not already
 * settled on a wicket. The coin rate is a separate lookup in the spin packs.
 */
#include "menus/gacha_outcome_table.h"

#include "platform/core/random.h"
#include "shell/spin_packs.h"

namespace {

const std::string kTex = "TEXTURES/";

GachaOutcome wicket() {
  GachaOutcome o;
  o.gachaOutput = "Wicket";
  o.wicket = true;
  o.eyes = kTex + "TEX_WICKET";
  o.mouth = kTex + "TEX_YOU_LOSE";
  o.sound = SOUND_CLIP::GACHA_OUT;
  return o;
}

GachaOutcome mainBand(int r2) {
  // Bounds are tested in rising order and include their upper end: 1 to 5 is a wicket, 6 to 30 no
  // run, 96 and up a six. A draw of 46 fails the test for 45 and gives two runs.
  if (r2 <= 5) return wicket();
  GachaOutcome o;
  o.eyes = kTex + "TEX_YOU_WIN";
  auto set = [&o](const char* name, int runs, const char* mouth) {
    o.gachaOutput = name;
    o.runs = runs;
    o.mouth = kTex + mouth;
  };
  if (r2 <= 30) {
    set("0Run", 0, "TEX_0RUN");
  } else if (r2 <= 45) {
    set("1Run", 1, "TEX_1RUN");
  } else if (r2 <= 60) {
    set("2Runs", 2, "TEX_2RUNS");
  } else if (r2 <= 70) {
    set("3Runs", 3, "TEX_3RUNS");
  } else if (r2 <= 75) {
    set("Four Runs", 4, "TEX_4RUNS");
    o.sound = SOUND_CLIP::GACHA_FOUR;
    o.firework = true;
  } else if (r2 <= 85) {
    set("TEX_NO_BALL", 1, "TEX_NO_BALL");
    o.extraSpins = 1;
    o.eyes = kTex + "TEX_COIN";
  } else if (r2 <= 95) {
    set("TEX_EXTRA_SPIN", 0, "TEX_EXTRA_SPIN");
    o.extraSpins = 1;
    o.eyes = kTex + "TEX_COIN";
    o.firework = true;
  } else {
    set("Six Runs", 6, "TEX_6RUNS");
    o.sound = SOUND_CLIP::GACHA_SIX;
    o.firework = true;
  }
  return o;
}

GachaOutcome noBallBand(int r3) {
  if (r3 >= 98) return wicket();
  GachaOutcome o;
  o.eyes = kTex + "TEX_COIN";
  o.extraSpins = 1;
  if (r3 <= 85) {
    o.gachaOutput = "TEX_NO_BALL_1_RUN";
    // The runs are one more than the number in the name: r3 = 88 falls in the next row, named
    // 2_RUN, and scores 3.
    o.runs = 2;
  } else if (r3 <= 90) {
    o.gachaOutput = "TEX_NO_BALL_2_RUN";
    o.runs = 3;
  } else {
    o.gachaOutput = "TEX_NO_BALL_3_RUN";
    o.runs = 4;
  }
  o.mouth = kTex + o.gachaOutput;
  return o;
}

// A uniform draw over lo..hi, both included.
int drawInclusive(int lo, int hi) { return eng::Random::range(lo, hi + 1); }

}  // namespace

GachaOutcome GachaOutcomeTable(int r1, int r2, int r3) {
  if (r1 <= 90) return mainBand(r2);
  if (r1 <= 98) return noBallBand(r3);
  return wicket();
}

GachaOutcome drawGachaOutcome(int spinsStarted) {
  const int lo = spinsStarted <= 0 ? 20 : 1;
  // With 20 to 79 the first draw cannot pass 90, so the main band is certain, and the second
  // misses both the wicket rows and the six.
  const int hi = spinsStarted <= 0 ? 79 : 99;
  const int r1 = drawInclusive(lo, hi);
  if (r1 <= 90) return mainBand(drawInclusive(lo, hi));
  if (r1 <= 98) return noBallBand(drawInclusive(1, 99));
  return wicket();
}

int gachaRateForSpins(int spins, int fallback) {
  // The two pack arrays run in parallel, so the index of the matching spin count also picks its
  // rate.
  for (size_t i = 0; i < spin_packs::kSpins.size(); ++i)
    if (spin_packs::kSpins[i] == spins) return spin_packs::kCoinsPerRun[i];
  return fallback;
}
