// The figures' bodies: one generated skinned mesh per kind, weights that
// blend a joint only with its neighbours, gear in its own sub-mesh, and a
// skin that stays whole (no triangle torn open) in every pose of every clip
// the figure plays.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/figure_builder.h"
#include "content/figure_rig.h"
#include "field/clip_timings.h"
#include "platform/animation/animation.h"
#include "platform/animation/animation_state.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "scene_fixture.h"

namespace figure_bodies_test {

namespace {

using namespace figure_rig;
using content::FigureKind;
using eng::Vec3;

class FigureBodies : public SceneTest {};

bool neighbours(int a, int b) {
  return a == b || kJoints[a].parent == b || kJoints[b].parent == a;
}

TEST_F(FigureBodies, EveryKindHasOneSkinnedBodyBoundToTheRig) {
  for (int k = 0; k < kFigureKindCount; ++k) {
    const auto kind = static_cast<FigureKind>(k);
    const std::string who(figureKindName(kind));
    auto mesh = content::bodyMesh(kind);
    ASSERT_TRUE(mesh) << who;
    ASSERT_TRUE(mesh->isSkinned()) << who;
    EXPECT_EQ(mesh->bindposes().size(), size_t(kJointCount)) << who;
    EXPECT_LT(mesh->triangleCount(), 4500u) << who << ": a figure's share of the match view's triangles";
    for (const eng::BoneWeight& w : mesh->boneWeights()) {
      float sum = 0;
      for (int i = 0; i < 4; ++i) {
        sum += w.weight[i];
        // A vertex is shared only by joints that meet: a blend across a joint.
        for (int j = 0; j < 4; ++j) {
          if (w.weight[i] > 0 && w.weight[j] > 0) {
            EXPECT_TRUE(neighbours(w.bone[i], w.bone[j])) << who;
          }
        }
      }
      EXPECT_NEAR(sum, 1, 1e-4f) << who;
    }
    // The soles stand on the ground at rest and the head is about 9 units up.
    EXPECT_NEAR(mesh->boundsMin().y, 0, 0.02f) << who;
    EXPECT_GT(mesh->boundsMax().y, 9.0f) << who;
    EXPECT_LT(mesh->boundsMax().y, 10.0f) << who;
    // Gear: the props and the helmet are sub-meshes of their own.
    ASSERT_EQ(mesh->subMeshes().size(), size_t(kBodyPartCount)) << who;
    const bool gear = kind == FigureKind::Batsman || kind == FigureKind::Keeper;
    EXPECT_EQ(mesh->subMeshes()[PropsPart].indexCount > 0, gear) << who;
    EXPECT_EQ(mesh->subMeshes()[HelmetPart].indexCount > 0, gear) << who;
  }
}

TEST_F(FigureBodies, MirroredBodyIsTheLeftHandersAndKeepsItsBones) {
  auto normal = content::bodyMesh(FigureKind::Batsman);
  auto flipped = content::bodyMeshMirrored(FigureKind::Batsman);
  ASSERT_TRUE(normal && flipped);
  EXPECT_NE(normal, flipped);
  EXPECT_EQ(flipped, content::bodyMeshMirrored(FigureKind::Batsman)) << "one shared mirror";
  EXPECT_EQ(flipped->vertexCount(), normal->vertexCount());
  EXPECT_EQ(flipped->bindposes().size(), normal->bindposes().size());
  // Nose forward (+z) on the normal body, backward on the mirror: the left-hander's -1 scale turns it forward.
  EXPECT_GT(normal->boundsMax().z, -normal->boundsMin().z);
  EXPECT_GT(-flipped->boundsMin().z, flipped->boundsMax().z);
}

// The ball a bowler, fielder or keeper holds sits in his right hand: it
// touches the skin there, so it does not float clear of the fingers.
TEST_F(FigureBodies, TheHeldBallSitsInTheRightHand) {
  constexpr float kHandBallRadius = 0.2f;
  for (FigureKind kind : {FigureKind::Bowler, FigureKind::Fielder, FigureKind::Keeper}) {
    const std::string who(figureKindName(kind));
    content::Figure f = content::buildFigure("Holder", kind, {eng::Material::create("Kit"), nullptr, nullptr});
    ASSERT_TRUE(f.handBall) << who;
    f.body->updatePalette();
    std::vector<Vec3> skin;
    f.body->skinVertices(skin);
    const Vec3 ball = f.handBall->transform().position();
    const auto& weights = f.body->sharedMesh()->boneWeights();
    float nearest = 1e9f;
    for (size_t i = 0; i < skin.size(); ++i)
      if (weights[i].bone[0] == RightForeArm && weights[i].weight[0] > 0.99f)
        nearest = std::min(nearest, (skin[i] - ball).magnitude());
    EXPECT_LE(nearest, kHandBallRadius) << who << ": the held ball is " << nearest << " from the hand's skin";
    eng::destroyImmediate(f.root);
  }
}

// Every clip of a kind's table, sampled through the engine's clip player at
// 30 frames a second; per frame the skinned triangles are compared with the
// rest pose. A wrong weight or a blend across the wrong joint tears a
// triangle open: an edge many times its rest length (a deep knee bend
// stretches the outside of the knee about 2.6 times).
struct KindClips {
  FigureKind kind;
  const clip_timings::ClipSpec* clips;
  size_t count;
};

TEST_F(FigureBodies, SkinStaysWholeInEveryClip) {
  using namespace clip_timings;
  const KindClips table[] = {{FigureKind::Batsman, kBatsmanClips, kBatsmanClipCount},
                             {FigureKind::Bowler, kBowlerClips, kBowlerClipCount},
                             {FigureKind::Fielder, kFielderClips, kFielderClipCount},
                             {FigureKind::Keeper, kKeeperClips, kKeeperClipCount},
                             {FigureKind::Umpire, kUmpireClips, kUmpireClipCount}};
  std::vector<Vec3> posed;
  for (const KindClips& kc : table) {
    content::Figure f = content::buildFigure("Figure", kc.kind, {eng::Material::create("Kit"), nullptr, nullptr});
    auto mesh = f.body->sharedMesh();
    ASSERT_TRUE(mesh);
    const auto& rest = mesh->vertices();
    const auto& idx = mesh->indices();
    std::vector<std::string> names;
    for (size_t i = 0; i < kc.count; ++i) names.emplace_back(kc.clips[i].name);
    content::addClips(*f.animation, names);
    float worstStretch = 0;
    std::string worstAt;
    for (size_t c = 0; c < kc.count; ++c) {
      const std::string name(kc.clips[c].name);
      if (!f.animation->hasClip(name)) continue;
      f.animation->play(name);
      const int frames = std::max(2, int(kc.clips[c].length * 30));
      for (int i = 0; i <= frames; ++i) {
        f.animation->state(name)->setNormalizedTime(float(i) / float(frames));
        f.animation->sample();
        f.body->updatePalette();
        f.body->skinVertices(posed);
        ASSERT_EQ(posed.size(), rest.size());
        for (size_t t = 0; t + 2 < idx.size(); t += 3)
          for (int e = 0; e < 3; ++e) {
            const uint32_t a = idx[t + e], b = idx[t + (e + 1) % 3];
            const float r = (rest[a] - rest[b]).magnitude(), p = (posed[a] - posed[b]).magnitude();
            if (r < 0.05f) continue;  // the tiny edges near the poles
            const float s = p / r;
            if (s > worstStretch) worstStretch = s, worstAt = name + " at " + std::to_string(i);
          }
      }
    }
    EXPECT_LT(worstStretch, 3.0f) << figureKindName(kc.kind) << ": " << worstAt;
    f.root->setActive(false);
  }
}

}  // namespace

}  // namespace figure_bodies_test
