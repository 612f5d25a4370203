/*
 * Picks a stroke for the computer's batsman from the delivery and sets the flag that goes with his
 * accuracy. setopponentState passes the ball's length type, its spin and the pitch marker's x to
 * choose, which finds a band in a constant table and settles mixed cells with a random draw. The
 * stroke becomes the batsman's state, and the band also decides whether the ball's isUsedBatPos is
 * cleared. setAIAccuracyMode is separate: it combines the stored difficulty with a draw of its
 * own. The AIShotChoiceTable functions touch no scene state; their caller supplies the randomness.
 */
#include "field/computer_batting.h"

#include <array>
#include <limits>
#include <vector>

#include "field/batsman_script.h"
#include "field/batsman_script_context.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/prefs/prefs_store.h"

namespace {

using S = BATSMAN_STATES;

// One cell: `a` when the draw is below `percent`, else `b` (percent 100: always a).
struct Cell {
  S a;
  int percent;
  S b;
};

// A band of x: from `bound` (x >= bound, or x > bound when `above`) up to the next band.
struct Band {
  // Bounds must rise along a row: the search runs from the last band backwards and stops at the
  // first one x reaches, so a band out of order would hide others.
  float bound;
  // Matters only for x exactly on the bound. In the short-pitched row for spin -1, x = 2.2f is not
  // above 2.2f, so it falls back to the HOK band that starts at 1.8.
  bool above;
  Cell cell;
  // False makes setopponentState clear the ball's isUsedBatPos; true leaves that flag as it was
  // and does not set it.
  bool keepsBatPos;
};

// Each row opens with a band at this bound, so an x below all the other bounds still finds a
// stroke.
constexpr float kLowest = -std::numeric_limits<float>::infinity();
constexpr bool K = true;   // keeps the bat point
constexpr bool C = false;  // clears it

// Both outcomes are the same and percent is 100, so choose takes no random draw for such a cell.
constexpr Cell one(S s) { return {s, 100, s}; }
// The order of the strokes matters, since percent belongs to the first. With draws of 0 to 99,
// chance(SKIP, 21, LGB) leaves the ball on 0 to 20, while chance(LGB, 31, SKIP) leaves it on 31 to
// 99.
constexpr Cell chance(S a, int percent, S b) { return {a, percent, b}; }
constexpr Band first(Cell c, bool keep) { return {kLowest, false, c, keep}; }
constexpr Band from(float bound, Cell c, bool keep) { return {bound, false, c, keep}; }
constexpr Band above(float bound, Cell c, bool keep) { return {bound, true, c, keep}; }

constexpr S SKIP = S::SKIP_SHOT, SQC = S::SQUARE_CUT, LTC = S::LATE_CUT, CVD = S::COVER_DRIVE,
            OFD = S::OFF_DRIVE, STD = S::STRAIGHT_DRIVE, OND = S::ON_DRIVE, BIG = S::BIG_SHOT, PUL = S::PULL,
            HOK = S::HOOK, BYE = S::BYE_AREA, LGL = S::LEG_GLANCE, SCB = S::SQUARE_CUT_BOUNCE,
            LCB = S::LATE_CUT_BOUNCE, PLB = S::PULL_BOUNCE, HKB = S::HOOK_BOUNCE, LGB = S::LEG_GLANCE_BOUNCE;

using Row = std::vector<Band>;

// [length][spin + 2], bands from the lowest.
const std::array<std::array<Row, 5>, 5> kTable = {{
    // YORKER
    {{
        {first(one(SKIP), K), from(-4, chance(CVD, 51, SQC), C), from(-2.5f, chance(OFD, 51, LTC), C),
         from(0.4f, one(BIG), C), from(1.5f, one(PUL), C), from(2.8f, one(HOK), C),
         from(3.5f, chance(BYE, 31, LGL), K)},
        {first(one(SKIP), K), from(-4, chance(CVD, 36, SQC), C), from(-2.1f, chance(OFD, 36, LTC), C),
         from(0.1f, one(BIG), C), from(1, one(PUL), C), from(2.2f, one(HOK), C), from(3, chance(BYE, 51, LGL), K)},
        {first(one(SQC), C), from(-3, one(LTC), C), from(-2.4f, one(CVD), C), from(-1.5f, one(OFD), C),
         from(-0.6f, one(STD), K), from(-0.1f, one(OND), C), from(0.6f, one(BIG), C), from(1.5f, one(PUL), C),
         from(2.4f, one(HOK), C), from(3, chance(BYE, 51, LGL), K)},
        {first(chance(CVD, 26, SQC), K), from(-3, chance(OFD, 26, LTC), K), from(-2.7f, one(CVD), C),
         from(-1.8f, one(OFD), C), from(-0.8f, one(STD), K), from(-0.3f, one(OND), C), from(0.8f, one(BIG), C),
         from(1.7f, one(PUL), C), from(2.6f, one(HOK), C), from(3.2f, chance(BYE, 36, LGL), K)},
        {first(chance(CVD, 41, SQC), K), from(-4, chance(OFD, 41, LTC), K), from(-3.2f, one(CVD), C),
         from(-1.8f, one(OFD), C), from(-1.2f, one(STD), K), from(-0.1f, one(OND), C), from(0.4f, one(BIG), C),
         from(1.7f, one(PUL), C), from(2.6f, one(HOK), C), from(3.2f, chance(BYE, 26, LGL), K)},
    }},
    // FULL_PITCHED
    {{
        {first(one(SKIP), K), from(-4, chance(CVD, 31, SQC), C), from(-2.5f, chance(OFD, 31, LTC), C),
         from(0.4f, one(BIG), C), from(1.5f, one(PUL), C), from(2.8f, one(HOK), C),
         from(3.5f, chance(BYE, 31, LGL), K)},
        {first(one(SKIP), K), from(-4, chance(CVD, 31, SQC), C), from(-2.1f, chance(OFD, 31, LTC), C),
         from(0.1f, one(BIG), C), from(1, one(PUL), C), from(2.2f, one(HOK), C), from(3, chance(BYE, 31, LGL), K)},
        {first(one(SQC), C), from(-3, one(LTC), C), from(-2.4f, one(CVD), C), from(-1.5f, one(OFD), C),
         from(-0.6f, one(STD), K), from(-0.1f, one(OND), C), from(0.6f, one(BIG), C), from(1.5f, one(PUL), C),
         from(2.4f, one(HOK), C), from(3, chance(BYE, 51, LGL), K)},
        {first(one(SQC), K), from(-3, one(LTC), K), from(-2.7f, one(CVD), C), from(-1.8f, one(OFD), C),
         from(-0.8f, one(STD), K), from(-0.3f, one(OND), C), from(0.8f, one(BIG), C), from(1.7f, one(PUL), C),
         from(2.6f, one(HOK), C), from(3.2f, chance(BYE, 51, LGL), K)},
        {first(one(SQC), K), from(-4, one(LTC), K), from(-3.2f, one(CVD), C), from(-1.8f, one(OFD), C),
         from(-1.2f, one(STD), K), from(-0.1f, one(OND), C), from(0.4f, one(BIG), C), from(1.7f, one(PUL), C),
         from(2.6f, one(HOK), C), from(3.2f, chance(BYE, 31, LGL), K)},
    }},
    // GOOD_LENGTH
    {{
        {first(one(SKIP), K), from(-4, one(SQC), C), from(-2.5f, one(LTC), C), from(0.4f, one(BIG), C),
         from(1.5f, one(PUL), C), from(2.8f, one(HOK), C), from(3.5f, chance(BYE, 31, LGL), K)},
        {first(one(SKIP), K), from(-4, one(SQC), C), from(-2.1f, one(LTC), C), from(0.1f, one(BIG), C),
         from(1, one(PUL), C), from(2.2f, one(HOK), C), from(3, chance(BYE, 51, LGL), K)},
        {first(one(SQC), C), from(-3, one(LTC), C), from(-2.4f, one(CVD), C), from(-1.5f, one(OFD), C),
         from(-0.6f, one(STD), K), from(-0.1f, one(OND), C), from(0.6f, one(BIG), C), from(1.5f, one(PUL), C),
         from(2.4f, one(HOK), C), from(3, chance(BYE, 41, LGL), K)},
        {first(one(SQC), K), from(-3, one(LTC), K), from(-2.7f, one(CVD), C), from(-1.8f, one(OFD), C),
         from(-0.8f, one(STD), K), from(-0.3f, one(OND), C), from(0.8f, one(BIG), C), from(1.7f, one(PUL), C),
         from(2.6f, one(HOK), C), from(3.2f, chance(BYE, 41, LGL), K)},
        {first(one(SQC), K), from(-4, one(LTC), K), from(-3.2f, one(CVD), C), from(-1.8f, one(OFD), C),
         from(-1.2f, one(STD), K), from(-0.1f, one(OND), C), from(0.4f, one(BIG), C), from(1.7f, one(PUL), C),
         from(2.6f, one(HOK), C), from(3.2f, chance(BYE, 31, LGL), K)},
    }},
    // SHORT_PITCHED
    {{
        {first(one(SKIP), K), from(-3.8f, one(SCB), K), from(0.2f, one(LCB), K), from(1.4f, one(BIG), K),
         from(1.8f, one(HOK), K), from(3.5f, one(BYE), K)},
        {first(one(SKIP), K), from(-3.8f, one(SCB), K), from(0.2f, one(LCB), K), from(1.4f, one(BIG), K),
         from(1.8f, one(HOK), K), above(2.2f, one(PUL), K)},
        {first(one(SKIP), K), from(-3.8f, one(SCB), K), from(-1.2f, one(CVD), K), from(0.2f, one(OND), K),
         from(1.4f, one(BIG), K), from(1.8f, one(LGL), K), above(3, one(PUL), K)},
        {first(one(SKIP), K), from(-4, one(SCB), K), from(-3.5f, one(LCB), K), from(-3, one(CVD), K),
         from(0.2f, one(STD), K), from(1, one(BIG), K), from(1.8f, one(HOK), K), above(3, one(PUL), K)},
        {first(one(SKIP), K), from(-4, one(SCB), K), from(-3.5f, one(CVD), K), from(-3, one(OFD), C),
         from(-2, one(OND), C), from(0, one(BIG), C), from(1, one(HOK), C), above(2, one(PUL), C)},
    }},
    // BOUNCER
    {{
        {first(one(SKIP), K), from(-4, chance(SKIP, 21, SCB), K), from(-0.3f, chance(SKIP, 21, LCB), K),
         from(1.7f, chance(SKIP, 21, PLB), K), from(2.5f, chance(SKIP, 21, HKB), K),
         from(3.5f, chance(SKIP, 21, LGB), K)},
        {first(one(SKIP), K), from(-4, chance(SKIP, 21, SCB), K), from(-0.5f, chance(SKIP, 21, LCB), K),
         from(1.2f, chance(SKIP, 21, PLB), K), from(2.2f, chance(SKIP, 21, HKB), K),
         from(3.4f, chance(LGB, 31, SKIP), K)},
        {first(one(SKIP), K), from(-4, chance(SKIP, 21, SCB), K), from(-1.5f, chance(SKIP, 21, LCB), K),
         from(-0.6f, chance(SKIP, 21, PLB), K), from(2, chance(SKIP, 21, HKB), K),
         from(3.2f, chance(LGB, 31, SKIP), K)},
        {first(one(SKIP), K), from(-4, chance(SKIP, 21, SCB), K), from(-3.2f, chance(SKIP, 21, LCB), K),
         from(-1.8f, chance(SKIP, 21, PLB), K), from(2.3f, chance(SKIP, 21, HKB), K),
         from(3.2f, chance(LGB, 31, SKIP), K)},
        {first(one(SKIP), K), from(-4, chance(SKIP, 21, SCB), K), from(-3.8f, chance(SKIP, 21, LCB), K),
         from(-2.1f, chance(SKIP, 21, PLB), K), from(0.4f, chance(SKIP, 21, HKB), K),
         from(3, chance(LGB, 31, SKIP), K)},
    }},
}};

bool meets(const Band& band, float x) { return band.above ? x > band.bound : x >= band.bound; }

}  // namespace

