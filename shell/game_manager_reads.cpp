/*
 * Fetches single fields from the live shell object, looking the object up again on every call. The
 * small accessors name a field by member pointer and pass it to one of two helpers: read() copies
 * the value or gives a fallback, while field() hands out an address so the tables are not copied.
 * Nothing is cached here, so answers follow the shell as it comes and goes.
 */
#include "shell/game_manager_reads.h"

#include "shell/parts/achievement_tables.h"
#include "shell/parts/match_result.h"
#include "shell/parts/match_setup.h"
#include "shell/parts/match_tables.h"
#include "shell/parts/play_modes.h"
#include "shell/parts/running_shell.h"
#include "shell/parts/shell_core.h"
#include "shell/parts/shell_settings.h"
#include "shell/parts/shell_styles.h"
#include "shell/parts/squad_state.h"

namespace game_manager_reads {

namespace {

// Field `f` of part C of the running GameManager, `none` when none is up.
template <class C, class T>
T read(T C::*f, T none) {
  // C is deduced from the member pointer: &MatchSetup::isPlayerBatting makes this look up the
  // MatchSetup part.
  const C* part = runningShell<C>();
  return part ? part->*f : none;
}

// Field `f` of part C of the running GameManager itself; null when none is up.
template <class C, class T>
const T* field(T C::*f) {
  // The address points into the live object, so callers test it for null and do not keep it beyond
  // the GameManager's life.
  const C* part = runningShell<C>();
  return part ? &(part->*f) : nullptr;
}

}  // namespace

bool running() { return runningShell<ShellCore>() != nullptr; }
// GameManager::update() refreshes this copy, so a state set after it shows here only from the next
// update.
GAME_STATE currentScreen() { return read(&ShellCore::_CurrGameState, GAME_STATE::LOADING); }
bool playingTournament() { return read(&PlayModes::isPlayingTournament, false); }
bool quickChallengeWon() { return read(&MatchResult::isQuickChallengeWin, false); }

bool funMode() { return read(&PlayModes::isFunMode, false); }
bool buttonMode() { return read(&ShellSettings::isButtonMode, false); }
bool joyStickMode() { return read(&ShellSettings::isJoyStickMode, false); }
bool backview() { return read(&ShellSettings::isBackview, false); }
bool playerBatting() { return read(&MatchSetup::isPlayerBatting, false); }
bool playingWeeklyTournament() { return read(&PlayModes::isPlayingWeekly_Tournament, false); }
bool playingLeague() { return read(&PlayModes::isPlayingIPL, false); }
bool funModeInfoShown() { return read(&PlayModes::showstartfunmodeinfo, false); }
int helpCount() { return read(&PlayModes::helpCount, 0); }

bool overChange() { return read(&SquadState::OverChange, false); }
int commentaryCount() { return read(&ShellSettings::commentraryCount, 0); }
int moveOut() { return read(&ShellSettings::moveOut, -1); }

const std::vector<std::string>* groundNames() { return field(&MatchTables::GROUND); }
const std::array<std::string, 26>* achievementTitles() { return field(&AchievementTables::AchievementIcons); }
const std::array<std::string, 26>* achievementDetails() { return field(&AchievementTables::AchievementIconsDetail); }
// The fallback has alpha 0, fully transparent.
eng::Color orangeColor() { return read(&ShellStyles::myOrangeColor, eng::Color{0, 0, 0, 0}); }

}  // namespace game_manager_reads
