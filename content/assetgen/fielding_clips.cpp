// The fielders', keeper's and umpire's clips. The fielders' pick-ups reach
// the ball at the scrub scale of their throw and let go at its release; the
// keeper's gloves take the ball at the scrub scale and break the stumps at
// the stumping moment; the umpire's signals are fully raised over the held
// span and every signal ends at rest.
#include "content/assetgen/figure_clips.h"

namespace assetgen {

using namespace figure_rig;
using namespace clip_timings;

namespace {

Pose crouchReady() {  // hands on knees, weight forward
  Pose p = poses::standing();
  p[LeftLeg] = {-35, 0, -12};
  p[RightLeg] = {-35, 0, 12};
  p[LeftShin] = {50, 0, 0};
  p[RightShin] = {50, 0, 0};
  p[Spine] = {35, 0, 0};
  p[Head] = {-30, 0, 0};
  p[LeftArm] = {-40, 0, 10};
  p[RightArm] = {-40, 0, -10};
  p[LeftForeArm] = {-10, 0, 0};
  p[RightForeArm] = {-10, 0, 0};
  return p;
}

Pose reachDown() {  // right hand to the turf, ahead of the right foot
  Pose p = poses::standing();
  p[LeftLeg] = {-70, 0, -8};
  p[LeftShin] = {90, 0, 0};
  p[RightLeg] = {-10, 0, 10};
  p[RightShin] = {70, 0, 0};
  p[Spine] = {70, 0, 0};
  p[Head] = {-40, 0, 0};
  p[RightArm] = {-40, 0, 0};
  p[RightForeArm] = {-10, 0, 0};
  p[LeftArm] = {-20, 0, -20};
  return p;
}

Pose windUp(bool overarm) {
  Pose p = poses::standing();
  p[Spine] = {-5, 60, 0};
  p[Head] = {0, -55, 0};
  p[LeftArm] = {-90, 0, 0};
  p[RightArm] = overarm ? V3{60, 0, 60} : V3{50, 0, 20};
  p[RightForeArm] = {-60, 0, 0};
  p[LeftLeg] = {-30, 0, 0};
  p[RightLeg] = {15, 0, 0};
  p[RightShin] = {25, 0, 0};
  return p;
}

Pose letGo(bool overarm, bool under) {
  Pose p = poses::standing();
  p[Spine] = {20, -20, 0};
  p[LeftArm] = {20, 0, -30};
  p[RightArm] = under ? V3{-70, 0, 0} : (overarm ? V3{-160, 0, 0} : V3{-90, 30, 0});
  p[RightForeArm] = {-10, 0, 0};
  p[LeftLeg] = {-40, 0, 0};
  p[LeftShin] = {20, 0, 0};
  p[RightLeg] = {25, 0, 0};
  p[RightShin] = {50, 0, 0};
  return p;
}

ClipDoc throwClip(const FielderThrow& t, bool overarm, bool under) {
  ClipDoc c = clipFrom(kFielderClips[t.state]);
  Pose low = reachDown();
  if (under) low[Spine].x = 55;
  c.poses = {{0, poses::run(0)},
             {t.scrubScale * 0.5f, crouchReady()},
             {t.scrubScale, low},  // the hand meets the ball
             {t.scrubScale + 0.45f * (t.releaseAt - t.scrubScale), windUp(overarm && !under)},
             {t.releaseAt, letGo(overarm, under)},  // the ball leaves the hand
             {t.releaseAt + 0.55f * (1 - t.releaseAt), [&] {
                Pose p = letGo(overarm, under);
                p[RightArm] = {-10, 0, -30};
                p[Spine].x = 30;
                return p;
              }()},
             {1, poses::standing()}};
  return c;
}

// A catch: hands come together in front at the catch time, then to the chest.
ClipDoc catchClip(int state, float handsHeight, bool jump) {
  ClipDoc c = clipFrom(kFielderClips[state]);
  Pose reach = poses::standing();
  reach[LeftArm] = {handsHeight, 0, 15};
  reach[RightArm] = {handsHeight, 0, -15};
  reach[LeftForeArm] = {-15, 0, 0};
  reach[RightForeArm] = {-15, 0, 0};
  if (jump) {
    reach.lift = 1.8f;
    reach[LeftLeg] = {-30, 0, 0};
    reach[LeftShin] = {60, 0, 0};
    reach[RightShin] = {40, 0, 0};
  }
  Pose chest = poses::standing();
  chest[LeftArm] = {-30, 0, 30};
  chest[RightArm] = {-30, 0, -30};
  chest[LeftForeArm] = {-110, 0, 0};
  chest[RightForeArm] = {-110, 0, 0};
  chest[Spine] = {15, 0, 0};
  c.poses = {{0, crouchReady()}, {kFielderCatchAt * 0.6f, reach}, {kFielderCatchAt, reach}, {0.6f, chest}, {1, chest}};
  return c;
}

ClipDoc diveClip(const ClipSpec& spec, float side, float takeAt) {
  ClipDoc c = clipFrom(spec);
  Pose launch = crouchReady();
  launch[Hips] = {0, 0, 30 * side};
  Pose stretched = poses::standing();
  stretched[Hips] = {0, 0, 80 * side};  // + side lies toward -x
  stretched[LeftArm] = {0, 0, -170};  // both arms reach past the head
  stretched[RightArm] = {0, 0, 170};
  stretched.lift = 1.2f;
  Pose lying = stretched;
  lying.lift = 0.2f;
  Pose up = crouchReady();
  c.poses = {{0, crouchReady()}, {takeAt * 0.5f, launch}, {takeAt, stretched}, {takeAt + 0.15f, lying},
             {0.75f, lying}, {0.92f, up}, {1, up}};
  return c;
}

Pose appealPose(float lean) {
  Pose p = poses::standing();
  p[RightArm] = {-20, 0, 165};
  p[LeftArm] = {-20, 0, -165};
  p[RightForeArm] = {-10, 0, 0};
  p[LeftForeArm] = {-10, 0, 0};
  p[Spine] = {-lean, 0, 0};
  p[Head] = {-30, 0, 0};
  p[LeftLeg] = {-20, 0, -6};
  p[LeftShin] = {20, 0, 0};
  return p;
}

ClipDoc loopOf(const ClipSpec& spec, Pose (*fn)(float), int cycles) {
  ClipDoc c = clipFrom(spec);
  poses::cycle(c, fn, 0, 1, cycles);
  return c;
}

// The keeper's squat: gloves together, low, in front.
Pose keeperSquat() {
  Pose p = poses::standing();
  p[LeftLeg] = {-80, 0, -25};
  p[RightLeg] = {-80, 0, 25};
  p[LeftShin] = {120, 0, 0};
  p[RightShin] = {120, 0, 0};
  p[Spine] = {30, 0, 0};
  p[Head] = {-25, 0, 0};
  p[LeftArm] = {-50, 0, 18};
  p[RightArm] = {-50, 0, -18};
  p[LeftForeArm] = {-20, 0, 0};
  p[RightForeArm] = {-20, 0, 0};
  return p;
}

Pose keeperTake(float side) {  // side +1 = to the keeper's right (+x)
  Pose p = crouchReady();
  p.shiftX = 1.6f * side;
  p[Spine] = {20, 0, -15 * side};
  p[LeftArm] = {-75, 0, side > 0 ? 55.0f : -35.0f};
  p[RightArm] = {-75, 0, side > 0 ? 35.0f : -55.0f};
  p[LeftForeArm] = {-10, 0, 0};
  p[RightForeArm] = {-10, 0, 0};
  return p;
}

ClipDoc keeperCatch(int state, float side) {
  ClipDoc c = clipFrom(kKeeperClips[state]);
  Pose take = keeperTake(side);
  Pose hold = take;
  hold[LeftArm] = {-40, 0, 30};
  hold[RightArm] = {-40, 0, -30};
  hold[LeftForeArm] = {-100, 0, 0};
  hold[RightForeArm] = {-100, 0, 0};
  c.poses = {{0, keeperSquat()}, {kKeeperScrubScale, take}, {kKeeperCatchEnd, hold}, {1, hold}};
  return c;
}

ClipDoc keeperStump(int state, float side) {
  ClipDoc c = clipFrom(kKeeperClips[state]);
  Pose gather = keeperTake(side);
  Pose sweep = crouchReady();  // gloves swept onto the bails
  sweep[Spine] = {55, 0, 0};
  sweep[LeftArm] = {-60, 0, 10};
  sweep[RightArm] = {-60, 0, -10};
  Pose appeal = appealPose(5);
  c.poses = {{0, gather}, {0.5f, gather}, {kKeeperStumpingDecisionAt, sweep}, {0.86f, appeal}, {1, appeal}};
  return c;
}

// Umpire: arms raised into a signal, held from kUmpireSignalFrom to kUmpireSignalTo, then down.
Pose umpireRest() {
  Pose p = poses::standing();
  p[LeftArm] = {-20, 0, 25};
  p[RightArm] = {-20, 0, -25};
  p[LeftForeArm] = {-70, 0, 0};
  p[RightForeArm] = {-70, 0, 0};
  return p;
}

ClipDoc signal(int decision, Pose held, Pose heldAlt) {
  ClipDoc c = clipFrom(kUmpireClips[decision]);
  const float mid = (kUmpireSignalFrom + kUmpireSignalTo) / 2;
  c.poses = {{0, umpireRest()}, {kUmpireSignalFrom, held}, {mid, heldAlt}, {kUmpireSignalTo, held}, {1, umpireRest()}};
  return c;
}

}  // namespace

std::vector<ClipDoc> fielderClips() {
  std::vector<ClipDoc> out;
  {
    ClipDoc c = clipFrom(kFielderClips[0]);  // IDLE: ready, a small bounce
    Pose b = crouchReady();
    b[Spine].x = 30;
    b[LeftShin].x = 40;
    b[RightShin].x = 40;
    c.poses = {{0, crouchReady()}, {0.5f, b}, {1, crouchReady()}};
    out.push_back(c);
  }
  {
    ClipDoc c = clipFrom(kFielderClips[1]);
    poses::gaitCycle(c, ground_speeds::kFielderChase, poses::kRunGait, poses::run, 1);
    out.push_back(c);
  }
  out.push_back(throwClip(kFielderThrows[0], true, false));
  {
    ClipDoc c = clipFrom(kFielderClips[3]);
    poses::gaitCycle(c, ground_speeds::kFielderWalk, poses::kWalkGait, poses::walk, 2);
    out.push_back(c);
  }
  out.push_back(catchClip(4, -85, false));
  out.push_back(catchClip(5, -175, true));
  {
    ClipDoc c = clipFrom(kFielderClips[6]);  // APPEAL: arms fully up at the banner moment
    c.poses = {{0, poses::standing()}, {kFielderAppealBannerAt, appealPose(10)}, {0.6f, appealPose(18)},
               {0.85f, appealPose(10)}, {1, poses::standing()}};
    out.push_back(c);
  }
  out.push_back(throwClip(kFielderThrows[1], false, false));
  out.push_back(catchClip(8, -70, false));
  out.push_back(diveClip(kFielderClips[9], 1, kFielderCatchAt));
  out.push_back(diveClip(kFielderClips[10], -1, kFielderCatchAt));
  out.push_back(throwClip(kFielderThrows[2], false, true));
  {
    ClipDoc c = clipFrom(kFielderClips[12]);  // WAIT_FOR_BALL_TO_COME_CLOSE: crouched, hands low
    Pose a = reachDown();
    a[Spine].x = 45;
    a[RightArm] = {-60, 0, -15};
    a[LeftArm] = {-60, 0, 15};
    Pose b = a;
    b[Spine].x = 40;
    c.poses = {{0, a}, {0.5f, b}, {1, a}};
    out.push_back(c);
  }
  return out;
}

std::vector<ClipDoc> keeperClips() {
  std::vector<ClipDoc> out;
  {
    ClipDoc c = clipFrom(kKeeperClips[0]);  // IDLE: the squat, a slight rock
    Pose b = keeperSquat();
    b[Spine].x = 26;
    c.poses = {{0, keeperSquat()}, {0.5f, b}, {1, keeperSquat()}};
    out.push_back(c);
  }
  out.push_back(keeperCatch(1, 1));
  out.push_back(keeperCatch(2, -1));
  out.push_back(diveClip(kKeeperClips[3], -1, kKeeperScrubScale));
  out.push_back(diveClip(kKeeperClips[4], 1, kKeeperScrubScale));
  out.push_back(keeperStump(5, 1));
  out.push_back(keeperStump(6, -1));
  {
    ClipDoc c = clipFrom(kKeeperClips[7]);  // PICK_THROWBALL
    c.poses = {{0, keeperSquat()}, {0.3f, reachDown()}, {0.55f, windUp(false)}, {0.7f, letGo(false, true)}, {1, poses::standing()}};
    out.push_back(c);
  }
  {
    ClipDoc c = clipFrom(kKeeperClips[8]);  // GET_READY: down into the squat
    c.poses = {{0, poses::standing()}, {0.6f, keeperSquat()}, {1, keeperSquat()}};
    out.push_back(c);
  }
  {
    ClipDoc c = clipFrom(kKeeperClips[9]);  // APPEAL
    c.poses = {{0, keeperSquat()}, {0.3f, appealPose(10)}, {0.7f, appealPose(20)}, {1, appealPose(10)}};
    out.push_back(c);
  }
  {
    ClipDoc c = clipFrom(kKeeperClips[10]);  // SIT_TO_STAND
    c.poses = {{0, keeperSquat()}, {1, poses::standing()}};
    out.push_back(c);
  }
  out.push_back(loopOf(kKeeperClips[11], poses::run, 1));
  {
    ClipDoc c = clipFrom(kKeeperClips[12]);  // CATCH_JUMP: gloves high over the head
    Pose up = poses::standing();
    up[LeftArm] = {-175, 0, 10};
    up[RightArm] = {-175, 0, -10};
    up.lift = 2.0f;
    up[LeftLeg] = {-30, 0, -10};
    up[LeftShin] = {60, 0, 0};
    up[RightLeg] = {-30, 0, 10};
    up[RightShin] = {60, 0, 0};
    Pose land = crouchReady();
    c.poses = {{0, keeperSquat()}, {kKeeperScrubScale * 0.6f, up}, {kKeeperScrubScale, up}, {0.75f, land}, {1, land}};
    out.push_back(c);
  }
  return out;
}

std::vector<ClipDoc> umpireClips() {
  std::vector<ClipDoc> out;
  {
    ClipDoc c = clipFrom(kUmpireClips[0]);  // IDLE: settles, hands clasped
    Pose b = umpireRest();
    b[Spine].x = 4;
    c.poses = {{0, umpireRest()}, {0.5f, b}, {1, umpireRest()}};
    out.push_back(c);
  }
  auto both = [](float pitch, float z) {
    Pose p = umpireRest();
    p[LeftArm] = {pitch, 0, -z};
    p[RightArm] = {pitch, 0, z};
    p[LeftForeArm] = {0, 0, 0};
    p[RightForeArm] = {0, 0, 0};
    return p;
  };
  auto right = [](V3 arm, V3 fore) {
    Pose p = umpireRest();
    p[RightArm] = arm;
    p[RightForeArm] = fore;
    return p;
  };
  out.push_back(signal(1, both(0, 175), both(0, 170)));                            // SIX: both arms straight up
  out.push_back(signal(2, right({-150, 0, 10}, {-10, 0, 0}), right({-155, 0, 10}, {-10, 0, 0})));  // OUT: finger raised
  out.push_back(signal(3, right({0, 0, 90}, {0, 0, 0}), right({0, 0, 92}, {0, 0, 0})));  // NO_BALL: arm out level
  out.push_back(signal(4, both(0, 90), both(0, 92)));                              // WIDE: both arms out level
  out.push_back(signal(5, right({-170, 0, 0}, {-20, 0, 0}), right({-165, 0, 0}, {-20, 0, 0})));  // BYE: open palm up
  out.push_back(signal(6, right({-90, -60, 0}, {0, 0, 0}), right({-90, 60, 0}, {0, 0, 0})));  // FOUR: waves across
  {
    Pose a = umpireRest(), b = umpireRest();  // NODDING: shakes the head, not out
    a[Head] = {0, -28, 0};
    b[Head] = {0, 28, 0};
    out.push_back(signal(7, a, b));
  }
  {
    Pose p = umpireRest();  // LEG_BYE: touches the raised knee
    p[LeftLeg] = {-70, 0, 0};
    p[LeftShin] = {70, 0, 0};
    p[LeftArm] = {-30, 0, 0};
    out.push_back(signal(8, p, p));
  }
  {
    Pose a = both(-90, 30), b = both(-90, 60);  // THIRD_UMPIRE: draws a screen
    a[LeftForeArm] = {-80, 0, 0};
    a[RightForeArm] = {-80, 0, 0};
    out.push_back(signal(9, a, b));
  }
  out.push_back(signal(10, right({-170, -60, 0}, {-20, 0, 0}), right({-170, 60, 0}, {-20, 0, 0})));  // POWER_PLAY: circles
  out.push_back(signal(11, right({-160, 40, 0}, {-30, 0, 0}), right({-160, -40, 0}, {-30, 0, 0})));  // FREE_HIT
  return out;
}

}  // namespace assetgen
