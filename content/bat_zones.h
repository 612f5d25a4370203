#pragma once
// Where each stroke meets the ball: the scene puts one trigger per stroke on
// the striker ("Collider - <stroke>"), and the clip generator aims the
// stroke's contact pose so the blade passes through it. Dependency-free: the
// asset generator includes it too.
#include <string_view>

#include "content/field_layout.h"

namespace bat_zones {

// For a right-hander, in world terms: the line (x) at the bat of the
// deliveries the stroke is played to (the computer's choice by length, spin
// and the marker's x, with the spin's drift; the player's variants for a
// rising ball). The yorker comes to the bat at about 0.5, a full ball 1, a
// good length 2, a short ball 4.5 and a bouncer 11 to 15, so the plain
// strokes reach from the toes to the hip and the strokes for a rising ball
// from the hip to over the head.
struct Zone {
  std::string_view state;  // the stroke's clip name
  float xFrom, xTo;        // the ball's line
  bool rising;             // a stroke for a rising ball
};

inline constexpr Zone kZones[] = {
    {"HOOK", -0.5f, 5, false},
    {"LEG_GLANCE", 1, 8.5f, false},
    {"BYE_AREA", 2, 8.5f, false},
    {"SCOOP", -1.5f, 2.5f, false},
    {"LATE_CUT", -4.5f, 0.5f, false},
    {"SQUARE_CUT", -8.5f, -2.4f, false},
    {"FRONTFOOT_COVER_DRIVE", -8, 1.5f, false},
    {"COVER_DRIVE", -8, 1.5f, false},
    {"FRONTFOOT_OFF_DRIVE", -5, 1.5f, false},
    {"OFF_DRIVE", -5, 1.5f, false},
    {"STRAIGHT_DRIVE", -2.5f, 2.5f, false},
    {"ON_DRIVE", -3.5f, 3, false},
    {"BIG_SHOT", -1.5f, 3.5f, false},
    {"PULL", 0, 10, false},
    {"HOOK_BOUNCE", -0.5f, 6.5f, true},
    {"PULL_BOUNCE", -1.5f, 6, true},
    {"LEG_GLANCE_BOUNCE", 1, 10.5f, true},
    {"SQUARE_CUT_BOUNCE", -8.5f, 2, true},
    {"LATE_CUT_BOUNCE", -5, 2.5f, true},
    {"UPPER_CUT", -5, 0.5f, true},
};

// The heights each kind of zone covers, and the height its swing aims at.
inline constexpr float kPlainLow = 0, kPlainHigh = 5.5f, kPlainAim = 1.5f;
inline constexpr float kRisingLow = 3, kRisingHigh = 15.5f, kRisingAim = 8;
// The zone: a slab from 4 units in front of the stance toward him, deep
// enough that the fastest ball off the pitch (2.7 units a physics step) is
// inside it at some step. The swing is scrubbed to reach its contact pose as
// the ball reaches the zone's object, which stands just in front of the
// slab: the swing has passed its bat-off point when the ball comes in,
// however late the stroke began. Its contact pose is aimed 3 in front.
inline constexpr float kBatZoneAhead = 3, kSwingMeetsAhead = 1.5f;
inline constexpr float kBatZoneDepth = 2.6f, kBatZoneFrontGap = 0.5f;  // the slab's front behind the object

// A zone in the batsman's own frame. He faces -x (yaw 270): his local x runs
// along world z, his local z along world -x, from the stance.
struct Box {
  float at[3];      // the zone object's place, where the swing meets the ball
  float center[3];  // the box's centre, from the object
  float size[3];
  float aim[3];     // where the blade is aimed at the contact moment
};

constexpr Box boxOf(const Zone& z) {
  const float low = z.rising ? kRisingLow : kPlainLow, high = z.rising ? kRisingHigh : kPlainHigh;
  const float aim = z.rising ? kRisingAim : kPlainAim;
  const float across = field_layout::kRhStance[0] - (z.xFrom + z.xTo) / 2;
  return {{-kBatZoneAhead - kSwingMeetsAhead, aim, across},
          {kBatZoneFrontGap + kBatZoneDepth / 2, (low + high) / 2 - aim, 0},
          {kBatZoneDepth, high - low, z.xTo - z.xFrom},
          {-kBatZoneAhead, aim, across}};
}

// The zone of a stroke, or nullptr.
constexpr const Zone* zoneOf(std::string_view state) {
  for (const Zone& z : kZones)
    if (z.state == state) return &z;
  return nullptr;
}

// Where on the bat the ball is met, in the bat's frame (from the handle's top down the blade).
inline constexpr float kSweetSpot[3] = {0, -2.6f, 0.05f};

}  // namespace bat_zones
