#pragma once
// Where things stand on a cricket ground, in scene units (5 to the metre):
// the pitch runs along z with the striker's stumps at +z (the keeper's end,
// where the back-view camera looks from) and the bowler's stumps at -z; the
// field's centre is the origin, y is up. For a right-handed striker, who
// faces -x, the off side is -x and the leg side +x; a left-hander mirrors x.
// Read by the scene builders and by the clip generator (the bowler's run-up,
// the camera moves); dependency-free.
#include <cstddef>
#include <string_view>

namespace field_layout {

inline constexpr float kStumpsZ = 50.0f;          // striker's stumps; the bowler's at -kStumpsZ
inline constexpr float kPoppingCreaseZ = 43.9f;   // 1.22 m in front of the stumps
inline constexpr float kPitchHalfLength = 55.0f;  // the cut strip
inline constexpr float kPitchHalfWidth = 7.5f;
inline constexpr float kReturnCreaseX = 6.6f;
inline constexpr float kStumpSpacing = 0.57f;  // between stump centres
inline constexpr float kStumpHeight = 3.55f;
inline constexpr float kBoundaryRadius = 330.0f;  // the rope, from the centre
// The ground's gravity, units/s^2: what a lofted hit at the hitting powers
// carries against the rope (at 9.81 three in ten of the computer's strokes
// went for six and a side scored 12 an over; docs/delivery-lab.md). With the
// hits at the speed factor's pace, a lofted drive clears the rope from a full
// swing and comes down in the field from a half one.
inline constexpr float kGravity = 40.0f;
inline constexpr float kOutfieldRadius = 372.0f;  // grass up to the stands
// A delivery passing farther than this off the middle, beside the striker,
// is wide: the striker's body (to 2.8) and the ball (0.36) clear of each other.
inline constexpr float kWideLineX = 3.8f;
// The keeper's jump take reaches this high: over the steepest bouncer the
// pitch marker's band gives (pitched at its short end, it passes the front
// of his reach at 18.2, still rising), so every ball that comes to him is
// his, and only one passing wide of his dive runs on for byes.
inline constexpr float kKeeperJumpReach = 19.0f;

// The striker's stance points (objects tagged "RH_BatsMan_idle_Pos" / "LH_BatsMan_idle_Pos").
inline constexpr float kRhStance[3] = {1.7f, 0, 45.5f};
inline constexpr float kLhStance[3] = {-1.7f, 0, 45.5f};
// The running points (z of the keeper's end; the bowler's end mirrors it):
// a run starts in the batsman's ground, as deep as the stance, in a lane
// beside the stumps.
inline constexpr float kRunLaneX = 3.6f;
inline constexpr float kRunStartZ = kRhStance[2];
// Yaw of a striker in his stance (faces the off side).
inline constexpr float kStrikerYaw = 270.0f;

// The bowler's run-up along z, from the left (-x) or right (+x) of the stumps.
inline constexpr float kBowlerSideX = 3.2f;
inline constexpr float kFastRunUpStartZ = -140.0f;
inline constexpr float kSpinRunUpStartZ = -72.0f;
inline constexpr float kDeliveryZ = -46.0f;          // front foot at the popping crease
inline constexpr float kRunUpEndZ = kDeliveryZ - 12;  // the last run-up stride, where the delivery stride starts
inline constexpr float kFollowThroughEndZ = -26.0f;  // where the follow-through ends
inline constexpr float kFollowThroughSideX = 15.0f;  // off the pitch when it ends

// A fielding spot of a right-handed striker's field. The ring in front of
// square stands on the 30-yard circle, about 28 m from the bat (point 21 m):
// a fielder runs 12 m/s and picks up a grounded ball 6 m away, so he stops
// the drives struck at him before the batsmen can take a run, and further
// out every ball he fields gave them one. Third man and fine leg stand 45 m
// out behind square, where the cuts and glances run; the close catchers 5 m
// from the bat.
struct Spot {
  std::string_view name;
  float x, z;
};
inline constexpr Spot kSpots[] = {
    {"First slip", -9.0f, 72.0f},     {"Gully", -42.0f, 62.0f},       {"Point", -105.0f, 39.0f},
    {"Cover", -120.0f, -24.0f},       {"Extra cover", -94.0f, -58.0f}, {"Mid off", -44.0f, -104.0f},
    {"Mid on", 41.0f, -105.0f},      {"Midwicket", 109.0f, -42.0f},   {"Square leg", 45.0f, 40.0f},
    {"Short fine leg", 40.0f, 110.0f}, {"Fine leg", 148.0f, 218.0f},   {"Third man", -177.0f, 219.0f},
    {"Deep point", -290.0f, 70.0f},   {"Deep cover", -240.0f, -170.0f}, {"Long off", -95.0f, -300.0f},
    {"Long on", 95.0f, -300.0f},      {"Deep midwicket", 250.0f, -165.0f}, {"Deep square leg", 295.0f, 60.0f},
    {"Short leg", 26.0f, 24.0f},      {"Silly point", -26.0f, 24.0f},  {"Second slip", -16.0f, 70.0f},
};
inline constexpr std::size_t kSpotCount = sizeof(kSpots) / sizeof(kSpots[0]);

// The ten field settings ("Normal 1".."Defend 3"), nine fielders each, by index into kSpots.
inline constexpr std::size_t kSettingCount = 10;
inline constexpr std::size_t kFieldersPerSetting = 9;
inline constexpr int kSettings[kSettingCount][kFieldersPerSetting] = {
    {0, 2, 3, 5, 6, 7, 8, 10, 11},     // Normal 1
    {0, 1, 2, 4, 5, 6, 7, 10, 17},     // Normal 2
    {0, 20, 2, 3, 5, 6, 8, 10, 16},    // Normal 3
    {2, 3, 5, 6, 7, 12, 14, 15, 10},   // Open 1
    {2, 3, 6, 7, 13, 14, 15, 17, 11},  // Open 2
    {0, 2, 4, 6, 8, 12, 15, 16, 11},   // Open 3
    {3, 5, 6, 7, 9, 12, 13, 14, 16},   // Open 4
    {0, 20, 1, 18, 19, 2, 3, 7, 9},    // Defend 1 (close catchers)
    {0, 1, 19, 18, 5, 6, 8, 11, 10},   // Defend 2
    {0, 20, 1, 2, 3, 18, 6, 8, 9},     // Defend 3
};

// Seats and standing room: the stands ring the outfield.
inline constexpr float kStandInnerRadius = 380.0f;

}  // namespace field_layout
