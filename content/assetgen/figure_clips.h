#pragma once
// The figures' clips, authored as poses: every clip the batsman, runner,
// bowler, fielders, keeper and umpire play, named and timed by the clip
// timing table. Each returns the clip documents to write under AnimationClips/.
#include <vector>

#include "content/assetgen/clip_writer.h"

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
}  // namespace poses

}  // namespace assetgen
