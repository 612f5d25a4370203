#pragma once
// The screen-framework calls the shell makes (screen switch, loading
// spinners, music stops, back-key flags), gathered in one place while the
// framework's registry, overlays and sound manager are built alongside.
// Each forwards to its framework counterpart once that is in the build.
#include "framework/game_state.h"

namespace framework_calls {

// GameStates::SetCurrent_State_TO.
void SetCurrent_State_TO(GAME_STATE state);
// GameStates::currentState.
GAME_STATE currentState();
// Both loading spinners off: IGameLoading SetLoader(false) and SetLoaderForIPL(false).
void hideBothSpinners();
// The league spinner on: IGameLoading SetLoaderForIPL(true).
void showLeagueSpinner();
// MySound::StopSound(MAIN_MENU) on the main camera, when there is one.
void stopMenuMusic();
// MySound::StopSound(INGAME_CROWD_MUSIC) on the match controller, when there is one.
void stopCrowdMusic();
// gui.isBackKeyPressed = false, gui.backKeycount = 0.
void clearBackKey();
// GUIManager::SetRandomLoadingText.
void setRandomLoadingText();

}  // namespace framework_calls
