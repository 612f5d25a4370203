#pragma once
// The bowler's run-up as a stride: the path clip carries him at an even speed
// from his mark to the start of the delivery stride while his run cycle plays,
// so the cycle's feet are laid for that speed.
#include "content/field_layout.h"
#include "field/clip_timings.h"
#include "field/ground_speeds.h"

namespace content {

// The run cycle plays at the bowler's RunCycleAnimationSpeed, 1 in the scene.
constexpr ground_speeds::Stride runUpStride(bool spin) {
  using namespace clip_timings;
  const float startZ = spin ? field_layout::kSpinRunUpStartZ : field_layout::kFastRunUpStartZ;
  const float runUpSeconds = (spin ? kSpinPathThrowBallAt : kFastPathThrowBallAt) *
                             kBowlerClips[spin ? kBowlerPathSpinLeft : kBowlerPathFastLeft].length;
  return {kBowlerClips[spin ? 7 : 2].name, (field_layout::kRunUpEndZ - startZ) / runUpSeconds, 1};
}

}  // namespace content
