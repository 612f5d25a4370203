/*
 * Drives the match's main camera and decides which of the scene's other cameras are on. Choosing a
 * shot through setCurrentCameraTypeTo does the one-time setup (cameras, clips, field of view,
 * target) and stores a member function in _currentState. lateUpdate then runs that function each
 * frame until another shot replaces or clears it. The setup and the per-frame functions share
 * target, the distance values and nearestTargetPos, so a new shot has to fill in whatever its
 * function reads. The nearest-camera shots also depend on start having collected the tagged camera
 * objects.
 */
#include "field/camera_manager.h"

#include <cmath>
#include <limits>
#include <string>

#include "field/ball_script.h"
#include "field/batsman_script.h"
#include "field/bowler_script.h"
#include "field/ingame_match.h"
#include "field/match_scene_tags.h"
#include "field/wicket_keeper.h"
#include "framework/gui.h"
#include "platform/animation/animation.h"
#include "platform/animation/animation_clip.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/math/quaternion.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/camera.h"
#include "shell/game_manager.h"

namespace {

// The fixed pitch pose used in the front view and while the computer bats.
constexpr eng::Vec3 kPitchPosition{-0.00002357762f, 42.53251f, -126.2274f};
constexpr eng::Vec3 kPitchAngles{18.09499f, 0, 0};
// The overview's corner of the screen (fractions, origin bottom left).
constexpr eng::Rect kOverviewViewport{0.79f, 0.1f, 0.3f, 0.3f};
// The overview's local rotation y when turned to yaw 180 (sin 45 degrees).
constexpr float kOverviewTurnedY = 0.7071068f;

// An unset camera is skipped, so a shot can still be set up when the scene does not supply that
// camera.
void switchCamera(const eng::Ref<eng::Camera>& cam, bool on) {
  if (cam) cam->setEnabled(on);
}

eng::Animation* cameraAnimation(const eng::Ref<eng::Camera>& cam) {
  return cam ? cam->getComponent<eng::Animation>() : nullptr;
}

void stopAnimation(const eng::Ref<eng::Camera>& cam) {
  if (eng::Animation* a = cameraAnimation(cam)) a->stop();
}

void playAnimation(const eng::Ref<eng::Camera>& cam) {
  if (eng::Animation* a = cameraAnimation(cam)) a->play();
}

// With no ball in the scene this is false, so callers still need their own test of target.
bool ballInFielderHand() {
  BallScript* ball = BallScript::SharedInstance();
  return ball && ball->isBallInFielderHand;
}

}  // namespace

CameraManager* CameraManager::SharedInstance() {
  if (!_instance) _instance = eng::findObjectOfType<CameraManager>();
  return _instance.get();
}

// Only the cached manager clears the reference; destroying a second one must not drop the one in
// use.
void CameraManager::onDestroy() {
  if (_instance.get() == this) _instance.reset();
}

void CameraManager::start() {
  // Emptied first so that a repeated start does not list the same cameras twice.
  Cameras.clear();
  SideCameras.clear();
  for (eng::GameObject* go : eng::GameObject::findGameObjectsWithTag(MatchSceneTags::StadiumCamera))
    Cameras.emplace_back(go);
  for (eng::GameObject* go : eng::GameObject::findGameObjectsWithTag(MatchSceneTags::sideCamera))
    SideCameras.emplace_back(go);
  // Recorded while the camera is still at its scene place. The exit shot later hangs it under the
  // batsman, who carries it away, and this pose is what brings it back for the next exit.
  if (ExitCamera) {
    ExitCameraPosition = ExitCamera->transform().position();
    ExitCameraAngles = ExitCamera->transform().eulerAngles();
  }
}

void CameraManager::lateUpdate() {
  // An empty _currentState is valid: the umpire and toss shots use it because they need no work
  // per frame.
  if (_currentState) (this->*_currentState)();
}

// The main camera and its clip player sit on this same object, which is why moving transform()
// moves the main view.
eng::Camera* CameraManager::mainCamera() const { return getComponent<eng::Camera>(); }
eng::Animation* CameraManager::mainAnimation() const { return getComponent<eng::Animation>(); }

void CameraManager::switchMain(bool on) {
  if (eng::Camera* cam = mainCamera()) cam->setEnabled(on);
}

void CameraManager::setFieldOfView(float deg) {
  if (eng::Camera* cam = mainCamera()) cam->setFieldOfView(deg);
}

// Without a camera the 60 only keeps the easing arithmetic going; setFieldOfView then drops the
// result.
float CameraManager::fieldOfView() const {
  eng::Camera* cam = mainCamera();
  return cam ? cam->fieldOfView() : 60;
}

