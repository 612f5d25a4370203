// The screen table and GameManager::RegisterGameStates.
#include "shell/register_game_states.h"

#include <array>
#include <string>

#include "framework/game_states.h"
#include "platform/core/log.h"
#include "platform/core/ref.h"
#include "shell/boot_screens.h"
#include "shell/game_manager.h"
#include "shell/resume_screens.h"
#include "shell/settings_screen.h"
#include "shell/sign_in.h"

namespace {

using G = GAME_STATE;

// The shell's own screens have their routines here; the rows of the match's
// and the menus' screens are filled by those folders at start.
std::array<ScreenRegistration, 54> table{{
    {G::LOADING, [](GameManager& gm) { BootScreens(gm).Loading(); }, "Loading"},
    {G::SOUND_ONOFF, [](GameManager& gm) { BootScreens(gm).SoundOnOff(); }, "SoundOnOff"},
    {G::CELEBRATION_SCREEN, [](GameManager& gm) { BootScreens(gm).CelebrationScreen(); }, "CelebrationScreen"},
    {G::MAIN_MENU, nullptr, "MainMenu"},
    {G::SELECT_TEAM, nullptr, "SelectTeam"},
    {G::OTHER_SELECTION, nullptr, "OtherSelectionGameMode"},
    {G::PLAY_MODE, nullptr, "Playmode"},
    {G::GAMECENTER, nullptr, "GameCenter"},
    {G::ABOUT_US, nullptr, "AboutUs"},
    {G::HELP, nullptr, "help"},
    {G::INGAME, nullptr, "InGame"},
    {G::PAUSE_MENU, nullptr, "PauseMenu"},
    {G::SCORE_BOARD, nullptr, "ScoreBoard"},
    {G::STORE, nullptr, "store"},
    {G::ACHIEVEMENTS, nullptr, "Achievements"},
    {G::SELECT_TEAM_TOUR, nullptr, "SelectTeamTour"},
    {G::GROUP_POINTS_TABLE, nullptr, "GroupsPointTable"},
    {G::OTHER_SELECTIONTOUR, nullptr, "OtherSelectionTour"},
    {G::INNINGS_END, nullptr, "InningsEnd"},
    {G::PAUSE_TO_MAIN_MENU, nullptr, "Pause_Main_Menu"},
    {G::GAME_DECISION, nullptr, "GameDecision"},
    {G::START_BATSMAN_SELECT_SCREEN, nullptr, "StartBatsmanSelectScreen"},
    {G::BATSMAN_SELECT_SCREEN, nullptr, "BatsmanSelectScreen"},
    {G::BOWLER_SELECT_SCREEN, nullptr, "BowlerSelectScreen"},
    {G::POPUP_CONFIRMATION, nullptr, "PopUp_Confirmation"},
    {G::POPUP_SUCCESS, nullptr, "PopUP_Success"},
    {G::TOUR_TEAMS_MATCH, nullptr, "Tour_Teams_Match"},
    {G::SETTINGS, [](GameManager& gm) { SettingsScreen(gm).settings(); }, "settings"},
    {G::TRIBUTE_SCREEN, [](GameManager& gm) { BootScreens(gm).Tribute_Screen(); }, "Tribute_Screen"},
    {G::LOGO_SCREEN, [](GameManager& gm) { BootScreens(gm).Logo_Screen(); }, "Logo_Screen"},
    {G::LEADERBOARD, [](GameManager& gm) { BootScreens(gm).LeaderBoard(); }, "LeaderBoard"},
    {G::MULTIPLAYER, [](GameManager& gm) { BootScreens(gm).MultiPlayer(); }, "MultiPlayer"},
    {G::MAINMENU_FBLOGIN, [](GameManager& gm) { SignIn(gm).MainMenuFBLogin(); }, "MainMenuFBLogin"},
    {G::WEEKLY_TOURNAMENT, nullptr, "Weekly_Tournament"},
    {G::CUSTOMLOGIN, [](GameManager& gm) { SignIn(gm).CustomLoginPage(); }, "CustomLoginPage"},
    {G::REWARDHALL, nullptr, "RewardManager"},
    {G::WEEKLY_TOURNAMENT_POPUP, [](GameManager& gm) { ResumeScreens(gm).W_GameDataSave_Popup(); }, "W_GameDataSave_Popup"},
    {G::GAMEDATASAVE_POPUP, [](GameManager& gm) { ResumeScreens(gm).GameDataSave_Popup(); }, "GameDataSave_Popup"},
    {G::TERMS, nullptr, "TermsCon"},
    {G::WEEKLY_SURE_QUIT_POPUP, [](GameManager& gm) { ResumeScreens(gm).Weekly_Sure_Quit_Popup(); }, "Weekly_Sure_Quit_Popup"},
    {G::COMPETITION_DETAILS_SCREEN, nullptr, "Competition_Details_Screen"},
    {G::IPL, nullptr, "Ipl_Tournament"},
    {G::IPL_SURE_QUIT_POPUP, [](GameManager& gm) { ResumeScreens(gm).IPL_Sure_Quit_Popup(); }, "IPL_Sure_Quit_Popup"},
    {G::IPL_TOURNAMENT_POPUP, [](GameManager& gm) { ResumeScreens(gm).IPL_GameDataSave_Popup(); }, "IPL_GameDataSave_Popup"},
    {G::LOGOUT_POPUP, [](GameManager& gm) { ResumeScreens(gm).LogOutPopUp(); }, "LogOutPopUp"},
    {G::INSUFFICIENT_POPUP, nullptr, "InsufficientBal_PopUp"},
    {G::QUICK_CHALLANGES, nullptr, "QuickChallenges"},
    {G::SUB_CHALLANGES_ONE, nullptr, "SubChallenges_One"},
    {G::SUB_CHALLANGES_TWO, nullptr, "SubChallenges_Two"},
    {G::QUICK_CHALLANGES_LOAD, nullptr, "Quick_Challenge_Mode"},
    {G::COMPLETE_PREVIOUS_QUICK_CHALLANGES, nullptr, "Complete_Previous_Quick_Challenge"},
    {G::HIT_N_SCORE_SUB_MENU, nullptr, "Hit_N_Score_Sub_Menu"},
    {G::SPIN_TO_WIN, nullptr, "Spin_To_Win"},
    {G::NONE, nullptr, "None"},
}};

}  // namespace

