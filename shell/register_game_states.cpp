// GameManager::RegisterGameStates and its table.
#include "shell/register_game_states.h"

#include <array>

#include "framework/game_states.h"
#include "platform/core/ref.h"
#include "shell/game_manager.h"

namespace {

using G = GAME_STATE;
using GM = GameManager;

// Screens of the match and of front-end modes that are not in the build yet
// are left without a routine (nullptr); the registry then shows the main menu.
constexpr std::array<ScreenRegistration, 54> kTable{{
    {G::LOADING, &GM::Loading, "Loading"},
    {G::SOUND_ONOFF, &GM::SoundOnOff, "SoundOnOff"},
    {G::CELEBRATION_SCREEN, &GM::CelebrationScreen, "CelebrationScreen"},
    {G::MAIN_MENU, &GM::MainMenu, "MainMenu"},
    {G::SELECT_TEAM, &GM::SelectTeam, "SelectTeam"},
    {G::OTHER_SELECTION, &GM::OtherSelectionGameMode, "OtherSelectionGameMode"},
    {G::PLAY_MODE, &GM::Playmode, "Playmode"},
    {G::GAMECENTER, &GM::GameCenter, "GameCenter"},
    {G::ABOUT_US, &GM::AboutUs, "AboutUs"},
    {G::HELP, &GM::help, "help"},
    {G::INGAME, &GM::InGame, "InGame"},
    {G::PAUSE_MENU, &GM::PauseMenu, "PauseMenu"},
    {G::SCORE_BOARD, &GM::ScoreBoard, "ScoreBoard"},
    {G::STORE, &GM::store, "store"},
    {G::ACHIEVEMENTS, &GM::Achievements, "Achievements"},
    {G::SELECT_TEAM_TOUR, &GM::SelectTeamTour, "SelectTeamTour"},
    {G::GROUP_POINTS_TABLE, &GM::GroupsPointTable, "GroupsPointTable"},
    {G::OTHER_SELECTIONTOUR, &GM::OtherSelectionTour, "OtherSelectionTour"},
    {G::INNINGS_END, &GM::InningsEnd, "InningsEnd"},
    {G::PAUSE_TO_MAIN_MENU, &GM::Pause_Main_Menu, "Pause_Main_Menu"},
    {G::GAME_DECISION, &GM::GameDecision, "GameDecision"},
    {G::START_BATSMAN_SELECT_SCREEN, &GM::StartBatsmanSelectScreen, "StartBatsmanSelectScreen"},
    {G::BATSMAN_SELECT_SCREEN, &GM::BatsmanSelectScreen, "BatsmanSelectScreen"},
    {G::BOWLER_SELECT_SCREEN, &GM::BowlerSelectScreen, "BowlerSelectScreen"},
    {G::POPUP_CONFIRMATION, &GM::PopUp_Confirmation, "PopUp_Confirmation"},
    {G::POPUP_SUCCESS, &GM::PopUP_Success, "PopUP_Success"},
    {G::TOUR_TEAMS_MATCH, &GM::Tour_Teams_Match, "Tour_Teams_Match"},
    {G::SETTINGS, &GM::settings, "settings"},
    {G::TRIBUTE_SCREEN, &GM::Tribute_Screen, "Tribute_Screen"},
    {G::LOGO_SCREEN, &GM::Logo_Screen, "Logo_Screen"},
    {G::LEADERBOARD, &GM::LeaderBoard, "LeaderBoard"},
    {G::MULTIPLAYER, &GM::MultiPlayer, "MultiPlayer"},
    {G::MAINMENU_FBLOGIN, &GM::MainMenuFBLogin, "MainMenuFBLogin"},
    {G::WEEKLY_TOURNAMENT, &GM::Weekly_Tournament, "Weekly_Tournament"},
    {G::CUSTOMLOGIN, &GM::CustomLoginPage, "CustomLoginPage"},
    {G::REWARDHALL, &GM::RewardManager, "RewardManager"},
    {G::WEEKLY_TOURNAMENT_POPUP, &GM::W_GameDataSave_Popup, "W_GameDataSave_Popup"},
    {G::GAMEDATASAVE_POPUP, &GM::GameDataSave_Popup, "GameDataSave_Popup"},
    {G::TERMS, &GM::TermsCon, "TermsCon"},
    {G::WEEKLY_SURE_QUIT_POPUP, &GM::Weekly_Sure_Quit_Popup, "Weekly_Sure_Quit_Popup"},
    {G::COMPETITION_DETAILS_SCREEN, &GM::Competition_Details_Screen, "Competition_Details_Screen"},
    {G::IPL, &GM::Ipl_Tournament, "Ipl_Tournament"},
    {G::IPL_SURE_QUIT_POPUP, &GM::IPL_Sure_Quit_Popup, "IPL_Sure_Quit_Popup"},
    {G::IPL_TOURNAMENT_POPUP, &GM::IPL_GameDataSave_Popup, "IPL_GameDataSave_Popup"},
    {G::LOGOUT_POPUP, &GM::LogOutPopUp, "LogOutPopUp"},
    {G::INSUFFICIENT_POPUP, &GM::InsufficientBal_PopUp, "InsufficientBal_PopUp"},
    {G::QUICK_CHALLANGES, &GM::QuickChallenges, "QuickChallenges"},
    {G::SUB_CHALLANGES_ONE, &GM::SubChallenges_One, "SubChallenges_One"},
    {G::SUB_CHALLANGES_TWO, &GM::SubChallenges_Two, "SubChallenges_Two"},
    {G::QUICK_CHALLANGES_LOAD, &GM::Quick_Challenge_Mode, "Quick_Challenge_Mode"},
    {G::COMPLETE_PREVIOUS_QUICK_CHALLANGES, &GM::Complete_Previous_Quick_Challenge, "Complete_Previous_Quick_Challenge"},
    {G::HIT_N_SCORE_SUB_MENU, &GM::Hit_N_Score_Sub_Menu, "Hit_N_Score_Sub_Menu"},
    {G::SPIN_TO_WIN, &GM::Spin_To_Win, "Spin_To_Win"},
    {G::NONE, &GM::None, "None"},
}};

}  // namespace

std::span<const ScreenRegistration> ScreenRegistrationTable() { return kTable; }

void GameManager::RegisterGameStates() {
  const eng::Ref<GameManager> self(this);
  for (const ScreenRegistration& row : kTable) {
    if (!row.handler) continue;
    // Bound to this shell object; a handler outliving it does nothing.
    GameStates::RegisterStates(row.state, [self, h = row.handler] {
      if (GameManager* gm = self.get()) (gm->*h)();
    });
  }
}
