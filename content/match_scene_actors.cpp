// The figures of a match scene and the scene values of their components: two
// batsman rigs (the player's and the computer's), the runner, the slow-motion
// model, the bowler with his fielding double, nine fielders, the keeper, the
// umpire and the cheerleaders.
#include <string>
#include <vector>

#include "content/bat_zones.h"
#include "content/field_layout.h"
#include "content/figure_builder.h"
#include "content/match_scene_parts.h"
#include "content/scene_parts.h"
#include "field/batsman_script.h"
#include "field/batsman_slow_animation.h"
#include "field/bowler_script.h"
#include "field/ground_speeds.h"
#include "field/clip_timings.h"
#include "field/fielder.h"
#include "field/match_scene_tags.h"
#include "field/runner.h"
#include "field/small_scene_scripts.h"
#include "field/umpire.h"
#include "field/wicket_keeper.h"
#include "framework/my_sound.h"
#include "framework/sound_clip.h"
#include "match/in_gamecontroller.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio_source.h"
#include "platform/core/object.h"
#include "platform/joystick/joystick.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/primitives.h"
#include "platform/render/renderer.h"
#include "platform/resources/resources.h"

namespace content::match_parts {

using eng::Vec3;
using namespace field_layout;
using namespace clip_timings;

namespace {

template <size_t N>
std::vector<std::string> names(const ClipSpec (&table)[N]) {
  std::vector<std::string> out;
  for (const auto& c : table) out.emplace_back(c.name);
  return out;
}

std::shared_ptr<eng::Material> kit(const std::string& name, const std::string& picture) {
  return texturedMaterial(name, "CricketTeamTextures/" + picture);
}

void place(eng::GameObject* go, Vec3 pos, float yaw) {
  go->transform().setPosition(pos);
  go->transform().setEulerAngles({0, yaw, 0});
}

eng::GameObject* batsmanRig(const std::string& name, const FigureMaterials& m, MatchSceneRefs& r, bool active) {
  Figure f = buildFigure(name, FigureKind::Batsman, m);
  place(f.root, {kRhStance[0], 0, kRhStance[2]}, kStrikerYaw);
  f.root->setTag(std::string(MatchSceneTags::BatsMan));
  auto* body = f.root->addComponent<eng::BoxCollider>();  // the pads and body the ball can hit
  body->setSize({2.2f, 8.6f, 1.6f});
  body->setCenter({0, 4.3f, 0});
  auto* cc = f.root->addComponent<eng::CharacterController>();  // what the crease zones meet as he runs
  cc->setRadius(1.1f);
  cc->setHeight(9);
  cc->setCenter({0, 4.5f, 0});
  addClips(*f.animation, names(kBatsmanClips));
  f.animation->setClip(eng::Resources::load<eng::AnimationClip>("AnimationClips/IDLE_STAND"));
  for (const bat_zones::Zone& z : bat_zones::kZones) {
    const bat_zones::Box b = bat_zones::boxOf(z);
    auto* c = parts::boxZone("Collider - " + std::string(z.state), std::string(MatchSceneTags::Bat),
                             {b.at[0], b.at[1], b.at[2]}, {b.size[0], b.size[1], b.size[2]}, f.root);
    auto* box = c->getComponent<eng::BoxCollider>();
    box->setCenter({b.center[0], b.center[1], b.center[2]});
    box->setEnabled(false);
  }
  auto* bs = f.root->addComponent<BatsmanScript>();
  bs->idleAnimationSpeed = 1;
  bs->NormalMesh = bodyMesh(FigureKind::Batsman);
  bs->FlipMesh = bodyMeshMirrored(FigureKind::Batsman);
  bs->skinnedMeshRenderer = f.body;
  // Where a struck ball leaves the bat: well in front of his pads, so a
  // glance or a hook clears his own legs, and low (20 cm), so a flat drive
  // pitches before the fielders and is fielded off the ground, not caught.
  bs->pos = parts::empty("BatPoint", f.root, {-6, 1.4f, 0.7f});
  bs->CreaseLineAtWK = r.creaseLineWK;
  bs->CreaseLineAtUmpire = r.creaseLineUmpire;
  bs->minForceToHit = 0.35f;
  if (r.joystick) bs->Shotjoystick = r.joystick->getComponent<eng::Joystick>();
  auto* commentary = f.root->addComponent<eng::AudioSource>();
  (void)commentary;
  f.root->setActive(active);
  return f.root;
}

void fielderDefaults(Fielder* fd, MatchSceneRefs& r, const Figure& f) {
  fd->Ball = r.ball;
  fd->Swipe = r.swipeMarker;
  fd->DummyballPosition = f.handBall;
  fd->animaton = f.animation;
  fd->idleAnimationSpeed = 1;
  fd->walkAnimationSpeed = ground_speeds::kFielderWalk.clipSpeed;
  fd->walkMovespeed = ground_speeds::kFielderWalk.groundSpeed;
  auto* near = parts::sphereZone("NearPointToBall", std::string(MatchSceneTags::NearPointToBall), {0, 1, 6}, 0.8f, f.root);
  near->addComponent<NearPointScript>();
  fd->NearPointToBall = near;
}

eng::GameObject* fielder(const std::string& name, const FigureMaterials& m, MatchSceneRefs& r, Vec3 pos) {
  Figure f = buildFigure(name, FigureKind::Fielder, m);
  place(f.root, pos, 180);
  f.root->setTag(std::string(MatchSceneTags::Fielder_Body));
  auto* cc = f.root->addComponent<eng::CharacterController>();
  cc->setRadius(1.2f);
  cc->setHeight(9);
  cc->setCenter({0, 4.5f, 0});
  // The fielder's reach for a ball: round the whole body, from a rolling ball
  // at his feet to a catch over his head (it must enclose the controller, or
  // the ball meets the solid capsule first and never enters it), and no
  // further: at 5.5 a close catcher took every flat drive passing within a
  // metre of him, and a chaser every uppish drive crossing his run.
  auto* reach = f.root->addComponent<eng::SphereCollider>();
  reach->setRadius(4.6f);
  reach->setCenter({0, 4.5f, 0});
  reach->setIsTrigger(true);
  addClips(*f.animation, names(kFielderClips));
  auto* fd = f.root->addComponent<Fielder>();
  fielderDefaults(fd, r, f);
  f.handBall->getComponent<eng::Renderer>()->setEnabled(false);
  return f.root;
}

}  // namespace

void buildActors(MatchSceneRefs& r, bool fun) {
  auto* gc = r.controller->getComponent<InGamecontroller>();
  // The twelve kit materials: the match engine puts the teams' pictures on them.
  gc->playerMaterial = kit("playerMaterial", "Team/INDIA");
  gc->playerPropsMaterial = kit("playerPropsMaterial", "Props/INDIA");
  gc->PlayerhelmetPropsMaterial = kit("PlayerhelmetPropsMaterial", "Props/INDIA");
  gc->opponentMaterial = kit("opponentMaterial", "Team/AUSTRALIA");
  gc->opponentPropsMaterial = kit("opponentPropsMaterial", "Props/AUSTRALIA");
  gc->OpponenthelmatePropsmaterial = kit("OpponenthelmatePropsmaterial", "Props/AUSTRALIA");
  gc->fielderMaterial = kit("fielderMaterial", "Team/AUSTRALIA");
  gc->FielderPropsMaterial = kit("FielderPropsMaterial", "Props/AUSTRALIA");
  gc->RunnerMaterial = kit("RunnerMaterial", "Team/INDIA");
  gc->RunnerPropsMaterial = kit("RunnerPropsMaterial", "Props/INDIA");
  gc->RunnerHelmateMaterial = kit("RunnerHelmateMaterial", "Props/INDIA");
  gc->WicketkeeperHelmateMaterial = kit("WicketkeeperHelmateMaterial", "Props/AUSTRALIA");

  // The striker: one rig per side, the player's active first.
  gc->playerBatsMan_RH = batsmanRig("PlayerBatsMan_RH",
                                    {gc->playerMaterial, gc->playerPropsMaterial, gc->PlayerhelmetPropsMaterial}, r, true);
  gc->OpponentBatsMan_RH = batsmanRig(
      "OpponentBatsMan_RH", {gc->opponentMaterial, gc->opponentPropsMaterial, gc->OpponenthelmatePropsmaterial}, r, false);

  {  // The non-striker at the bowler's end.
    Figure f = buildFigure("Runner", FigureKind::Batsman, {gc->RunnerMaterial, gc->RunnerPropsMaterial, gc->RunnerHelmateMaterial});
    place(f.root, {kRunLaneX, 0, -kRunStartZ}, 0);
    auto* cap = f.root->addComponent<eng::CapsuleCollider>();
    cap->setRadius(1.1f);
    cap->setHeight(9);
    cap->setCenter({0, 4.5f, 0});
    auto* cc = f.root->addComponent<eng::CharacterController>();
    cc->setRadius(1.1f);
    cc->setHeight(9);
    cc->setCenter({0, 4.5f, 0});
    addClips(*f.animation, names(kBatsmanClips));
    auto* rn = f.root->addComponent<Runner>();
    rn->NormalMesh = bodyMesh(FigureKind::Batsman);
    rn->FlipMesh = bodyMeshMirrored(FigureKind::Batsman);
    rn->skinnedMeshRenderer = f.body;
    rn->NormalAngle = {0, 0, 0};
    rn->FlipAngle = {0, 180, 0};
    rn->idleAnimationSpeed = 1;
    rn->cancelAnimationSpeed = 1;
    rn->runAnimationspeed = 1;
  }
  {  // The slow-motion replay model: kept hidden until a lofted hit shows it.
    Figure f = buildFigure("Batsman_SlowMotion", FigureKind::Batsman,
                           {gc->playerMaterial, gc->playerPropsMaterial, gc->PlayerhelmetPropsMaterial});
    place(f.root, {kRhStance[0], 0, kRhStance[2]}, kStrikerYaw);
    addClips(*f.animation, {std::string(kBatsmanSlowMotion.name)});
    auto* slow = f.model->addComponent<Batsman_Slow_Animation>();
    slow->animation1 = f.animation;
  }

  // The bowler: the run-up path plays on his own object, the action on the model.
  Figure bowler = buildFigure("Bowler", FigureKind::Bowler, {gc->fielderMaterial, gc->FielderPropsMaterial, nullptr});
  place(bowler.root, {-kBowlerSideX, 0, kFastRunUpStartZ}, 0);
  auto* pathAnim = bowler.root->addComponent<eng::Animation>();
  pathAnim->setPlayAutomatically(false);
  auto clips = addClips(*bowler.animation, names(kBowlerClips));
  for (int p : {kBowlerPathFastLeft, kBowlerPathSpinLeft, kBowlerPathFastRight, kBowlerPathSpinRight})
    if (clips[static_cast<size_t>(p)]) pathAnim->addClip(clips[static_cast<size_t>(p)], std::string(kBowlerClips[p].name));
  auto* bw = bowler.root->addComponent<BowlerScript>();
  bw->animationClip = clips;
  bw->BallReleasePosition = bowler.handBall;
  bw->SkinMeshRenderer = bowler.body;
  bw->ball = r.ball;
  bw->FastBowlerPos = parts::empty("FastBowlerPos", nullptr, {-kBowlerSideX, 0, kFastRunUpStartZ});
  bw->SpinBowlerPos = parts::empty("SpinBowlerPos", nullptr, {-kBowlerSideX, 0, kSpinRunUpStartZ});
  bw->ReturnBackLeftPosition = parts::empty("ReturnBackLeftPosition", nullptr, {-kBowlerSideX, 0, kFastRunUpStartZ}, {0, 180, 0});
  bw->ReturnBackRightPosition = parts::empty("ReturnBackRightPosition", nullptr, {kBowlerSideX, 0, kFastRunUpStartZ}, {0, 180, 0});
  bowler.root->addComponent<eng::AudioSource>();  // the crowd's roar as he runs in
  r.bowler = bowler.root;

  std::vector<std::shared_ptr<eng::AnimationClip>> fielderClips;
  for (const auto& n : names(kFielderClips)) fielderClips.push_back(eng::Resources::load<eng::AnimationClip>("AnimationClips/" + n));
  gc->FieldersAnimationClips = fielderClips;
  // Fielders, the bowler's fielding double among them (hidden until he hands over).
  const FigureMaterials fm{gc->fielderMaterial, gc->FielderPropsMaterial, nullptr};
  for (size_t i = 0; i < kFieldersPerSetting; ++i) {
    const Spot& sp = kSpots[kSettings[0][i]];
    fielder("Fielder" + std::to_string(i + 1), fm, r, {sp.x, 0, sp.z});
  }
  auto* dbl = fielder("Fielder_Bowler", fm, r, {-kFollowThroughSideX, 0, kFollowThroughEndZ});
  dbl->getComponent<Fielder>()->Bowler = bowler.root;
  bw->Fielder = dbl;  // active, so the start step finds it; its first restart hides it

  {  // The keeper, with his body and gloves zones.
    Figure f = buildFigure("WicketKeeper", FigureKind::Keeper, {gc->fielderMaterial, gc->FielderPropsMaterial, gc->WicketkeeperHelmateMaterial});
    place(f.root, {-1, 0, kStumpsZ + 12}, 180);
    auto keeperClips = addClips(*f.animation, names(kKeeperClips));
    // His reach: a full dive to either side (he stands off the stumps' line,
    // to the striker's off side) and a jump take over the steepest bouncer
    // (balls above 13 are jumped for, and his jump calls them no-balls).
    // What passes outside it, wide of his dive, runs on for byes.
    parts::boxZone("Wk_Body", std::string(MatchSceneTags::Wk_Body), {0, kKeeperJumpReach / 2, 0.5f},
                   {28, kKeeperJumpReach, 3}, f.root);
    r.keeperGloves = parts::sphereZone("WK_catchPos", std::string(MatchSceneTags::WK_catchPos), {0, 3, 2}, 1.6f, f.root);
    auto* wk = f.root->addComponent<WicketKeeper>();
    wk->animationClip = keeperClips;
    wk->animaton = f.animation;
    wk->IdlePosition = parts::empty("KeeperIdlePosition", nullptr, {-1, 0, kStumpsZ + 12}, {0, 180, 0});
    wk->RightSidePosition = parts::empty("KeeperRightSidePosition", nullptr, {-3, 0, kStumpsZ + 12}, {0, 180, 0});
    wk->LeftSidePosition = parts::empty("KeeperLeftSidePosition", nullptr, {3, 0, kStumpsZ + 12}, {0, 180, 0});
    // He breaks the stumps from here: near enough to sweep the bails off,
    // far enough that his arms clear the stumps in his crouch and as he rises.
    wk->RH_StumpingPosition = parts::empty("RH_StumpingPosition", nullptr, {-0.8f, 0, kStumpsZ + 4}, {0, 180, 0});
    wk->LH_StumpingPosition = parts::empty("LH_StumpingPosition", nullptr, {0.8f, 0, kStumpsZ + 4}, {0, 180, 0});
    // Where he waits for the throw: far enough behind the stumps that his
    // crouch and his lunge for it, whichever way he faces the thrower, clear
    // a striker following his stroke through in his ground and coming back
    // from it (the square cuts reach farthest behind him).
    wk->StumpPosition = parts::empty("StumpPosition", nullptr, {0, 0, kStumpsZ + 8});
    wk->BallPosition = f.handBall;
    wk->idleAnimationSpeed = 1;
    wk->stumpingAnimationSpeed = 1;
    wk->catchAnimationSpeed = 1;
    wk->RunAnimationSpeed = 1;
    f.root->addComponent<eng::AudioSource>();  // the run-out commentary
  }
  {  // The umpire behind the bowler's stumps, facing the striker.
    auto umpireMat = eng::Resources::load<eng::Material>("Materials/Cricket_Umpire_01");
    Figure f = buildFigure("Umpire", FigureKind::Umpire, {umpireMat, nullptr, nullptr});
    place(f.root, {0, 0, -kStumpsZ - 10}, 0);
    auto* um = f.root->addComponent<Umpire>();
    um->animationClip = addClips(*f.animation, names(kUmpireClips));
    um->animaton = f.animation;
    um->idleAnimationSpeed = 1;
    um->umpireMaterial = umpireMat;
    um->IdlePosition = parts::empty("UmpireIdlePosition", nullptr, {0, 0, -kStumpsZ - 10});
    f.root->addComponent<eng::AudioSource>();
  }

  // The cheerleaders on their stage by the rope, with their music.
  auto* stage = parts::empty("CheerGirls", nullptr, {-205, 0, -268}, {0, 35, 0});
  stage->addComponent<CheerGirls>();
  auto* music = stage->addComponent<eng::AudioSource>();
  music->setClip(MySound::getClip(SOUND_CLIP::CHEER_GIRLS));
  gc->CheerGirlsObject = stage;
  r.cheerGirls = stage;
  auto cheerKit = kit("CheerGirls", "CheerGirls/CheerGirls");
  parts::mesh("Stage", stage, eng::primitives::box({32, 1.2f, 10}), parts::flat("Stage", eng::Color::fromBytes(40, 44, 60)),
              {0, 0.6f, 0});
  for (int i = 0; i < 4; ++i) {
    Figure g = buildFigure("CheerGirl" + std::to_string(i + 1), FigureKind::CheerGirl, {cheerKit, nullptr, nullptr}, &stage->transform());
    g.root->transform().setLocalPosition({-9.0f + i * 6.0f, 1.2f, 0});
    g.root->transform().setLocalScale({0.92f, 0.92f, 0.92f});
    g.root->setTag(std::string(MatchSceneTags::CheerGirls));
    addClips(*g.animation, {std::string(kCheerGirlsDance.name)});
    g.animation->setClip(eng::Resources::load<eng::AnimationClip>("AnimationClips/" + std::string(kCheerGirlsDance.name)));
  }
  (void)fun;
}

}  // namespace content::match_parts
