// The playing area of a match scene: the solid ground and pitch, the
// striker's stumps, the crease and running points, every tagged zone of the
// ball and the batsmen, the keeper's zones and the twenty field settings.
#include <cmath>
#include <string>

#include "content/field_layout.h"
#include "content/match_scene_parts.h"
#include "content/match_templates.h"
#include "content/scene_parts.h"
#include "content/walk_in_path.h"
#include "field/match_scene_tags.h"
#include "field/wide_guideline.h"
#include "platform/core/object.h"
#include "platform/core/templates.h"
#include "platform/physics/collider.h"
#include "platform/render/primitives.h"

namespace content::match_parts {

using eng::Vec3;
using namespace field_layout;
using T = MatchSceneTags;

namespace {

// A batsman's body reaches 1.1 either side of him: these zones start clear of
// one standing at his running point or in his stance.
constexpr float kCreasePointFrom = kRunStartZ + 1.3f;
constexpr float kCreaseEndFrom = kCreasePointFrom + 1.2f;

// The wide zones (see below), from the wide line outward.
constexpr float kWideFromX = kWideLineX;
constexpr float kWideWidth = 16;
// From just behind the bat zones' slab (to 1.4 in front of the stance): a
// ball bowled down the leg side is in a stroke's zone at some physics step
// before it can be in a wide zone, so a ball the bat meets is never also
// called wide in the same step (from 1.9 in front, the fastest balls, 2.7
// units a step, met both at once).
constexpr float kWideFromZ = kRhStance[2] - 1.2f;
constexpr float kWideDepth = kStumpsZ - kWideFromZ;

// The shot window along the pitch (see AccuracyZone below).
constexpr float kAccuracyZoneFrom = 0;
constexpr float kAccuracyZoneTo = kStumpsZ - 3;

std::string s(std::string_view v) { return std::string(v); }

// The keeper's zones behind the stumps, on layer 9: the ray along a delivery
// meets one and names the take. The keeper faces -z, so his right is -x. They
// stand as high as a bouncer passes him, so the ray meets one at any height.
void keeperZones() {
  struct Z {
    const char* name;
    float x0, x1, y0, y1;
  };
  static const Z zones[] = {
      {"WK_LONG_OFF_SIDE", -34, -14, 0, 24}, {"WK_OFF_SIDE", -14, -3, 0, 6}, {"OFF_SIDE", -14, -3, 6, 24},
      {"WK_FRONT_SIDE", -3, 3, 0, 6},        {"FRONT_SIDE", -3, 3, 6, 24},   {"WK_LEG_SIDE", 3, 14, 0, 6},
      {"LEG_SIDE", 3, 14, 6, 24},            {"WK_LONG_LEG_SIDE", 14, 34, 0, 24},
  };
  for (const Z& z : zones) {
    auto* go = parts::boxZone(z.name, "Untagged", {(z.x0 + z.x1) / 2, (z.y0 + z.y1) / 2, kStumpsZ + 26},
                              {z.x1 - z.x0, z.y1 - z.y0, 2});
    go->setLayer(9);
  }
}

// A ring of boxes `depth` deep round the field at `radius`, taller than the
// highest hit climbs (under the scene's gravity the steepest loft off the
// hardest stroke rises some 800 units).
void ring(const char* name, std::string_view tag, float radius, float depth, bool trigger, eng::GameObject* parent) {
  const int n = 48;
  const float pi = 3.14159265f;
  constexpr float kHeight = 1500;
  for (int i = 0; i < n; ++i) {
    const float a = i * 2 * pi / n;
    auto* go = parts::boxZone(name, s(tag), {radius * std::sin(a), kHeight / 2, radius * std::cos(a)},
                              {2 * radius * std::sin(pi / n) + 2, kHeight, depth}, parent, trigger);
    go->transform().setEulerAngles({0, a * 57.2957795f, 0});
  }
}

}  // namespace

void buildField(MatchSceneRefs& r, bool fun) {
  // Solid ground: the outfield, and the pitch whose collider ends the straight flight.
  auto* ground = parts::boxZone("GroundCollider", s(T::Ground), {0, -1, 0}, {2 * kOutfieldRadius, 2, 2 * kOutfieldRadius},
                                nullptr, false);
  ground->getComponent<eng::BoxCollider>()->setBounciness(0.35f);
  // Past the outfield the ground goes on for ever, a hair below the grass:
  // a six over the stands lands somewhere, and its signal waits for that.
  auto* beyond = parts::empty("GroundBeyond", nullptr, {0, -0.05f, 0});
  beyond->setTag(s(T::Ground));
  beyond->addComponent<eng::PlaneCollider>()->setBounciness(0.35f);
  // A lawn just under the ground's own grass: unseen while the stadium is in
  // place, it carries the toss when the match moves the stadium aside.
  parts::mesh("Lawn", nullptr, eng::primitives::disc(kOutfieldRadius + 60, 48),
              parts::flat("Lawn", eng::Color::fromBytes(58, 132, 54)), {0, -0.3f, 0});
  r.pitchCollider = parts::boxZone("PitchCollider", s(T::Ground), {0, -0.5f, 0},
                                   {2 * kPitchHalfWidth, 1, 2 * kPitchHalfLength}, nullptr, false);
  r.pitchCollider->getComponent<eng::BoxCollider>()->setBounciness(0.45f);

  // The striker's stumps are a clone of the template, so a re-made set
  // replaces them under the same name; the bowler's end has plain stumps.
  eng::Templates::instantiate(kStumpsTemplate, {0, 0, kStumpsZ});
  auto* bowlerStumps = parts::empty("Stumps_Bowler", nullptr, {0, 0, -kStumpsZ});
  auto wood = parts::flat("StumpsBowler", eng::Color::fromBytes(236, 226, 196));
  auto stick = eng::primitives::cylinder(0.17f, kStumpHeight, 8);
  for (float x : {-kStumpSpacing, 0.0f, kStumpSpacing}) parts::mesh("Stump", bowlerStumps, stick, wood, {x, kStumpHeight / 2, 0});
  // The wide guideline, over the wide zone's edge from the striker's popping
  // crease back to his stumps: the umpire's line, and the batsman's to judge
  // which balls he may leave. Wides are called on the striker's leg side
  // only, so one line stands each side and each shows only for the hand
  // whose wides it marks (WideGuideline).
  auto guideline = eng::primitives::plane(0.25f, kStumpsZ - kPoppingCreaseZ, 1);
  auto paint = parts::flat("WideGuideline", eng::Color::fromBytes(250, 250, 250), false);
  for (float x : {-kWideFromX, kWideFromX})
    parts::mesh("WideGuideline", nullptr, guideline, paint, {x, 0.09f, (kStumpsZ + kPoppingCreaseZ) / 2})
        ->addComponent<WideGuideline>();

  // Running: 0, 1 at the keeper's end, 2, 3 at the bowler's; lanes 0-2 and 1-3.
  // A run starts in the batsman's ground, as deep as the stance, beside the stumps.
  auto* runs = parts::empty("RunPositions");
  Vec3 runPos[4] = {{-kRunLaneX, 0, kRunStartZ}, {kRunLaneX, 0, kRunStartZ}, {-kRunLaneX, 0, -kRunStartZ}, {kRunLaneX, 0, -kRunStartZ}};
  for (int i = 0; i < 4; ++i) parts::empty("RunPosition" + std::to_string(i), runs, runPos[i], {0, i < 2 ? 180.0f : 0.0f, 0});
  // The crease zones met by the striker running in from the middle: the line
  // books the run, the point just behind it grounds the bat, the end stops
  // him in his ground, short of the stumps. All of them lie beyond a batsman
  // at his running point or his stance, so setting off meets none of his own
  // end's zones (a start inside the end zone stopped him where he stood).
  r.creaseLineWK = parts::boxZone("CreaseLine_WK", s(T::CreaseLine_WK), {0, 4, kPoppingCreaseZ}, {14, 8, 0.6f});
  r.creaseLineUmpire = parts::boxZone("CreaseLine_Umpire", s(T::CreaseLine_Umpire), {0, 4, -kPoppingCreaseZ}, {14, 8, 0.6f});
  for (float end : {-1.0f, 1.0f}) {
    parts::boxZone("CreasePoint", s(T::CreasePoint), {0, 4, end * (kCreasePointFrom + 0.4f)}, {14, 8, 0.8f});
    parts::boxZone("CreaseEnd", s(T::CreaseEnd), {0, 4, end * (kCreaseEndFrom + 4)}, {14, 8, 8});
  }
  parts::empty("RH_BatsMan_idle_Pos", nullptr, {kRhStance[0], kRhStance[1], kRhStance[2]}, {0, kStrikerYaw, 0})
      ->setTag(s(T::RH_BatsMan_idle_Pos));
  parts::empty("LH_BatsMan_idle_Pos", nullptr, {kLhStance[0], kLhStance[1], kLhStance[2]}, {0, 360 - kStrikerYaw, 0})
      ->setTag(s(T::LH_BatsMan_idle_Pos));

  // The ball's zones.
  // The shot window: entered in the straight flight of every length (the
  // marker's band starts at z 3), left only past the striker's bat, and tall
  // and wide enough that no bouncer or wide line leaves it sooner.
  parts::boxZone("AccuracyZone", s(T::AccuracyZone), {0, 12, kAccuracyZoneFrom + (kAccuracyZoneTo - kAccuracyZoneFrom) / 2},
                 {28, 24, kAccuracyZoneTo - kAccuracyZoneFrom});
  // Round the striker's end, 12 either side of the middle and 24 toward the
  // bowler: the fielders move from the ball's leaving it, and the computer's
  // batsmen run 0.7 s after, unless a fielder has it. From 18 and 36 the
  // batsmen ran off every ball that left it (a dot in three), and the
  // fielders set off late for the cuts and drives that beat them.
  parts::boxZone("Fielder_DeadZone", s(T::Fielder_DeadZone), {0, 30, kStumpsZ - 2}, {24, 60, 44});
  parts::boxZone("cameraDeadZone", s(T::cameraDeadZone), {0, 25, kStumpsZ}, {44, 50, 60});
  parts::sphereZone("CameraBoundary", s(T::CameraBoundary), {0, 0, 0}, 250);
  // Beside the striker, from just in front of his body to the stumps: a ball
  // entering one is clear of his body (his stance is 1.7 off the middle and
  // he reaches 1.1 either side), and past the bat's reach, so the wide rule
  // judges a ball he could not play. The rule itself takes the side by his
  // hand; bouncers pass above.
  for (float side : {-1.0f, 1.0f})
    parts::boxZone("Wide", s(T::Wide), {side * (kWideFromX + kWideWidth / 2), 5, kWideFromZ + kWideDepth / 2},
                   {kWideWidth, 10, kWideDepth});
  parts::boxZone("WK_RightSide", s(T::WK_RightSide), {-20, 15, kStumpsZ}, {40, 30, 40});
  parts::boxZone("WK_LeftSide", s(T::WK_LeftSide), {20, 15, kStumpsZ}, {40, 30, 40});
  parts::boxZone("BackSide", s(T::BackSide), {0, 10, kStumpsZ + 40}, {120, 20, 16});
  parts::sphereZone("Run_1", s(T::Run_1), {0, 0, kStumpsZ}, 95);
  parts::sphereZone("Run_2", s(T::Run_2), {0, 0, kStumpsZ}, 175);
  // Hit-and-score: a ball that reaches the fence of the practice net stops.
  // Only there: in a match the fence stood 30 inside the rope square of the
  // wicket, and a ball reaching it stopped dead and vanished.
  if (fun)
    for (float side : {-1.0f, 1.0f}) parts::boxZone("FunRun", s(T::FunRun), {side * 300, 20, 0}, {6, 40, 600});
  // The boundary: no ball passes over the rope without entering it.
  ring("StadiumBoundary", T::StadiumBoundary, kBoundaryRadius, 4, true, parts::empty("Boundary"));
  // The front of the stands, as ground: a six lands in the crowd and is
  // signalled then, not after a flight of ten seconds over the stadium.
  ring("StandsFront", T::Ground, kStandInnerRadius + 5, 10, false, parts::empty("Stands"));
  keeperZones();

  // The twenty field settings: 1-10 for a left-handed striker (the right-hand
  // field mirrored), 11-20 for a right-hander.
  for (int t = 0; t < 20; ++t) {
    const bool leftHand = t < 10;
    auto* setting = parts::empty("Fielding - Type" + std::to_string(t + 1));
    for (size_t k = 0; k < kFieldersPerSetting; ++k) {
      const Spot& sp = kSpots[kSettings[t % 10][k]];
      parts::empty(std::string(sp.name), setting, {leftHand ? -sp.x : sp.x, 0, sp.z});
    }
  }

  // Where the out batsman walks off and the new ones walk in.
  parts::empty("ExitPosition", nullptr, {kRhStance[0] + 2, 0, kRhStance[2] + 2}, {0, 70, 0});  // walks off square
  const walk_in_path::Point walkIn = walk_in_path::start();
  parts::empty("BatsManEnterPosition", nullptr, {walkIn.x, walkIn.y, walkIn.z}, {0, walk_in_path::kYaw, 0});
  parts::empty("RunnerEnterPosition", nullptr, {-20, 0, -kStumpsZ - 30}, {0, 35, 0});
  parts::empty(s(T::FireBallHitPoint), nullptr, {0, 0.5f, kStumpsZ - 20});
  r.swipeMarker = parts::empty("Swipe", nullptr, {0, 0, kStumpsZ - 5});
}

}  // namespace content::match_parts
