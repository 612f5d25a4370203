// No figure inside another: each figure is a capsule per limb (and one for
// the bat), posed by its clip on its scene spot; no two figures' capsules
// may meet. At the spots of the opening of a ball (striker, non-striker,
// keeper, umpire, the bowler through his delivery stride, every field
// setting, both hands) and at the key moments of a stumping, a run-out at
// the keeper's end, the keeper's takes and the striker's follow-through with
// the keeper crouching at the stumps; and the keeper's arms never go through
// the stumps.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/field_layout.h"
#include "content/figure_builder.h"
#include "content/figure_rig.h"
#include "content/match_scene.h"
#include "field/clip_timings.h"
#include "platform/animation/animation.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animation_state.h"
#include "platform/render/material.h"
#include "platform/resources/resources.h"
#include "scene_fixture.h"

namespace figure_overlap_test {

namespace {

using namespace figure_rig;
using namespace clip_timings;
using content::FigureKind;
using eng::Vec3;

struct Capsule {
  Vec3 a, b;
  float r;
};

// Closest distance between two segments.
float segmentDistance(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2) {
  const Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  const float a = dot(d1, d1), e = dot(d2, d2), f = dot(d2, r);
  float s = 0, t = 0;
  if (a < 1e-8f && e < 1e-8f) return (p1 - p2).magnitude();
  if (a < 1e-8f) {
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    const float c = dot(d1, r);
    if (e < 1e-8f) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      const float b = dot(d1, d2), den = a * e - b * b;
      s = den > 1e-8f ? std::clamp((b * f - c * e) / den, 0.0f, 1.0f) : 0;
      t = (b * s + f) / e;
      if (t < 0) t = 0, s = std::clamp(-c / a, 0.0f, 1.0f);
      else if (t > 1) t = 1, s = std::clamp((b - c) / a, 0.0f, 1.0f);
    }
  }
  return ((p1 + d1 * s) - (p2 + d2 * t)).magnitude();
}

// One figure on a spot, posed.
struct Placed {
  std::string who;
  std::vector<Capsule> body;
};

// The figure as posed now: a capsule per limb, one for the trunk, the head and the bat.
Placed capsules(const std::string& who, const content::Figure& f) {
  auto at = [&](Joint j, Vec3 local = {}) { return f.joints[j]->transform().transformPoint(local); };
  Placed p{who, {}};
  p.body.push_back({at(Hips, {0, -0.2f, 0}), at(Spine, {0, 2.4f, 0}), 0.75f});  // the trunk
  p.body.push_back({at(Head, {0, 0.5f, 0.02f}), at(Head, {0, 0.75f, 0.02f}), 0.55f});
  for (int side = 0; side < 2; ++side) {
    const Joint arm = side ? RightArm : LeftArm, fore = side ? RightForeArm : LeftForeArm;
    const Joint leg = side ? RightLeg : LeftLeg, shin = side ? RightShin : LeftShin;
    p.body.push_back({at(arm), at(fore), 0.28f});
    p.body.push_back({at(fore), at(fore, {0, -kForeArmLength, 0}), 0.24f});
    p.body.push_back({at(leg), at(shin), 0.4f});
    p.body.push_back({at(shin), at(shin, {0, -kShinLength, 0}), 0.32f});
    p.body.push_back({at(shin, {0, -kShinLength - 0.1f, -kFootBack}), at(shin, {0, -kShinLength - 0.1f, kFootForward}), 0.2f});
  }
  if (f.bat) {
    const auto& bat = f.bat->transform();
    p.body.push_back({bat.transformPoint({0, -0.3f, 0}), bat.transformPoint({0, -kBatLength + 0.1f, 0}), 0.18f});
  }
  return p;
}

class FigureOverlap : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    load(content::kInGameScene);
  }

  static Vec3 spot(const std::string& name) {
    eng::GameObject* g = eng::GameObject::find(name);
    EXPECT_TRUE(g) << name;
    return g ? g->transform().position() : Vec3{};
  }

  // Builds the figure, poses it and returns its capsules; the figure is put away again.
  Placed place(const std::string& who, FigureKind kind, Vec3 at, float yaw, const std::string& clip, float t,
               bool leftHanded = false) {
    content::Figure f = content::buildFigure("Check", kind, {eng::Material::create("Kit"), nullptr, nullptr});
    f.root->transform().setPosition(at);
    f.root->transform().setEulerAngles({0, yaw, 0});
    if (leftHanded) f.root->transform().setLocalScale({1, 1, -1});
    content::addClips(*f.animation, {clip});
    if (f.animation->hasClip(clip)) {
      f.animation->play(clip);
      f.animation->state(clip)->setNormalizedTime(t);
      f.animation->sample();
    } else {
      ADD_FAILURE() << clip << " missing";
    }
    Placed p = capsules(who, f);
    eng::destroyImmediate(f.root);
    return p;
  }

  // How deep the worst pair of their capsules goes into each other (negative: apart).
  static float depth(const Placed& x, const Placed& y) {
    float deepest = -1e9f;
    for (const Capsule& a : x.body)
      for (const Capsule& b : y.body) deepest = std::max(deepest, a.r + b.r - segmentDistance(a.a, a.b, b.a, b.b));
    return deepest;
  }
  static void expectApart(const std::vector<Placed>& figures, const std::string& moment) {
    for (size_t i = 0; i < figures.size(); ++i)
      for (size_t j = i + 1; j < figures.size(); ++j) {
        const float deepest = depth(figures[i], figures[j]);
        EXPECT_LT(deepest, 0) << moment << ": " << figures[i].who << " and " << figures[j].who << " overlap by "
                              << deepest;
      }
  }
};

