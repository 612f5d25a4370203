#include "field/camera_manager.h"

#include "platform/animation/animation_clip.h"
#include "platform/render/camera.h"

CameraManager* CameraManager::SharedInstance() {
  if (!_instance) _instance = eng::findObjectOfType<CameraManager>();
  return _instance.get();
}
void CameraManager::setCurrentCameraTypeTo(CAMERA_TYPES type) { cameraType = type; }
void CameraManager::setCurrentCameraTypeAfter(float, CAMERA_TYPES) {}
void CameraManager::DisabledAllCameras() {}
eng::GameObject* CameraManager::getBallTransform() { return Ball.get(); }
eng::GameObject* CameraManager::GetNearestStadiumCamera() { return nullptr; }
eng::GameObject* CameraManager::GetSideStadiumCamera() { return nullptr; }
void CameraManager::showEntireGroundView() {}
void CameraManager::showPitch() {}
void CameraManager::smoothLookAtBall() {}
void CameraManager::followBowler() {}
void CameraManager::SmoothFollowBall() {}
void CameraManager::justLookAtBall() {}
void CameraManager::nearestStadiumCamera() {}
void CameraManager::steady() {}
void CameraManager::stumpingCamera() {}
void CameraManager::dissappointment() {}
void CameraManager::exitGroundCamera() {}
void CameraManager::enterGroundCamera() {}
void CameraManager::cheerGirls() {}
void CameraManager::bowlerReturnBack() {}
void CameraManager::showUmpireDecision() {}
void CameraManager::smoothFollowBack() {}
void CameraManager::start() {}
void CameraManager::lateUpdate() {}
void CameraManager::onDestroy() {}
