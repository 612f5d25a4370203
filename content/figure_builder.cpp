/*
 * Puts a cricketer together from a root, a model object, a tree of joints, a skinned body and the
 * props his kind holds. buildFigure creates the joints first, since the body's bones and the props
 * hang on them. Bodies are loaded as mesh assets, while bat and ball are built in code; both kinds
 * go through the resource cache by path, so figures share them. The clips are added separately by
 * addClips, to the Animation that buildFigure puts on the model.
 */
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
#include "platform/render/mesh_file.h"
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
// Registers the factory under the path and then loads by that same path, so the mesh comes from
// the resource system and not straight from fn. Two different shapes must not share a name, as the
// name is the key.
std::shared_ptr<eng::Mesh> cached(const char* name, MeshFn fn) {
  const std::string path = std::string("Meshes/") + name;
  eng::Resources::registerBuiltin<eng::Mesh>(path, [name, fn] {
    eng::MeshBuilder b;
    fn(b);
    return b.build(name);
  });
  return eng::Resources::load<eng::Mesh>(path);
}

void bat(eng::MeshBuilder& b) {
  shapes::box(b, {0, -0.45f, 0}, {0.26f, 1.2f, 0.26f}, band::kGrip);                        // handle
  // The centre lies half the length below -0.5, so the blade runs from -0.5 to -3.8. The handle
  // reaches down to -1.05 and the two overlap, which leaves no gap between them.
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

// Registers the mesh loader before asking for the body. A missing mesh is logged and comes back as
// null.
std::shared_ptr<eng::Mesh> bodyMesh(FigureKind kind) {
  eng::registerMeshLoader();
  const std::string path = std::string(kBodyMeshFolder) + std::string(figureKindName(kind));
  auto mesh = eng::Resources::load<eng::Mesh>(path);
  if (!mesh) eng::log::warning("Body mesh missing: " + path);
  return mesh;
}

std::shared_ptr<eng::Mesh> bodyMeshMirrored(FigureKind kind) {
  const std::string path = std::string(kBodyMeshFolder) + std::string(figureKindName(kind)) + "_Mirrored";
  // The factory fetches the normal body itself, so the caller need not load it first; if that body
  // is missing, the mirrored one is null too. The new mesh is named after the last part of the
  // path.
  eng::Resources::registerBuiltin<eng::Mesh>(path, [kind, path]() -> std::shared_ptr<eng::Mesh> {
    auto normal = bodyMesh(kind);
    return normal ? normal->mirrored(2, path.substr(path.rfind('/') + 1)) : nullptr;
  });
  return eng::Resources::load<eng::Mesh>(path);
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
    // The hips hang on the model, the other joints on a joint already made. So kJoints must list a
    // parent before its children, or a child would get an empty parent.
    eng::GameObject* parentObj = j == Hips ? f.model : f.joints[s.parent];
    f.joints[j] = child(std::string(jointName(static_cast<Joint>(j))), parentObj, {s.offset[0], s.offset[1], s.offset[2]});
  }
  // One smooth body bent by the joints; its parts draw with the kit, the props and the helmet.
  auto* body = f.model->addComponent<eng::SkinnedMeshRenderer>();
  body->setSharedMesh(bodyMesh(kind));
  body->setSharedMaterial(kit);
  // The bones are passed in joint order. The body mesh refers to bones by index, so reordering the
  // joints without the mesh would bend the wrong parts.
  std::vector<eng::Ref<eng::GameObject>> bones(f.joints.begin(), f.joints.end());
  body->setBones(std::move(bones));
  const auto& props = mats.props ? mats.props : kit;
  // The slots after the kit are props, then helmet. A missing helmet material falls back to the
  // props and missing props to the kit, so with neither given the whole body draws with the kit.
  body->setExtraMaterials({props, mats.helmet ? mats.helmet : props});
  f.body = body;

  if (kind == FigureKind::Batsman) {
    // Fixed to the right forearm at the grip, so the bat follows the arm through each clip without
    // a track of its own.
    f.bat = piece("Bat", f.joints[RightForeArm], "Figure_Bat", bat, mats.props, {kGripOffset[0], kGripOffset[1], kGripOffset[2]});
  }
  if (kind == FigureKind::Fielder || kind == FigureKind::Bowler || kind == FigureKind::Keeper) {
    // Static, so the material is made once, with the first figure that holds a ball, and shared by
    // later ones.
    static const auto ballMaterial = eng::Material::create("Figure_HandBall", eng::Color::fromBytes(170, 24, 24));
    // Held in the palm, its back half inside the hand: off the fingertips it
    // floated clear of the hand as the bowler's arm came over.
    f.handBall = piece("HandBall", f.joints[RightForeArm], "Figure_HandBall", handBall, ballMaterial,
                       {kGripOffset[0], kGripOffset[1], kGripOffset[2] + 0.1f});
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
    // A missing clip is kept as null, so the result lines up with names: for two names with the
    // second missing it holds a clip and a null. Callers must test an entry before using it. The
    // move comes last because addClip still needs the pointer.
    out.push_back(std::move(clip));
  }
  return out;
}

std::shared_ptr<eng::Material> texturedMaterial(const std::string& name, const std::string& texturePath) {
  return eng::Material::create(name, eng::Color::white(), eng::Resources::load<eng::Texture>("TEXTURES/" + texturePath));
}

}  // namespace content
