/*
 * Picks a ground scene at random, loads it behind the menu and turns the menu camera once it has
 * arrived. A routine started on awake waits for a suitable screen and requests the load; the
 * scene-loaded callback then ends the loading state and starts the rotation, which update carries
 * on each frame. The static loading flag links these steps: while it is set, onGUI covers most
 * screens with the loading picture, so a path that abandons the load has to clear it. The callback
 * is registered on enable and removed on disable.
 */
#include "menus/stadium_rotation.h"

#include <algorithm>
#include <cmath>

#include "framework/game_states.h"
#include "framework/gui.h"
#include "framework/image_type.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/gui/gui.h"
#include "platform/render/blur_effect.h"
#include "platform/render/camera.h"
#include "shell/game_manager.h"

namespace {

// The shell's own state is preferred; the static one serves while no GameManager instance exists.
GAME_STATE currentScreen() {
  const GameManager* gm = GameManager::SharedInstance();
  if (gm) return gm->_CurrGameState;
  return GameStates::currentState;
}

}  // namespace

void StadiumRotation::awake() {
  // The loading flag is static, so this check also keeps a second instance from starting another
  // load while one is under way.
  if (IS_STADIUM_ROATION_ON && !IS_STADIUM_LOADING) startRoutine("LoadStadium", LoadStadium());
  if (eng::Camera* cam = mMainMenuCamera.get()) mCameraFlter = cam->gameObject().getComponent<eng::BlurEffect>();
}

void StadiumRotation::onEnable() {
  // The lambda captures this, so the registration is keyed by this and onDisable must remove it,
  // or a later scene load would call into an object that may be gone.
  eng::SceneManager::sceneLoaded().add([this](const std::string& scene) { SceneManager_sceneLoaded(scene); }, this);
}

void StadiumRotation::onDisable() {
  eng::SceneManager::sceneLoaded().removeKey(this);
  // The flag outlives the object; left set, it would keep the next instance from starting its load
  // in awake.
  IS_STADIUM_LOADING = false;
}

bool StadiumRotation::IsStopLoadScence() const {
  const GAME_STATE s = currentScreen();
  return s != GAME_STATE::MAIN_MENU && s != GAME_STATE::SUB_CHALLANGES_ONE && s != GAME_STATE::SUB_CHALLANGES_TWO;
}

eng::Routine StadiumRotation::LoadStadium() {
  if (eng::SceneManager::sceneCount() > 1) co_return;  // a ground is already there
  // Set before the wait for a menu screen, so the loading state covers the waiting time as well as
  // the load itself.
  IS_STADIUM_LOADING = true;
  while (IsStopLoadScence()) co_await eng::NextFrame{};
  // No ground to show, or one that is not built: the menu goes on without a backdrop.
  if (_StadiumNameList.empty()) {
    eng::log::warning("StadiumRotation: no ground scene in the list");
    IS_STADIUM_LOADING = false;
    co_return;
  }
  const std::string name = _StadiumNameList[static_cast<size_t>(eng::Random::range(0, static_cast<int>(_StadiumNameList.size())))];
  if (!eng::SceneManager::hasScene(name)) {
    eng::log::error("StadiumRotation: ground scene '" + name + "' does not exist");
    IS_STADIUM_LOADING = false;
    co_return;
  }
  pendingScene_ = name;
  auto op = eng::SceneManager::loadSceneAsync(name, true);
  eng::log::error("Scene Loaded " + name);
  const double giveUpAt = eng::Time::realtimeSinceStartup() + kLoadTimeout;
  while (op && !op->isDone() && eng::Time::realtimeSinceStartup() < giveUpAt) co_await eng::NextFrame{};
  // A cleared flag means the callback has already taken the ground or the object was disabled, so
  // neither case is reported as a failure.
  if (IS_STADIUM_LOADING && (!op || !op->isDone())) {
    eng::log::error("StadiumRotation: ground scene '" + name + "' did not load");
    IS_STADIUM_LOADING = false;
  }
}

void StadiumRotation::SceneManager_sceneLoaded(const std::string& scene) {
  // The callback hears of other scenes too, and only a ground from the list may start the
  // rotation. It does not look at the loading flag, so a ground that arrives after the timeout is
  // still used.
  if (std::find(_StadiumNameList.begin(), _StadiumNameList.end(), scene) == _StadiumNameList.end()) return;
  eng::SceneManager::setActiveScene(scene);
  IS_STADIUM_LOADING = false;
  mStartRotation = true;
  setFilter(true);
}

void StadiumRotation::setFilter(bool on) {
  if (eng::BlurEffect* f = mCameraFlter.get()) f->setEnabled(on);
}

void StadiumRotation::update() {
  if (!IS_STADIUM_ROATION_ON) return;
  const bool result = currentScreen() == GAME_STATE::GAME_DECISION;
  if (eng::GameObject* oval = _BritOvalObject.get()) oval->setActive(result);
  // The result screen is shown sharp. On other screens the blur returns only while the main menu
  // is loaded; otherwise the filter keeps its last state.
  if (result)
    setFilter(false);
  else if (IS_MAINMENU_LOADED)
    setFilter(true);
  if (mStartRotation) Rotatecamera();
}

void StadiumRotation::Rotatecamera() {
  eng::Camera* cam = mMainMenuCamera.get();
  if (!cam) return;
  // About the world's up axis: only the heading moves; it is kept as a number
  // rather than multiplied into the rotation every frame, so the tilt never drifts.
  eng::Transform& t = cam->transform();
  // The first turn records the camera's angles, and later headings are added to those. Anything
  // else that changes the camera's rotation afterwards is overwritten on the next frame.
  if (!turning_) {
    startAngles_ = t.eulerAngles();
    heading_ = 0;
    turning_ = true;
  }
  // At speed 10 and a frame of 0.02 s the heading moves by 0.2 degrees, downwards when _ClockWise
  // is false. fmod keeps the sign and holds the value between -360 and 360, so it does not lose
  // precision as it grows.
  heading_ = std::fmod(heading_ + (_ClockWise ? 1.0f : -1.0f) * _Speed * eng::Time::deltaTime(), 360.0f);
  t.setEulerAngles({startAngles_.x, startAngles_.y + heading_, startAngles_.z});
}

void StadiumRotation::onGUI() {
  if (!IS_STADIUM_LOADING) return;
  const GAME_STATE s = currentScreen();
  // On these screens the load goes on without the picture, so they stay visible and usable.
  if (s == GAME_STATE::GAME_DECISION || s == GAME_STATE::QUICK_CHALLANGES || s == GAME_STATE::SUB_CHALLANGES_ONE ||
      s == GAME_STATE::SUB_CHALLANGES_TWO)
    return;
  gui::setGUIScale();
  eng::Gui::setDepth(100);
  gui::DrawTexture(0, 0, 960, 640, IMAGE_TYPE::TEX_LOADING_SCREEN);
}
