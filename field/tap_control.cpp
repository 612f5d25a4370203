/*
 * Lets the bowling player confirm the pitch marker with a quick tap. UpdateTap checks the match
 * state and passes on to HandleTouchEvent, which latches a finger by ray cast, opens a timed
 * window when it goes down and calls SigleTap if it lifts in time. The window is the flag
 * checkTap, raised and lowered by a routine. SigleTap stores the delivery's length and moves the
 * match on.
 */
#include "field/tap_control.h"

#include "field/ball_indicator_script.h"
#include "field/ingame_match.h"
#include "field/match_scene_tags.h"
#include "framework/game_states.h"
#include "platform/core/transform.h"
#include "platform/device/screen.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "shell/game_manager.h"

namespace {

constexpr float kTapWindow = 0.3f;
constexpr const char* kTapRoutine = "CheckForSingleTap";

eng::Camera* liveMainCamera() {
  eng::Camera* cam = eng::Camera::main();
  return cam && cam->isActiveAndEnabled() ? cam : nullptr;
}

}  // namespace

TapControl* TapControl::SharedInstance() {
  if (!_instance) _instance = eng::findObjectOfType<TapControl>();
  return _instance.get();
}

void TapControl::start() {
  if (auto* c = eng::Camera::main()) cam = &c->gameObject();
  touchZone = {0, 0, static_cast<float>(eng::Screen::width()), static_cast<float>(eng::Screen::height())};
}

void TapControl::UpdateTap() {
  const GameManager* gm = GameManager::SharedInstance();
  auto* igc = InGameMatch::SharedInstance();
  if (!liveMainCamera() || !igc || igc->currentState != INGAME_STATES::SET_BALL_CURSOR) return;
  // A moveOut of -1 means the settings panel is at rest; a missing GameManager counts as that too.
  if (GameStates::currentState == GAME_STATE::PAUSE_MENU || (gm ? gm->moveOut : -1) != -1) return;
  HandleTouchEvent();
}

void TapControl::HandleTouchEvent() {
  eng::Camera* camera = liveMainCamera();
  // With no touches left the latch is dropped, so a finger whose end was not seen can't stay
  // latched.
  if (eng::Input::touchCount() == 0 || !camera) {
    lastFingerId = -1;
    return;
  }
  for (const eng::Touch& touch : eng::Input::touches()) {
    eng::RaycastHit hit;
    const bool hitSomething = eng::Physics::raycast(camera->screenPointToRay(touch.position), hit);
    const std::string_view tag = hitSomething && hit.collider ? std::string_view(hit.collider->tag()) : std::string_view();
    const bool onGround = tag == MatchSceneTags::Ground;
    // After start the zone is the whole screen, so with touchPad set a touch latches even if its
    // ray hits nothing; without touchPad the ray has to hit the ground.
    const bool latches = touchPad ? (touchZone.contains(touch.position) || onGround || tag == MatchSceneTags::Ball_Cursor)
                                  : onGround;
    // Tested in every phase, so a finger that slides onto the ground latches too, but a window
    // opens just for a finger latched at Began.
    if (latches) lastFingerId = touch.fingerId;
    if (touch.fingerId != lastFingerId) continue;
    switch (touch.phase) {
      case eng::TouchPhase::Began:
        CheckForSingleTap(kTapWindow);
        break;
      case eng::TouchPhase::Ended:
        // A finger lifted 0.4 s after its press finds checkTap already lowered at 0.3 s, and just
        // loses the latch.
        if (touch.tapCount == 1 && checkTap) {
          checkTap = false;
          SigleTap();
        }
        lastFingerId = -1;
        break;
      case eng::TouchPhase::Canceled:
        lastFingerId = -1;
        break;
      default:
        break;
    }
  }
}

void TapControl::SigleTap() {
  auto* igc = InGameMatch::SharedInstance();
  // The method is public, so it tests the state itself and does not rely on UpdateTap having done
  // so.
  if (!igc || igc->currentState != INGAME_STATES::SET_BALL_CURSOR) return;
  if (auto* indicator = BallIndicatorScript::SharedInstance()) {
    const BALL_LENGTH_TYPES length = indicator->GetBallLengthType();
    // A negative length is not stored and the earlier one stays; the match moves on either way.
    if (static_cast<int>(length) >= 0) indicator->ballLenghtType = length;
  }
  igc->setCurrentInGameStateTo(INGAME_STATES::SET_BOWLING_SPEED);
}

void TapControl::CheckForSingleTap(float sec) {
  // A new press opens its own window; an older one must not close it early.
  stopRoutine(kTapRoutine);
  startRoutine(kTapRoutine, CheckForSingleTapRoutine(sec));
}

eng::Routine TapControl::CheckForSingleTapRoutine(float sec) {
  checkTap = true;
  co_await eng::WaitForSeconds{sec};
  checkTap = false;
}

void TapControl::OnTouchBegan() { CheckForSingleTap(kTapWindow); }

// Frees the latch if fingerId holds it; another finger's id changes nothing.
void TapControl::LatchedFinger(int fingerId) {
  if (fingerId == lastFingerId) lastFingerId = -1;
}

float TapControl::ClampAngle(float angle, float min, float max) {
  if (angle < -360) angle += 360;
  if (angle > 360) angle -= 360;
  return angle < min ? min : (angle > max ? max : angle);
}