// Call this before enabling a shot's own camera, or that camera goes off again. FieldViewCamera
// and BatsManRunningCamera are not touched here, so a shot that needs them changed must switch
// them itself. _currentState is also left as it is.
void CameraManager::DisabledAllCameras() {
  switchMain(false);
  switchCamera(EntireGroundViewCamera, false);
  stopAnimation(EntireGroundViewCamera);
  for (auto* cam : {&UmpireDecisionCamera, &WK_RH_StumpingCamera, &WK_LH_StumpingCamera, &DissapointCamera,
                    &ExitCamera, &BatsmanEnteringCamera, &TossCamera})
    switchCamera(*cam, false);
  switchCamera(BowlerReturnBackCamera, false);
  stopAnimation(BowlerReturnBackCamera);
  switchCamera(CheerGirlsCamera, false);
  stopAnimation(CheerGirlsCamera);
  switchCamera(ShotAccuracyCamera, false);
}

// The tag search runs only while no ball is held; the result is null when the scene has no tagged
// ball.
eng::GameObject* CameraManager::getBallTransform() {
  if (!Ball) Ball = eng::GameObject::findWithTag(MatchSceneTags::Ball);
  return Ball.get();
}

// Measures from the ball, not from the camera. The result is null without a ball or without a
// usable entry. The strict comparison keeps the earlier entry on a tie: distances 80, 50 and 50
// give the second object.
eng::GameObject* CameraManager::nearestTo(const std::vector<eng::Ref<eng::GameObject>>& list) {
  eng::GameObject* ball = getBallTransform();
  if (!ball) return nullptr;
  eng::GameObject* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (const auto& ref : list) {
    eng::GameObject* go = ref.get();
    if (!go) continue;
    const float d = eng::Vec3::distance(go->transform().position(), ball->transform().position());
    if (d < bestDistance) {
      bestDistance = d;
      best = go;
    }
  }
  return best;
}

eng::GameObject* CameraManager::GetNearestStadiumCamera() { return nearestTo(Cameras); }
eng::GameObject* CameraManager::GetSideStadiumCamera() { return nearestTo(SideCameras); }

void CameraManager::setCurrentCameraTypeAfter(float sec, CAMERA_TYPES type) {
  startRoutine("wait", waitThenSet(sec, type));
}

// The current shot goes on during the wait. A shot chosen in the meantime is replaced when the
// wait ends, unless the routine has been stopped.
eng::Routine CameraManager::waitThenSet(float sec, CAMERA_TYPES type) {
  co_await eng::WaitForSeconds{sec};
  setCurrentCameraTypeTo(type);
}

