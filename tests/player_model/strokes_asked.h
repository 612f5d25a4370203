#pragma once
// The strokes a batsman plays to a ball by its line and height at his bat:
// the ones that meet such a ball, among which he picks to place it, and the
// shot button he presses for it. Shared by the player model and the labs
// that time a person's strokes.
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

// The shot button he presses for such a ball, by what the buttons' faces
// show they play (a picture's name): a cut, a cover drive, a drive, a
// glance, a pull or a big hit; a left-hander's off side is on the right.
inline const char* buttonAskedFor(float u, float h, bool leftHanded) {
  enum Role { Cut, Cover, Drive, Glance, Pull, Loft };
  static constexpr const char* kRight[] = {"BTN_LFT_TOP_NORMAL", "BTN_LFT_MID_NORMAL", "BTN_LFT_BTM_NORMAL",
                                           "BTN_RH_TOP_NORMAL",  "BTN_RH_MID_NORMAL",  "BTN_RH_BTM_NORMAL"};
  static constexpr const char* kLeft[] = {"BTN_RH_TOP_NORMAL",  "BTN_RH_MID_NORMAL",  "BTN_RH_BTM_NORMAL",
                                          "BTN_LFT_TOP_NORMAL", "BTN_LFT_MID_NORMAL", "BTN_LFT_BTM_NORMAL"};
  Role role;
  if (h > kShortHeight) role = u > -0.5f ? Cut : Pull;
  else if (u > 1) role = Cover;
  else if (u > -1) role = Drive;
  else if (u > -2.5f) role = h > kGoodLengthHeight ? Pull : Loft;
  else role = Glance;
  return (leftHanded ? kLeft : kRight)[role];
}

}  // namespace player_model