const std::string kKeeperIdle(kKeeperClips[0].name), kFielderIdle(kFielderClips[0].name),
    kUmpireIdle(kUmpireClips[0].name);

// The bowler's path and action together at `after` seconds past the THROWBALL event.
Placed bowlerAt(bool right, float after) {
  content::Figure f = content::buildFigure("Check", FigureKind::Bowler, {eng::Material::create("Kit"), nullptr, nullptr});
  const ClipSpec& path = kBowlerClips[right ? kBowlerPathFastRight : kBowlerPathFastLeft];
  const ClipSpec& body = kBowlerClips[3];
  auto* pathAnim = f.root->addComponent<eng::Animation>();
  pathAnim->addClip(eng::Resources::load<eng::AnimationClip>("AnimationClips/" + std::string(path.name)),
                    std::string(path.name));
  pathAnim->play(std::string(path.name));
  pathAnim->state(std::string(path.name))->setTime(kFastPathThrowBallAt * path.length + after);
  pathAnim->sample();
  content::addClips(*f.animation, {std::string(body.name)});
  f.animation->play(std::string(body.name));
  f.animation->state(std::string(body.name))->setTime(after);
  f.animation->sample();
  Placed p = capsules("bowler", f);
  eng::destroyImmediate(f.root);
  return p;
}

TEST_F(FigureOverlap, CapsulesCatchAFigureInsideAnotherAndABatThroughALeg) {
  const Vec3 at = spot("RH_BatsMan_idle_Pos");
  const Placed striker = place("striker", FigureKind::Batsman, at, field_layout::kStrikerYaw, "IDLE_TAP", 0.25f);
  EXPECT_GT(depth(striker, place("keeper", FigureKind::Keeper, at + Vec3{0, 0, 1.5f}, 180, kKeeperIdle, 0.2f)), 0.5f);
  // A leg where the bat's blade is, clear of his body: the bat's own capsule finds it.
  const Capsule& bat = striker.body.back();
  const Vec3 blade = (bat.a + bat.b) * 0.5f;
  const Placed leg{"a leg", {{blade - Vec3{0, 1, 0}, blade + Vec3{0, 1, 0}, 0.3f}}};
  Placed withoutBat = striker;
  withoutBat.body.pop_back();
  EXPECT_GT(depth(striker, leg), 0) << "the bat through a leg";
  EXPECT_LT(depth(withoutBat, leg), depth(striker, leg));
  EXPECT_LT(depth(place("far", FigureKind::Fielder, at + Vec3{-8, 0, 0}, 0, kFielderIdle, 0), striker), 0);
}