void CameraManager::setCurrentCameraTypeTo(CAMERA_TYPES type) {
  using C = CAMERA_TYPES;
  cameraType = type;
  const int v = static_cast<int>(type);
  // A value outside the range gets no setup, so the cameras and per-frame function of the previous
  // shot carry on.
  if (v < 0 || v >= CAMERA_TYPES_COUNT) return;
  BatsmanScript* bat = BatsmanScript::SharedInstance();

  switch (type) {
    case C::SHOW_ENTIRE_GROUND_VIEW:
      _currentState = &CameraManager::showEntireGroundView;
      DisabledAllCameras();
      switchCamera(EntireGroundViewCamera, true);
      // Played after DisabledAllCameras, which stops this camera's clip. The per-frame function
      // then watches for the clip to finish.
      playGroundView();
      switchCamera(BatsManRunningCamera, false);
      break;
    case C::SHOW_PITCH:
      pitchView();
      break;
    case C::SMOOTH_LOOK_AT_BALL:
      switchMain(true);
      setFieldOfView(40);
      _currentState = &CameraManager::smoothLookAtBall;
      target = getBallTransform();
      break;
    case C::FOLLOW_BOWLER: {
      _currentState = &CameraManager::followBowler;
      BowlerScript* bowler = BowlerScript::SharedInstance();
      const bool spinner = bowler && bowler->bowlerType == BOWLER_TYPE::SPIN_BOWLER;
      if (eng::Animation* anim = mainAnimation()) {
        // A missing bowler counts as a fast one. The clip moves the camera, so followBowler itself
        // is empty and does not compete with it.
        if (auto clip = spinner ? spinnerClip : fasterClip) {
          anim->setClip(clip);
          anim->play();
        }
      }
      break;
    }
    case C::SMOOTH_FOLLOW_BALL:
      _currentState = &CameraManager::SmoothFollowBall;
      target = getBallTransform();
      // Both ends of the distance blend start at the present distance, so the camera does not jump
      // in or out when the shot begins.
      oldDistance = currentDistance = distance;
      switchMain(true);
      setFieldOfView(40);
      break;
    case C::JUST_LOOK_AT_BALL:
      _currentState = &CameraManager::justLookAtBall;
      target = getBallTransform();
      switchMain(true);
      // The side camera is picked once, by where the ball is now. Afterwards the view only turns
      // and zooms from that spot.
      if (eng::GameObject* side = GetSideStadiumCamera()) transform().setPosition(side->transform().position());
      break;
    case C::SWITCH_TO_NEAREST_STADIUM_CAMERA:
      if (_currentState == &CameraManager::steady) break;  // a held ball keeps the steady camera
      _currentState = &CameraManager::nearestStadiumCamera;
      target = getBallTransform();
      switchMain(true);
      setFieldOfView(60);
      // Sampled once, so the view does not hop between stands as the ball travels. If no camera is
      // found, the previous place stays in use.
      if (eng::GameObject* cam = GetNearestStadiumCamera()) nearestTargetPos = cam->transform().position();
      break;
    case C::SHOW_UMPIRE_DECISION:
      _currentState = nullptr;
      switchMain(false);
      switchCamera(UmpireDecisionCamera, true);
      switchCamera(FieldViewCamera, false);
      switchCamera(BatsManRunningCamera, false);
      break;
    case C::STEADY:
      _currentState = &CameraManager::steady;
      break;
    case C::WK_STUMPING_CAMERA: {
      _currentState = &CameraManager::stumpingCamera;
      DisabledAllCameras();
      WicketKeeper* keeper = WicketKeeper::SharedInstance();
      // The left-hand camera is also the fallback when there is no keeper.
      switchCamera(keeper && keeper->stumpRightSide ? WK_RH_StumpingCamera : WK_LH_StumpingCamera, true);
      break;
    }
    case C::DISSAPOINTMENT_Camera:
      _currentState = &CameraManager::dissappointment;
      switchMain(false);
      switchCamera(DissapointCamera, true);
      switchCamera(FieldViewCamera, false);
      switchCamera(BatsManRunningCamera, false);
      break;
    case C::EXIT_GROUND_CAMERA:
      _currentState = &CameraManager::exitGroundCamera;
      DisabledAllCameras();
      switchMain(false);
      if (ExitCamera) {
        // Back to its recorded pose, then carried along by the walking batsman.
        eng::Transform& t = ExitCamera->transform();
        // Detached first, since an earlier exit may have left it under the batsman, where it would
        // keep moving with him.
        t.setParent(nullptr);
        t.setPosition(ExitCameraPosition);
        t.setEulerAngles(ExitCameraAngles);
        if (bat) t.setParent(&bat->transform(), true);
      }
      switchCamera(ExitCamera, true);
      switchCamera(FieldViewCamera, false);
      switchCamera(BatsManRunningCamera, false);
      break;
    case C::BATSMAN_ENTRING_GROUND_CAMERA:
      _currentState = &CameraManager::enterGroundCamera;
      target = bat ? &bat->gameObject() : nullptr;
      DisabledAllCameras();
      switchCamera(BatsmanEnteringCamera, true);
      playAnimation(BatsmanEnteringCamera);
      break;
    case C::TOSS_CAMERA:
      _currentState = nullptr;
      DisabledAllCameras();
      switchMain(false);
      switchCamera(TossCamera, true);
      break;
    case C::BOWLER_RETURN_BACK:
      _currentState = &CameraManager::bowlerReturnBack;
      DisabledAllCameras();
      switchCamera(BowlerReturnBackCamera, true);
      playAnimation(BowlerReturnBackCamera);
      break;
    case C::SHOW_CHEERS_GIRLS:
      _currentState = &CameraManager::cheerGirls;
      DisabledAllCameras();
      switchCamera(CheerGirlsCamera, true);
      playAnimation(CheerGirlsCamera);
      break;
  }
}

// Plays the fly-over named after the chosen ground: the entry of GROUND at the stored index plus
// "_GroundView". If nothing can be played, the shot does not hang, because showEntireGroundView
// finds no clip running and moves the match on at its next run.
void CameraManager::playGroundView() {
  const GameManager* gm = GameManager::SharedInstance();
  eng::Animation* anim = cameraAnimation(EntireGroundViewCamera);
  InGameMatch* ctl = InGameMatch::SharedInstance();
  if (!anim || !gm) return;
  const std::vector<std::string>& grounds = gm->GROUND;
  const int i = eng::Prefs::getInt((ctl ? ctl->DataPrefix : std::string()) + "GroundIndex");
  if (i < 0 || static_cast<size_t>(i) >= grounds.size()) {
    eng::log::warning("CameraManager: ground index " + std::to_string(i) + " has no fly-over");
    return;
  }
  const std::string clip = grounds[static_cast<size_t>(i)] + "_GroundView";
  if (!anim->play(clip)) eng::log::warning("CameraManager: no fly-over clip " + clip);
}

