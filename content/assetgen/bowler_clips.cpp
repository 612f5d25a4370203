// The bowler's 17 clips in the bowler's layout: body clips on the model (a
// right-arm action: run-up, gather, delivery stride, follow-through) and the
// run-up paths that carry the bowler object itself and call THROWBALL at the
// crease. The throw clip's arm passes the top at the release delay.
#include <string>

#include "content/assetgen/figure_clips.h"
#include "content/field_layout.h"
#include "content/run_up_strides.h"

namespace assetgen {

using namespace figure_rig;
using namespace clip_timings;

namespace {

Pose holdingBall() {
  Pose p = poses::standing();
  p[RightForeArm] = {-70, 0, 0};
  p[LeftForeArm] = {-60, 0, 0};
  p[RightArm] = {-15, 0, -12};
  p[LeftArm] = {-15, 0, 12};
  return p;
}

// The delivery: spin bowlers have a shorter, more upright action.
ClipDoc throwClip(int entry, float releaseDelay, bool spin) {
  ClipDoc c = clipFrom(kBowlerClips[entry]);
  const float rel = releaseDelay / c.length;
  Pose gather = poses::run(0.25f);  // the bound: both arms up, leaping
  gather[RightArm] = {-150, 0, 0};
  gather[LeftArm] = {-150, 0, 0};
  gather[RightForeArm] = {-40, 0, 0};
  gather[LeftForeArm] = {-40, 0, 0};
  gather.lift = spin ? 0.6f : 1.4f;
  Pose coil = poses::standing();  // back foot lands side-on, front arm high
  coil[Spine] = {-12, 70, 0};
  coil[Head] = {0, -60, 0};
  coil[LeftArm] = {-170, 0, 0};
  coil[RightArm] = {30, 0, 0};
  coil[RightForeArm] = {-20, 0, 0};
  coil[LeftLeg] = {-40, 0, 0};
  coil[LeftShin] = {30, 0, 0};
  coil[RightLeg] = {10, 0, 0};
  coil[RightShin] = {20, 0, 0};
  Pose release = poses::standing();  // front leg braced, bowling arm vertical
  release[Spine] = {10, spin ? 15.0f : 25.0f, 0};
  release[LeftArm] = {40, 0, -20};
  release[LeftForeArm] = {-60, 0, 0};
  release[RightArm] = {spin ? -175.0f : -180.0f, 0, 0};
  release[RightForeArm] = {spin ? -15.0f : -5.0f, 0, 0};
  release[LeftLeg] = {-35, 0, 0};
  release[LeftShin] = {5, 0, 0};
  release[RightLeg] = {25, 0, 0};
  release[RightShin] = {45, 0, 0};
  release.shiftZ = 0.6f;
  Pose follow = poses::standing();  // the arm comes down across the body
  follow[Spine] = {45, -35, 0};
  follow[Head] = {-30, 20, 0};
  follow[RightArm] = {-20, 0, -40};
  follow[RightForeArm] = {-40, 0, 0};
  follow[LeftArm] = {30, 0, -30};
  follow[LeftLeg] = {-40, 0, 0};
  follow[LeftShin] = {30, 0, 0};
  follow[RightLeg] = {30, 0, 0};
  follow[RightShin] = {60, 0, 0};
  c.poses = {{0, poses::run(0)}, {rel * 0.35f, gather}, {rel * 0.7f, coil}, {rel, release}, {rel + 0.18f, follow},
             {0.8f, follow}, {1, [&] {
                Pose p = poses::run(0.5f);
                p[Spine].x = 25;
                return p;
              }()}};
  return c;
}

ClipDoc pathClip(int entry, bool spin, bool rightSide) {
  ClipDoc c = clipFrom(kBowlerClips[entry]);
  using namespace field_layout;
  const float eventAt = spin ? kSpinPathThrowBallAt : kFastPathThrowBallAt;
  const float releaseAt = eventAt + (spin ? kSpinReleaseDelay : kFastReleaseDelay) / c.length;
  const float x = rightSide ? kBowlerSideX : -kBowlerSideX;
  const float endX = rightSide ? kFollowThroughSideX : -kFollowThroughSideX;
  Track t;
  t.path = "";
  t.hermite = false;  // an even run, no easing at the keys
  const float startZ = spin ? kSpinRunUpStartZ : kFastRunUpStartZ;
  t.position = {{0, x, 0, startZ},
                {eventAt, x, 0, kRunUpEndZ},
                {releaseAt, x * 0.8f, 0, kDeliveryZ},
                {releaseAt + 0.6f * (1 - releaseAt), (x + endX) * 0.5f, 0, kFollowThroughEndZ - 6},
                {1, endX, 0, kFollowThroughEndZ}};
  const float veer = rightSide ? 25.0f : -25.0f;
  t.euler = {{0, 0, 0, 0}, {releaseAt, 0, 0, 0}, {1, 0, veer, 0}};
  c.tracks.push_back(t);
  c.events.push_back({eventAt, std::string(kThrowBallFunction), std::string(kThrowBallParameter)});
  return c;
}

ClipDoc cycleClip(int entry, Pose (*fn)(float), int cycles) {
  ClipDoc c = clipFrom(kBowlerClips[entry]);
  poses::cycle(c, fn, 0, 1, cycles);
  return c;
}

}  // namespace

std::vector<ClipDoc> bowlerClips() {
  std::vector<ClipDoc> out;
  for (int spin = 0; spin < 2; ++spin) {
    const int base = spin ? 5 : 0;
    if (!spin) {  // IDLE of the pace kinds (entry 5, the walk, is shared)
      ClipDoc c = clipFrom(kBowlerClips[0]);
      Pose a = holdingBall(), b = holdingBall();
      b[Spine] = {5, 10, 0};
      b[Head] = {5, -10, 0};
      c.poses = {{0, a}, {0.5f, b}, {1, a}};
      out.push_back(c);
    }
    {
      ClipDoc c = clipFrom(kBowlerClips[base + 1]);  // IDLE_TO_RUN_POSE
      c.poses = {{0, holdingBall()}, {1, poses::run(0)}};
      out.push_back(c);
    }
    {  // RUNCYCLE: the fast bowler's run, the spinner's few jogging strides
      ClipDoc c = clipFrom(kBowlerClips[base + 2]);
      poses::gaitCycle(c, content::runUpStride(spin), spin ? poses::kJogGait : poses::kRunGait, spin ? +[](float ph) {
        Pose p = poses::run(ph);
        p[Spine].x = 10;
        return p;
      } : poses::run, 1);
      out.push_back(c);
    }
    out.push_back(throwClip(base + 3, spin ? kSpinReleaseDelay : kFastReleaseDelay, spin));
    {
      ClipDoc c = clipFrom(kBowlerClips[base + 4]);  // BODY_SETTLEMENT_1
      Pose bent = poses::run(0.5f);
      bent[Spine].x = 25;
      c.poses = {{0, bent}, {0.6f, poses::standing()}, {1, holdingBall()}};
      out.push_back(c);
    }
    {  // WALKCYCLE (5 also the spinner's IDLE)
      ClipDoc c = clipFrom(kBowlerClips[base + 5]);
      poses::gaitCycle(c, spin ? ground_speeds::kSpinBowlerWalk : ground_speeds::kBowlerWalk, poses::kWalkGait, poses::walk, 2);
      out.push_back(c);
    }
  }
  out.push_back(pathClip(kBowlerPathFastLeft, false, false));
  out.push_back(pathClip(kBowlerPathSpinLeft, true, false));
  out.push_back(pathClip(kBowlerPathFastRight, false, true));
  out.push_back(pathClip(kBowlerPathSpinRight, true, true));
  out.push_back(cycleClip(15, poses::walk, 2));  // BOWLER_RETURN_BACK
  {
    ClipDoc c = clipFrom(kBowlerClips[16]);  // BOWLER_CHEERING: arms up, a leap, fists pumping
    Pose up = poses::standing();
    up[RightArm] = {-10, 0, 160};
    up[LeftArm] = {-10, 0, -160};
    up[Head] = {-25, 0, 0};
    Pose leap = up;
    leap.lift = 1.6f;
    leap[LeftLeg] = {-40, 0, 0};
    leap[LeftShin] = {70, 0, 0};
    leap[RightLeg] = {-20, 0, 0};
    leap[RightShin] = {60, 0, 0};
    Pose pump = poses::standing();
    pump[RightArm] = {-60, 0, 40};
    pump[RightForeArm] = {-120, 0, 0};
    pump[LeftArm] = {-60, 0, -40};
    pump[LeftForeArm] = {-120, 0, 0};
    pump[Spine] = {15, 0, 0};
    c.poses = {{0, poses::standing()}, {0.2f, up}, {0.35f, leap}, {0.5f, up}, {0.65f, pump}, {0.8f, up}, {1, poses::standing()}};
    out.push_back(c);
  }
  return out;
}

}  // namespace assetgen
