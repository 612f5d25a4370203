/*
 * Answers the shell's questions about the running match and passes its screen changes on as match
 * states. The one hooks object holds no data and looks the controller or camera manager up on each
 * call, so it can stay installed from one match to the next. Without a match, requests do nothing
 * and queries give null or false.
 */
#include "match/shell_match_hooks.h"

#include "field/batsman_slow_animation.h"
#include "field/camera_manager.h"
#include "match/in_gamecontroller.h"
#include "shell/match_hooks.h"

namespace {

class ControllerHooks final : public MatchHooks {
 public:
  eng::GameObject* matchObject() override {
    InGamecontroller* match = InGamecontroller::SharedInstance();
    return match ? &match->gameObject() : nullptr;
  }

  // Only the two selection screens have a matching match state; any other screen leaves the match
  // where it is.
  void followScreen(GAME_STATE next) override {
    InGamecontroller* match = InGamecontroller::SharedInstance();
    if (!match) return;
    if (next == GAME_STATE::BOWLER_SELECT_SCREEN)
      match->setCurrentInGameStateTo(INGAME_STATES::BOWLER_SELECT_SCREEN);
    else if (next == GAME_STATE::BATSMAN_SELECT_SCREEN)
      match->setCurrentInGameStateTo(INGAME_STATES::BATSMAN_SELECT_SCREEN);
  }

  void resumeAfterSelection() override {
    if (InGamecontroller* match = InGamecontroller::SharedInstance())
      match->setCurrentInGameStateTo(match->showPlayerSelectScreenAtStart ? INGAME_STATES::BATSMAN_ENTERING_GROUND
                                                                           : INGAME_STATES::SHOW_PITCH);
  }

  bool bowlingStarting() override {
    const InGamecontroller* match = InGamecontroller::SharedInstance();
    return match && (match->currentState == INGAME_STATES::START_BOWLING ||
                     match->currentState == INGAME_STATES::READY_TO_PLAY);
  }

  // Read from a static flag, so this answer needs no controller.
  bool slowMotionPlaying() override { return Batsman_Slow_Animation::is_BatsmanSlow_Animation_Playing; }

  void showPitchCamera() override {
    if (CameraManager* director = CameraManager::SharedInstance())
      director->setCurrentCameraTypeTo(CAMERA_TYPES::SHOW_PITCH);
  }
};

}  // namespace

namespace shell_match_hooks {

void install() {
  // Being static, the object outlives this call, and repeated calls hand over the same address.
  static ControllerHooks hooks;
  MatchHooks::install(&hooks);
}

}  // namespace shell_match_hooks
