#pragma once
// Where each stroke's bat meets the ball, in the batsman's own frame (he
// faces the off side; the bowler is along -x): the scene puts one trigger
// per stroke there ("Collider - <stroke>"), and the clip generator aims the
// stroke's contact pose so the blade passes through it. Dependency-free: the
// asset generator includes it too.
#include <string_view>

namespace bat_zones {

struct Zone {
  std::string_view state;  // the stroke's clip name
  float at[3];             // centre
  float size[3];           // box
};

inline constexpr Zone kZones[] = {
    {"HOOK", {-2.4f, 6.5f, -0.6f}, {4, 3, 4}},
    {"LEG_GLANCE", {-2.6f, 1.6f, -1.2f}, {4, 3.2f, 3}},
    {"BYE_AREA", {-1.8f, 1.6f, -0.4f}, {4, 3.2f, 3}},
    {"SCOOP", {-2.8f, 1.4f, 0.6f}, {4, 3, 4}},
    {"LATE_CUT", {-1.2f, 2.2f, 2.4f}, {4, 3.4f, 3.5f}},
    {"SQUARE_CUT", {-2.2f, 2.6f, 2.6f}, {4, 3.6f, 3.5f}},
    {"FRONTFOOT_COVER_DRIVE", {-4.4f, 1.3f, 2.0f}, {4, 2.8f, 3.5f}},
    {"COVER_DRIVE", {-3.6f, 1.5f, 1.8f}, {4, 3, 3.5f}},
    {"FRONTFOOT_OFF_DRIVE", {-4.6f, 1.3f, 1.4f}, {4, 2.8f, 3.5f}},
    {"OFF_DRIVE", {-3.8f, 1.5f, 1.2f}, {4, 3, 3.5f}},
    {"STRAIGHT_DRIVE", {-4.2f, 1.4f, 0.6f}, {4, 2.8f, 3.5f}},
    {"ON_DRIVE", {-3.8f, 1.5f, -0.2f}, {4, 3, 3.5f}},
    {"BIG_SHOT", {-4.4f, 2.0f, 0.6f}, {4.5f, 4, 4}},
    {"PULL", {-3.0f, 4.2f, 0.4f}, {4, 3.4f, 4}},
    {"HOOK_BOUNCE", {-2.4f, 7.6f, -0.4f}, {4, 3.4f, 4}},
    {"PULL_BOUNCE", {-2.8f, 6.4f, 0.4f}, {4, 3.4f, 4}},
    {"LEG_GLANCE_BOUNCE", {-2.4f, 5.6f, -1.0f}, {4, 3.4f, 3}},
    {"SQUARE_CUT_BOUNCE", {-2.2f, 5.8f, 2.4f}, {4, 3.4f, 3.5f}},
    {"LATE_CUT_BOUNCE", {-1.2f, 5.8f, 2.2f}, {4, 3.4f, 3.5f}},
    {"UPPER_CUT", {-2.0f, 7.4f, 2.2f}, {4, 3.4f, 3.5f}},
};

// The zone of a stroke, or nullptr.
constexpr const Zone* zoneOf(std::string_view state) {
  for (const Zone& z : kZones)
    if (z.state == state) return &z;
  return nullptr;
}

// Where on the bat the ball is met, in the bat's frame (from the handle's top down the blade).
inline constexpr float kSweetSpot[3] = {0, -2.6f, 0.05f};

}  // namespace bat_zones