TEST_F(FigureOverlap, OpeningSpotsOfEveryFieldBothHandsAndBothSides) {
  using namespace field_layout;
  for (bool left : {false, true}) {
    std::vector<Placed> base;
    const Vec3 stance = spot(left ? "LH_BatsMan_idle_Pos" : "RH_BatsMan_idle_Pos");
    base.push_back(place("striker", FigureKind::Batsman, stance, kStrikerYaw, "IDLE_TAP", 0.25f, left));
    base.push_back(place("keeper", FigureKind::Keeper, spot(left ? "KeeperLeftSidePosition" : "KeeperRightSidePosition"),
                         180, kKeeperIdle, 0.2f));
    base.push_back(place("umpire", FigureKind::Umpire, spot("UmpireIdlePosition"), 0, kUmpireIdle, 0.3f));
    for (int setting = 1; setting <= 10; ++setting) {
      auto* field = eng::GameObject::find("Fielding - Type" + std::to_string(left ? setting : setting + 10));
      ASSERT_TRUE(field);
      std::vector<Placed> all = base;
      for (size_t k = 0; k < field->transform().childCount(); ++k)
        all.push_back(place("fielder " + std::to_string(k), FigureKind::Fielder, field->transform().getChild(k)->position(),
                            180, kFielderIdle, 0.1f * float(k)));
      expectApart(all, std::string(left ? "left" : "right") + "-hander's field " + std::to_string(setting));
    }
  }
  // The bowler through his stride and follow-through from either side, the non-striker across from him.
  for (bool right : {false, true})
    for (float after : {0.2f, 0.5f, 0.79f, 1.0f, 1.3f}) {
      std::vector<Placed> end;
      end.push_back(place("non-striker", FigureKind::Batsman, spot(right ? "RunPosition2" : "RunPosition3"), 0,
                          std::string(kBatsmanClips[19].name), 0.2f));
      end.push_back(place("umpire", FigureKind::Umpire, spot("UmpireIdlePosition"), 0, kUmpireIdle, 0.3f));
      end.push_back(bowlerAt(right, after));
      expectApart(end, std::string("the bowler from the ") + (right ? "right" : "left") + " at " + std::to_string(after) + " s");
    }
}

