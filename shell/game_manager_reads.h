#pragma once

// A few reads of the running GameManager for files that need nothing else of
// it: shell/game_manager.h is a heavy include, and every file that includes it
// rebuilds when it changes. When none is up, each read gives the field's
// starting value (false, LOADING, -1 for moveOut) or null.

#include <array>
#include <string>
#include <vector>

#include "framework/game_state.h"
#include "platform/math/color.h"

namespace game_manager_reads {

bool running();              // a GameManager is up
GAME_STATE currentScreen();  // _CurrGameState
bool playingTournament();    // isPlayingTournament
bool quickChallengeWon();    // isQuickChallengeWin

bool funMode();                  // isFunMode
bool buttonMode();               // isButtonMode
bool joyStickMode();             // isJoyStickMode
bool backview();                 // isBackview
bool playerBatting();            // its own isPlayerBatting
bool playingWeeklyTournament();  // isPlayingWeekly_Tournament
bool playingLeague();            // isPlayingIPL
bool funModeInfoShown();         // showstartfunmodeinfo
int helpCount();                 // helpCount (0 none)
bool overChange();               // OverChange
int commentaryCount();           // commentraryCount (1 on)
int moveOut();                   // moveOut (-1 closed and still)
const std::vector<std::string>* groundNames();  // GROUND
const std::array<std::string, 26>* achievementTitles();   // AchievementIcons (also their flag keys)
const std::array<std::string, 26>* achievementDetails();  // AchievementIconsDetail
eng::Color orangeColor();                                 // myOrangeColor

}  // namespace game_manager_reads
