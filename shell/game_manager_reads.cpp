#include "shell/game_manager_reads.h"

#include "shell/game_manager.h"

namespace game_manager_reads {

bool running() { return GameManager::SharedInstance() != nullptr; }

GAME_STATE currentScreen() {
  const GameManager* gm = GameManager::SharedInstance();
  return gm ? gm->_CurrGameState : GAME_STATE::LOADING;
}

bool playingTournament() {
  const GameManager* gm = GameManager::SharedInstance();
  return gm && gm->isPlayingTournament;
}

bool quickChallengeWon() {
  const GameManager* gm = GameManager::SharedInstance();
  return gm && gm->isQuickChallengeWin;
}

}  // namespace game_manager_reads
