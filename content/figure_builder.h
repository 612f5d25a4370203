#pragma once
// Builds the game's figures: cricketers, umpires and cheerleaders, one object
// per joint of the figure rig and one smooth skinned body per kind of figure
// (the generated "Meshes/Body_<kind>") bent by those joints, dressed in a kit
// picture (body), a props picture (pads, gloves) and a helmet picture. The
// bat and a held ball are rigid meshes shared by every figure.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/figure_rig.h"

namespace eng {
class Animation;
class AnimationClip;
class GameObject;
class Material;
class Mesh;
class SkinnedMeshRenderer;
class Transform;
}  // namespace eng

namespace content {

using figure_rig::FigureKind;

struct FigureMaterials {
  std::shared_ptr<eng::Material> kit;     // the body
  std::shared_ptr<eng::Material> props;   // pads, gloves, bat
  std::shared_ptr<eng::Material> helmet;  // the batsman's or keeper's helmet
};

struct Figure {
  eng::GameObject* root = nullptr;   // feet at its origin, facing +z
  eng::GameObject* model = nullptr;  // child 0, carries the Animation
  eng::Animation* animation = nullptr;
  eng::SkinnedMeshRenderer* body = nullptr;  // on the model: its mesh swaps for left-handers
  eng::GameObject* bat = nullptr;            // batsmen only
  eng::GameObject* handBall = nullptr;       // a ball in the right hand (bowler, fielders, keeper)
  std::array<eng::GameObject*, figure_rig::kJointCount> joints{};
};

Figure buildFigure(const std::string& name, FigureKind kind, const FigureMaterials& materials,
                   eng::Transform* parent = nullptr);

// The body of a kind of figure, and its mirror image (front to back, in the
// figure's own space) for a left-handed batsman, whose figure is scaled -1
// along z: the two mirrors cancel, so his face stays in front. Nullptr
// (logged) when the asset folder has no body for the kind.
std::shared_ptr<eng::Mesh> bodyMesh(FigureKind kind);
std::shared_ptr<eng::Mesh> bodyMeshMirrored(FigureKind kind);

// Loads "AnimationClips/<name>" for each name, adds them to the animation and
// returns them in order (an entry is empty when its clip is missing; logged).
std::vector<std::shared_ptr<eng::AnimationClip>> addClips(eng::Animation& animation,
                                                          const std::vector<std::string>& names);

// A material with one of the 3D pictures ("TEXTURES/" + texturePath), lit.
std::shared_ptr<eng::Material> texturedMaterial(const std::string& name, const std::string& texturePath);

}  // namespace content
