/*
 * Keeps a table of screen handlers and moves the game from one screen to another. A transition
 * runs its side effects while the old screen is still current, then swaps the fields and copies
 * the new screen's handler out of the table. Because it is a copy, a handler registered after its
 * screen became current is not picked up until the next transition.
 */
#include "framework/game_states.h"

#include <string>

#include "framework/game_hooks.h"
#include "framework/images.h"
#include "platform/core/log.h"
#include "platform/prefs/prefs_store.h"

using eng::Prefs;

void GameStates::RegisterStates(GAME_STATE enum_states, CurrentState deleg_State) {
  States.try_emplace(enum_states, std::move(deleg_State));
}

void GameStates::SetCurrent_State_TO(GAME_STATE state) {
  // Error level on purpose: the screen trace must show in every build.
  eng::log::error(std::string("Currrent State ") + toString(state));

  GameHooks::get().beforeScreenChange();

  // currentState is still the screen being left, so this acts on the way out of the main menu and
  // has to stay above the assignments.
  if (currentState == GAME_STATE::MAIN_MENU && Prefs::getString("isPlayedCurrentT20") == "yes")
    Prefs::setInt("IPLisShowGameSaveDataPopup", 0);

  if (Prefs::getInt("MettleCoinsEarned") == 0 && state != GAME_STATE::PAUSE_MENU) (void)ShowAds(state);

  // The match moves its own machine while currentState still holds the old screen.
  GameHooks::get().matchFollowsScreen(state);

  // Must come before currentState is overwritten. Entering the current screen again makes both
  // fields equal, and the screen before it is lost.
  previousState = currentState;
  currentState = state;
  const auto it = States.find(state);
  // Searching with find adds no entry for an unknown screen. GUIManager answers the empty handler
  // by switching to MAIN_MENU.
  _currentState = it != States.end() ? it->second : CurrentState();

  Images::ReleaseAllImages();
}

bool GameStates::ShowAds(GAME_STATE state) {
  switch (state) {
    case GAME_STATE::QUICK_MATCH:
    case GAME_STATE::TOURNAMENT:
    case GAME_STATE::HELP:
    case GAME_STATE::SELECT_TEAM:
    case GAME_STATE::OTHER_SELECTION:
    case GAME_STATE::STORE:
    case GAME_STATE::ACHIEVEMENTS:
    case GAME_STATE::LEADERBOARD:
    case GAME_STATE::SETTINGS:
    case GAME_STATE::REWARDHALL:
    case GAME_STATE::T20_LEADERBOARD:
    case GAME_STATE::QUICK_CHALLANGES:
    case GAME_STATE::HIT_N_SCORE_SUB_MENU:
      return true;
    default:
      return false;
  }
}

void GameStates::resetForTests() {
  currentState = GAME_STATE::LOADING;
  previousState = GAME_STATE::LOADING;
  _currentState = CurrentState();
  States.clear();
}
