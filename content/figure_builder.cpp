#include "content/figure_builder.h"


#include "content/mesh_shapes.h"
#include "platform/animation/animation.h"
#include "platform/animation/animation_clip.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/math/matrix.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/renderer.h"
#include "platform/resources/resources.h"
#include "platform/resources/texture.h"

namespace content {

using namespace figure_rig;
using eng::Vec3;
namespace band = kit_atlas;

namespace {

// One mesh per part, shared by every figure: kept as a code-built asset so it
// lives and dies with the resource cache (and the renderer's copies with it).
using MeshFn = void (*)(eng::MeshBuilder&);
std::shared_ptr<eng::Mesh> cached(const char* name, MeshFn fn) {
  const std::string path = std::string("Meshes/") + name;
  eng::Resources::registerBuiltin<eng::Mesh>(path, [name, fn] {
    eng::MeshBuilder b;
    fn(b);
    return b.build(name);
  });
  return eng::Resources::load<eng::Mesh>(path);
}

void pelvis(eng::MeshBuilder& b) { shapes::taper(b, 0, 0, -0.55f, 0.35f, 1.75f, 1.05f, 1.7f, 1.0f, band::kTrousers); }
void torso(eng::MeshBuilder& b) {
  shapes::taper(b, 0, 0, 0, 2.2f, 1.75f, 1.0f, 2.35f, 1.15f, band::kShirt);
  shapes::taper(b, 0, 0, 2.2f, kTorsoHeight, 2.35f, 1.15f, 1.5f, 0.95f, band::kShirt);  // the shoulders
  shapes::box(b, {0, kTorsoHeight + 0.1f, 0}, {0.55f, 0.35f, 0.5f}, band::kSkin);      // neck
}
void head(eng::MeshBuilder& b) {
  shapes::blob(b, {0, kHeadRadius, 0.04f}, {kHeadRadius * 0.9f, kHeadRadius, kHeadRadius * 0.95f}, band::kSkin);
  shapes::blob(b, {0, kHeadRadius * 1.2f, -0.08f}, {kHeadRadius * 0.92f, kHeadRadius * 0.7f, kHeadRadius * 0.9f},
               band::kHair, 8, 5);
  shapes::box(b, {0, kHeadRadius * 0.9f, kHeadRadius * 0.9f}, {0.16f, 0.3f, 0.2f}, band::kSkin);  // nose
}
void upperArm(eng::MeshBuilder& b) {
  shapes::taper(b, 0, 0, -kUpperArmLength, 0.2f, 0.48f, 0.5f, 0.62f, 0.62f, band::kShirt);
}
void foreArm(eng::MeshBuilder& b) {
  shapes::taper(b, 0, 0, -kForeArmLength + 0.25f, 0, 0.4f, 0.42f, 0.5f, 0.5f, band::kTrim);
  shapes::box(b, {0, -kForeArmLength + 0.05f, 0.05f}, {0.38f, 0.45f, 0.42f}, band::kSkin);  // hand
}
void thigh(eng::MeshBuilder& b) {
  shapes::taper(b, 0, 0, -kThighLength, 0.1f, 0.62f, 0.68f, 0.82f, 0.86f, band::kTrousers);
}
void shin(eng::MeshBuilder& b) {
  shapes::taper(b, 0, 0, -kShinLength + 0.1f, 0, 0.48f, 0.5f, 0.62f, 0.66f, band::kTrousers);
  // The shoe: from the heel to the toe, its sole on the ground at rest.
  const float sole = -(kShinLength + kFootHeight);
  shapes::box(b, {0, sole + kFootHeight / 2 + 0.05f, (kFootForward - kFootBack) / 2},
              {0.5f, kFootHeight + 0.1f, kFootForward + kFootBack}, band::kShoes);
}
void pad(eng::MeshBuilder& b) {
  shapes::taper(b, 0, 0.18f, -kShinLength - 0.05f, 0.55f, 0.78f, 0.55f, 0.86f, 0.5f, band::kPads);
}
void glove(eng::MeshBuilder& b) { shapes::box(b, {0, -kForeArmLength + 0.05f, 0.05f}, {0.55f, 0.6f, 0.58f}, band::kGloves); }
void keeperGlove(eng::MeshBuilder& b) { shapes::box(b, {0, -kForeArmLength - 0.05f, 0.1f}, {0.8f, 0.85f, 0.7f}, band::kGloves); }
void helmet(eng::MeshBuilder& b) {
  shapes::blob(b, {0, kHeadRadius * 1.15f, -0.05f}, {kHeadRadius * 1.08f, kHeadRadius * 0.85f, kHeadRadius * 1.12f},
               band::kHelmet, 10, 6);
  shapes::box(b, {0, kHeadRadius * 0.95f, kHeadRadius * 1.1f}, {kHeadRadius * 1.6f, 0.12f, 0.4f}, band::kHelmet);  // peak
  shapes::box(b, {0, kHeadRadius * 0.45f, kHeadRadius * 1.08f}, {kHeadRadius * 1.5f, kHeadRadius * 0.8f, 0.1f},
              band::kGrill);
}
void cap(eng::MeshBuilder& b) {
  shapes::blob(b, {0, kHeadRadius * 1.25f, -0.05f}, {kHeadRadius * 0.98f, kHeadRadius * 0.6f, kHeadRadius * 1.0f},
               band::kCap, 8, 4);
  shapes::box(b, {0, kHeadRadius * 1.2f, kHeadRadius * 1.05f}, {kHeadRadius * 1.4f, 0.08f, 0.55f}, band::kCap);
}
void umpireHat(eng::MeshBuilder& b) {
  shapes::taper(b, 0, 0, kHeadRadius * 1.35f, kHeadRadius * 2.0f, kHeadRadius * 1.7f, kHeadRadius * 1.7f,
                kHeadRadius * 1.45f, kHeadRadius * 1.45f, band::kCap);
  shapes::taper(b, 0, 0, kHeadRadius * 1.3f, kHeadRadius * 1.38f, kHeadRadius * 2.9f, kHeadRadius * 2.9f,
                kHeadRadius * 2.9f, kHeadRadius * 2.9f, band::kCap);  // the brim
}
void ponytail(eng::MeshBuilder& b) {
  shapes::blob(b, {0, kHeadRadius * 0.8f, -kHeadRadius * 1.1f}, {0.25f, 0.6f, 0.25f}, band::kHair, 6, 4);
}
void pompom(eng::MeshBuilder& b) { shapes::blob(b, {0, -kForeArmLength - 0.2f, 0}, {0.55f, 0.55f, 0.55f}, band::kCap, 8, 5); }
void bat(eng::MeshBuilder& b) {
  shapes::box(b, {0, -0.45f, 0}, {0.26f, 1.2f, 0.26f}, band::kGrip);                        // handle
  shapes::box(b, {0, -0.5f - 1.65f, 0.05f}, {0.78f, 3.3f, 0.28f}, band::kBlade);           // blade
  shapes::box(b, {0, -0.5f - 1.9f, -0.14f}, {0.3f, 2.6f, 0.16f}, band::kBlade);            // its spine
}
void handBall(eng::MeshBuilder& b) { shapes::blob(b, {0, 0, 0}, {0.2f, 0.2f, 0.2f}, band::kTrim, 8, 6); }

eng::GameObject* child(const std::string& name, eng::GameObject* parent, Vec3 local) {
  auto* go = eng::GameObject::create(name);
  go->transform().setParent(&parent->transform(), false);
  go->transform().setLocalPosition(local);
  return go;
}

void dress(eng::GameObject* go, std::shared_ptr<eng::Mesh> mesh, const std::shared_ptr<eng::Material>& m) {
  auto* r = go->addComponent<eng::MeshRenderer>();
  r->setMesh(std::move(mesh));
  r->setSharedMaterial(m);
}

eng::GameObject* piece(const std::string& name, eng::GameObject* parent, const char* meshName, MeshFn fn,
                       const std::shared_ptr<eng::Material>& m, Vec3 local = {}) {
  auto* go = child(name, parent, local);
  dress(go, cached(meshName, fn), m);
  return go;
}

}  // namespace

std::shared_ptr<eng::Mesh> torsoMesh() { return cached("Figure_Torso", torso); }

std::shared_ptr<eng::Mesh> torsoMeshMirrored() {
  return cached("Figure_Torso_Mirrored", [](eng::MeshBuilder& b) {
    b.addMesh(*torsoMesh(), eng::Mat4::scale({1, 1, -1}));
  });
}

Figure buildFigure(const std::string& name, FigureKind kind, const FigureMaterials& mats, eng::Transform* parent) {
  Figure f;
  f.root = eng::GameObject::create(name);
  if (parent) f.root->transform().setParent(parent, false);
  f.model = child("Model", f.root, {});
  f.animation = f.model->addComponent<eng::Animation>();
  const auto& kit = mats.kit;
  for (int j = 0; j < kJointCount; ++j) {
    const JointSpec& s = kJoints[j];
    eng::GameObject* parentObj = j == Hips ? f.model : f.joints[s.parent];
    f.joints[j] = child(std::string(jointName(static_cast<Joint>(j))), parentObj, {s.offset[0], s.offset[1], s.offset[2]});
  }
  dress(f.joints[Hips], cached("Figure_Pelvis", pelvis), kit);
  auto* body = f.joints[Spine]->addComponent<eng::SkinnedMeshRenderer>();
  body->setSharedMesh(torsoMesh());
  body->setSharedMaterial(kit);
  f.body = body;
  dress(f.joints[Head], cached("Figure_Head", head), kit);
  for (Joint j : {LeftArm, RightArm}) dress(f.joints[j], cached("Figure_UpperArm", upperArm), kit);
  for (Joint j : {LeftForeArm, RightForeArm}) dress(f.joints[j], cached("Figure_ForeArm", foreArm), kit);
  for (Joint j : {LeftLeg, RightLeg}) dress(f.joints[j], cached("Figure_Thigh", thigh), kit);
  for (Joint j : {LeftShin, RightShin}) dress(f.joints[j], cached("Figure_Shin", shin), kit);

  const bool batsman = kind == FigureKind::Batsman, keeper = kind == FigureKind::Keeper;
  if (batsman || keeper) {
    piece("Helmet", f.joints[Head], "Figure_Helmet", helmet, mats.helmet ? mats.helmet : mats.props);
    for (Joint j : {LeftShin, RightShin}) piece(j == LeftShin ? "LeftPad" : "RightPad", f.joints[j], "Figure_Pad", pad, mats.props);
    for (Joint j : {LeftForeArm, RightForeArm})
      piece(j == LeftForeArm ? "LeftGlove" : "RightGlove", f.joints[j], keeper ? "Figure_KeeperGlove" : "Figure_Glove",
            keeper ? keeperGlove : glove, mats.props);
  }
  if (batsman) {
    f.bat = piece("Bat", f.joints[RightForeArm], "Figure_Bat", bat, mats.props, {kGripOffset[0], kGripOffset[1], kGripOffset[2]});
  }
  if (kind == FigureKind::Fielder || kind == FigureKind::Bowler || kind == FigureKind::Captain)
    piece("Cap", f.joints[Head], "Figure_Cap", cap, kit);
  if (kind == FigureKind::Umpire) piece("Hat", f.joints[Head], "Figure_UmpireHat", umpireHat, kit);
  if (kind == FigureKind::CheerGirl) {
    piece("Ponytail", f.joints[Head], "Figure_Ponytail", ponytail, kit);
    for (Joint j : {LeftForeArm, RightForeArm}) piece("Pompom", f.joints[j], "Figure_Pompom", pompom, kit);
  }
  if (kind == FigureKind::Fielder || kind == FigureKind::Bowler || keeper) {
    static const auto ballMaterial = eng::Material::create("Figure_HandBall", eng::Color::fromBytes(170, 24, 24));
    f.handBall = piece("HandBall", f.joints[RightForeArm], "Figure_HandBall", handBall, ballMaterial,
                       {kGripOffset[0], kGripOffset[1] - 0.3f, kGripOffset[2] + 0.2f});
  }
  return f;
}

std::vector<std::shared_ptr<eng::AnimationClip>> addClips(eng::Animation& animation, const std::vector<std::string>& names) {
  std::vector<std::shared_ptr<eng::AnimationClip>> out;
  out.reserve(names.size());
  for (const auto& n : names) {
    auto clip = eng::Resources::load<eng::AnimationClip>("AnimationClips/" + n);
    if (clip)
      animation.addClip(clip, n);
    else
      eng::log::warning("Clip missing: AnimationClips/" + n);
    out.push_back(std::move(clip));
  }
  return out;
}

std::shared_ptr<eng::Material> texturedMaterial(const std::string& name, const std::string& texturePath) {
  return eng::Material::create(name, eng::Color::white(), eng::Resources::load<eng::Texture>("TEXTURES/" + texturePath));
}

}  // namespace content
