#pragma once
// The stroke table: for each of the 20 strokes the normalised clip time at
// which the bat meets the ball, the time before which a bat contact is
// refused, how high the stroke may be lofted and whether the batsman slides
// toward the ball during the swing. The two times come from the clip timing
// table (field/clip_timings.h), which the clip generator reads too.
#include <cstdint>
#include <span>

#include "field/batsman_states.h"

// How high a stroke may be lofted.
enum class LAFT_POWER : int32_t { LOW = 0, MEDIUM = 1, HIGH = 2 };

struct ShotTiming {
  BATSMAN_STATES shot;
  float animationLength;  // normalised time of the contact
  float batOffLength;     // a contact before this time does not count
  LAFT_POWER laftPower;
  bool isAdjustPosition;  // slide sideways toward the ball
};

namespace ShotTimingTable {

// The 20 rows in stroke order (0..13, then 41, 43, ... 51).
std::span<const ShotTiming> rows();
// The row of a stroke; nullptr for a state that is not a stroke.
const ShotTiming* find(BATSMAN_STATES shot);

}  // namespace ShotTimingTable

// The player's stroke turned into its variant for a short or rising ball, by
// the length class of the pitch marker (BALL_LENGTH_TYPES value; -1 when
// unknown). Anything without a variant is played as asked.
BATSMAN_STATES remapShotForLength(BATSMAN_STATES requested, int lengthType);
