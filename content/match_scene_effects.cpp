// The effect objects of a match scene (the banner's 3D plane with its glows,
// patch and blur, seen by their own camera; the swipe trail) and the
// decorations that run on the small scene scripts.
#include <string>

#include "content/field_layout.h"
#include "content/figure_builder.h"
#include "content/match_scene_parts.h"
#include "content/match_templates.h"
#include "content/scene_parts.h"
#include "field/clip_timings.h"
#include "field/effect_handler.h"
#include "field/effects.h"
#include "field/small_scene_scripts.h"
#include "field/swipe_trail.h"
#include "platform/animation/animation.h"
#include "platform/animation/animation_clip.h"
#include "platform/core/object.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/primitives.h"
#include "platform/render/renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/resources/resources.h"

namespace content::match_parts {

using eng::Vec3;
using namespace field_layout;

namespace {

std::shared_ptr<eng::Material> overlay(const std::string& name, eng::BlendMode blend) {
  auto m = parts::flat(name, eng::Color::white(), false);
  m->setBlendMode(blend);
  m->setDoubleSided(true);
  return m;
}

}  // namespace

void buildEffects(MatchSceneRefs& r, bool fun) {
  // The banner effect lives far below the field where only its camera sees it.
  const Vec3 at{0, -600, 0};
  auto* root = parts::empty("Effects", nullptr, at);
  root->addComponent<Effects>();
  auto* handler = root->addComponent<EffectHandler>();
  auto quad = eng::primitives::quad(1, 1);
  auto* plane = parts::mesh("EffectPlane", root, quad, overlay("EffectPlane", eng::BlendMode::AlphaBlend), {0, 0, 0});
  plane->transform().setLocalScale({12, 6, 1});
  auto* planeAnim = plane->addComponent<eng::Animation>();
  const std::string decisionClip(clip_timings::kEffectUmpireDecision.name);
  addClips(*planeAnim, {decisionClip});
  // The handler plays the plane's own clip when it shows and when it hides the effect.
  planeAnim->setClip(eng::Resources::load<eng::AnimationClip>("AnimationClips/" + decisionClip));
  planeAnim->setPlayAutomatically(false);
  handler->EffectType = plane;
  handler->EffectUmpireDecision = planeAnim;
  handler->glowRight = parts::mesh("GlowRight", root, quad, overlay("Glow", eng::BlendMode::Additive), {4, 0, 0.2f});
  handler->glowLeft = parts::mesh("GlowLeft", root, quad, overlay("Glow", eng::BlendMode::Additive), {-4, 0, 0.2f});
  for (auto* g : {handler->glowRight.get(), handler->glowLeft.get()}) g->transform().setLocalScale({7, 7, 1});
  handler->Yellow_Patch = parts::mesh("Yellow_Patch", root, quad, overlay("Yellow_Patch", eng::BlendMode::AlphaBlend), {0, 0, 0.4f});
  handler->Yellow_Patch->transform().setLocalScale({16, 4, 1});
  handler->BlurEffect = parts::mesh("BlurEffect", root, quad, overlay("BlurEffect", eng::BlendMode::AlphaBlend), {0, 0, 0.6f});
  handler->BlurEffect->transform().setLocalScale({20, 12, 1});
  eng::Camera* fx = parts::camera("EffectCamera", at + Vec3{0, 0, -14}, at, 45);
  fx->setDepth(10);
  fx->setClearFlags(eng::CameraClearFlags::Depth);
  handler->effectCamera = fx;

  // The swipe trail: a streak drawn over the field by its own camera.
  auto* trail = parts::empty("SwipeTrail");
  auto* st = trail->addComponent<SwipeTrail>();
  eng::Camera* tc = parts::camera("TrailCamera", {0, 20, kStumpsZ + 20}, {0, 0, kStumpsZ - 20}, 40);
  tc->setDepth(8);
  tc->setClearFlags(eng::CameraClearFlags::Depth);
  st->TrailCamera = tc;
  st->swipeParticle.path = kSwipeStreakTemplate;
  auto* arrow = parts::mesh("Swipe_Direction_Indicator", nullptr, eng::primitives::quad(1.2f, 6),
                            overlay("SwipeArrow", eng::BlendMode::AlphaBlend), {kRhStance[0], 0.2f, kRhStance[2] - 6});
  arrow->transform().setEulerAngles({90, 0, 0});
  arrow->getComponent<eng::Renderer>()->setEnabled(false);

  // Decorations: a blimp circling the ground on its waypoints, a scrolling
  // board by the sight screen, a ball boy lobbing a spare ball back.
  auto* blimp = parts::mesh("Blimp", nullptr, eng::primitives::capsule(14, 70, 12, 4),
                            parts::flat("Blimp", eng::Color::fromBytes(235, 235, 240)), {0, 260, -520});
  blimp->transform().setEulerAngles({0, 0, 90});
  auto* follow = blimp->addComponent<FollowWaypoints>();
  follow->_Speed = 0.05f;
  for (int i = 0; i < 6; ++i) {
    const float a = i * 60.0f / 57.2957795f;
    follow->_WayPoints.emplace_back(parts::empty("BlimpWaypoint" + std::to_string(i + 1), nullptr,
                                                 {520 * std::sin(a), 260, -520 * std::cos(a)}));
  }
  auto* board = parts::mesh("ScrollingBoard", nullptr, eng::primitives::quad(60, 6),
                            overlay("ScrollingBoard", eng::BlendMode::Opaque), {0, 3, -kBoundaryRadius - 6});
  auto* scroll = board->addComponent<scrollTexture>();
  scroll->smoothTrans = true;
  scroll->scrollDir = {0.1f, 0};
  auto* boy = parts::empty("BallBoy", nullptr, {kBoundaryRadius - 6, 0, 40});
  boy->setTag("Player");
  auto* boyBody = boy->addComponent<eng::CapsuleCollider>();
  boyBody->setHeight(6);
  boyBody->setCenter({0, 3, 0});
  auto* spare = parts::mesh("SpareBall", nullptr, eng::primitives::sphere(0.36f, 10, 6),
                            parts::flat("SpareBall", eng::Color::fromBytes(176, 22, 26)), {kBoundaryRadius - 6, 4, 40});
  auto* thrower = boy->addComponent<ThrowBall>();
  thrower->ballToThrow = spare;
  thrower->player = boy;
  thrower->target = parts::empty("BallBoyTarget", nullptr, {kBoundaryRadius - 40, 0.4f, 30});
  boy->addComponent<TouchMovement>();

  if (fun) {  // hit-and-score opens with a 3-2-1 countdown over the pitch
    auto* counter = parts::empty("Countdown", nullptr, {0, 12, kStumpsZ - 30});
    auto* value = parts::empty("Value", counter);
    auto* text = value->addComponent<eng::TextMesh>();
    text->setCharacterSize(1.5f);
    text->setColor(eng::Color::fromBytes(255, 210, 40));
    counter->addComponent<CubeRotate>();
  }
  (void)r;
}

}  // namespace content::match_parts
