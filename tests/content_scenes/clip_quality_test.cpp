// The figures' clips played through the engine on the real rig, frame by
// frame at 60 a second: joints stay inside what a body can do, no curve
// jumps between frames, feet bearing weight in the batting stance and in the
// walks and runs (at the speeds the figures cross the ground) stay put,
// the delivery lands the front foot before the release with the bowling arm
// up, and every stroke's blade meets the ball where the scene meets it.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/figure_builder.h"
#include "content/figure_rig.h"
#include "content/match_scene.h"
#include "content/run_up_strides.h"
#include "field/clip_timings.h"
#include "field/ground_speeds.h"
#include "field/match_scene_tags.h"
#include "platform/physics/collider.h"
#include "platform/animation/animation.h"
#include "platform/animation/animation_state.h"
#include "platform/render/material.h"
#include "scene_fixture.h"

namespace clip_quality_test {

namespace {

using namespace figure_rig;
using namespace clip_timings;
using content::FigureKind;
using eng::Quat;
using eng::Vec3;

constexpr float kFrame = 1.0f / 60;
constexpr float kRad = 57.2957795f;
// 2 cm, in scene units.
constexpr float kPlantedSlide = 0.02f * kUnitsPerMetre;
// A sole this close to the ground bears weight.
constexpr float kOnGround = 0.1f;

struct Sample {
  Quat local[kJointCount];
  Vec3 world[kJointCount];
  Quat worldRot[kJointCount];
  Vec3 sole[2][2];  // left / right, heel / toe
};

class ClipQuality : public SceneTest {
 protected:
  // Every frame of a clip on a figure of this kind standing at the origin.
  std::vector<Sample> play(FigureKind kind, const ClipSpec& spec) {
    content::Figure f = content::buildFigure("Figure", kind, {eng::Material::create("Kit"), nullptr, nullptr});
    const std::string name(spec.name);
    content::addClips(*f.animation, {name});
    std::vector<Sample> out;
    if (!f.animation->hasClip(name)) {
      ADD_FAILURE() << name << " missing";
      return out;
    }
    f.animation->play(name);
    const int frames = std::max(2, int(std::lround(spec.length / kFrame)));
    for (int i = 0; i <= frames; ++i) {
      f.animation->state(name)->setNormalizedTime(float(i) / float(frames));
      f.animation->sample();
      Sample s;
      for (int j = 0; j < kJointCount; ++j) {
        s.local[j] = f.joints[j]->transform().localRotation();
        s.world[j] = f.joints[j]->transform().position();
        s.worldRot[j] = f.joints[j]->transform().rotation();
      }
      for (int side = 0; side < 2; ++side) {
        const auto& shin = f.joints[side ? RightShin : LeftShin]->transform();
        const float sole = -(kShinLength + kFootHeight);
        s.sole[side][0] = shin.transformPoint({0, sole, -kFootBack});
        s.sole[side][1] = shin.transformPoint({0, sole, kFootForward});
      }
      out.push_back(s);
    }
    f.root->setActive(false);
    eng::destroyImmediate(f.root);
    return out;
  }
};

// The figure clips of each kind (the bowler's run-up paths move his object, not his joints).
struct KindTable {
  FigureKind kind;
  const ClipSpec* clips;
  size_t count;
};
std::vector<std::pair<FigureKind, ClipSpec>> figureClips() {
  const KindTable tables[] = {{FigureKind::Batsman, kBatsmanClips, kBatsmanClipCount},
                              {FigureKind::Bowler, kBowlerClips, kBowlerClipCount},
                              {FigureKind::Fielder, kFielderClips, kFielderClipCount},
                              {FigureKind::Keeper, kKeeperClips, kKeeperClipCount},
                              {FigureKind::Umpire, kUmpireClips, kUmpireClipCount}};
  std::vector<std::pair<FigureKind, ClipSpec>> out;
  for (const KindTable& t : tables)
    for (size_t i = 0; i < t.count; ++i) {
      const int b = int(i);
      if (t.clips == kBowlerClips && b >= kBowlerPathFastLeft && b <= kBowlerPathSpinRight) continue;
      out.emplace_back(t.kind, t.clips[i]);
    }
  return out;
}

float angleDeg(const Quat& q) {
  const float w = std::min(1.0f, std::fabs(q.w));
  return 2 * std::acos(w) * kRad;
}

// A hinge (knee, elbow): its turn about the joint's own x axis, in degrees,
// and how far the turn strays off that axis.
void hinge(const Quat& q, float& about, float& off) {
  const Quat n = q.w < 0 ? Quat{-q.x, -q.y, -q.z, -q.w} : q;
  const float a = angleDeg(n);
  const float s = std::sqrt(std::max(0.0f, 1 - n.w * n.w));
  const float ax = s > 1e-5f ? n.x / s : 1;
  about = a * (ax >= 0 ? 1 : -1);
  off = a * std::sqrt(std::max(0.0f, 1 - ax * ax));
}

TEST_F(ClipQuality, JointsStayWithinWhatABodyCanDo) {
  struct Limit {
    Joint joint;
    float maxTurn;  // from the rest pose, degrees
  };
  // Neck, waist and the thigh at the hip; the shoulder circles freely (a bowling arm goes round).
  const Limit limits[] = {{Head, 85}, {Spine, 75}, {LeftLeg, 125}, {RightLeg, 125}};
  for (const auto& [kind, spec] : figureClips()) {
    const auto frames = play(kind, spec);
    float worst[kJointCount] = {};
    float kneeMin = 0, kneeMax = 0, kneeOff = 0, elbowMin = 0, elbowMax = 0, elbowOff = 0;
    for (const Sample& s : frames) {
      for (const Limit& l : limits) worst[l.joint] = std::max(worst[l.joint], angleDeg(s.local[l.joint]));
      for (Joint k : {LeftShin, RightShin}) {
        float about, off;
        hinge(s.local[k], about, off);
        kneeMin = std::min(kneeMin, about), kneeMax = std::max(kneeMax, about), kneeOff = std::max(kneeOff, off);
      }
      for (Joint e : {LeftForeArm, RightForeArm}) {
        float about, off;
        hinge(s.local[e], about, off);
        elbowMin = std::min(elbowMin, about), elbowMax = std::max(elbowMax, about), elbowOff = std::max(elbowOff, off);
      }
    }
    const std::string who(spec.name);
    for (const Limit& l : limits) EXPECT_LE(worst[l.joint], l.maxTurn) << who << " " << jointName(l.joint);
    // Knees bend back (shin turned +x), a little over straight at most; elbows bend forward (-x).
    EXPECT_GE(kneeMin, -5) << who << " knee bends the wrong way";
    EXPECT_LE(kneeMax, 150) << who << " knee";
    EXPECT_LE(kneeOff, 15) << who << " knee turns off its hinge";
    EXPECT_LE(elbowMax, 5) << who << " elbow bends the wrong way";
    EXPECT_GE(elbowMin, -155) << who << " elbow";
    EXPECT_LE(elbowOff, 20) << who << " elbow turns off its hinge";
  }
}

TEST_F(ClipQuality, NoCurveJumpsBetweenFrames) {
  // Degrees a joint may turn in one frame (1800 a second: a fast bowler's arm at the release,
  // a bat swung hard), and how far the hips may move (15 m/s).
  constexpr float kMaxTurnPerFrame = 1800 * kFrame;
  constexpr float kMaxHipsMovePerFrame = 15 * kUnitsPerMetre * kFrame;
  for (const auto& [kind, spec] : figureClips()) {
    const auto frames = play(kind, spec);
    float worstTurn = 0, worstMove = 0;
    std::string where;
    for (size_t i = 1; i < frames.size(); ++i)
      for (int j = 0; j < kJointCount; ++j) {
        const float turn = Quat::angle(frames[i - 1].local[j], frames[i].local[j]);
        if (turn > worstTurn) worstTurn = turn, where = std::string(jointName(Joint(j))) + " at frame " + std::to_string(i);
        if (j == Hips) worstMove = std::max(worstMove, (frames[i].world[Hips] - frames[i - 1].world[Hips]).magnitude());
      }
    EXPECT_LE(worstTurn, kMaxTurnPerFrame) << spec.name << " " << where;
    EXPECT_LE(worstMove, kMaxHipsMovePerFrame) << spec.name;
  }
}

// How far a sole bearing weight slides: each of its heel and toe, from the
// frame it comes down until it lifts again (a heel rising off the ground as
// the foot rolls to the toe no longer bears weight).
float plantedSlide(const std::vector<Sample>& frames, int side) {
  float worst = 0;
  for (int p = 0; p < 2; ++p) {
    bool down = false;
    Vec3 at;
    for (const Sample& s : frames) {
      const bool onGround = s.sole[side][p].y < kOnGround;
      if (onGround && down) {
        Vec3 d = s.sole[side][p] - at;
        d.y = 0;
        worst = std::max(worst, d.magnitude());
      }
      if (onGround && !down) at = s.sole[side][p];
      down = onGround;
    }
  }
  return worst;
}

TEST_F(ClipQuality, BattingStanceKeepsItsFeetPlanted) {
  for (int state : {14, 16, 17}) {  // IDLE_TAP, IDLE_STAND, IDLE_STAND_TO_TAP
    const ClipSpec& spec = kBatsmanClips[state];
    const auto frames = play(FigureKind::Batsman, spec);
    for (int side = 0; side < 2; ++side)
      EXPECT_LE(plantedSlide(frames, side), kPlantedSlide) << spec.name << (side ? " right" : " left") << " foot";
  }
}

// Each walk and run played as the actor crosses the ground (the bowler's
// run-up too): a sole bearing weight stays put in the world while the figure
// moves on.
TEST_F(ClipQuality, WalksAndRunsKeepTheirFeetPlantedAtTheirGroundSpeeds) {
  std::vector<std::pair<FigureKind, ground_speeds::Stride>> strides;
  for (const ground_speeds::Stride& at : ground_speeds::kStrides)
    strides.emplace_back(at.clip.substr(0, 7) == "Fielder"  ? FigureKind::Fielder
                         : at.clip.substr(0, 6) == "Bowler" ? FigureKind::Bowler
                                                            : FigureKind::Batsman,
                         at);
  for (bool spin : {false, true}) strides.emplace_back(FigureKind::Bowler, content::runUpStride(spin));
  for (const auto& [kind, at] : strides) {
    const auto clips = figureClips();
    const auto found = std::find_if(clips.begin(), clips.end(),
                                    [&](const auto& c) { return c.first == kind && c.second.name == at.clip; });
    ASSERT_NE(found, clips.end()) << at.clip;
    const ClipSpec* spec = &found->second;
    auto frames = play(kind, *spec);
    // Ground covered a second of clip time; only the frames of the walk itself.
    const float perClipSecond = at.groundSpeed / at.clipSpeed;
    const size_t last = size_t(std::lround(at.cycleEnd * float(frames.size() - 1)));
    frames.resize(last + 1);
    for (size_t i = 0; i < frames.size(); ++i)
      for (auto& side : frames[i].sole)
        for (Vec3& p : side) p.z += perClipSecond * spec->length * float(i) / float(last ? last : 1) * at.cycleEnd;
    for (int side = 0; side < 2; ++side)
      EXPECT_LE(plantedSlide(frames, side), kPlantedSlide)
          << at.clip << " at " << at.groundSpeed << " units/s" << (side ? " right" : " left") << " foot";
    // The feet do bear weight: each is down for some of the cycle.
    for (int side = 0; side < 2; ++side) {
      int down = 0;
      for (const Sample& s : frames) down += std::min(s.sole[side][0].y, s.sole[side][1].y) < kOnGround;
      EXPECT_GT(down, 0) << at.clip << (side ? " right" : " left") << " foot never lands";
    }
  }
}

TEST_F(ClipQuality, DeliveryLandsTheFrontFootBeforeTheReleaseWithTheArmUp) {
  for (auto [entry, delay] : {std::pair{3, kFastReleaseDelay}, {8, kSpinReleaseDelay}}) {
    const ClipSpec& spec = kBowlerClips[entry];
    const auto frames = play(FigureKind::Bowler, spec);
    const int release = int(std::lround(delay / kFrame));
    ASSERT_LT(release, int(frames.size()));
    // The front (left) foot is down at least three frames before the ball goes (a real
    // delivery stride lands 0.08-0.1 s before the release).
    int landed = -1;
    for (int i = 0; i <= release && landed < 0; ++i)
      if (std::min(frames[i].sole[0][0].y, frames[i].sole[0][1].y) < kOnGround && i > release / 2) landed = i;
    ASSERT_GE(landed, 0) << spec.name << ": the front foot is not down at the release";
    EXPECT_LE(landed, release - 3) << spec.name;
    // And it stays down through the release.
    for (int i = landed; i <= release; ++i)
      EXPECT_LT(std::min(frames[i].sole[0][0].y, frames[i].sole[0][1].y), kOnGround) << spec.name << " frame " << i;
    // The bowling arm, shoulder to hand, passes within 20 degrees of straight up at the release.
    const Sample& s = frames[release];
    const Vec3 hand = s.worldRot[RightForeArm] * Vec3{0, -kForeArmLength, 0} + s.world[RightForeArm];
    const Vec3 arm = (hand - s.world[RightArm]).normalized();
    EXPECT_GE(arm.y, std::cos(20 / kRad)) << spec.name;
  }
}

// At each stroke's contact moment the blade passes through that stroke's
// trigger, which stands where the ball is met (at its height) in the
// batsman's frame: the stroke played on the striker's rig in the match scene.
TEST_F(ClipQuality, BatMeetsTheBallAtEachStrokesContact) {
  load(content::kInGameScene);
  eng::GameObject* striker = eng::GameObject::findWithTag(std::string(MatchSceneTags::BatsMan));
  ASSERT_TRUE(striker);
  eng::Transform* model = striker->transform().find("Model");
  ASSERT_TRUE(model);
  auto* anim = model->gameObject().getComponent<eng::Animation>();
  eng::Transform* bat = model->find(std::string(kBatPath));
  ASSERT_TRUE(anim && bat);
  for (const ShotContact& shot : kShotContacts) {
    const std::string name(kBatsmanClips[shot.state].name);
    eng::Transform* zone = striker->transform().find("Collider - " + name);
    ASSERT_TRUE(zone) << name;
    const auto* box = zone->gameObject().getComponent<eng::BoxCollider>();
    const Vec3 half = box->size() * 0.5f;
    anim->play(name);
    anim->state(name)->setNormalizedTime(shot.contactAt);
    anim->sample();
    // Along the blade's middle, from below the handle to the toe.
    bool meets = false;
    for (float along = 1.2f; along <= kBatLength - 0.2f; along += 0.2f) {
      const Vec3 p = zone->inverseTransformPoint(bat->transformPoint({0, -along, 0.05f})) - box->center();
      meets |= std::fabs(p.x) <= half.x && std::fabs(p.y) <= half.y && std::fabs(p.z) <= half.z;
    }
    EXPECT_TRUE(meets) << name << ": the blade misses where the ball is met";
  }
}

}  // namespace

}  // namespace clip_quality_test
