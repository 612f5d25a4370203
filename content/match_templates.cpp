/*
 * Registers builders for match objects under string keys; each callback fills the root it is given
 * with children, materials, clips and sounds. Small local helpers do the shared work: stumps,
 * catch sounds, toss figures and the hanging of one mesh under a parent. Sounds and toss clips are
 * started inside the callback, while the stumps stay still until a clip is asked for. Part names
 * come from the prop rig, because the clips find the parts they move by name.
 */
#include "content/match_templates.h"

#include "content/figure_builder.h"
#include "content/prop_rig.h"
#include "field/clip_timings.h"
#include "field/small_scene_scripts.h"
#include "field/stumps.h"
#include "framework/my_sound.h"
#include "framework/sound_clip.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio_source.h"
#include "platform/core/object.h"
#include "platform/core/templates.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/primitives.h"
#include "platform/render/renderer.h"
#include "platform/resources/resources.h"

namespace content {

using eng::Vec3;

namespace {

// The offset is relative to the parent: setParent with false leaves the local pose alone and the
// position is then set in the parent's frame. A null mesh gives a bare pivot with no renderer.
eng::GameObject* part(const std::string& name, eng::GameObject* parent, std::shared_ptr<eng::Mesh> mesh,
                      const std::shared_ptr<eng::Material>& m, Vec3 pos) {
  auto* go = eng::GameObject::create(name);
  go->transform().setParent(&parent->transform(), false);
  go->transform().setLocalPosition(pos);
  if (mesh) {
    auto* r = go->addComponent<eng::MeshRenderer>();
    r->setMesh(std::move(mesh));
    r->setSharedMaterial(m);
  }
  return go;
}

// Three stumps and two bails; each stump's origin at its base so it tips over.
void buildStumps(eng::GameObject& root) {
  // Made on the first call and then shared by every set of stumps, unlike the spark materials
  // below, which each callback makes anew.
  static const auto wood = eng::Material::create("Stumps", eng::Color::fromBytes(236, 226, 196));
  auto stump = eng::primitives::cylinder(0.17f, 3.55f, 8);
  auto bail = eng::primitives::box({0.55f, 0.12f, 0.14f});
  for (int i = 0; i < 3; ++i) {
    auto* s = eng::GameObject::create(std::string(prop_rig::kStumpNames[i]));
    s->transform().setParent(&root.transform(), false);
    s->transform().setLocalPosition({prop_rig::kStumpX[i], 0, 0});
    // Raising the mesh by half its length, 3.55 / 2 = 1.775, makes the stick span 0 to 3.55 while
    // the parent's pivot stays on the ground.
    part("Stick", s, stump, wood, {0, 3.55f / 2, 0});
  }
  // Bails hang directly on the root: at height 3.62 and 0.12 thick they span 3.56 to 3.68, just
  // clear of the stump tops. Centred at x -0.285 and 0.285 and 0.55 wide, they leave a gap of 0.02
  // between them.
  for (int i = 0; i < 2; ++i) part(std::string(prop_rig::kBailNames[i]), &root, bail, wood, {prop_rig::kBailX[i], prop_rig::kBailY, 0});
}

std::vector<std::string> stumpClipNames() {
  std::vector<std::string> names;
  for (const auto& c : clip_timings::kStumpsClips) names.emplace_back(c.name);
  return names;
}

// A catch sound: plays on creation and goes when it has ended.
void catchSound(eng::GameObject& root, const char* name) {
  root.setName(name);
  auto* src = root.addComponent<eng::AudioSource>();
  src->setClip(MySound::getClip(SOUND_CLIP::COMMENTARY_CATCHOUT));
  src->play();
  root.addComponent<CatchSound>();
}

// A toss figure on its spot, playing its clip once.
void tossFigure(eng::GameObject& root, const char* name, FigureKind kind, const std::string& kit, const std::string& clip,
                Vec3 pos, float yaw) {
  root.setName(name);
  root.transform().setPosition(pos);
  root.transform().setEulerAngles({0, yaw, 0});
  FigureMaterials m;
  // The umpire's material is fixed, so his caller passes an empty kit. For a captain the figure's
  // name goes into the material's name, which keeps the two captains' kits apart.
  m.kit = kind == FigureKind::Umpire ? eng::Resources::load<eng::Material>("Materials/Cricket_Umpire_01")
                                     : texturedMaterial(std::string(name) + "_Kit", "CricketTeamTextures/" + kit);
  Figure f = buildFigure("Figure", kind, m, &root.transform());
  addClips(*f.animation, {clip});
  // play() below names no clip, so the default one has to be set before it.
  f.animation->setClip(eng::Resources::load<eng::AnimationClip>("AnimationClips/" + clip));
  f.animation->play();
}

}  // namespace

void registerMatchTemplates() {
  eng::Templates::registerTemplate(kStumpsTemplate, [](eng::GameObject& root) {
    root.setName("Stumps_Batsman");
    root.setTag("Stumps");
    buildStumps(root);
    auto* box = root.addComponent<eng::BoxCollider>();  // the ball is bowled by touching it
    // Centred at 1.85, the box runs from 0 to 3.7 and so just covers the bails, whose top is at
    // 3.68.
    box->setSize({1.6f, 3.7f, 0.5f});
    box->setCenter({0, 1.85f, 0});
    auto* anim = root.addComponent<eng::Animation>();
    auto* stumps = root.addComponent<Stumps>();
    stumps->animationClips = addClips(*anim, stumpClipNames());
    // Keeps the set standing when it appears; a clip has to be played explicitly.
    anim->setPlayAutomatically(false);
  });
  eng::Templates::registerTemplate(kCaughtSoundTemplate, [](eng::GameObject& root) { catchSound(root, "caughtsound"); });
  // Same object under a second key, so lookups by either name give the same sound.
  eng::Templates::registerTemplate(kPrefabCaughtSoundTemplate, [](eng::GameObject& root) { catchSound(root, "caughtsound"); });

  // The toss: the umpire flicks the coin between the two captains at the middle.
  eng::Templates::registerTemplate(kTossUmpireTemplate, [](eng::GameObject& root) {
    tossFigure(root, "Toss - Umpire", FigureKind::Umpire, "", std::string(clip_timings::kTossUmpire.name), {0, 0, 6}, 180);
    // The coin sits in the umpire's turned frame: with the root at z 6 and yaw 180, local (0.6,
    // 6.4, 1.4) becomes world (-0.6, 6.4, 4.6), on the captains' side of him.
    auto* coin = part(std::string(prop_rig::kCoinName), &root, eng::primitives::cylinder(0.45f, 0.08f, 16),
                      eng::Material::create("Coin", eng::Color::fromBytes(224, 186, 64)), {0.6f, 6.4f, 1.4f});
    auto* coinAnim = coin->addComponent<eng::Animation>();
    const std::string clip(clip_timings::kTossCoin.name);
    addClips(*coinAnim, {clip});
    coinAnim->setClip(eng::Resources::load<eng::AnimationClip>("AnimationClips/" + clip));
    coinAnim->play();
    coin->addComponent<Toss_Coin>();
  });
  eng::Templates::registerTemplate(kTossPlayerCaptainTemplate, [](eng::GameObject& root) {
    tossFigure(root, "Toss - Player_Captain", FigureKind::Captain, "Team/INDIA", std::string(clip_timings::kTossCaptain.name),
               {-4.5f, 0, 0}, 60);
  });
  eng::Templates::registerTemplate(kTossOpponentCaptainTemplate, [](eng::GameObject& root) {
    tossFigure(root, "Toss -Opponent_Captain", FigureKind::Captain, "Team/AUSTRALIA",
               std::string(clip_timings::kTossCaptain.name), {4.5f, 0, 0}, -60);
  });

  // The swipe streak: a burst of sparks that the swipe trail moves along.
  eng::Templates::registerTemplate(kSwipeStreakTemplate, [](eng::GameObject& root) {
    root.setName("SwipeStreak");
    auto* p = root.addComponent<eng::ParticleEmitter>();
    p->setEmission(60, 80);
    p->setEnergy(0.3f, 0.5f);
    auto m = eng::Material::create("SwipeStreak", eng::Color::fromBytes(255, 220, 120));
    m->setBlendMode(eng::BlendMode::Additive);
    m->setLit(false);
    p->setSharedMaterial(m);
  });
  // The win fireworks: a rising rocket of sparks with its whoosh.
  eng::Templates::registerTemplate(kFireworksTemplate, [](eng::GameObject& root) {
    root.setName("Fireworks - Rocket - Burning Twinkle 7");
    auto* p = root.addComponent<eng::ParticleEmitter>();
    p->setEmission(120, 160);
    p->setEnergy(0.8f, 1.4f);
    auto m = eng::Material::create("Fireworks", eng::Color::fromBytes(255, 200, 90));
    m->setBlendMode(eng::BlendMode::Additive);
    m->setLit(false);
    p->setSharedMaterial(m);
    auto* src = root.addComponent<eng::AudioSource>();
    src->setClip(MySound::getClip(SOUND_CLIP::ROCKET_SOUND));
    src->play();
  });
}

}  // namespace content
