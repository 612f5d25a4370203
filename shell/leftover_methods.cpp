// Shell methods that nothing calls yet.
#include <exception>
#include <string>

#include "platform/core/log.h"
#include "shell/game_manager.h"
#include "shell/parts/league_state.h"

void LeagueState::CallMapRequest() {
  try {
    GameManager::SharedInstance();
    GameManager::SharedInstance();
  } catch (const std::exception& e) {
    eng::log::error(std::string("Exception occur") + e.what());
  }
}

eng::Routine LeagueState::Loader() {
  // The fixture list sits lower while there is at most one group to show.
  T20_FIXTURE_SCREEN_YPos = groupTeams.size() < 2 ? 34.12f : 0.f;
  return {};
}
