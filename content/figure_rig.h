#pragma once
// The skeleton every cricketer is built on: joint names, their clip
// paths and rest offsets, in scene units (5 units to the metre; a figure is
// about 9 tall). The scene builders make the joints, the clip generator poses
// them; both read this file, so a clip's paths always name real joints.
// Dependency-free: the asset generator includes it too.
//
// Figure layout: <actor object> (feet at its origin, faces +z)
//                  "Model" (child 0, carries the Animation)
//                    "Hips" ... the joints below, paths relative to "Model".
#include <cstddef>
#include <string_view>

namespace figure_rig {

// Scene units per metre.
inline constexpr float kUnitsPerMetre = 5.0f;

enum Joint : int {
  Hips,
  Spine,
  Head,
  LeftArm,
  LeftForeArm,
  RightArm,
  RightForeArm,
  LeftLeg,
  LeftShin,
  RightLeg,
  RightShin,
  kJointCount
};

struct JointSpec {
  std::string_view path;  // under "Model"
  Joint parent;           // Hips has itself
  float offset[3];        // rest local position in the parent
};

inline constexpr float kHipHeight = 4.6f;     // hip joints above the soles
inline constexpr float kThighLength = 2.15f;  // hip to knee
inline constexpr float kShinLength = 2.15f;   // knee to ankle
inline constexpr float kFootHeight = 0.3f;    // ankle to sole
inline constexpr float kFootForward = 0.55f;  // toe ahead of the ankle
inline constexpr float kFootBack = 0.25f;     // heel behind the ankle
inline constexpr float kUpperArmLength = 1.45f;
inline constexpr float kForeArmLength = 1.35f;  // elbow to the grip
inline constexpr float kTorsoHeight = 2.9f;
inline constexpr float kHeadRadius = 0.62f;
inline constexpr float kBatLength = 4.3f;  // handle to toe of the blade

inline constexpr JointSpec kJoints[kJointCount] = {
    {"Hips", Hips, {0, kHipHeight, 0}},
    {"Hips/Spine", Hips, {0, 0.3f, 0}},
    {"Hips/Spine/Head", Spine, {0, kTorsoHeight + 0.25f, 0}},
    {"Hips/Spine/LeftArm", Spine, {-1.2f, 2.6f, 0}},
    {"Hips/Spine/LeftArm/LeftForeArm", LeftArm, {0, -kUpperArmLength, 0}},
    {"Hips/Spine/RightArm", Spine, {1.2f, 2.6f, 0}},
    {"Hips/Spine/RightArm/RightForeArm", RightArm, {0, -kUpperArmLength, 0}},
    {"Hips/LeftLeg", Hips, {-0.55f, 0, 0}},
    {"Hips/LeftLeg/LeftShin", LeftLeg, {0, -kThighLength, 0}},
    {"Hips/RightLeg", Hips, {0.55f, 0, 0}},
    {"Hips/RightLeg/RightShin", RightLeg, {0, -kThighLength, 0}},
};

// The joint's own name: the last element of its path.
constexpr std::string_view jointName(Joint j) {
  const std::string_view p = kJoints[j].path;
  const auto slash = p.rfind('/');
  return slash == std::string_view::npos ? p : p.substr(slash + 1);
}

// Where a held object sits in the right forearm (the grip), and the bat's path.
inline constexpr float kGripOffset[3] = {0, -kForeArmLength, 0.15f};
inline constexpr std::string_view kBatPath = "Hips/Spine/RightArm/RightForeArm/Bat";
// The ball held in a fielder's or bowler's hand.
inline constexpr std::string_view kHandBallPath = "Hips/Spine/RightArm/RightForeArm/HandBall";

// Who a figure is. Each kind has one smooth body mesh, made by the asset
// generator at "Meshes/Body_<name>" and bent by the joints above (bone i =
// joint i, bound at the rest pose).
enum class FigureKind { Batsman, Keeper, Fielder, Bowler, Umpire, CheerGirl, Captain };
inline constexpr int kFigureKindCount = 7;
inline constexpr std::string_view kFigureKindNames[kFigureKindCount] = {
    "Batsman", "Keeper", "Fielder", "Bowler", "Umpire", "CheerGirl", "Captain"};
constexpr std::string_view figureKindName(FigureKind k) { return kFigureKindNames[static_cast<int>(k)]; }
inline constexpr std::string_view kBodyMeshFolder = "Meshes/Body_";

// The sub-meshes of a body, in order: drawn with the kit picture (body and
// clothes), the props picture (pads, gloves) and the helmet's picture.
enum BodyPart : int { KitPart, PropsPart, HelmetPart, kBodyPartCount };

// Rest (bind) position of a joint in figure space: the sum of its offsets.
struct RestPoint {
  float x, y, z;
};
constexpr RestPoint restPosition(Joint j) {
  RestPoint p{kJoints[j].offset[0], kJoints[j].offset[1], kJoints[j].offset[2]};
  for (Joint k = j; k != Hips;) {
    k = kJoints[k].parent;
    p.x += kJoints[k].offset[0], p.y += kJoints[k].offset[1], p.z += kJoints[k].offset[2];
  }
  return p;
}

}  // namespace figure_rig