// Sets up the view for a delivery in one of two layouts. The back view depends on who bats: the
// scene's own pitch-camera pose for the player, the fixed pose for the computer. The front view,
// also used when there is no GameManager, always takes the fixed pose. Both switch everything off
// before turning the main camera on.
void CameraManager::pitchView() {
  const GameManager* gm = GameManager::SharedInstance();
  _currentState = &CameraManager::showPitch;
  InGameMatch* ctl = InGameMatch::SharedInstance();
  const bool funMode = (gm && gm->isFunMode);
  const bool playerBats = ctl && ctl->isPlayerBatting;
  eng::Animation* anim = mainAnimation();

  if (gm && gm->isBackview) {
    if (playerBats) {
      transform().setPosition(PitchCameraPosition);
      transform().setEulerAngles(PitchCameraAngles);
    } else {
      transform().setPosition(kPitchPosition);
      transform().setEulerAngles(kPitchAngles);
    }
    DisabledAllCameras();
    switchMain(true);
    // The player bats with a wide 65 degree view, while the fixed pose is zoomed in to 18 degrees
    // when the computer bats.
    setFieldOfView(playerBats ? 65 : 18);
    if (FieldViewCamera) {
      FieldViewCamera->transform().setEulerAngles({90, playerBats ? 180.0f : 0.0f, 0});
      // Turned to yaw 180, the overview looks from the other corner.
      if (std::fabs(std::fabs(FieldViewCamera->transform().localRotation().y) - kOverviewTurnedY) < 1e-4f) {
        const eng::Vec3 lp = FieldViewCamera->transform().localPosition();
        FieldViewCamera->transform().setLocalPosition({-258.9f, lp.y, 95.3f});
      }
    }
    if (BatsManRunningCamera) BatsManRunningCamera->transform().setEulerAngles({90, 180, 0});
    // Fun mode hides the overview in the back view only; the front view below always shows it.
    switchCamera(FieldViewCamera, !funMode);
    switchCamera(BatsManRunningCamera, false);
    if (playerBats && anim && backViewClip) {
      anim->setClip(backViewClip);
      // Hit-and-score glides in on its first ball only: later balls start at
      // the clip's rest place, the scene's pitch-camera place set above.
      if (!funMode || isBackView_Anim_playOnce) anim->play();
      // The flag is used up only when a clip was really available. In fun mode the first pass
      // plays and clears it, and later passes just assign the clip.
      if (funMode) isBackView_Anim_playOnce = false;
    }
  } else {
    // Stopped before the pose is set, as a clip still running would overwrite the position and
    // angles.
    if (anim) anim->stop();
    transform().setPosition(kPitchPosition);
    transform().setEulerAngles(kPitchAngles);
    if (BatsManRunningCamera) BatsManRunningCamera->transform().setEulerAngles({90, 0, 0});
    if (FieldViewCamera) {
      FieldViewCamera->transform().setEulerAngles({90, 0, 0});
      const eng::Vec3 lp = FieldViewCamera->transform().localPosition();
      // Only x and z move to this corner; the overview keeps its height.
      FieldViewCamera->transform().setLocalPosition({256.4f, lp.y, -95.7f});
    }
    DisabledAllCameras();
    switchMain(true);
    setFieldOfView(25);
    switchCamera(FieldViewCamera, true);
    switchCamera(BatsManRunningCamera, false);
  }
  if (FieldViewCamera) {
    const eng::Rect r = gui::ScaleRect(kOverviewViewport.x, kOverviewViewport.y, kOverviewViewport.width,
                                       kOverviewViewport.height);
    FieldViewCamera->setRect(r);
  }
}

// ---- Behaviours ---------------------------------------------------------------

