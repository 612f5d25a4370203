#pragma once
// GameManager: the game's shell. One component on one scene object that lives
// for the whole run and serves as the shared store of the game. It holds the
// singleton, the boot, the timed screen switch and the engine callbacks; its
// state is ShellState, one plain struct per concern (shell/parts/).
//
// Files reach the running shell by GameManager::SharedInstance() and read its
// fields by their names; docs/layers.md lists the other ways in (the public
// handles, the parts' statics). The screens are not part of it: each
// screen family is a class in the folder that draws it (shell/, match/,
// menus/), made on the shell object for a call (StoreScreens(gm).store()),
// and the folders above the shell fill its screen table at start
// (shell/register_game_states.h). docs/layers.md has the reasons.
#include <string>

#include "framework/game_state.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "shell/parts/achievement_tables.h"
#include "shell/parts/challenge_tables.h"
#include "shell/parts/cup_state.h"
#include "shell/parts/ladder_state.h"
#include "shell/parts/league_state.h"
#include "shell/parts/list_windows.h"
#include "shell/parts/match_result.h"
#include "shell/parts/match_setup.h"
#include "shell/parts/match_tables.h"
#include "shell/parts/menu_banners.h"
#include "shell/parts/menu_layout.h"
#include "shell/parts/play_modes.h"
#include "shell/parts/popup_state.h"
#include "shell/parts/shell_core.h"
#include "shell/parts/shell_profile.h"
#include "shell/parts/shell_settings.h"
#include "shell/parts/shell_styles.h"
#include "shell/parts/sign_in_state.h"
#include "shell/parts/spin_to_win_state.h"
#include "shell/parts/squad_state.h"
#include "shell/parts/store_popups.h"
#include "shell/parts/store_tables.h"

// The shell's state: plain data, one struct per concern, under the names the
// game has always used. No two of them share a field name.
struct ShellState : ShellCore,
                    ShellStyles,
                    MatchTables,
                    StoreTables,
                    AchievementTables,
                    ChallengeTables,
                    ShellProfile,
                    ShellSettings,
                    PlayModes,
                    MatchSetup,
                    CupState,
                    SquadState,
                    MatchResult,
                    StorePopups,
                    SpinToWinState,
                    MenuBanners,
                    PopupState,
                    LadderState,
                    SignInState,
                    LeagueState,
                    ListWindows,
                    MenuLayout {};

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

class GameManager : public eng::Behaviour, public ShellState {
 public:
  // Fills the built-in text tables (achievements, leagues, rounds).
  GameManager();

  // ---- Singleton --------------------------------------------------------
  // The live shell object: the cached one while it lives, else the first
  // live GameManager found (and cached); nullptr when there is none.
  static GameManager* SharedInstance();

  static inline eng::Ref<GameManager> current;    // the first (surviving) copy
  static inline eng::Ref<GameManager> _instance;  // cache behind SharedInstance

  // ---- Lifecycle (engine callbacks) -------------------------------------
  void awake() override;              // creation step and the singleton rule
  void onEnable() override;           // scene loaded / unloaded callbacks
  void start() override;              // boot sequence
  void update() override;             // _CurrGameState copy, settings slide
  void onDisable() override;          // nothing
  void onApplicationQuit() override;  // the quit save

  // Boot, timed steps and the return to the main menu.
  void setGameStateAfter(GAME_STATE state, float sec);
  eng::Routine StateDelay(GAME_STATE state, float sec);
  eng::Routine CallAnalyticsEvent();
  eng::Routine CallAnalyticsEventOn2ndLaunch();
  eng::Routine InitializeFb(float t);
  void GoTOMainMenu();
  eng::Routine WaitFortapToMainMenu();
  eng::Routine WaitFortapToInGame(float waitTime);
  static std::string ReplaceString(const std::string& p);
  void GetTotalRuns_isBattingBowling();
  void TouchScroll();

  // Screen registration.
  void RegisterGameStates();

  // Built-in tables and the first-run profile.
  void setGameData();

 private:
  // Fills the squad texts, fixtures, grounds and teams.
  void fillBuiltInTables();
};
