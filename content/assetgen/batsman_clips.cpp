// The batsman's 54 clips. The figure faces +z (the off side of a right-hander
// in his stance); the bowler is along -x, the keeper along +x. Arms swing in
// the x-y plane about z (+ = back toward the keeper, - = through toward the
// bowler); a horizontal bat points the arms forward (x = -90) and turns them
// about y. Every stroke's contact pose sits exactly at its table time.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <tuple>

#include "content/assetgen/figure_clips.h"
#include "content/bat_zones.h"

namespace assetgen {

using namespace figure_rig;
using clip_timings::kBatsmanClips;

namespace {

// The guard stance: side-on, knees flexed, bat grounded by the back foot.
Pose stance() {
  Pose p;
  p[LeftLeg] = {-12, 0, -9};
  p[LeftShin] = {22, 0, 0};
  p[RightLeg] = {-12, 0, 9};
  p[RightShin] = {22, 0, 0};
  p[Hips] = {0, 0, 0};
  p[Spine] = {22, 0, 0};
  p[Head] = {-18, -75, 0};
  p[LeftArm] = {-28, 0, 24};
  p[LeftForeArm] = {-30, 0, 0};
  p[RightArm] = {-30, 0, -12};
  p[RightForeArm] = {-30, 0, 0};
  p.held = {-8, 0, 0};
  return p;
}

// Both arms set to one swing angle in the x-y plane, hands together.
void swingArms(Pose& p, float zAngle, float pitch = -20) {
  p[LeftArm] = {pitch, 0, zAngle + 22};
  p[RightArm] = {pitch, 0, zAngle - 10};
  p[LeftForeArm] = {-35, 0, 0};
  p[RightForeArm] = {-35, 0, 0};
}

// Both arms pointing out level-ish in front and turned about y (a cross-bat stroke).
void crossArms(Pose& p, float yaw, float pitch = -85) {
  p[LeftArm] = {pitch, yaw + 18, 0};
  p[RightArm] = {pitch, yaw - 8, 0};
  p[LeftForeArm] = {-5, 0, 0};
  p[RightForeArm] = {-5, 0, 0};
}

// The front (left) foot strides toward the bowler; amount 0..1, turn = toward
// the off side (+) or the leg side (-).
void frontFoot(Pose& p, float amount, float turn = 0) {
  p[LeftLeg] = {-12 - 10 * amount + turn * -0.3f, 0, -9 - 32 * amount};
  p[LeftShin] = {22 + 28 * amount, 0, 0};
  p[RightLeg] = {-8, 0, 9 + 10 * amount};
  p[RightShin] = {12, 0, 0};
  p.shiftX = -1.2f * amount;
  p.shiftZ = 0.25f * turn / 30.0f;
}

// Back foot: the right foot steps back and across, the body stands taller.
void backFoot(Pose& p, float amount) {
  p[RightLeg] = {-6, 0, 16 * amount + 4};
  p[RightShin] = {10, 0, 0};
  p[LeftLeg] = {-6, 0, -10};
  p[LeftShin] = {12, 0, 0};
  p[Spine] = {10, 0, 0};
  p.shiftX = 0.9f * amount;
}

struct ShotShape {
  enum Kind { Drive, Cut, Pull, Glance, Scoop, Loft } kind;
  float stride;   // front-foot stride (drives)
  float turn;     // spine yaw at contact: + faces more to the off side
  float height;   // cross-bat height: arm pitch at contact
  float yaw;      // cross-bat direction at contact
};

Pose backlift(const ShotShape& s) {
  Pose p = stance();
  p[Spine] = {18, 12, 0};
  p[Head] = {-15, -80, 0};
  swingArms(p, s.kind == ShotShape::Loft ? 150 : 118, -10);
  p.held = {-25, 0, 0};
  return p;
}

Pose contact(const ShotShape& s) {
  Pose p = stance();
  switch (s.kind) {
    case ShotShape::Drive:
      frontFoot(p, s.stride, s.turn);
      p[Spine] = {30, s.turn - 10, 0};
      p[Head] = {-25, -65, 0};
      swingArms(p, -8, -25);
      p.held = {-15, 0, 0};
      break;
    case ShotShape::Loft:
      frontFoot(p, s.stride, s.turn);
      p[Spine] = {20, s.turn - 20, 0};
      p[Head] = {-20, -65, 0};
      swingArms(p, -25, -35);
      p.held = {-20, 0, 0};
      break;
    case ShotShape::Cut:
      backFoot(p, 0.6f);
      p[Spine] = {18, s.turn, 0};
      p[Head] = {-10, -40, 0};
      crossArms(p, s.yaw, s.height);
      p.held = {-10, 0, 0};
      break;
    case ShotShape::Pull:
      backFoot(p, 1.0f);
      p[Spine] = {8, s.turn, 0};
      p[Head] = {-12, -80, 0};
      crossArms(p, s.yaw, s.height);
      p.held = {0, 0, 0};
      break;
    case ShotShape::Glance:
      frontFoot(p, s.stride * 0.5f, s.turn);
      p[Spine] = {24, s.turn, 0};
      p[Head] = {-22, -70, 0};
      swingArms(p, 6, 10);
      p.held = {25, s.yaw, 0};
      break;
    case ShotShape::Scoop:
      p[LeftLeg] = {-40, 0, -20};
      p[LeftShin] = {70, 0, 0};
      p[RightLeg] = {-30, 0, 25};
      p[RightShin] = {80, 0, 0};
      p[Spine] = {35, -10, 0};
      p[Head] = {-30, -70, 0};
      crossArms(p, -70, -60);
      p.held = {-30, 0, 0};
      break;
  }
  return p;
}

Pose followThrough(const ShotShape& s) {
  Pose p = contact(s);
  switch (s.kind) {
    case ShotShape::Drive:
      p[Spine] = {18, s.turn - 35, 0};
      p[Head] = {-20, -55, 0};
      swingArms(p, -120, -30);
      p.held = {-30, 0, 0};
      break;
    case ShotShape::Loft:
      p[Spine] = {5, s.turn - 70, 0};
      p[Head] = {-35, -45, 0};
      swingArms(p, -165, -30);
      p.held = {-40, 0, 0};
      break;
    case ShotShape::Cut:
      p[Spine] = {20, s.turn + 25, 0};
      crossArms(p, s.yaw + 70, s.height + 30);
      break;
    case ShotShape::Pull:
      p[Spine] = {5, s.turn - 75, 0};
      crossArms(p, s.yaw - 80, s.height - 20);
      break;
    case ShotShape::Glance:
      p[Spine] = {20, s.turn - 20, 0};
      swingArms(p, 20, 35);
      p.held = {40, s.yaw, 0};
      break;
    case ShotShape::Scoop:
      p[Spine] = {20, 10, 0};
      swingArms(p, 150, -15);
      p.held = {-20, 0, 0};
      break;
  }
  return p;
}

// The shape of each of the 20 strokes, by BATSMAN_STATES value.
ShotShape shapeOf(int state) {
  using K = ShotShape;
  switch (state) {
    case 0: return {K::Pull, 0, -20, -115, -75};       // HOOK
    case 1: return {K::Glance, 0.6f, -15, 0, -40};     // LEG_GLANCE
    case 2: return {K::Glance, 0.3f, 10, 0, 45};       // BYE_AREA (fine, behind square)
    case 3: return {K::Scoop, 0, 0, 0, 0};             // SCOOP
    case 4: return {K::Cut, 0, 30, -75, 55};           // LATE_CUT
    case 5: return {K::Cut, 0, 15, -85, 0};            // SQUARE_CUT
    case 6: return {K::Drive, 1.0f, 25, 0, 0};         // FRONTFOOT_COVER_DRIVE
    case 7: return {K::Drive, 0.7f, 20, 0, 0};         // COVER_DRIVE
    case 8: return {K::Drive, 1.0f, 8, 0, 0};          // FRONTFOOT_OFF_DRIVE
    case 9: return {K::Drive, 0.6f, 5, 0, 0};          // OFF_DRIVE
    case 10: return {K::Drive, 0.8f, -5, 0, 0};        // STRAIGHT_DRIVE
    case 11: return {K::Drive, 0.7f, -22, 0, 0};       // ON_DRIVE
    case 12: return {K::Loft, 1.0f, -10, 0, 0};        // BIG_SHOT
    case 13: return {K::Pull, 0, -15, -90, -70};       // PULL
    case 41: return {K::Pull, 0, -25, -135, -75};      // HOOK_BOUNCE
    case 43: return {K::Pull, 0, -20, -120, -70};      // PULL_BOUNCE
    case 45: return {K::Glance, 0.2f, -20, 0, -60};    // LEG_GLANCE_BOUNCE
    case 47: return {K::Cut, 0, 15, -115, 0};          // SQUARE_CUT_BOUNCE
    case 49: return {K::Cut, 0, 30, -110, 55};         // LATE_CUT_BOUNCE
    case 51: return {K::Cut, 0, 20, -145, 20};         // UPPER_CUT
    default: return {K::Drive, 0.5f, 0, 0, 0};
  }
}

// A turn of the arms (both together, so the hands stay on the handle: x y
// z), of the bat in the hands (x y z) and of the back's bend, added to a pose.
using Aim = std::array<float, 7>;

Pose aimed(Pose p, const Aim& d) {
  for (Joint arm : {LeftArm, RightArm}) p[arm] = {p[arm].x + d[0], p[arm].y + d[1], p[arm].z + d[2]};
  p.held = {p.held.x + d[3], p.held.y + d[4], p.held.z + d[5]};
  p[Spine].x += d[6];
  return p;
}

// The aim that puts the bat's sweet spot inside the stroke's zone, where the
// scene's trigger meets the ball, and as near its aim point as the body
// allows: coordinate descent from the authored contact pose, each turn kept
// to a body's range.
Aim aimAtZone(const Pose& p, int state) {
  Aim delta{};
  const bat_zones::Zone* z = bat_zones::zoneOf(kBatsmanClips[state].name);
  if (!z) return delta;
  const bat_zones::Box box = bat_zones::boxOf(*z);
  const V3 sweet{bat_zones::kSweetSpot[0], bat_zones::kSweetSpot[1], bat_zones::kSweetSpot[2]};
  constexpr float kInside = 0.3f;  // kept this far inside the box's faces
  auto miss = [&](const Aim& d) {
    const V3 at = heldPoint(withinWaistTwist(aimed(p, d)), sweet);
    const float q[3] = {at.x, at.y, at.z};
    float outside = 0, off = 0;
    for (int k = 0; k < 3; ++k) {
      const float mid = box.at[k] + box.center[k];
      const float half = std::max(0.0f, box.size[k] / 2 - kInside);
      const float past = std::max(0.0f, std::fabs(q[k] - mid) - half);
      outside += past * past;
      off += (q[k] - box.aim[k]) * (q[k] - box.aim[k]);
    }
    return 100 * outside + off;
  };
  const float lo[7] = {-60, -60, -60, -90, -90, -60, -10}, hi[7] = {60, 60, 60, 90, 90, 60, 25};
  float best = miss(delta);
  for (float step = 16; step >= 0.25f; step *= 0.5f)
    for (bool moved = true; moved;) {
      moved = false;
      for (int i = 0; i < 7; ++i)
        for (float dir : {1.0f, -1.0f}) {
          Aim d = delta;
          d[i] = std::clamp(d[i] + dir * step, lo[i], hi[i]);
          const float m = miss(d);
          if (m < best - 1e-6f) {
            best = m;
            delta = d;
            moved = true;
          }
        }
    }
  return delta;
}

ClipDoc figureClip(int state) {
  ClipDoc c = clipFrom(kBatsmanClips[state]);
  c.heldPath = std::string(kBatPath);
  return c;
}

ClipDoc shotClip(int state, float contactAt) {
  const ShotShape s = shapeOf(state);
  ClipDoc c = figureClip(state);
  const Aim aim = aimAtZone(contact(s), state);
  const Pose hit = aimed(contact(s), aim);
  // Half the aim carried into the backlift and the follow-through spreads it over the swing.
  Aim half = aim;
  for (float& a : half) a *= 0.5f;
  // Wind-up, downswing, contact, follow-through; the backlift peaks well
  // before the contact so a scrubbed swing always comes down onto the ball.
  const float lift = contactAt * 0.5f;
  c.poses = {{0, stance()},
             {lift, aimed(backlift(s), half)},
             {contactAt - 0.1f, [&] {
                Pose p = contact(s);
                if (s.kind == ShotShape::Cut || s.kind == ShotShape::Pull || s.kind == ShotShape::Scoop)
                  crossArms(p, (s.kind == ShotShape::Scoop ? -70.0f : s.yaw) + (s.kind == ShotShape::Pull ? 60.0f : -50.0f),
                            s.kind == ShotShape::Scoop ? -60.0f : s.height);
                else
                  swingArms(p, 45, -20);
                return aimed(p, aim);  // the downswing comes onto the aimed contact
              }()},
             {contactAt, hit},
             {std::min(0.97f, contactAt + 0.5f * (1 - contactAt)), aimed(followThrough(s), half)},
             {1, followThrough(s)}};
  return c;
}

// Follow-through clip: from the stroke's end back to the stance.
ClipDoc returnClip(int returnState, int shotState) {
  ClipDoc c = figureClip(returnState);
  const Pose end = followThrough(shapeOf(shotState));
  Pose mid = end;
  swingArms(mid, 20, -20);
  c.poses = {{0, end}, {0.45f, mid}, {1, stance()}};
  return c;
}

Pose standWithBat() {
  Pose p = poses::standing();
  p[RightArm] = {-10, 0, 6};
  p[RightForeArm] = {-30, 0, 0};
  p.held = {70, 0, 0};
  return p;
}

}  // namespace

std::vector<ClipDoc> batsmanClips() {
  std::vector<ClipDoc> out;
  for (const auto& shot : clip_timings::kShotContacts) out.push_back(shotClip(shot.state, shot.contactAt));
  // Follow-throughs: 22..35 for the plain strokes, value + 1 for the six others.
  for (int s = 0; s <= 13; ++s) out.push_back(returnClip(s + 22, s));
  for (int s : {41, 43, 45, 47, 49, 51}) out.push_back(returnClip(s + 1, s));

  {  // IDLE_TAP: the bat taps the crease, head still toward the bowler.
    ClipDoc c = figureClip(14);
    Pose up = stance();
    swingArms(up, 14, -24);
    up.held = {-14, 0, 0};
    c.poses = {{0, stance()}, {0.25f, up}, {0.5f, stance()}, {0.75f, up}, {1, stance()}};
    out.push_back(c);
  }
  {  // RUN: the batsman sprints with the bat in his right hand.
    ClipDoc c = figureClip(15);
    poses::gaitCycle(c, ground_speeds::kPlayerRun, poses::kRunGait, +[](float ph) {
      Pose p = poses::run(ph);
      p[RightArm].z = 8;
      p.held = {80, 0, 0};
      return p;
    }, 1);
    out.push_back(c);
  }
  {  // IDLE_STAND: standing between balls, a slow sway.
    ClipDoc c = figureClip(16);
    Pose a = standWithBat(), b = standWithBat();
    b[Spine] = {3, 8, 0};
    b[Head] = {0, 15, 0};
    c.poses = {{0, a}, {0.5f, b}, {1, a}};
    out.push_back(c);
  }
  {  // IDLE_STAND_TO_TAP: settles into the stance, a foot at a time (each lifted as it widens).
    ClipDoc c = figureClip(17);
    const Pose from = standWithBat(), to = stance();
    // The body part of the way from one to the other; each leg at its own share.
    auto at = [&](float body, float left, float right) {
      auto mixed = [](const V3& a, const V3& b, float f) {
        return V3{a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, a.z + (b.z - a.z) * f};
      };
      Pose p = from;
      for (int j = 0; j < kJointCount; ++j) p.rot[j] = mixed(from.rot[j], to.rot[j], body);
      p.held = mixed(from.held, to.held, body);
      for (auto [leg, shin, f] : {std::tuple{LeftLeg, LeftShin, left}, std::tuple{RightLeg, RightShin, right}}) {
        p[leg] = mixed(from[leg], to[leg], f);
        p[shin] = mixed(from[shin], to[shin], f);
      }
      return p;
    };
    // The foot lifts about where it stands: the thigh comes forward as the knee bends nearly twice as far.
    auto lifted = [](Pose p, Joint leg, Joint shin, float deg) {
      p[leg].x -= deg;
      p[shin].x += 1.8f * deg;
      return p;
    };
    // Each foot goes up where it stands, across in the air and down where it goes.
    c.poses = {{0, from},
               {0.12f, lifted(at(0.12f, 0, 0), LeftLeg, LeftShin, 35)},
               {0.28f, lifted(at(0.28f, 1, 0), LeftLeg, LeftShin, 35)},
               {0.4f, at(0.4f, 1, 0)},
               {0.52f, lifted(at(0.52f, 1, 0), RightLeg, RightShin, 35)},
               {0.68f, lifted(at(0.68f, 1, 1), RightLeg, RightShin, 35)},
               {0.8f, at(0.8f, 1, 1)},
               {1, to}};
    out.push_back(c);
  }
  {  // SKIP_SHOT: leaves the ball, bat raised high over the shoulder.
    ClipDoc c = figureClip(18);
    Pose leave = stance();
    swingArms(leave, 165, -10);
    leave[Spine] = {10, 20, 0};
    leave.held = {-20, 0, 0};
    c.poses = {{0, stance()}, {0.3f, leave}, {0.7f, leave}, {1, stance()}};
    out.push_back(c);
  }
  {  // RUNNER_STAND: the non-striker waits, bat grounded, weight on it.
    ClipDoc c = figureClip(19);
    Pose a = standWithBat(), b = a;
    b[Spine] = {4, -6, 0};
    c.poses = {{0, a}, {0.5f, b}, {1, a}};
    out.push_back(c);
  }
  {  // RUNNER_RUNUP: backs up a few walking steps as the bowler runs in.
    ClipDoc c = figureClip(20);
    poses::cycle(c, +[](float ph) {
      Pose p = poses::walk(ph);
      p[RightArm].z = 8;
      p.held = {60, 0, 0};
      return p;
    }, 0, 0.85f, 2);
    c.poses.push_back({1, standWithBat()});
    out.push_back(c);
  }
  {  // CANCEL_RUN: a braking stop, the free arm thrown up.
    ClipDoc c = figureClip(21);
    Pose brake = standWithBat();
    brake[Spine] = {-15, 0, 0};
    brake[LeftLeg] = {-35, 0, 0};
    brake[LeftShin] = {10, 0, 0};
    brake[RightLeg] = {15, 0, 0};
    brake[RightShin] = {40, 0, 0};
    brake[LeftArm] = {-150, 0, 0};
    c.poses = {{0, poses::run(0.25f)}, {0.35f, brake}, {1, standWithBat()}};
    out.push_back(c);
  }
  {  // CREASE_BAT: reaches the bat out and slides it over the line.
    ClipDoc c = figureClip(36);
    Pose reach = poses::run(0);
    reach[Spine] = {45, 0, 0};
    reach[RightArm] = {-80, 0, 0};
    reach[RightForeArm] = {-5, 0, 0};
    reach.held = {-20, 0, 0};
    c.poses = {{0, poses::run(0.5f)}, {0.45f, reach}, {1, reach}};
    out.push_back(c);
  }
  {  // DISSAPOINTMENT: head drops, bat hangs, a shake of the head.
    ClipDoc c = figureClip(37);
    Pose low = standWithBat();
    low[Head] = {35, 0, 0};
    low[Spine] = {12, 0, 0};
    low[LeftArm] = {-20, 0, -25};
    low[LeftForeArm] = {-110, 0, 0};
    Pose shake = low;
    shake[Head] = {35, -25, 0};
    Pose shake2 = low;
    shake2[Head] = {35, 25, 0};
    c.poses = {{0, stance()}, {0.25f, low}, {0.45f, shake}, {0.65f, shake2}, {0.85f, low}, {1, low}};
    out.push_back(c);
  }
  {  // EXIT_GROUND: the slow walk off, bat under the arm, head down.
    ClipDoc c = figureClip(38);
    poses::gaitCycle(c, ground_speeds::kExitWalk, poses::kWalkGait, +[](float ph) {
      Pose p = poses::walk(ph);
      p[Head] = {25, 0, 0};
      p[RightArm] = {-20, 0, 10};
      p[RightForeArm] = {-90, 0, 0};
      p.held = {90, 0, 0};
      return p;
    }, 2);
    out.push_back(c);
  }
  for (int s : {39, 40}) {  // BATSMAN_ENTER_GROUND: a brisk walk in, bat swinging.
    ClipDoc c = figureClip(s);
    poses::gaitCycle(c, s == 39 ? ground_speeds::kWalkIn : ground_speeds::kWalkInRunner, poses::kWalkGait, +[](float ph) {
      Pose p = poses::walk(ph);
      p[RightArm].z = 8;
      p.held = {70, 0, 0};
      return p;
    }, 6);
    c.poses.push_back({1, standWithBat()});
    out.push_back(c);
  }
  {  // CENTURY: bat and arms raised to the crowd, a little jump, a turn.
    ClipDoc c = figureClip(53);
    Pose raise = poses::standing();
    raise[RightArm] = {-10, 0, 165};
    raise[LeftArm] = {-10, 0, -150};
    raise[Head] = {-25, 0, 0};
    raise.held = {0, 0, 0};
    Pose jump = raise;
    jump.lift = 1.2f;
    jump[LeftLeg] = {-30, 0, 0};
    jump[LeftShin] = {60, 0, 0};
    Pose turn = raise;
    turn[Spine] = {-5, 40, 0};
    Pose turn2 = raise;
    turn2[Spine] = {-5, -40, 0};
    c.poses = {{0, standWithBat()}, {0.2f, raise}, {0.3f, jump}, {0.4f, raise}, {0.6f, turn}, {0.8f, turn2}, {1, standWithBat()}};
    out.push_back(c);
  }
  return out;
}

}  // namespace assetgen
