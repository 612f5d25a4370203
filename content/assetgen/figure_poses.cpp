// The pose vocabulary every figure shares: standing, walking and running.
#include <cmath>

#include "content/assetgen/figure_clips.h"

namespace assetgen::poses {

using namespace figure_rig;

Pose standing() {
  Pose p;
  p[LeftArm] = {0, 0, -6};
  p[RightArm] = {0, 0, 6};
  p[LeftForeArm] = {-12, 0, 0};
  p[RightForeArm] = {-12, 0, 0};
  p[LeftLeg] = {0, 0, -3};
  p[RightLeg] = {0, 0, 3};
  return p;
}

namespace {
float wave(float phase) { return std::sin(phase * 6.2831853f); }
// Knee bend through the stride: most at the passing position.
float knee(float phase, float amount) {
  const float s = wave(phase + 0.25f);
  return s > 0 ? amount * s : amount * 0.15f * -s;
}
}  // namespace

Pose walk(float ph) {
  Pose p = standing();
  const float s = wave(ph);
  p[LeftLeg] = {-26 * s, 0, -2};
  p[RightLeg] = {26 * s, 0, 2};
  p[LeftShin] = {knee(ph, 40), 0, 0};
  p[RightShin] = {knee(ph + 0.5f, 40), 0, 0};
  p[LeftArm] = {20 * s, 0, -6};
  p[RightArm] = {-20 * s, 0, 6};
  p[Spine] = {4, -5 * s, 0};
  return p;
}

Pose run(float ph) {
  Pose p = standing();
  const float s = wave(ph);
  p[LeftLeg] = {-50 * s - 12, 0, -2};
  p[RightLeg] = {50 * s - 12, 0, 2};
  p[LeftShin] = {20 + knee(ph, 85), 0, 0};
  p[RightShin] = {20 + knee(ph + 0.5f, 85), 0, 0};
  p[LeftArm] = {45 * s, 0, -8};
  p[RightArm] = {-45 * s, 0, 8};
  p[LeftForeArm] = {-80, 0, 0};
  p[RightForeArm] = {-80, 0, 0};
  p[Spine] = {16, -8 * s, 0};
  p[Head] = {-12, 0, 0};
  p.lift = 0.35f * std::fabs(wave(ph * 2 + 0.25f));
  return p;
}

void cycle(ClipDoc& c, Pose (*fn)(float), float t0, float t1, int cycles, int keysPerCycle) {
  const int n = cycles * keysPerCycle;
  for (int i = 0; i <= n; ++i) {
    const float f = static_cast<float>(i) / n;
    // A key at t1 closes the cycle on its first pose, so loops join up.
    c.poses.push_back({t0 + (t1 - t0) * f, fn(static_cast<float>(i % keysPerCycle) / keysPerCycle)});
  }
}

}  // namespace assetgen::poses
