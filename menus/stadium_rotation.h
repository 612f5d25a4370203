#pragma once
// StadiumRotation: the rotating stadium backdrop of the menus. It loads one
// ground scene at random on top of the menu scene, turns the menu camera
// about the vertical axis under a blur, and covers the screen with the
// loading picture until the ground is there. The main menu draws only its
// loading picture until the menu scene is reported loaded and the backdrop
// has finished loading (or given up: an empty list, an unknown ground or a
// load that never ends clear the loading flag, so the menu shows without it).
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector.h"
#include "shell/menu_scene.h"

namespace eng {
class BlurEffect;
class Camera;
}  // namespace eng

class StadiumRotation : public eng::Behaviour {
 public:
  // The backdrop is enabled.
  static inline bool IS_STADIUM_ROATION_ON = true;
  // The backdrop's ground scene is still loading.
  static inline bool IS_STADIUM_LOADING = false;
  // "MainMenu" is loaded (set and cleared by the shell's scene callbacks).
  static inline bool& IS_MAINMENU_LOADED = menu_scene::mainMenuLoaded;

  // Longest wait for a ground to load, in real seconds, before giving up.
  static constexpr double kLoadTimeout = 10.0;

  std::vector<std::string> _StadiumNameList;  // scene: the grounds to choose from
  bool mStartRotation = false;
  eng::Ref<eng::Camera> mMainMenuCamera;  // scene
  float _Speed = 10;                      // degrees per second
  bool _ClockWise = false;                // scene: set turns by a positive angle
  eng::Ref<eng::GameObject> _BritOvalObject;  // scene: shown on the result screen only
  eng::Quat _FinalRotaion;                    // not used
  eng::Ref<eng::BlurEffect> mCameraFlter;

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;
  void onGUI() override;

  eng::Routine LoadStadium();
  // True while the screen is none of MAIN_MENU, SUB_CHALLANGES_ONE, SUB_CHALLANGES_TWO.
  bool IsStopLoadScence() const;
  void Rotatecamera();
  void SceneManager_sceneLoaded(const std::string& scene);

 private:
  void setFilter(bool on);
  std::string pendingScene_;  // the ground being loaded
  bool turning_ = false;      // the camera's first turn has taken its angles
  eng::Vec3 startAngles_;     // the camera's Euler angles when it began to turn
  float heading_ = 0;         // degrees turned since
};
