#pragma once
// CameraManager: the camera director on the match scene's main camera. Other
// actors ask for a shot by a CAMERA_TYPES value; the director switches the
// scene cameras on and off, sets poses and fields of view, starts camera
// clips and installs a camera behaviour that it runs in the late update,
// after the ball and the players have moved. Only the end of the ground
// fly-over moves the match on.
#include <memory>
#include <vector>

#include "field/camera_manager_types.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/math/vector.h"

namespace eng {
class Animation;
class AnimationClip;
class Camera;
}  // namespace eng

class CameraManager : public eng::Behaviour {
 public:
  using CurrentState = void (CameraManager::*)();

  // The live director of the scene (cached); nullptr outside a match scene.
  static CameraManager* SharedInstance();

  CAMERA_TYPES cameraType = CAMERA_TYPES::SHOW_ENTIRE_GROUND_VIEW;  // the last request
  std::vector<eng::Ref<eng::GameObject>> Cameras;      // objects tagged "StadiumCamera"
  std::vector<eng::Ref<eng::GameObject>> SideCameras;  // objects tagged "sideCamera"
  static inline eng::Ref<CameraManager> _instance;
  eng::Vec3 PitchCameraPosition;  // scene; back view while the player bats
  eng::Vec3 PitchCameraAngles;    // scene
  eng::Vec3 ExitCameraPosition;   // recorded before the first frame
  eng::Vec3 ExitCameraAngles;
  eng::Ref<eng::Camera> EntireGroundViewCamera, UmpireDecisionCamera, WK_RH_StumpingCamera,
      WK_LH_StumpingCamera, DissapointCamera, ExitCamera, BatsmanEnteringCamera, CheerGirlsCamera,
      TossCamera, FieldViewCamera, BatsManRunningCamera, BowlerReturnBackCamera, ShotAccuracyCamera,
      EndCamera;
  std::shared_ptr<eng::AnimationClip> fasterClip, spinnerClip, backViewClip;  // main-camera clips
  bool isBackView_Anim_playOnce = true;
  eng::Ref<eng::GameObject> target;  // what the follow and look behaviours aim at
  float damping = 6;
  float distance = 6;
  float height = 55;
  float heightDamping = 5;
  float rotationDamping = 0;
  float distanceDamping = 1.5f;
  float oldDistance = 0;
  float currentDistance = 0;
  eng::Vec3 nearestTargetPos;
  eng::Ref<eng::GameObject> Ball;

  void setCurrentCameraTypeTo(CAMERA_TYPES type);
  void setCurrentCameraTypeAfter(float sec, CAMERA_TYPES type);
  void DisabledAllCameras();
  eng::GameObject* getBallTransform();
  eng::GameObject* GetNearestStadiumCamera();
  eng::GameObject* GetSideStadiumCamera();
  CurrentState installedState() const { return _currentState; }

  // The behaviours.
  void showEntireGroundView();
  void showPitch();
  void smoothLookAtBall();
  void followBowler();
  void SmoothFollowBall();
  void justLookAtBall();
  void nearestStadiumCamera();
  void steady();
  void stumpingCamera();
  void dissappointment();
  void exitGroundCamera();
  void enterGroundCamera();
  void cheerGirls();
  void bowlerReturnBack();
  void showUmpireDecision();
  void smoothFollowBack();

  void start() override;
  void lateUpdate() override;
  void onDestroy() override;

 private:
  eng::Camera* mainCamera() const;
  eng::Animation* mainAnimation() const;
  void switchMain(bool on);
  void setFieldOfView(float deg);
  float fieldOfView() const;
  // The entry of list nearest the ball (the first of equally near ones).
  eng::GameObject* nearestTo(const std::vector<eng::Ref<eng::GameObject>>& list);
  eng::Routine waitThenSet(float sec, CAMERA_TYPES type);
  void playGroundView();
  void pitchView();
  void blendDistance();

  CurrentState _currentState = nullptr;
};
