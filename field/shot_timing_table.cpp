/*
 * Joins two tables at compile time, the clip moments of each stroke and the loft and slide columns
 * kept here, into one row per stroke. Rows pair by index, and a build check holds both tables to
 * one order. remapShotForLength works apart from the rows and only chooses which stroke is played.
 */
#include "field/shot_timing_table.h"

#include <array>

#include "field/clip_timings.h"

namespace {

struct ShotExtra {
  // Names the row's stroke; rowsAgree compares it with the clip table.
  BATSMAN_STATES shot;
  LAFT_POWER laftPower;
  bool slide;
};

// The columns that are not clip moments, in the order of the clip table.
constexpr ShotExtra kExtras[clip_timings::kShotCount] = {
    {BATSMAN_STATES::HOOK, LAFT_POWER::HIGH, false},
    {BATSMAN_STATES::LEG_GLANCE, LAFT_POWER::LOW, false},
    {BATSMAN_STATES::BYE_AREA, LAFT_POWER::LOW, true},
    {BATSMAN_STATES::SCOOP, LAFT_POWER::HIGH, false},
    {BATSMAN_STATES::LATE_CUT, LAFT_POWER::LOW, false},
    {BATSMAN_STATES::SQUARE_CUT, LAFT_POWER::LOW, false},
    {BATSMAN_STATES::FRONTFOOT_COVER_DRIVE, LAFT_POWER::HIGH, false},
    {BATSMAN_STATES::COVER_DRIVE, LAFT_POWER::MEDIUM, false},
    {BATSMAN_STATES::FRONTFOOT_OFF_DRIVE, LAFT_POWER::HIGH, false},
    {BATSMAN_STATES::OFF_DRIVE, LAFT_POWER::LOW, false},
    {BATSMAN_STATES::STRAIGHT_DRIVE, LAFT_POWER::HIGH, false},
    {BATSMAN_STATES::ON_DRIVE, LAFT_POWER::MEDIUM, false},
    {BATSMAN_STATES::BIG_SHOT, LAFT_POWER::HIGH, true},
    {BATSMAN_STATES::PULL, LAFT_POWER::HIGH, false},
    {BATSMAN_STATES::HOOK_BOUNCE, LAFT_POWER::HIGH, false},
    {BATSMAN_STATES::PULL_BOUNCE, LAFT_POWER::HIGH, true},
    {BATSMAN_STATES::LEG_GLANCE_BOUNCE, LAFT_POWER::HIGH, false},
    {BATSMAN_STATES::SQUARE_CUT_BOUNCE, LAFT_POWER::HIGH, false},
    {BATSMAN_STATES::LATE_CUT_BOUNCE, LAFT_POWER::HIGH, false},
    {BATSMAN_STATES::UPPER_CUT, LAFT_POWER::HIGH, false},
};

constexpr std::array<ShotTiming, clip_timings::kShotCount> buildRows() {
  std::array<ShotTiming, clip_timings::kShotCount> out{};
  for (std::size_t i = 0; i < out.size(); ++i) {
    const auto& c = clip_timings::kShotContacts[i];
    // The fields are filled by position, so contactAt and batOffAt must stay in ShotTiming's
    // order: contact first, then the refusal limit.
    out[i] = {kExtras[i].shot, c.contactAt, c.batOffAt, kExtras[i].laftPower, kExtras[i].slide};
  }
  return out;
}

constexpr auto kRows = buildRows();

// A stroke inserted in one table only would give later strokes another's times; this stops the
// build instead.
constexpr bool rowsAgree() {
  for (std::size_t i = 0; i < kRows.size(); ++i)
    if (static_cast<int>(kExtras[i].shot) != clip_timings::kShotContacts[i].state) return false;
  return true;
}
static_assert(rowsAgree(), "the stroke table and the clip timing table list the strokes in one order");

constexpr int kShortPitched = 3;
constexpr int kBouncer = 4;

}  // namespace

namespace ShotTimingTable {

std::span<const ShotTiming> rows() { return kRows; }

// The pointer is into static storage and stays valid for the whole run.
const ShotTiming* find(BATSMAN_STATES shot) {
  for (const auto& r : kRows)
    if (r.shot == shot) return &r;
  return nullptr;
}

}  // namespace ShotTimingTable

BATSMAN_STATES remapShotForLength(BATSMAN_STATES requested, int lengthType) {
  bool bouncer = lengthType == kBouncer;
  // Cuts and pulls change for both classes, hook and leg glance for 4 alone: at 3, LATE_CUT
  // becomes UPPER_CUT but HOOK stays HOOK. A length of -1 matches neither, so the request passes
  // through.
  bool shortOrBouncer = bouncer || lengthType == kShortPitched;
  switch (requested) {
    case BATSMAN_STATES::HOOK: return bouncer ? BATSMAN_STATES::HOOK_BOUNCE : requested;
    case BATSMAN_STATES::LEG_GLANCE: return bouncer ? BATSMAN_STATES::LEG_GLANCE_BOUNCE : requested;
    case BATSMAN_STATES::LATE_CUT: return shortOrBouncer ? BATSMAN_STATES::UPPER_CUT : requested;
    case BATSMAN_STATES::SQUARE_CUT: return shortOrBouncer ? BATSMAN_STATES::SQUARE_CUT_BOUNCE : requested;
    case BATSMAN_STATES::PULL: return shortOrBouncer ? BATSMAN_STATES::PULL_BOUNCE : requested;
    default: return requested;
  }
}
