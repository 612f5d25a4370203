#pragma once
// Builds the game's jointed figures: low-poly cricketers, umpires and
// cheerleaders made of the renderer's meshes, one object per joint of the
// figure rig, dressed in a kit picture (body) and a props picture (gear).
// Every figure of one kind shares its meshes, so repeated figures draw
// instanced.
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

enum class FigureKind { Batsman, Keeper, Fielder, Bowler, Umpire, CheerGirl, Captain };

struct FigureMaterials {
  std::shared_ptr<eng::Material> kit;     // the body
  std::shared_ptr<eng::Material> props;   // pads, gloves, bat
  std::shared_ptr<eng::Material> helmet;  // the batsman's or keeper's helmet
};

struct Figure {
  eng::GameObject* root = nullptr;   // feet at its origin, facing +z
  eng::GameObject* model = nullptr;  // child 0, carries the Animation
  eng::Animation* animation = nullptr;
  eng::SkinnedMeshRenderer* body = nullptr;  // the torso: its mesh swaps for left-handers
  eng::GameObject* bat = nullptr;            // batsmen only
  eng::GameObject* handBall = nullptr;       // a ball in the right hand (bowler, fielders, keeper)
  std::array<eng::GameObject*, figure_rig::kJointCount> joints{};
};

Figure buildFigure(const std::string& name, FigureKind kind, const FigureMaterials& materials,
                   eng::Transform* parent = nullptr);

// The torso mesh, and its mirror image for a left-handed batsman.
std::shared_ptr<eng::Mesh> torsoMesh();
std::shared_ptr<eng::Mesh> torsoMeshMirrored();

// Loads "AnimationClips/<name>" for each name, adds them to the animation and
// returns them in order (an entry is empty when its clip is missing; logged).
std::vector<std::shared_ptr<eng::AnimationClip>> addClips(eng::Animation& animation,
                                                          const std::vector<std::string>& names);

// A material with one of the 3D pictures ("TEXTURES/" + texturePath), lit.
std::shared_ptr<eng::Material> texturedMaterial(const std::string& name, const std::string& texturePath);

}  // namespace content
