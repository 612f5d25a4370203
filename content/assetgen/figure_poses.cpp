// The pose vocabulary every figure shares: standing, walking and running.
#include <algorithm>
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

namespace assetgen::poses {

using namespace figure_rig;

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kDeg = 180 / kPi;

struct P2 {
  float z, y;
};

// A foot point (heel or toe, at the sole) turned with the shin by phi about x.
P2 footPoint(float z, float phi) {
  const float y = -kFootHeight;
  return {y * std::sin(phi) + z * std::cos(phi), y * std::cos(phi) - z * std::sin(phi)};
}

struct Leg {
  float thigh, knee, phi;  // degrees for the pose; phi, the shin's turn in the figure, in radians
};

// Thigh and knee that put the ankle at a, the hip joint at height hip; the knee bends back.
Leg reach(P2 a, float hip) {
  const float dz = a.z, dy = a.y - hip;
  const float d = std::clamp(std::sqrt(dz * dz + dy * dy), 0.5f, 0.999f * (kThighLength + kShinLength));
  const float beta = std::atan2(dz, -dy);
  const float c1 = (kThighLength * kThighLength + d * d - kShinLength * kShinLength) / (2 * kThighLength * d);
  const float c2 = (kThighLength * kThighLength + kShinLength * kShinLength - d * d) / (2 * kThighLength * kShinLength);
  const float alpha = std::acos(std::clamp(c1, -1.0f, 1.0f));
  const float gamma = kPi - std::acos(std::clamp(c2, -1.0f, 1.0f));
  const float thigh = beta + alpha;
  return {-thigh * kDeg, gamma * kDeg, gamma - thigh};
}

// The stance leg with the foot laid flat with its ankle over f: the heel
// bears weight while the shin leans back, the toe once it leans forward.
Leg stance(float f, float hip, P2* ankle) {
  Leg l = reach({f, kFootHeight}, hip);
  P2 a{};
  for (int i = 0; i < 16; ++i) {
    const float pivot = l.phi <= 0 ? -kFootBack : kFootForward;
    const P2 off = footPoint(pivot, l.phi);
    a = {f + pivot - off.z, -off.y};
    l = reach(a, hip);
  }
  if (ankle) *ankle = a;
  return l;
}

float smooth(float s) { return s * s * (3 - 2 * s); }

}  // namespace

void gaitCycle(ClipDoc& c, const ground_speeds::Stride& at, const Gait& g, Pose (*upper)(float), int cycles) {
  const float t0 = 0, t1 = at.cycleEnd;
  const float cycleTime = (t1 - t0) * c.length / float(cycles);  // clip seconds
  const float stride = at.groundSpeed / at.clipSpeed * cycleTime;   // ground a cycle
  const float travel = stride * g.duty;                           // ground under a stance foot
  // Hips as high as the stance leg allows: near straight under the hips, still
  // reaching the ground where the foot lands.
  const float legReach = 0.97f * (kThighLength + kShinLength);
  const float hipMid = std::min(kHipHeight * g.height, legReach + kFootHeight);
  const float hipLand = std::sqrt(legReach * legReach - travel * travel / 4) + kFootHeight;
  const float hip0 = g.bob < 0 ? std::min(hipMid, hipLand) : (hipMid + std::min(hipMid, hipLand)) / 2;
  const float bob = g.bob < 0 ? g.bob : (hipMid - std::min(hipMid, hipLand)) / 2 + g.bob;
  const auto hipAt = [&](float ph) { return hip0 + bob * std::cos(4 * kPi * (ph - 0.5f)); };
  const int perCycle = std::max(8, int(std::lround(cycleTime * 60)));
  const int n = cycles * perCycle;
  for (int i = 0; i <= n; ++i) {
    const float ph = float(i % perCycle) / float(perCycle);
    Pose p = upper(ph);
    const float hip = hipAt(ph);
    for (int side = 0; side < 2; ++side) {
      // The left foot is mid-stance at half a cycle, the right at the start.
      const float landAt = 0.5f * (1 - side) + 0.5f - g.duty / 2;
      const float tau = std::fmod(ph - landAt + 2, 1.0f);
      Leg l;
      if (tau < g.duty) {
        l = stance(travel / 2 - travel * tau / g.duty, hip, nullptr);
      } else {
        P2 off, on;
        stance(-travel / 2, hipAt(landAt + g.duty), &off);
        stance(travel / 2, hipAt(landAt + 1), &on);
        // The foot leaves and lands moving back under the hips at the ground
        // speed, so it does not skid as it comes and goes; the terms that
        // carry that speed die away within a few frames of either end.
        const float s = (tau - g.duty) / (1 - g.duty), k = smooth(s);
        const float m = -stride * (1 - g.duty);
        const float z = off.z + (on.z - off.z) * k + m * (s * std::pow(1 - s, 8.0f) - (1 - s) * std::pow(s, 8.0f));
        l = reach({z, off.y + (on.y - off.y) * k + g.clearance * std::sin(kPi * s)}, hip);
      }
      p[side ? figure_rig::RightLeg : figure_rig::LeftLeg] = {l.thigh, 0, 0};
      p[side ? figure_rig::RightShin : figure_rig::LeftShin] = {l.knee, 0, 0};
    }
    p.lift = 0;
    p.lift = std::max(0.0f, hip - groundedHipHeight(p));
    c.poses.push_back({t0 + (t1 - t0) * float(i) / float(n), p});
  }
}

}  // namespace assetgen::poses