namespace AIShotChoiceTable {

// Maps one delivery to a stroke; a length or spin outside the table gives a default AIShotChoice.
// Example: length 0, spin 1, x = 2.0 for a left-hander becomes spin -1, x = -2.0. That reads row 1
// of the yorkers, where -2.0 misses the band at 0.1 but reaches the one at -2.1. A draw of 35 then
// plays OFD and 36 plays LTC, and either one clears the bat point.
AIShotChoice choose(int lengthType, int spin, float x, BATSMAN_TYPE hand, const Draw& draw) {
  if (lengthType < 0 || lengthType > 4) return {};
  // The table holds one hand's view, and a left-hander is its mirror image. Spin and x have to
  // flip together, or the row and the band would describe opposite sides.
  if (hand == BATSMAN_TYPE::LH_BATSMAN) {
    spin = -spin;
    x = -x;
  }
  // Spin -2 to 2 becomes index 0 to 4. The range check must come before the cast to size_t, which
  // would turn a negative index into a huge one.
  int s = spin + 2;
  if (s < 0 || s > 4) return {};
  const Row& row = kTable[static_cast<size_t>(lengthType)][static_cast<size_t>(s)];
  for (auto it = row.rbegin(); it != row.rend(); ++it) {
    if (!meets(*it, x)) continue;
    const Cell& c = it->cell;
    // The draw is called at most once, and only for a mixed cell, so a fixed cell uses up no
    // random number.
    S played = c.percent >= 100 ? c.a : (draw() < c.percent ? c.a : c.b);
    // A left ball keeps the bat point whatever its band says.
    return {played, played == S::SKIP_SHOT || it->keepsBatPos};
  }
  // Reached only when x is NaN, which fails every comparison, even the one with minus infinity.
  return {};
}

// Compares a roll with the difficulty's limit. For rolls of 0 to 99, index 0 passes 92 of them and
// index 1 passes 99, so a roll of 95 fails at 0 but passes at 1. Index 2 ignores the roll, and an
// unknown index gives false.
bool connects(int difficultyIndex, int r) {
  switch (difficultyIndex) {
    case 0: return r < 92;
    case 1: return r < 99;
    case 2: return true;
    default: return false;
  }
}

}  // namespace AIShotChoiceTable

