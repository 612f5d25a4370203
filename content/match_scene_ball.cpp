// The ball of a match scene with its shadow, trail and timing markers, the
// pitch marker the bowler aims at, and the bowling controls.
#include <string>

#include "content/field_layout.h"
#include "content/figure_builder.h"
#include "content/match_scene_parts.h"
#include "content/scene_parts.h"
#include "field/ball_cursor.h"
#include "field/ball_cursor_animate.h"
#include "field/ball_indicator_script.h"
#include "field/ball_length_types.h"
#include "field/ball_script.h"
#include "field/clip_timings.h"
#include "field/match_scene_tags.h"
#include "field/shot_accuracy.h"
#include "field/tap_control.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio_source.h"
#include "platform/core/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/material.h"
#include "platform/render/primitives.h"
#include "platform/render/renderer.h"
#include "platform/render/trail_renderer.h"
#include "platform/resources/resources.h"
#include "platform/resources/texture.h"

namespace content::match_parts {

using eng::Vec3;
using namespace field_layout;

void buildBall(MatchSceneRefs& r) {
  constexpr float kBallRadius = 0.36f;  // drawn a little large so it reads on a phone
  auto ballMat = parts::flat("Ball", eng::Color::fromBytes(176, 22, 26));
  auto* ball = parts::mesh("Ball", nullptr, eng::primitives::sphere(kBallRadius, 12, 8), ballMat, {0, kBallRadius, -kStumpsZ});
  ball->setTag(std::string(MatchSceneTags::Ball));
  auto* col = ball->addComponent<eng::SphereCollider>();
  col->setRadius(kBallRadius);
  col->setBounciness(0.6f);
  auto* body = ball->addComponent<eng::Rigidbody>();
  body->setMass(0.16f);
  auto* trail = ball->addComponent<eng::TrailRenderer>();
  trail->setTime(0);
  trail->setStartWidth(0.5f);
  trail->setEndWidth(0.05f);
  trail->setStartColor({1, 0.95f, 0.8f, 0.7f});
  trail->setEndColor({1, 1, 1, 0});
  auto trailMat = parts::flat("BallTrail", eng::Color::white(), false);
  trailMat->setBlendMode(eng::BlendMode::AlphaBlend);
  trail->setSharedMaterial(trailMat);
  auto* script = ball->addComponent<BallScript>();
  r.ball = ball;

  auto shadowMat = parts::flat("BallShadow", {0, 0, 0, 0.45f}, false);
  shadowMat->setBlendMode(eng::BlendMode::AlphaBlend);
  script->ballShadow = parts::mesh("BallShadow", nullptr, eng::primitives::disc(0.8f, 12), shadowMat, {0, 0.06f, -kStumpsZ});
  script->Accuracy_Ball = parts::empty("Accuracy_Ball", nullptr, {0, 1, kStumpsZ - 10});
  script->PitchCollider = r.pitchCollider;
  script->FireBallHitPoint = eng::GameObject::find(MatchSceneTags::FireBallHitPoint);
  // The timing grades, from very early to very late along the ball's path:
  // where the ball is when the stroke starts (the marker that follows it
  // stops at depth 29.46, so the last grade stands there).
  const float gradeZ[7] = {-24, -12, 0, 10, 18, 24, 29.46f};
  for (int i = 0; i < 7; ++i)
    script->shotAccuracyTypes.emplace_back(
        parts::empty(toString(static_cast<SHOT_ACCURACY>(i)), nullptr, {0, 1, gradeZ[i]}));

  // The pitch marker: its first child is the visual (a 5 x 5 sprite sheet)
  // with the "Rotation" and "Scale" clips.
  auto* cursor = parts::sphereZone("BallCursor", std::string(MatchSceneTags::Ball_Cursor), {0, 0, 20}, 1.2f);
  auto markerMat = eng::Material::create("PitchMarker", eng::Color::white(),
                                         eng::Resources::load<eng::Texture>("TEXTURES/Ground/PitchMarker"));
  markerMat->setBlendMode(eng::BlendMode::AlphaBlend);
  markerMat->setLit(false);
  markerMat->setMainTextureScale({0.2f, 0.2f});
  // Most of the pitch's width (15), so the bowler sees where he aims: at 4
  // the marker was a sliver some 28 x 8 px from the bowler's end.
  auto* marker = parts::mesh("PitchMarkerVisual", cursor, eng::primitives::plane(9, 9, 1), markerMat, {0, 0.12f, 0});
  auto* markerAnim = marker->addComponent<eng::Animation>();
  addClips(*markerAnim, {std::string(clip_timings::kMarkerRotation.name), std::string(clip_timings::kMarkerScale.name)});
  markerAnim->setPlayAutomatically(false);
  auto* bc = cursor->addComponent<BallCursor>();
  bc->xLimit = kPitchHalfWidth - 1;
  bc->yLimit = kPitchHalfLength - 10;
  cursor->addComponent<Ball_Cursor_Animate>();
  script->BallCursor = cursor;
  script->target = cursor;

  // The bowling controls: the five length markers and the speed range.
  auto* indicator = parts::empty("BallIndicator");
  auto* bi = indicator->addComponent<BallIndicatorScript>();
  // Yorker .. bouncer, all inside the marker's drag band (z 3 to yLimit). The
  // bounce rises at a fixed angle by length, so the length sets how high the
  // ball passes the striker: a yorker at his toes, a good length at the knee
  // (and the stumps), a short ball at the hip, a bouncer over the head.
  const float lengthZ[5] = {42, 35, 27, 18, 9};
  for (int i = 0; i < 5; ++i)
    bi->BallLengthTypes.emplace_back(
        parts::empty(toString(static_cast<BALL_LENGTH_TYPES>(i)), indicator, {0, 0.1f, lengthZ[i]}));
  // The delivery speed factor: the pace off the pitch (0.6 to 0.7 of it)
  // and the hit (the power x it x one physics step: 23 to 29 m/s for the
  // computer's strokes at the lowest difficulty). The meter's end is kept
  // in proportion, though nothing reads the pace off it.
  bi->bowlingMaxSpeed = 190;
  bi->bowlingMinSpeed = 140;
  auto* crowd = indicator->addComponent<eng::AudioSource>();
  (void)crowd;
  parts::empty("TapControl")->addComponent<TapControl>();
}

}  // namespace content::match_parts
