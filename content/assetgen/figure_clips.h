#pragma once
// The figures' clips, authored as poses: every clip the batsman, runner,
// bowler, fielders, keeper and umpire play, named and timed by the clip
// timing table. Each returns the clip documents to write under AnimationClips/.
#include <vector>

#include "content/assetgen/clip_writer.h"
#include "field/ground_speeds.h"

namespace assetgen {

std::vector<ClipDoc> batsmanClips();
std::vector<ClipDoc> bowlerClips();
std::vector<ClipDoc> fielderClips();
std::vector<ClipDoc> keeperClips();
std::vector<ClipDoc> umpireClips();
// Stumps, toss, pitch marker, effect plane, cheerleaders, cameras and fly-overs.
std::vector<ClipDoc> propClips();

// Shared pose vocabulary.
namespace poses {
Pose standing();
// One phase (0..1) of a walk or run cycle, facing +z.
Pose walk(float phase);
Pose run(float phase);
// Appends a cycle of n keys of a phase function over [t0, t1] of the clip.
void cycle(ClipDoc& c, Pose (*fn)(float), float t0, float t1, int cycles, int keysPerCycle = 4);

// A walk or run whose feet bear weight where they land: each stance foot
// moves back under the hips at exactly the ground speed (heel down, rolling
// to the toe) and the swing foot lifts clear; the legs are bent to reach by
// two-bone IK.
struct Gait {
  float duty;         // share of a cycle each foot bears weight
  float height;       // hips at mid-stance, a share of their standing height
  float bob;          // hips' further rise at mid-stance (negative: lower, as in a run)
  float clearance;    // swing ankle's lift, units
};
// Appends cycles of a gait at the stride's ground speed from the clip's start
// to the stride's cycle end, a key a frame at 60 a second; the arms, spine
// and head come from the phase function.
void gaitCycle(ClipDoc& c, const ground_speeds::Stride& at, const Gait& g, Pose (*upper)(float), int cycles);
// The walk and the run.
inline constexpr Gait kWalkGait{0.56f, 0.98f, 0, 0.6f};
inline constexpr Gait kRunGait{0.12f, 0.9f, -0.25f, 1.6f};
inline constexpr Gait kJogGait{0.35f, 0.95f, -0.1f, 1.0f};
}  // namespace poses

}  // namespace assetgen