// Gives a read-only view of the live table, not a copy: routines filled in later by
// SetScreenRoutine show through a span taken earlier. The table lasts as long as the program, so
// the span does not dangle.
std::span<const ScreenRegistration> ScreenRegistrationTable() { return table; }

// Changes the table only. RegisterGameStates copies each routine into the handler it registers, so
// a row has to be filled before that call; a later fill changes what ScreenRegistrationTable shows
// but not the handler already registered.
void SetScreenRoutine(GAME_STATE state, ScreenRoutine handler) {
  for (ScreenRegistration& row : table)
    if (row.state == state) {
      // Replaces whatever the row held, without a log. Passing nullptr empties the row again, and
      // registration then skips it.
      row.handler = handler;
      // Each state has one row, so the search can stop at the first match.
      return;
    }
  // Reached only when no row matched; the table is unchanged and the caller gets no result, so the
  // log is the one sign of it.
  eng::log::error(std::string("No screen of the table shows ") + toString(state));
}

// Walks the table in row order and registers one handler for each filled row, using the routines
// as they stand at this moment.
void GameManager::RegisterGameStates() {
  // Made once and copied into each handler. Capturing the plain this pointer instead would leave
  // the handlers with a dangling address once the shell object is gone.
  const eng::Ref<GameManager> self(this);
  for (const ScreenRegistration& row : table) {
    // An empty row must not be registered: its handler would call a null pointer. Skipping it
    // leaves the state without an entry from here, which the fallback to the main menu relies on.
    if (!row.handler) continue;
    // Bound to this shell object; a handler outliving it does nothing.
    GameStates::RegisterStates(row.state, [self, h = row.handler] {
      // The reference is resolved on each run rather than at registration, because the object may
      // go away in between. h needs no test of its own, since empty rows were skipped above.
      if (GameManager* gm = self.get()) h(*gm);
    });
  }
}
