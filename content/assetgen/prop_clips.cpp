// Clips of the props, effects and cameras: the stumps breaking, the toss,
// the pitch marker, the decision plane, the cheerleaders' dance, the camera
// director's moves and each ground's fly-over.
#include <cmath>
#include <string>

#include "content/assetgen/figure_clips.h"
#include "content/back_view_camera.h"
#include "content/field_layout.h"
#include "content/ground_looks.h"
#include "content/prop_rig.h"
#include "content/walk_in_path.h"

namespace assetgen {

using namespace clip_timings;
using namespace prop_rig;

namespace {

constexpr float kDeg = 57.2957795f;

// Euler angles that look from `from` at `to` (positive pitch looks down).
V3 look(V3 from, V3 to) {
  const float dx = to.x - from.x, dy = to.y - from.y, dz = to.z - from.z;
  return {-std::atan2(dy, std::sqrt(dx * dx + dz * dz)) * kDeg, std::atan2(dx, dz) * kDeg, 0};
}

// A camera move through points, each looking at its target.
ClipDoc cameraMove(const ClipSpec& spec, std::initializer_list<std::pair<V3, V3>> path) {
  ClipDoc c = clipFrom(spec);
  Track t;
  const size_t n = path.size();
  size_t i = 0;
  for (const auto& [from, to] : path) {
    const float f = n > 1 ? static_cast<float>(i++) / (n - 1) : 0;
    const V3 e = look(from, to);
    t.position.push_back({f, from.x, from.y, from.z});
    t.euler.push_back({f, e.x, e.y, e.z});
  }
  c.tracks.push_back(t);
  return c;
}

// The walk-in, the camera keyed on the batsman's path.
ClipDoc enteringCamera() {
  ClipDoc c = clipFrom(kCameraBatsmanEntering);
  Track t;
  // Keys along his walk, then one holding on him standing.
  constexpr int kWalkKeys = 6;
  for (int i = 0; i <= kWalkKeys; ++i) {
    const float seconds = i < kWalkKeys ? walk_in_path::kSeconds * i / (kWalkKeys - 1) : kCameraBatsmanEntering.length;
    const float f = seconds / kCameraBatsmanEntering.length;
    const walk_in_path::CameraPose pose = walk_in_path::cameraAt(seconds);
    const V3 from{pose.from.x, pose.from.y, pose.from.z};
    const V3 e = look(from, {pose.to.x, pose.to.y, pose.to.z});
    t.position.push_back({f, from.x, from.y, from.z});
    t.euler.push_back({f, e.x, e.y, e.z});
  }
  c.tracks.push_back(t);
  return c;
}

// Stumps knocked over: tilt per stump (x = back, z = sideways) and bail flights.
ClipDoc stumpsClip(int entry, const V3 (&tilt)[3], float bailSide, float bailFly) {
  ClipDoc c = clipFrom(kStumpsClips[entry]);
  for (int s = 0; s < 3; ++s) {
    Track t;
    t.path = std::string(kStumpNames[s]);
    t.euler = {{0, 0, 0, 0}, {0.25f, tilt[s].x * 0.8f, 0, tilt[s].z * 0.8f}, {0.5f, tilt[s].x, 0, tilt[s].z}, {1, tilt[s].x, 0, tilt[s].z}};
    c.tracks.push_back(t);
  }
  for (int b = 0; b < 2; ++b) {
    Track t;
    t.path = std::string(kBailNames[b]);
    const float x0 = kBailX[b], side = bailSide * (b ? 1.3f : 1.0f), back = bailFly * (b ? 0.8f : 1.1f);
    t.position = {{0, x0, kBailY, 0},
                  {0.3f, x0 + side * 0.5f, kBailY + 1.6f * bailFly, back * 0.5f},
                  {0.6f, x0 + side, 0.1f, back},
                  {1, x0 + side * 1.1f, 0.08f, back * 1.1f}};
    t.euler = {{0, 0, 0, 0}, {0.3f, 200 * bailFly, 90.0f * static_cast<float>(b), 0}, {0.6f, 360, 180, 90}, {1, 360, 180, 90}};
    t.hermite = false;
    c.tracks.push_back(t);
  }
  return c;
}

ClipDoc standStumps() {
  ClipDoc c = clipFrom(kStumpsClips[10]);  // NORMAL: everything upright, bails on
  for (int s = 0; s < 3; ++s) {
    Track t;
    t.path = std::string(kStumpNames[s]);
    t.euler = {{0, 0, 0, 0}, {1, 0, 0, 0}};
    c.tracks.push_back(t);
  }
  for (int b = 0; b < 2; ++b) {
    Track t;
    t.path = std::string(kBailNames[b]);
    t.position = {{0, kBailX[b], kBailY, 0}, {1, kBailX[b], kBailY, 0}};
    t.euler = {{0, 0, 0, 0}, {1, 0, 0, 0}};
    c.tracks.push_back(t);
  }
  return c;
}

Pose cheerPose(float ph) {
  Pose p = poses::standing();
  const float s = std::sin(ph * 6.2831853f);
  p[figure_rig::LeftArm] = {-20, 0, -120 - 40 * s};
  p[figure_rig::RightArm] = {-20, 0, 120 - 40 * s};
  p[figure_rig::LeftForeArm] = {-20, 0, 0};
  p[figure_rig::RightForeArm] = {-20, 0, 0};
  p[figure_rig::Hips] = {0, 12 * s, 6 * s};
  p[figure_rig::LeftLeg] = {-25 * std::fmax(0.0f, s), 0, -8};
  p[figure_rig::LeftShin] = {40 * std::fmax(0.0f, s), 0, 0};
  p[figure_rig::RightLeg] = {-25 * std::fmax(0.0f, -s), 0, 8};
  p[figure_rig::RightShin] = {40 * std::fmax(0.0f, -s), 0, 0};
  p[figure_rig::Head] = {0, 0, 10 * s};
  p.lift = 0.3f * std::fabs(s);
  return p;
}

}  // namespace

std::vector<ClipDoc> propClips() {
  std::vector<ClipDoc> out;
  // Stumps, by STUMPS_ANIMATION value: pace knocks them back, spin less,
  // stumpings take the bails off sideways.
  const V3 fast1[3] = {{55, 0, -10}, {75, 0, 0}, {0, 0, 0}};
  const V3 fast2[3] = {{0, 0, 0}, {30, 0, 5}, {80, 0, 25}};
  const V3 spin1[3] = {{25, 0, -5}, {0, 0, 0}, {0, 0, 0}};
  const V3 spin2[3] = {{0, 0, 0}, {20, 0, 0}, {15, 0, 8}};
  const V3 none[3] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
  const V3 kickL[3] = {{0, 0, 12}, {6, 0, 6}, {0, 0, 0}};
  const V3 kickR[3] = {{0, 0, 0}, {6, 0, -6}, {0, 0, -12}};
  out.push_back(stumpsClip(0, fast1, -0.6f, 6));
  out.push_back(stumpsClip(1, fast2, 0.8f, 7));
  out.push_back(stumpsClip(2, spin1, -0.4f, 3));
  out.push_back(stumpsClip(3, spin2, 0.4f, 3));
  out.push_back(stumpsClip(4, none, -3, 0.6f));
  out.push_back(stumpsClip(5, kickL, -3.5f, 0.8f));
  out.push_back(stumpsClip(6, kickL, -4.5f, 1.2f));
  out.push_back(stumpsClip(7, none, 3, 0.6f));
  out.push_back(stumpsClip(8, kickR, 3.5f, 0.8f));
  out.push_back(stumpsClip(9, kickR, 4.5f, 1.2f));
  out.push_back(standStumps());

  {  // The toss coin: flicked up at the show time, caught at the hide time.
    ClipDoc c = clipFrom(kTossCoin);
    Track t;
    const float a = kTossCoinShowAfter, b = kTossCoinHideAfter, m = (a + b) / 2;
    t.position = {{0, 0, 0, 0}, {a, 0, 0, 0}, {m, 0, 6, 0}, {b, 0, 0, 0}, {1, 0, 0, 0}};
    t.euler = {{0, 0, 0, 0}, {a, 0, 0, 0}, {m, 1080, 0, 0}, {b, 2160, 0, 0}, {1, 2160, 0, 0}};
    t.hermite = false;
    c.tracks.push_back(t);
    out.push_back(c);
  }
  {  // The umpire flicks the coin with his right thumb and watches it fall.
    ClipDoc c = clipFrom(kTossUmpire);
    Pose hold = poses::standing();
    hold[figure_rig::RightArm] = {-60, 0, 0};
    hold[figure_rig::RightForeArm] = {-50, 0, 0};
    Pose flick = hold;
    flick[figure_rig::RightArm] = {-90, 0, 0};
    flick[figure_rig::RightForeArm] = {-80, 0, 0};
    flick[figure_rig::Head] = {-40, 0, 0};
    Pose watch = poses::standing();
    watch[figure_rig::Head] = {30, 0, 0};
    c.poses = {{0, poses::standing()}, {kTossCoinShowAfter * 0.7f, hold}, {kTossCoinShowAfter, flick},
               {kTossCoinHideAfter, watch}, {1, watch}};
    out.push_back(c);
  }
  {  // The captains wait, shifting their weight.
    ClipDoc c = clipFrom(kTossCaptain);
    Pose a = poses::standing(), b = a;
    b[figure_rig::Spine] = {3, 6, 2};
    b[figure_rig::Head] = {-10, -10, 0};
    c.poses = {{0, a}, {0.5f, b}, {1, a}};
    out.push_back(c);
  }
  {  // The pitch marker turns while the length is chosen.
    ClipDoc c = clipFrom(kMarkerRotation);
    Track t;
    t.hermite = false;
    t.euler = {{0, 0, 0, 0}, {0.5f, 0, 180, 0}, {1, 0, 360, 0}};
    c.tracks.push_back(t);
    out.push_back(c);
  }
  {  // ... and pulses at the throw.
    ClipDoc c = clipFrom(kMarkerScale);
    Track t;
    t.scale = {{0, 1, 1, 1}, {0.4f, 1.7f, 1.7f, 1.7f}, {1, 1, 1, 1}};
    c.tracks.push_back(t);
    out.push_back(c);
  }
  {  // The decision plane springs up from nothing and settles.
    ClipDoc c = clipFrom(kEffectUmpireDecision);
    Track t;
    t.scale = {{0, 0.01f, 0.01f, 0.01f}, {0.15f, 1.25f, 1.25f, 1.25f}, {0.25f, 1, 1, 1}, {0.85f, 1, 1, 1}, {1, 1.1f, 1.1f, 1.1f}};
    c.tracks.push_back(t);
    out.push_back(c);
  }
  {
    ClipDoc c = clipFrom(kCheerGirlsDance);
    poses::cycle(c, cheerPose, 0, 1, 1);
    out.push_back(c);
  }
  {  // Batsman slow-motion replay: a lofted straight hit, the contact at its table time.
    ClipDoc c = clipFrom(kBatsmanSlowMotion);
    c.heldPath = std::string(figure_rig::kBatPath);
    Pose stance = poses::standing(), lift = stance, hit = stance, finish = stance;
    lift[figure_rig::LeftArm] = {-20, 0, 150};
    lift[figure_rig::RightArm] = {-20, 0, 130};
    lift[figure_rig::Spine] = {15, 20, 0};
    hit[figure_rig::LeftArm] = {-40, 0, -10};
    hit[figure_rig::RightArm] = {-40, 0, -20};
    hit[figure_rig::Spine] = {25, -10, 0};
    hit[figure_rig::LeftLeg] = {-40, 0, -25};
    hit[figure_rig::LeftShin] = {40, 0, 0};
    finish[figure_rig::LeftArm] = {-30, 0, -170};
    finish[figure_rig::RightArm] = {-30, 0, -160};
    finish[figure_rig::Spine] = {5, -60, 0};
    finish[figure_rig::LeftLeg] = hit[figure_rig::LeftLeg];
    finish[figure_rig::LeftShin] = hit[figure_rig::LeftShin];
    c.poses = {{0, stance}, {kSlowMotionContactAt * 0.5f, lift}, {kSlowMotionContactAt, hit}, {0.8f, finish}, {1, finish}};
    out.push_back(c);
  }

  using namespace field_layout;
  const V3 striker{0, 5, kStumpsZ - 6};
  out.push_back(cameraMove(kCameraFasterClip, {{{0, 34, -190}, striker}, {{0, 30, -165}, striker}, {{0, 26, -135}, striker}}));
  out.push_back(cameraMove(kCameraSpinnerClip, {{{0, 30, -150}, striker}, {{0, 26, -128}, striker}}));
  {  // The back view glides down from behind the keeper to its rest place.
    using back_view_camera::kRest, back_view_camera::kStart;
    const auto v = [](back_view_camera::Point p) { return V3{p.x, p.y, p.z}; };
    out.push_back(cameraMove(kCameraBackViewClip, {{v(kStart.from), v(kStart.to)}, {v(kRest.from), v(kRest.to)}}));
  }
  out.push_back(enteringCamera());
  out.push_back(cameraMove(kCameraBowlerReturnBack,
                           {{{28, 14, -20}, {0, 5, -55}}, {{22, 12, -45}, {0, 5, -80}}, {{16, 11, -70}, {0, 5, -110}}}));
  out.push_back(cameraMove(kCameraCheerGirls,
                           {{{-160, 14, -215}, {-205, 6, -268}}, {{-175, 10, -232}, {-205, 6, -268}}, {{-186, 8, -244}, {-205, 7, -268}}}));

  // Fly-overs: a high sweep around the ground that ends behind the bowler.
  for (const auto& g : ground_looks::kLooks) {
    ClipDoc c;
    c.name = std::string(g.name) + "_GroundView";
    c.length = kGroundViewLength;
    Track t;
    float prevYaw = 0;
    const int steps = 8;
    for (int i = 0; i <= steps; ++i) {
      const float f = static_cast<float>(i) / steps * 0.8f;
      const float a = (g.flyStartDeg + g.flySweepDeg * i / steps) / kDeg;
      const float r = 470 - 120.0f * i / steps;
      const V3 from{r * std::sin(a), g.flyHeight - 50.0f * i / steps, r * std::cos(a)};
      V3 e = look(from, {0, 0, 0});
      while (e.y - prevYaw > 180) e.y -= 360;  // keep the turn continuous
      while (e.y - prevYaw < -180) e.y += 360;
      prevYaw = e.y;
      t.position.push_back({f, from.x, from.y, from.z});
      t.euler.push_back({f, e.x, e.y, e.z});
    }
    const V3 end{0, 32, -185};
    V3 e = look(end, striker);
    while (e.y - prevYaw > 180) e.y -= 360;
    while (e.y - prevYaw < -180) e.y += 360;
    t.position.push_back({1, end.x, end.y, end.z});
    t.euler.push_back({1, e.x, e.y, e.z});
    c.tracks.push_back(t);
    out.push_back(c);
  }
  return out;
}

}  // namespace assetgen
