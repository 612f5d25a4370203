/*
 * Connects the game's states to the screens that serve them. For each listed state, install()
 * registers a routine that builds a short-lived screen object over the GameManager it is given and
 * runs one method on it. Such an object is gone when the call ends, so anything that must last
 * until the next pass has to live outside it, as in GameManager, a static or the preferences. The
 * shell reaches a few menu functions by a second path, a hook object that forwards its calls in
 * the same way.
 */
#include "menus/menu_screens.h"

#include "framework/game_state.h"
#include "menus/about_screens.h"
#include "menus/achievements_window.h"
#include "menus/challenge_ladder.h"
#include "menus/cup_screens.h"
#include "menus/help_screens.h"
#include "menus/hit_and_score_menu.h"
#include "menus/league_screens.h"
#include "menus/main_menu_screen.h"
#include "menus/menu_strips.h"
#include "menus/quick_challenge_launch.h"
#include "menus/quick_match_setup.h"
#include "menus/spin_to_win_screen.h"
#include "menus/store_screens.h"
#include "menus/weekly_screens.h"
#include "shell/game_manager.h"
#include "shell/menu_hooks.h"
#include "shell/register_game_states.h"

namespace {

// Holds no data, so one instance can serve any GameManager passed in. Of its five answers only
// help() also has a state in the table below; the other four are reached from the shell through
// these hooks.
class MenuAnswers final : public MenuHooks {
 public:
  void GoTO_Main_Menu_Popup(GameManager& gm) override { MenuStrips(gm).GoTO_Main_Menu_Popup(); }
  void DrawPowerStrip(GameManager& gm) override { MenuStrips(gm).DrawPowerStrip(); }
  void help(GameManager& gm) override { HelpScreens(gm).help(); }
  // This one draws nothing: it looks at the chosen round and either changes the state or, for a
  // league or round out of range, leaves everything as it is.
  void CheckCoinsForQuickChallenges(GameManager& gm) override { QuickChallengeLaunch(gm).CheckCoinsForQuickChallenges(); }
  void PopUp_Insufficient_Coins(GameManager& gm) override { StoreScreens(gm).PopUp_Insufficient_Coins(); }
};

}  // namespace

namespace menu_screens {

// Each state is named once, so the order of the registrations does not matter. INGAME and
// GAMEDATASAVE_POPUP, to which the menus also switch, get no routine from this function.
void install() {
  using G = GAME_STATE;
  SetScreenRoutine(G::MAIN_MENU, [](GameManager& gm) { MainMenuScreen(gm).MainMenu(); });
  SetScreenRoutine(G::SELECT_TEAM, [](GameManager& gm) { QuickMatchSetup(gm).SelectTeam(); });
  SetScreenRoutine(G::OTHER_SELECTION, [](GameManager& gm) { QuickMatchSetup(gm).OtherSelectionGameMode(); });
  SetScreenRoutine(G::PLAY_MODE, [](GameManager& gm) { QuickMatchSetup(gm).Playmode(); });
  SetScreenRoutine(G::GAMECENTER, [](GameManager& gm) { AboutScreens(gm).GameCenter(); });
  SetScreenRoutine(G::ABOUT_US, [](GameManager& gm) { AboutScreens(gm).AboutUs(); });
  SetScreenRoutine(G::HELP, [](GameManager& gm) { HelpScreens(gm).help(); });
  SetScreenRoutine(G::STORE, [](GameManager& gm) { StoreScreens(gm).store(); });
  SetScreenRoutine(G::ACHIEVEMENTS, [](GameManager& gm) { AchievementsWindow(gm).Achievements(); });
  SetScreenRoutine(G::SELECT_TEAM_TOUR, [](GameManager& gm) { CupScreens(gm).SelectTeamTour(); });
  SetScreenRoutine(G::GROUP_POINTS_TABLE, [](GameManager& gm) { CupScreens(gm).GroupsPointTable(); });
  SetScreenRoutine(G::OTHER_SELECTIONTOUR, [](GameManager& gm) { CupScreens(gm).OtherSelectionTour(); });
  SetScreenRoutine(G::POPUP_CONFIRMATION, [](GameManager& gm) { StoreScreens(gm).PopUp_Confirmation(); });
  SetScreenRoutine(G::POPUP_SUCCESS, [](GameManager& gm) { StoreScreens(gm).PopUP_Success(); });
  SetScreenRoutine(G::TOUR_TEAMS_MATCH, [](GameManager& gm) { CupScreens(gm).Tour_Teams_Match(); });
  SetScreenRoutine(G::WEEKLY_TOURNAMENT, [](GameManager& gm) { WeeklyScreens(gm).Weekly_Tournament(); });
  SetScreenRoutine(G::REWARDHALL, [](GameManager& gm) { WeeklyScreens(gm).RewardManager(); });
  SetScreenRoutine(G::TERMS, [](GameManager& gm) { WeeklyScreens(gm).TermsCon(); });
  SetScreenRoutine(G::COMPETITION_DETAILS_SCREEN, [](GameManager& gm) { LeagueScreens(gm).Competition_Details_Screen(); });
  SetScreenRoutine(G::IPL, [](GameManager& gm) { LeagueScreens(gm).Ipl_Tournament(); });
  // Shared by the modes: the text depends on flags in GameManager, which the caller sets before it
  // switches to this state.
  SetScreenRoutine(G::INSUFFICIENT_POPUP, [](GameManager& gm) { MenuStrips(gm).InsufficientBal_PopUp(); });
  SetScreenRoutine(G::QUICK_CHALLANGES, [](GameManager& gm) { ChallengeLadder(gm).QuickChallenges(); });
  SetScreenRoutine(G::SUB_CHALLANGES_ONE, [](GameManager& gm) { ChallengeLadder(gm).SubChallenges_One(); });
  SetScreenRoutine(G::SUB_CHALLANGES_TWO, [](GameManager& gm) { ChallengeLadder(gm).SubChallenges_Two(); });
  // Not a screen that waits for input: its first run launches the match and moves the state on to
  // INGAME.
  SetScreenRoutine(G::QUICK_CHALLANGES_LOAD, [](GameManager& gm) { QuickChallengeLaunch(gm).Quick_Challenge_Mode(); });
  SetScreenRoutine(G::COMPLETE_PREVIOUS_QUICK_CHALLANGES, [](GameManager& gm) { ChallengeLadder(gm).Complete_Previous_Quick_Challenge(); });
  SetScreenRoutine(G::HIT_N_SCORE_SUB_MENU, [](GameManager& gm) { HitAndScoreMenu(gm).Hit_N_Score_Sub_Menu(); });
  SetScreenRoutine(G::SPIN_TO_WIN, [](GameManager& gm) { SpinToWinScreen(gm).Spin_To_Win(); });
  // NONE gets an empty routine, so this state too has an entry in the table.
  SetScreenRoutine(G::NONE, [](GameManager& gm) { MenuStrips(gm).None(); });
  // Static because the hooks are handed its address; a plain local would be destroyed when
  // install() returns and leave the pointer dangling.
  static MenuAnswers answers;
  MenuHooks::install(&answers);
}

}  // namespace menu_screens
