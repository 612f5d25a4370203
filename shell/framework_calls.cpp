/*
 * Passes the shell's requests on to the framework's static screen state, back-key flags, sound
 * manager and live objects. The spinner, music and loading-text calls look up their target anew
 * each time and do nothing when it is absent. No pointer is kept between calls, so an object that
 * is replaced or destroyed never leaves a stale one here.
 */
#include "shell/framework_calls.h"

#include "framework/game_states.h"
#include "framework/gui.h"
#include "framework/gui_manager.h"
#include "framework/i_game_loading.h"
#include "framework/my_sound.h"
#include "platform/render/camera.h"
#include "shell/match_hooks.h"

namespace framework_calls {

void SetCurrent_State_TO(GAME_STATE state) { GameStates::SetCurrent_State_TO(state); }

GAME_STATE currentState() { return GameStates::currentState; }

void hideBothSpinners() {
  if (IGameLoading* loader = IGameLoading::_loadingmanager.get()) {
    loader->SetLoader(false);
    loader->SetLoaderForIPL(false);
  }
}

void showLeagueSpinner() {
  if (IGameLoading* loader = IGameLoading::_loadingmanager.get()) loader->SetLoaderForIPL(true);
}

void stopMenuMusic() {
  if (eng::Camera* cam = eng::Camera::main()) MySound::StopSound(SOUND_CLIP::MAIN_MENU, &cam->gameObject());
}

void stopCrowdMusic() {
  if (eng::GameObject* match = MatchHooks::get().matchObject()) MySound::StopSound(SOUND_CLIP::INGAME_CROWD_MUSIC, match);
}

void clearBackKey() {
  gui::isBackKeyPressed = false;
  gui::backKeycount = 0;
}

void setRandomLoadingText() {
  if (GUIManager* root = GUIManager::SharedInstance()) root->SetRandomLoadingText();
}

}  // namespace framework_calls
