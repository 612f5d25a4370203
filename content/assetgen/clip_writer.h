#pragma once
// Authoring of keyframe clips for the figures and props: a figure clip is a
// list of poses at normalised times; the writer grounds every pose (the
// lowest sole touches y = 0 unless the pose is airborne) and writes the clip
// JSON of docs/animation.md. Everything is plain numbers, so the output is the
// same bytes on every run.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "content/figure_rig.h"
#include "field/clip_timings.h"

namespace assetgen {

struct V3 {
  float x = 0, y = 0, z = 0;
};

// Joint rotations (Euler degrees, the game's z-x-y order) plus the hips' shift.
struct Pose {
  std::array<V3, figure_rig::kJointCount> rot{};
  float shiftX = 0, shiftZ = 0;  // hips, along the ground
  float lift = 0;                // height of the lowest sole above the ground
  V3 held{};                     // rotation of the held bat or ball (ClipDoc::heldPath)
  V3& operator[](figure_rig::Joint j) { return rot[j]; }
  const V3& operator[](figure_rig::Joint j) const { return rot[j]; }
};

struct PoseKey {
  float t;  // normalised
  Pose pose;
};

struct ClipEvent {
  float t;  // normalised
  std::string function, parameter;
};

// A free-form track of one transform path (props and cameras), times normalised.
struct Track {
  std::string path;
  std::vector<std::array<float, 4>> position;  // t, x, y, z
  std::vector<std::array<float, 4>> euler;     // t, x, y, z
  std::vector<std::array<float, 4>> scale;     // t, x, y, z
  bool hermite = true;
};

struct ClipDoc {
  std::string name;
  float length = 1;
  clip_timings::Wrap wrap = clip_timings::Wrap::Once;
  std::vector<PoseKey> poses;  // figure clips
  std::vector<Track> tracks;   // props and cameras
  std::vector<ClipEvent> events;
  // The held object whose rotation the poses key (the bat); empty for none.
  std::string heldPath;
};

// A clip document named and timed by its table entry.
ClipDoc clipFrom(const clip_timings::ClipSpec& spec);

// Height of the hips that puts the lowest sole of the pose on the ground.
float groundedHipHeight(const Pose& p);
// World-space (figure space) position of a joint's origin and of a point in it.
V3 jointPoint(const Pose& p, figure_rig::Joint j, V3 local = {});
// Figure-space position of a point in the held object (the bat at the grip, turned by Pose::held).
V3 heldPoint(const Pose& p, V3 local);

// The pose as written: a waist turned past what a body does passes the rest
// of the turn to the pelvis.
Pose withinWaistTwist(Pose p);

std::string clipJson(const ClipDoc& c);

}  // namespace assetgen