// Starts the computer's stroke for the current delivery. Without a ball indicator or a pitch
// marker it returns early and the batsman keeps his present state.
void BatsmanScript::setopponentState() {
  auto* indicator = BallIndicatorScript::SharedInstance();
  if (!indicator) return;
  // The tag search runs only while BallCursor is empty; a marker once found is reused for later
  // deliveries.
  if (!BallCursor) BallCursor = eng::GameObject::findWithTag("Ball_Cursor");
  if (!BallCursor) {
    eng::log::warning("Batsman: no pitch marker for the computer's stroke");
    return;
  }
  // The length type's numeric value is the table's outer index, so the order of that enum and the
  // order of the table's blocks must change together.
  AIShotChoice choice =
      AIShotChoiceTable::choose(static_cast<int>(indicator->ballLenghtType), indicator->ballSpinDirection,
                                BallCursor->transform().position().x, batsManType,
                                [] { return eng::Random::range(0, 100); });
  // With no stroke chosen, neither the batsman's state nor the ball's flag is touched.
  if (choice.state == BATSMAN_STATES::NONE) return;
  setCurrentStateTo(choice.state);
  // Runs after the state change, so this false is what remains even if entering the state writes
  // the flag too. Without a ball the stroke still stands.
  if (!choice.keepsBatPos)
    if (auto* b = batting::ball()) b->isUsedBatPos = false;
}

// Rolls once per call whatever the difficulty, so the result holds until the next call and does
// not depend on which stroke was chosen.
void BatsmanScript::setAIAccuracyMode() {
  isAIShotColliderEnable = false;
  int r = eng::Random::range(0, 100);
  isAIShotColliderEnable = AIShotChoiceTable::connects(eng::Prefs::getInt("DifficultyIndex"), r);
}
