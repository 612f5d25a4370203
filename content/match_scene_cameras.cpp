// The cameras of a match scene: the main camera with the camera director and
// its three clips, every named camera of the director, the stand cameras
// ("StadiumCamera") and the side cameras ("sideCamera").
#include <cmath>
#include <string>

#include "content/back_view_camera.h"
#include "content/field_layout.h"
#include "content/figure_builder.h"
#include "content/ground_looks.h"
#include "content/match_scene_parts.h"
#include "content/scene_parts.h"
#include "content/walk_in_path.h"
#include "field/camera_manager.h"
#include "field/clip_timings.h"
#include "field/match_scene_tags.h"
#include "field/small_scene_scripts.h"
#include "platform/animation/animation.h"
#include "platform/core/object.h"
#include "platform/render/camera.h"
#include "platform/resources/resources.h"

namespace content::match_parts {

using eng::Vec3;
using namespace field_layout;
using namespace clip_timings;

namespace {

std::shared_ptr<eng::AnimationClip> clip(const ClipSpec& spec) {
  return eng::Resources::load<eng::AnimationClip>("AnimationClips/" + std::string(spec.name));
}

// A cut-scene camera: moved by its clip, switched off when the clip ends.
eng::Camera* cutScene(const std::string& name, const ClipSpec& spec, Vec3 pos, Vec3 target) {
  eng::Camera* cam = parts::camera(name, pos, target, 38);
  auto* anim = cam->gameObject().addComponent<eng::Animation>();
  if (auto c = clip(spec)) {
    anim->addClip(c, std::string(spec.name));
    anim->setClip(c);
  }
  anim->setPlayAutomatically(false);
  cam->gameObject().addComponent<CameraturnOff>();
  return cam;
}

}  // namespace

void buildCameras(MatchSceneRefs& r) {
  const Vec3 striker{0, 5, kStumpsZ - 6};
  // The broadcast view from behind the bowler's arm.
  eng::Camera* main = parts::camera("Main Camera", {0, 26, -135}, striker, 30, true);
  main->setClearFlags(eng::CameraClearFlags::Skybox);
  main->gameObject().setTag("MainCamera");
  auto* mainAnim = main->gameObject().addComponent<eng::Animation>();
  mainAnim->setPlayAutomatically(false);
  auto* cm = main->gameObject().addComponent<CameraManager>();
  cm->fasterClip = clip(kCameraFasterClip);
  cm->spinnerClip = clip(kCameraSpinnerClip);
  cm->backViewClip = clip(kCameraBackViewClip);
  for (const auto& c : {cm->fasterClip, cm->spinnerClip, cm->backViewClip})
    if (c) mainAnim->addClip(c, c->name());
  // The back view's rest place, where its clip ends.
  const auto [from, to] = back_view_camera::kRest;
  cm->PitchCameraPosition = {from.x, from.y, from.z};
  cm->PitchCameraAngles = parts::lookAngles(cm->PitchCameraPosition, {to.x, to.y, to.z});
  // The follow shot flies at a fixed height; from this far back it looks at
  // the ball across the field rather than down on a patch of grass, and from
  // the rope it stays over the lowest tiers of the stands.
  cm->distance = 70;
  cm->Ball = r.ball;
  r.mainCamera = &main->gameObject();

  // The fly-over camera holds one clip per ground.
  eng::Camera* ground = parts::camera("EntireGroundViewCamera", {0, 150, -450}, {0, 0, 0}, 45);
  auto* groundAnim = ground->gameObject().addComponent<eng::Animation>();
  groundAnim->setPlayAutomatically(false);
  for (const auto& g : ground_looks::kLooks) {
    const std::string n = std::string(g.name) + "_GroundView";
    if (auto c = eng::Resources::load<eng::AnimationClip>("AnimationClips/" + n)) groundAnim->addClip(c, n);
  }
  cm->EntireGroundViewCamera = ground;
  cm->UmpireDecisionCamera = parts::camera("UmpireDecisionCamera", {6, 9, -kStumpsZ + 12}, {0, 6, -kStumpsZ - 10}, 40);
  cm->WK_RH_StumpingCamera = parts::camera("WK_RH_StumpingCamera", {-16, 7, kStumpsZ - 8}, {0, 3, kStumpsZ + 2}, 40);
  cm->WK_LH_StumpingCamera = parts::camera("WK_LH_StumpingCamera", {16, 7, kStumpsZ - 8}, {0, 3, kStumpsZ + 2}, 40);
  cm->DissapointCamera = parts::camera("DissapointCamera", {-8, 7, kStumpsZ - 10}, {kRhStance[0], 6, kRhStance[2]}, 35);
  cm->ExitCamera = parts::camera("ExitCamera", {-14, 8, kStumpsZ - 14}, {kRhStance[0], 5, kRhStance[2] + 4}, 40);
  const walk_in_path::CameraPose entering = walk_in_path::cameraAt(0);
  cm->BatsmanEnteringCamera = cutScene("BatsmanEnteringCamera", kCameraBatsmanEntering,
                                       {entering.from.x, entering.from.y, entering.from.z},
                                       {entering.to.x, entering.to.y, entering.to.z});
  cm->CheerGirlsCamera = cutScene("CheerGirlsCamera", kCameraCheerGirls, {-160, 14, -215}, {-205, 6, -268});
  cm->BowlerReturnBackCamera = cutScene("BowlerReturnBackCamera", kCameraBowlerReturnBack, {28, 14, -20}, {0, 5, -55});
  cm->TossCamera = parts::camera("TossCamera", {0, 9, 26}, {0, 6, 0}, 40);
  // The runs between the wickets, seen from overhead in a strip at the right
  // edge (the director turns it straight down): it must not cover the ball.
  eng::Camera* running = parts::camera("BatsManRunningCamera", {0, 150, 0}, {0, 0, 0.01f}, 45);
  running->setOrthographic(true);
  running->setOrthographicSize(kStumpsZ + 12);
  running->setRect({870.0f / 960, (640.0f - 375) / 640, 80.0f / 960, 250.0f / 640});
  running->setDepth(5);
  running->setClearFlags(eng::CameraClearFlags::Depth);
  cm->BatsManRunningCamera = running;
  cm->ShotAccuracyCamera = parts::camera("ShotAccuracyCamera", {-10, 8, kStumpsZ - 30}, {0, 3, kStumpsZ - 4}, 35);
  cm->EndCamera = parts::camera("EndCamera", {0, 60, -200}, {0, 0, 0}, 50);
  // The small overview of the field in the HUD's corner, straight down.
  eng::Camera* view = parts::camera("FieldViewCamera", {0, 700, 0}, {0, 0, 0.01f}, 60);
  view->setOrthographic(true);
  view->setOrthographicSize(kBoundaryRadius + 20);
  view->setRect({768.0f / 960, (640.0f - 403 - 130) / 640, 110.0f / 960, 130.0f / 640});
  view->setDepth(5);
  view->setClearFlags(eng::CameraClearFlags::Depth);
  cm->FieldViewCamera = view;

  // Stand cameras around the ground (the director cuts to the nearest) and
  // the two side-on cameras square of the pitch.
  const float pi = 3.14159265f;
  for (int i = 0; i < 8; ++i) {
    const float a = (22.5f + i * 45.0f) / 180 * pi, rr = kStandInnerRadius - 10;
    eng::Camera* c = parts::camera("StadiumCamera" + std::to_string(i + 1), {rr * std::sin(a), 45, rr * std::cos(a)}, {0, 0, 0}, 40);
    c->gameObject().setTag(std::string(MatchSceneTags::StadiumCamera));
    cm->Cameras.emplace_back(&c->gameObject());
  }
  for (float side : {-1.0f, 1.0f}) {
    eng::Camera* c = parts::camera("SideCamera", {side * (kStandInnerRadius - 10), 35, 0}, {0, 0, 0}, 40);
    c->gameObject().setTag(std::string(MatchSceneTags::sideCamera));
    cm->SideCameras.emplace_back(&c->gameObject());
  }
}

}  // namespace content::match_parts
