#include "content/game_scenes.h"

#include "content/challenge_texts.h"
#include "content/consent_panel.h"
#include "content/ground_scenes.h"
#include "content/image_display_template.h"
#include "content/main_menu_3d.h"
#include "content/match_scene.h"
#include "content/review_scenes.h"
#include "framework/i_game_loading.h"
#include "framework/my_sound.h"
#include "framework/show_toast.h"
#include "match/match_screens.h"
#include "menus/menu_screens.h"
#include "menus/tutorial.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "services/service_objects.h"
#include "shell/add_game_manager.h"
#include "shell/start_up.h"

namespace content {

namespace {

eng::Camera* addMainCamera() {
  eng::GameObject* go = eng::GameObject::create("Main Camera");
  go->setTag("MainCamera");
  auto* cam = go->addComponent<eng::Camera>();
  cam->setClearFlags(eng::CameraClearFlags::SolidColor);
  cam->setBackgroundColor(eng::Color::fromBytes(12, 40, 24));
  return cam;
}

void buildFirstScene(eng::Scene&) {
  addMainCamera();
  // The run-long services (ads, analytics, purchases, game service) start
  // here and keep themselves across scene loads.
  addServiceObjects();

  eng::GameObject* panel = eng::GameObject::create("ConsentPanel");
  auto* consent = panel->addComponent<ConsentPanel>();
  panel->setActive(false);

  eng::GameObject* gate = eng::GameObject::create("StartUp");
  auto* startUp = gate->addComponent<StartUp>();
  startUp->consentScreen = panel;
  consent->startUp = startUp;
}

void buildMainMenu(eng::Scene&) {
  buildMainMenu3D(*addMainCamera());
  eng::GameObject::create("SoundManager")->addComponent<MySound>();
  eng::GameObject::create("Toast")->addComponent<ShowToast>();
  eng::GameObject::create("Loading")->addComponent<IGameLoading>();
  eng::GameObject::create("Tutorial")->addComponent<Tutorial>();
  // The shell: boots on its first frame; a copy brought by a later load of
  // this scene destroys itself.
  addGameManager(*eng::GameObject::create("GameManager"));
}

}  // namespace

void registerGameScenes() {
  // The match's and the menus' screens into the shell's screen table, before
  // any scene makes the shell object.
  match_screens::install();
  menu_screens::install();
  registerImageDisplayTemplate();
  registerMaterials3D();
  registerChallengeTexts();
  registerGroundScenes();
  registerMatchScenes();
  registerGachaScene();
  registerReviewScenes();
  eng::SceneManager::registerScene(kFirstScene, buildFirstScene);
  eng::SceneManager::registerScene(kMainMenuScene, buildMainMenu);
}

}  // namespace content
