// The figures' clips played through the engine on the real rig, frame by
// frame at 60 a second: joints stay inside what a body can do, no curve
// jumps between frames, feet bearing weight in the batting stance and in the
// walks and runs (at the speeds the figures cross the ground) stay put,
// the delivery lands the front foot before the release with the bowling arm
// up, and every stroke's blade meets the ball where the scene meets it.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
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
#include "platform/animation/animation_clip.h"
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
    return play(kind, std::string(spec.name), spec.length,
                [](eng::Animation& a, const std::string& name) { content::addClips(a, {name}); });
  }
  // The same for a clip made here.
  std::vector<Sample> play(FigureKind kind, const std::shared_ptr<eng::AnimationClip>& clip) {
    return play(kind, clip->name(), clip->length(),
                [clip](eng::Animation& a, const std::string& name) { a.addClip(clip, name); });
  }
  std::vector<Sample> play(FigureKind kind, const std::string& name, float length,
                           const std::function<void(eng::Animation&, const std::string&)>& add) {
    content::Figure f = content::buildFigure("Figure", kind, {eng::Material::create("Kit"), nullptr, nullptr});
    add(*f.animation, name);
    std::vector<Sample> out;
    if (!f.animation->hasClip(name)) {
      ADD_FAILURE() << name << " missing";
      return out;
    }
    f.animation->play(name);
    const int frames = std::max(2, int(std::lround(length / kFrame)));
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

// How far a joint may turn from its rest pose, in degrees: the neck, the
// waist and the thigh at the hip (the shoulder circles freely: a bowling arm
// goes round).
struct TurnLimit {
  Joint joint;
  float most;
};
constexpr TurnLimit kTurnLimits[] = {{Head, 85}, {Spine, 75}, {LeftLeg, 125}, {RightLeg, 125}};

// A hinge's range about its own x axis, and how far it may turn off that
// axis: knees bend back (shin turned +x), a little over straight at most;
// elbows bend forward (-x).
struct HingeLimit {
  Joint joint;
  float least, most, offAxis;
};
constexpr HingeLimit kHingeLimits[] = {{LeftShin, -5, 150, 15},
                                       {RightShin, -5, 150, 15},
                                       {LeftForeArm, -155, 5, 20},
                                       {RightForeArm, -155, 5, 20}};

std::string degrees(float d) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.0f", d);
  return buf;
}

// What a body cannot do in these frames: one line for each joint and limit
// passed, with the worst turn; empty when none.
std::vector<std::string> jointFaults(const std::vector<Sample>& frames) {
  std::vector<std::string> out;
  for (const TurnLimit& l : kTurnLimits) {
    float worst = 0;
    for (const Sample& s : frames) worst = std::max(worst, angleDeg(s.local[l.joint]));
    if (worst > l.most)
      out.push_back(std::string(jointName(l.joint)) + " turns " + degrees(worst) + " degrees (at most " +
                    degrees(l.most) + ")");
  }
  for (const HingeLimit& h : kHingeLimits) {
    float least = 0, most = 0, off = 0;
    for (const Sample& s : frames) {
      float about, o;
      hinge(s.local[h.joint], about, o);
      least = std::min(least, about), most = std::max(most, about), off = std::max(off, o);
    }
    const std::string name(jointName(h.joint));
    if (least < h.least)
      out.push_back(name + " bends to " + degrees(least) + " degrees (at least " + degrees(h.least) + ")");
    if (most > h.most) out.push_back(name + " bends to " + degrees(most) + " degrees (at most " + degrees(h.most) + ")");
    if (off > h.offAxis)
      out.push_back(name + " turns " + degrees(off) + " degrees off its hinge (at most " + degrees(h.offAxis) + ")");
  }
  return out;
}

TEST_F(ClipQuality, JointsStayWithinWhatABodyCanDo) {
  for (const auto& [kind, spec] : figureClips())
    for (const std::string& fault : jointFaults(play(kind, spec))) ADD_FAILURE() << spec.name << ": " << fault;
}

// The other side's joint of a pair (a joint of the middle is its own).
Joint otherSide(Joint j) {
  switch (j) {
    case LeftLeg: return RightLeg;
    case RightLeg: return LeftLeg;
    case LeftShin: return RightShin;
    case RightShin: return LeftShin;
    case LeftForeArm: return RightForeArm;
    case RightForeArm: return LeftForeArm;
    default: return j;
  }
}

// The check itself, on stand-in clips played on the rig: each holds one
// joint (on either side) a little past what a body can do, well inside 175
// degrees, so a limit widened that far lets the pose through and fails
// here; the pose is refused with the joint named. Deep bends a body makes pass.
TEST_F(ClipQuality, APoseABodyCannotMakeIsRefused) {
  const struct {
    Joint joint;
    Vec3 euler;         // held through the clip
    const char* fault;  // after the joint's name; null: passes
  } cases[] = {
      {LeftShin, {140, 0, 0}, nullptr},
      {LeftForeArm, {-145, 0, 0}, nullptr},
      {Head, {0, 70, 0}, nullptr},
      {Head, {0, 95, 0}, " turns 95 degrees (at most 85)"},
      {Spine, {0, -85, 0}, " turns 85 degrees (at most 75)"},
      {LeftLeg, {-135, 0, 0}, " turns 135 degrees (at most 125)"},
      {LeftShin, {160, 0, 0}, " bends to 160 degrees (at most 150)"},
      {LeftShin, {-15, 0, 0}, " bends to -15 degrees (at least -5)"},
      {LeftShin, {60, 0, 30}, " turns 31 degrees off its hinge (at most 15)"},
      {LeftForeArm, {-165, 0, 0}, " bends to -165 degrees (at least -155)"},
      {LeftForeArm, {15, 0, 0}, " bends to 15 degrees (at most 5)"},
      {LeftForeArm, {-60, 0, 35}, " turns 37 degrees off its hinge (at most 20)"},
  };
  for (const auto& c : cases) {
    std::vector<Joint> joints{c.joint};
    if (otherSide(c.joint) != c.joint) joints.push_back(otherSide(c.joint));
    for (Joint joint : joints) {
      const std::string name = "StandIn_" + std::string(jointName(joint));
      auto clip = eng::AnimationClip::create(name, 0.5f);
      const std::string path(kJoints[joint].path);
      clip->addCurve(path, eng::CurveProperty::EulerX, {{0, c.euler.x}, {0.5f, c.euler.x}});
      clip->addCurve(path, eng::CurveProperty::EulerY, {{0, c.euler.y}, {0.5f, c.euler.y}});
      clip->addCurve(path, eng::CurveProperty::EulerZ, {{0, c.euler.z}, {0.5f, c.euler.z}});
      std::vector<std::string> expected;
      if (c.fault) expected.push_back(std::string(jointName(joint)) + c.fault);
      EXPECT_EQ(jointFaults(play(FigureKind::Fielder, clip)), expected)
          << name << " held at (" << c.euler.x << ", " << c.euler.y << ", " << c.euler.z << ")";
    }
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