void CameraManager::showEntireGroundView() {
  eng::Animation* anim = cameraAnimation(EntireGroundViewCamera);
  // Nothing happens until the fly-over ends. After that the rest runs once and hands the match to
  // the toss screen or the target screen, skipping the change if it is already there.
  if (anim && anim->isPlaying()) return;
  if (anim) anim->stop();
  if (InGameMatch* ctl = InGameMatch::SharedInstance()) {
    if (ctl->isBattingBowling) {
      if (ctl->currentState != INGAME_STATES::TOSS_SCREEN) ctl->setCurrentInGameStateTo(INGAME_STATES::TOSS_SCREEN);
    } else if (ctl->currentState != INGAME_STATES::TARGET_SCREEN) {
      ctl->setCurrentInGameStateTo(INGAME_STATES::TARGET_SCREEN);
    }
  }
  // The state change above may already have chosen another shot, so the function is cleared only
  // if it is still this one. Clearing it unconditionally would stop the new shot.
  if (_currentState == &CameraManager::showEntireGroundView) _currentState = nullptr;
}

void CameraManager::showPitch() {
  if (FieldViewCamera) FieldViewCamera->setRect(kOverviewViewport);
}

void CameraManager::smoothLookAtBall() {
  if (!target) return;
  eng::Transform& t = transform();
  const eng::Quat want = eng::Quat::lookRotation(target->transform().position() - t.position());
  // Turns by a share of the remaining angle, quick at first and then gentler. A frame of 0.02 s
  // covers 8 percent of it, and one of 0.25 s reaches the ball's direction at once.
  t.setRotation(eng::Quat::slerp(t.rotation(), want, 4 * eng::Time::deltaTime()));
}

// Neither end is changed here, so equal ends give a constant distance: 20 and 20 stay 20 whatever
// the damping or frame time.
void CameraManager::blendDistance() {
  distance = eng::lerp(oldDistance, currentDistance, distanceDamping * eng::Time::deltaTime());
}

void CameraManager::SmoothFollowBall() {
  if (!target) return;
  eng::Transform& t = transform();
  // The heading left by the last lookAt is reused, so the camera trails the ball from its present
  // side instead of swinging to a fixed one.
  const float yaw = t.eulerAngles().y;
  blendDistance();
  setFieldOfView(eng::lerp(fieldOfView(), 55, 0.5f * eng::Time::deltaTime()));
  // Steps back from the ball along the heading, then replaces the height with a fixed one. With
  // forward along z, yaw 0, distance 20 and the ball at (5, 1, 30), the camera stands at x 5, z
  // 10.
  eng::Vec3 p = target->transform().position() - (eng::Quat::euler(0, yaw, 0) * eng::Vec3::forward()) * distance;
  p.y = height;
  t.setPosition(p);
  t.lookAt(target->transform().position());
}

void CameraManager::justLookAtBall() {
  // Once a fielder holds the ball both turning and zooming stop, so the picture rests on the catch
  // or pick-up.
  if (ballInFielderHand() || !target) return;
  transform().lookAt(target->transform().position());
  setFieldOfView(eng::lerp(fieldOfView(), 60, 0.2f * eng::Time::deltaTime()));
}

void CameraManager::nearestStadiumCamera() {
  if (!target || ballInFielderHand()) return;
  blendDistance();
  // Takes only x and z from the stadium camera; the height is this manager's own setting.
  transform().setPosition({nearestTargetPos.x, height, nearestTargetPos.z});
  // Zooms in slowly from the 60 set at the start of the shot: a 0.02 s frame closes 1 percent of
  // the gap to 30, giving 59.7 after the first.
  setFieldOfView(eng::lerp(fieldOfView(), 30, 0.5f * eng::Time::deltaTime()));
  transform().lookAt(target->transform().position());
}

void CameraManager::smoothFollowBack() {
  if (!target) return;
  eng::Transform& t = transform();
  const float dt = eng::Time::deltaTime();
  const float yaw = eng::lerpAngle(t.eulerAngles().y, target->transform().eulerAngles().y, 3 * dt);
  const float h = eng::lerp(t.position().y, target->transform().position().y + 5, 2 * dt);
  eng::Vec3 p = target->transform().position() - (eng::Quat::euler(0, yaw, 0) * eng::Vec3::forward()) * 40;
  p.y = h;
  t.setPosition(p);
  t.lookAt(target->transform().position());
}

// Shots whose cameras or clips do the work.
void CameraManager::followBowler() {}
// Empty, but it must remain a function of its own: the switch to the nearest stadium camera
// compares _currentState with it to tell that the view is being held.
void CameraManager::steady() {}
void CameraManager::stumpingCamera() {}
void CameraManager::dissappointment() {}
void CameraManager::exitGroundCamera() {}
void CameraManager::enterGroundCamera() {}
void CameraManager::cheerGirls() {}
void CameraManager::bowlerReturnBack() {}
void CameraManager::showUmpireDecision() {}
