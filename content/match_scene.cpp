#include "content/match_scene.h"

#include <optional>

#include "content/control_chooser.h"
#include "content/field_layout.h"
#include "content/main_menu_3d.h"

#include "content/match_scene_parts.h"
#include "content/match_templates.h"
#include "content/scene_parts.h"
#include "field/ball_script.h"
#include "field/camera_manager.h"
#include "framework/my_sound.h"
#include "framework/show_toast.h"
#include "match/achievement.h"
#include "match/in_gamecontroller.h"
#include "match/store.h"
#include "match/sub_challenges_unlock.h"
#include "platform/audio/audio_source.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/joystick/joystick.h"
#include "platform/physics/physics.h"
#include "platform/render/material.h"
#include "platform/render/render_settings.h"
#include "platform/resources/resources.h"
#include "platform/resources/texture.h"
#include "services/service_objects.h"

namespace content {

void setUpBattingJoystick(eng::Joystick& stick) {
  // Right of the ball-speed dial and the length meter in the bottom-left corner.
  stick.setCenter({270, 500});
  stick.setRadius(70);
  stick.setTextures(eng::Resources::load<eng::Texture>("TEXTURES/TEX_JOYSTICK_BASE"),
                    eng::Resources::load<eng::Texture>("TEXTURES/TEX_JOYSTICK_KNOB"));
}

void buildMatchScene(bool fun) {
  eng::Physics::setGravity({0, -field_layout::kGravity, 0});
  eng::RenderSettings::setSkybox(eng::Resources::load<eng::Material>("SkyBox/Sunny3 Skybox"));
  eng::RenderSettings::setSunDirection({-0.35f, -0.8f, 0.45f});

  // Every sound of the match plays through the scene's sound manager; the
  // builders below already ask it for clips.
  parts::empty("SoundManager")->addComponent<MySound>();
  match_parts::MatchSceneRefs r;
  r.controller = parts::empty("InGamecontroller");
  r.controller->addComponent<eng::AudioSource>();  // the crowd music
  auto* gc = r.controller->addComponent<InGamecontroller>();
  gc->stumps = kStumpsTemplate;
  gc->mQuickChallegengeCheat = false;
  gc->DifficultyIndex = 0;
  gc->TempX = 0;
  gc->TempY = 0;
  parts::empty("Achievement")->addComponent<Achievement>();
  parts::empty("SubChallenges_Unlock")->addComponent<SubChallenges_Unlock>();
  parts::empty("Store")->addComponent<Store>();  // the HUD's power-up buttons ask it every pass
  // The store opened from the pause menu tells "NO ADS AVAILABLE" through it.
  parts::empty("Toast")->addComponent<ShowToast>();
  // The banner network's bridge, counting this match's completed overs.
  addMatchServiceObjects([]() -> std::optional<int> {
    const InGamecontroller* match = InGamecontroller::SharedInstance();
    return match ? std::optional<int>(match->NoOfOversDone) : std::nullopt;
  });

  // The on-screen joystick of the joystick batting control.
  r.joystick = parts::empty("Controllers_MJ");
  auto* stick = r.joystick->addComponent<eng::Joystick>();
  setUpBattingJoystick(*stick);
  stick->setActive(false);  // shown by the batting controls in joystick mode only

  match_parts::buildField(r, fun);
  match_parts::buildBall(r);
  match_parts::buildActors(r, fun);
  match_parts::buildCameras(r);
  match_parts::buildEffects(r, fun);
  // The store opened from the pause menu shows its items over the paused match.
  buildStoreCarousel3D(6);

  auto pos = [](const char* name) { return eng::Ref<eng::GameObject>(eng::GameObject::find(name)); };
  for (int i = 0; i < 4; ++i) gc->RunPositons.push_back(pos(("RunPosition" + std::to_string(i)).c_str()));
  gc->ExitPosition = pos("ExitPosition");
  gc->BatsManEnterPosition = pos("BatsManEnterPosition");
  gc->RunnerEnterPosition = pos("RunnerEnterPosition");
  if (auto* ball = r.ball->getComponent<BallScript>()) ball->WicketKeeperGlovesPosition = r.keeperGloves;
  if (auto* cm = r.mainCamera ? r.mainCamera->getComponent<CameraManager>() : nullptr) cm->target = r.ball;
}

void registerMatchScenes() {
  registerMatchTemplates();
  registerControlChooserTemplate();
  eng::SceneManager::registerScene(kInGameScene, [](eng::Scene&) { buildMatchScene(false); });
  eng::SceneManager::registerScene(kFunGameScene, [](eng::Scene&) { buildMatchScene(true); });
}

}  // namespace content
