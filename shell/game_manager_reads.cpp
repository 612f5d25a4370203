#include "shell/game_manager_reads.h"

#include "shell/game_manager.h"

namespace game_manager_reads {

namespace {

// Field `f` (of GameManager or one of its parts) of the running GameManager,
// `none` when none is up.
template <class C, class T>
T read(T C::*f, T none) {
  const GameManager* gm = GameManager::SharedInstance();
  return gm ? gm->*f : none;
}

// Field `f` of the running GameManager itself; null when none is up.
template <class C, class T>
const T* field(T C::*f) {
  const GameManager* gm = GameManager::SharedInstance();
  return gm ? &(gm->*f) : nullptr;
}

}  // namespace

bool running() { return GameManager::SharedInstance() != nullptr; }
GAME_STATE currentScreen() { return read(&GameManager::_CurrGameState, GAME_STATE::LOADING); }
bool playingTournament() { return read(&GameManager::isPlayingTournament, false); }
bool quickChallengeWon() { return read(&GameManager::isQuickChallengeWin, false); }

bool funMode() { return read(&GameManager::isFunMode, false); }
bool buttonMode() { return read(&GameManager::isButtonMode, false); }
bool joyStickMode() { return read(&GameManager::isJoyStickMode, false); }
bool backview() { return read(&GameManager::isBackview, false); }
bool playerBatting() { return read(&GameManager::isPlayerBatting, false); }
bool playingWeeklyTournament() { return read(&GameManager::isPlayingWeekly_Tournament, false); }
bool playingLeague() { return read(&GameManager::isPlayingIPL, false); }

bool overChange() { return read(&GameManager::OverChange, false); }
int commentaryCount() { return read(&GameManager::commentraryCount, 0); }
int moveOut() { return read(&GameManager::moveOut, -1); }

const std::vector<std::string>* groundNames() { return field(&GameManager::GROUND); }
const std::array<std::string, 26>* achievementTitles() { return field(&GameManager::AchievementIcons); }
const std::array<std::string, 26>* achievementDetails() { return field(&GameManager::AchievementIconsDetail); }
eng::Color orangeColor() { return read(&GameManager::myOrangeColor, eng::Color{0, 0, 0, 0}); }

}  // namespace game_manager_reads
