#pragma once
// The strokes a batsman plays to a ball by its line and height at his bat:
// the ones that meet such a ball, among which he picks to place it. Shared
// by the player model and the labs that time a person's strokes.
#include <vector>

#include "field/batsman_states.h"

namespace player_model {

// Heights at the bat: above these a ball is short, rising, over the shoulder.
inline constexpr float kGoodLengthHeight = 1.5f, kShortHeight = 3.2f, kBouncerHeight = 7;

// `offside`: units to his off side of the middle stump, where the ball comes
// to the bat; `height`: how high it comes. Of the fourteen plain strokes (a
// swipe's sectors: the game plays some as their rising-ball variants, by the
// length).
inline std::vector<BATSMAN_STATES> strokesAskedFor(float u, float h) {
  using S = BATSMAN_STATES;
  if (h > kBouncerHeight) {
    if (u > 1.5f) return {S::SQUARE_CUT};
    if (u > -0.5f) return {S::LATE_CUT};
    return {S::PULL, S::HOOK};
  }
  if (h > kShortHeight) {
    if (u > 2.4f) return {S::SQUARE_CUT};
    if (u > 0) return {S::LATE_CUT, S::COVER_DRIVE};
    return {S::PULL, S::ON_DRIVE};
  }
  if (h > kGoodLengthHeight) {
    if (u > 3) return {S::SQUARE_CUT, S::COVER_DRIVE};
    if (u > 1) return {S::COVER_DRIVE, S::OFF_DRIVE, S::LATE_CUT};
    if (u > -1) return {S::STRAIGHT_DRIVE, S::ON_DRIVE, S::OFF_DRIVE};
    if (u > -3) return {S::ON_DRIVE, S::PULL, S::BIG_SHOT};
    return {S::PULL, S::LEG_GLANCE};
  }
  if (u > 3) return {S::COVER_DRIVE};
  if (u > 1) return {S::OFF_DRIVE, S::COVER_DRIVE};
  if (u > -1) return {S::STRAIGHT_DRIVE, S::ON_DRIVE, S::OFF_DRIVE};
  if (u > -2.5f) return {S::ON_DRIVE, S::BIG_SHOT};
  return {S::LEG_GLANCE};
}

}  // namespace player_model
