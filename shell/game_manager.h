#pragma once
// GameManager: the game's shell. One component on one scene object that lives
// for the whole run and serves as the shared store of the game. It is made of
// parts, all declared in shell/parts/ (docs/layers.md):
//   - data parts (PlayModes, ShellProfile, SquadState, ...): the mode flags,
//     the squads, the coin balance, the settings, the built-in tables, one
//     concern each, public virtual bases, so each is one subobject;
//   - screen parts (StoreScreens, ResultScreens, SignIn, ...): one screen
//     family's methods each, deriving the data parts their bodies read and
//     defined beside their screens in shell/, match/ and menus/;
//   - calls interfaces (MatchLaunchCalls, CupSetupCalls, ...): the methods one
//     part or file calls in another, as pure virtuals the screen parts
//     override.
// A file that reads a part includes that part and reaches it by
// runningShell<P>(); this header is for the shell's own boot, its built-in
// tables and its screen table. What is left here: the singleton, the engine
// callbacks, the timed screen switch and the boot's own steps.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/game_state.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/gui/gui_style.h"
#include "platform/math/color.h"
#include "platform/math/rect.h"
#include "platform/math/vector.h"
#include "shell/parts/about_screens.h"
#include "shell/parts/achievement_tables.h"
#include "shell/parts/achievements_window.h"
#include "shell/parts/boot_screens.h"
#include "shell/parts/challenge_ladder.h"
#include "shell/parts/challenge_result_calls.h"
#include "shell/parts/challenge_result_panel.h"
#include "shell/parts/challenge_tables.h"
#include "shell/parts/cup_screens.h"
#include "shell/parts/cup_setup.h"
#include "shell/parts/cup_setup_calls.h"
#include "shell/parts/cup_state.h"
#include "shell/parts/fun_mode_setup.h"
#include "shell/parts/fun_mode_setup_calls.h"
#include "shell/parts/help_screens.h"
#include "shell/parts/help_screens_calls.h"
#include "shell/parts/hit_and_score_menu.h"
#include "shell/parts/innings_end_panel.h"
#include "shell/parts/ladder_state.h"
#include "shell/parts/league_screens.h"
#include "shell/parts/league_state.h"
#include "shell/parts/list_windows.h"
#include "shell/parts/main_menu_screen.h"
#include "shell/parts/match_launch.h"
#include "shell/parts/match_launch_calls.h"
#include "shell/parts/match_result.h"
#include "shell/parts/match_save_data.h"
#include "shell/parts/match_save_data_calls.h"
#include "shell/parts/match_setup.h"
#include "shell/parts/match_tables.h"
#include "shell/parts/menu_banners.h"
#include "shell/parts/menu_layout.h"
#include "shell/parts/menu_strips.h"
#include "shell/parts/menu_strips_calls.h"
#include "shell/parts/message_popups.h"
#include "shell/parts/message_popups_calls.h"
#include "shell/parts/pause_screens.h"
#include "shell/parts/play_modes.h"
#include "shell/parts/player_select_screens.h"
#include "shell/parts/popup_state.h"
#include "shell/parts/quick_challenge_launch.h"
#include "shell/parts/quick_challenge_launch_calls.h"
#include "shell/parts/quick_match_setup.h"
#include "shell/parts/result_screens.h"
#include "shell/parts/result_screens_calls.h"
#include "shell/parts/resume_screens.h"
#include "shell/parts/score_boards.h"
#include "shell/parts/settings_screen.h"
#include "shell/parts/settings_screen_calls.h"
#include "shell/parts/shell_core.h"
#include "shell/parts/shell_profile.h"
#include "shell/parts/shell_settings.h"
#include "shell/parts/shell_steps_calls.h"
#include "shell/parts/shell_styles.h"
#include "shell/parts/sign_in.h"
#include "shell/parts/sign_in_calls.h"
#include "shell/parts/sign_in_state.h"
#include "shell/parts/spin_to_win_screen.h"
#include "shell/parts/spin_to_win_state.h"
#include "shell/parts/squad_state.h"
#include "shell/parts/store_popups.h"
#include "shell/parts/store_screens.h"
#include "shell/parts/store_screens_calls.h"
#include "shell/parts/store_tables.h"
#include "shell/parts/tournament_progress.h"
#include "shell/parts/tournament_progress_calls.h"
#include "shell/parts/weekly_screens.h"
#include "shell/player_details.h"
#include "shell/pop_type.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

class GameManager : public eng::Behaviour,
                    // Screen parts: each screen family's methods, defined beside the screens.
                    public BootScreens,
                    public SettingsScreen,
                    public SignIn,
                    public MessagePopups,
                    public MatchSaveData,
                    public ResumeScreens,
                    public PauseScreens,
                    public ScoreBoards,
                    public InningsEndPanel,
                    public PlayerSelectScreens,
                    public ResultScreens,
                    public ChallengeResultPanel,
                    public TournamentProgress,
                    public ChallengeLadder,
                    public QuickChallengeLaunch,
                    public CupScreens,
                    public MainMenuScreen,
                    public HitAndScoreMenu,
                    public WeeklyScreens,
                    public LeagueScreens,
                    public QuickMatchSetup,
                    public FunModeSetup,
                    public MatchLaunch,
                    public MenuStrips,
                    public StoreScreens,
                    public SpinToWinScreen,
                    public HelpScreens,
                    public CupSetup,
                    public AchievementsWindow,
                    public AboutScreens,
                    // Data parts: the shell's state, one concern each.
                    public virtual ShellCore,
                    public virtual ShellStyles,
                    public virtual MatchTables,
                    public virtual StoreTables,
                    public virtual AchievementTables,
                    public virtual ChallengeTables,
                    public virtual ShellProfile,
                    public virtual ShellSettings,
                    public virtual PlayModes,
                    public virtual MatchSetup,
                    public virtual CupState,
                    public virtual SquadState,
                    public virtual MatchResult,
                    public virtual StorePopups,
                    public virtual SpinToWinState,
                    public virtual MenuBanners,
                    public virtual PopupState,
                    public virtual LadderState,
                    public virtual SignInState,
                    public virtual LeagueState,
                    public virtual ListWindows,
                    public virtual MenuLayout,
                    // Calls interfaces: what a screen part calls in another.
                    public virtual MatchSaveDataCalls,
                    public virtual SettingsScreenCalls,
                    public virtual MenuStripsCalls,
                    public virtual MessagePopupsCalls,
                    public virtual ShellStepsCalls,
                    public virtual ResultScreensCalls,
                    public virtual HelpScreensCalls,
                    public virtual MatchLaunchCalls,
                    public virtual CupSetupCalls,
                    public virtual StoreScreensCalls,
                    public virtual FunModeSetupCalls,
                    public virtual QuickChallengeLaunchCalls,
                    public virtual ChallengeResultCalls,
                    public virtual TournamentProgressCalls,
                    public virtual SignInCalls {
 public:
  eng::Behaviour& behaviour() override { return *this; }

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
  void setGameStateAfter(GAME_STATE state, float sec) override;
  eng::Routine StateDelay(GAME_STATE state, float sec) override;
  eng::Routine CallAnalyticsEvent();
  eng::Routine CallAnalyticsEventOn2ndLaunch();
  eng::Routine InitializeFb(float t);
  void GoTOMainMenu() override;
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