TEST_F(FigureOverlap, StumpingRunOutAndTakesAtTheKeepersEnd) {
  using namespace field_layout;
  for (bool left : {false, true}) {
    const Vec3 stance = spot(left ? "LH_BatsMan_idle_Pos" : "RH_BatsMan_idle_Pos");
    // A stumping: the keeper breaks the stumps while the striker is out of his ground after a stroke.
    const std::string stump(kKeeperClips[left ? 6 : 5].name);
    const Placed keeper = place("keeper stumping", FigureKind::Keeper,
                                spot(left ? "LH_StumpingPosition" : "RH_StumpingPosition"), 180, stump,
                                kKeeperStumpingDecisionAt);
    for (const ShotContact& shot : kShotContacts)
      for (float t : {shot.contactAt, 1.0f}) {
        const std::string name(kBatsmanClips[shot.state].name);
        expectApart({keeper, place("striker " + name, FigureKind::Batsman, stance, kStrikerYaw, name, t, left)},
                    "stumping after " + name);
      }
    // The keeper's takes behind the stumps against every stroke.
    for (int take : {1, 2}) {
      const Placed k = place("keeper take", FigureKind::Keeper,
                             spot(left ? "KeeperLeftSidePosition" : "KeeperRightSidePosition"), 180,
                             std::string(kKeeperClips[take].name), kKeeperScrubScale);
      for (const ShotContact& shot : kShotContacts) {
        const std::string name(kBatsmanClips[shot.state].name);
        expectApart({k, place("striker " + name, FigureKind::Batsman, stance, kStrikerYaw, name, shot.contactAt, left)},
                    "a take past " + name);
      }
    }
  }
  // After the stroke the keeper runs up to the stumps and crouches there
  // while the striker follows his stroke through in his ground (a square
  // cut's follow-through reaches farthest behind him); the throw comes later
  // and he takes it facing the fielder wherever he is, as the striker ends his
  // stroke and comes back from it.
  const Vec3 atStumps = spot("StumpPosition");
  std::vector<Placed> crouching, taking;
  for (float t : {0.0f, 0.5f})
    crouching.push_back(place("keeper crouching at the stumps", FigureKind::Keeper, atStumps, 180, kKeeperIdle, t));
  for (float facing : {90.0f, 135.0f, 180.0f, 225.0f, 270.0f})
    for (int take : {1, 2})
      for (float t : {kKeeperScrubScale, kKeeperCatchEnd})
        taking.push_back(place("keeper taking a throw at the stumps, facing " + std::to_string(int(facing)) + ", " +
                                   std::string(kKeeperClips[take].name) + " at " + std::to_string(t),
                               FigureKind::Keeper, atStumps, facing, std::string(kKeeperClips[take].name), t));
  for (bool left : {false, true}) {
    const Vec3 stance = spot(left ? "LH_BatsMan_idle_Pos" : "RH_BatsMan_idle_Pos");
    for (const ShotContact& shot : kShotContacts) {
      const std::string name(kBatsmanClips[shot.state].name), back(kBatsmanClips[shot.state + (shot.state < 14 ? 22 : 1)].name);
      auto striker = [&](const std::string& clip, float t) {
        return place("striker in " + clip + " at " + std::to_string(t), FigureKind::Batsman, stance, kStrikerYaw, clip,
                     t, left);
      };
      const std::vector<Placed> ending{striker(name, 1.0f), striker(back, 0.0f)};
      std::vector<Placed> followingThrough = ending;
      for (float t : {0.8f, 0.9f}) followingThrough.push_back(striker(name, t));
      for (float t : {0.15f, 0.3f}) followingThrough.push_back(striker(back, t));
      for (const Placed& k : crouching)
        for (const Placed& s : followingThrough) expectApart({k, s}, "the follow-through of " + name);
      for (const Placed& k : taking)
        for (const Placed& s : ending) expectApart({k, s}, "the end of " + name);
    }
  }
  // A run-out: the keeper takes the throw over the stumps as the batsman runs in along his lane.
  const Vec3 stumps = spot("StumpPosition");
  for (int lane : {0, 1})
    for (float z : {kPoppingCreaseZ - 4, kPoppingCreaseZ, kStumpsZ + 0.5f})
      for (float phase : {0.0f, 0.25f, 0.5f, 0.75f}) {
        Vec3 at = spot("RunPosition" + std::to_string(lane));
        at.z = z;
        expectApart({place("keeper at the stumps", FigureKind::Keeper, stumps, 180, std::string(kKeeperClips[7].name), 0.3f),
                     place("batsman running in", FigureKind::Batsman, at, 0, std::string(kBatsmanClips[15].name), phase)},
                    "a run-out in lane " + std::to_string(lane) + " at z " + std::to_string(z));
      }
}

// The keeper's arms clear the stumps at each of his places by them: in his
// crouch at his stand, waiting for the throw and at the stumping spots,
// through every clip he plays there (as he rises from the crouch, takes,
// throws, breaks the stumps and appeals).
TEST_F(FigureOverlap, TheKeepersArmsClearTheStumpsWhereverHeCrouchesAndRises) {
  using namespace field_layout;
  Placed stumps{"the stumps", {}};
  for (float x : {-kStumpSpacing, 0.0f, kStumpSpacing})
    stumps.body.push_back({{x, 0, kStumpsZ}, {x, kStumpHeight, kStumpsZ}, 0.17f});
  for (const char* where : {"KeeperRightSidePosition", "KeeperLeftSidePosition", "StumpPosition", "RH_StumpingPosition",
                            "LH_StumpingPosition"})
    for (const ClipSpec& clip : kKeeperClips)
      for (float t = 0; t <= 1.0f + 1e-4f; t += 0.1f)
        expectApart({place(std::string("keeper at ") + where + " in " + std::string(clip.name) + " at " + std::to_string(t),
                           FigureKind::Keeper, spot(where), 180, std::string(clip.name), t),
                     stumps},
                    "the keeper by the stumps");
}

}  // namespace

}  // namespace figure_overlap_test
