// GameManager::RegisterGameStates and its table.
#include "shell/register_game_states.h"

#include <array>

#include "framework/game_states.h"
#include "platform/core/ref.h"
#include "shell/game_manager.h"

namespace {

using G = GAME_STATE;
using GM = GameManager;

// A screen's routine: its method called on the shell object, which converts
// to the screen part that declares it.
template <auto Method>
void screen(GameManager& gm) {
  (gm.*Method)();
}

// Screens of the match and of front-end modes that are not in the build yet
// are left without a routine (nullptr); the registry then shows the main menu.
constexpr std::array<ScreenRegistration, 54> kTable{{
    {G::LOADING, &screen<&GM::Loading>, "Loading"},
    {G::SOUND_ONOFF, &screen<&GM::SoundOnOff>, "SoundOnOff"},
    {G::CELEBRATION_SCREEN, &screen<&GM::CelebrationScreen>, "CelebrationScreen"},
    {G::MAIN_MENU, &screen<&GM::MainMenu>, "MainMenu"},
    {G::SELECT_TEAM, &screen<&GM::SelectTeam>, "SelectTeam"},
    {G::OTHER_SELECTION, &screen<&GM::OtherSelectionGameMode>, "OtherSelectionGameMode"},
    {G::PLAY_MODE, &screen<&GM::Playmode>, "Playmode"},
    {G::GAMECENTER, &screen<&GM::GameCenter>, "GameCenter"},
    {G::ABOUT_US, &screen<&GM::AboutUs>, "AboutUs"},
    {G::HELP, &screen<&GM::help>, "help"},
    {G::INGAME, &screen<&GM::InGame>, "InGame"},
    {G::PAUSE_MENU, &screen<&GM::PauseMenu>, "PauseMenu"},
    {G::SCORE_BOARD, &screen<&GM::ScoreBoard>, "ScoreBoard"},
    {G::STORE, &screen<&GM::store>, "store"},
    {G::ACHIEVEMENTS, &screen<&GM::Achievements>, "Achievements"},
    {G::SELECT_TEAM_TOUR, &screen<&GM::SelectTeamTour>, "SelectTeamTour"},
    {G::GROUP_POINTS_TABLE, &screen<&GM::GroupsPointTable>, "GroupsPointTable"},
    {G::OTHER_SELECTIONTOUR, &screen<&GM::OtherSelectionTour>, "OtherSelectionTour"},
    {G::INNINGS_END, &screen<&GM::InningsEnd>, "InningsEnd"},
    {G::PAUSE_TO_MAIN_MENU, &screen<&GM::Pause_Main_Menu>, "Pause_Main_Menu"},
    {G::GAME_DECISION, &screen<&GM::GameDecision>, "GameDecision"},
    {G::START_BATSMAN_SELECT_SCREEN, &screen<&GM::StartBatsmanSelectScreen>, "StartBatsmanSelectScreen"},
    {G::BATSMAN_SELECT_SCREEN, &screen<&GM::BatsmanSelectScreen>, "BatsmanSelectScreen"},
    {G::BOWLER_SELECT_SCREEN, &screen<&GM::BowlerSelectScreen>, "BowlerSelectScreen"},
    {G::POPUP_CONFIRMATION, &screen<&GM::PopUp_Confirmation>, "PopUp_Confirmation"},
    {G::POPUP_SUCCESS, &screen<&GM::PopUP_Success>, "PopUP_Success"},
    {G::TOUR_TEAMS_MATCH, &screen<&GM::Tour_Teams_Match>, "Tour_Teams_Match"},
    {G::SETTINGS, &screen<&GM::settings>, "settings"},
    {G::TRIBUTE_SCREEN, &screen<&GM::Tribute_Screen>, "Tribute_Screen"},
    {G::LOGO_SCREEN, &screen<&GM::Logo_Screen>, "Logo_Screen"},
    {G::LEADERBOARD, &screen<&GM::LeaderBoard>, "LeaderBoard"},
    {G::MULTIPLAYER, &screen<&GM::MultiPlayer>, "MultiPlayer"},
    {G::MAINMENU_FBLOGIN, &screen<&GM::MainMenuFBLogin>, "MainMenuFBLogin"},
    {G::WEEKLY_TOURNAMENT, &screen<&GM::Weekly_Tournament>, "Weekly_Tournament"},
    {G::CUSTOMLOGIN, &screen<&GM::CustomLoginPage>, "CustomLoginPage"},
    {G::REWARDHALL, &screen<&GM::RewardManager>, "RewardManager"},
    {G::WEEKLY_TOURNAMENT_POPUP, &screen<&GM::W_GameDataSave_Popup>, "W_GameDataSave_Popup"},
    {G::GAMEDATASAVE_POPUP, &screen<&GM::GameDataSave_Popup>, "GameDataSave_Popup"},
    {G::TERMS, &screen<&GM::TermsCon>, "TermsCon"},
    {G::WEEKLY_SURE_QUIT_POPUP, &screen<&GM::Weekly_Sure_Quit_Popup>, "Weekly_Sure_Quit_Popup"},
    {G::COMPETITION_DETAILS_SCREEN, &screen<&GM::Competition_Details_Screen>, "Competition_Details_Screen"},
    {G::IPL, &screen<&GM::Ipl_Tournament>, "Ipl_Tournament"},
    {G::IPL_SURE_QUIT_POPUP, &screen<&GM::IPL_Sure_Quit_Popup>, "IPL_Sure_Quit_Popup"},
    {G::IPL_TOURNAMENT_POPUP, &screen<&GM::IPL_GameDataSave_Popup>, "IPL_GameDataSave_Popup"},
    {G::LOGOUT_POPUP, &screen<&GM::LogOutPopUp>, "LogOutPopUp"},
    {G::INSUFFICIENT_POPUP, &screen<&GM::InsufficientBal_PopUp>, "InsufficientBal_PopUp"},
    {G::QUICK_CHALLANGES, &screen<&GM::QuickChallenges>, "QuickChallenges"},
    {G::SUB_CHALLANGES_ONE, &screen<&GM::SubChallenges_One>, "SubChallenges_One"},
    {G::SUB_CHALLANGES_TWO, &screen<&GM::SubChallenges_Two>, "SubChallenges_Two"},
    {G::QUICK_CHALLANGES_LOAD, &screen<&GM::Quick_Challenge_Mode>, "Quick_Challenge_Mode"},
    {G::COMPLETE_PREVIOUS_QUICK_CHALLANGES, &screen<&GM::Complete_Previous_Quick_Challenge>, "Complete_Previous_Quick_Challenge"},
    {G::HIT_N_SCORE_SUB_MENU, &screen<&GM::Hit_N_Score_Sub_Menu>, "Hit_N_Score_Sub_Menu"},
    {G::SPIN_TO_WIN, &screen<&GM::Spin_To_Win>, "Spin_To_Win"},
    {G::NONE, &screen<&GM::None>, "None"},
}};

}  // namespace

std::span<const ScreenRegistration> ScreenRegistrationTable() { return kTable; }

void GameManager::RegisterGameStates() {
  const eng::Ref<GameManager> self(this);
  for (const ScreenRegistration& row : kTable) {
    if (!row.handler) continue;
    // Bound to this shell object; a handler outliving it does nothing.
    GameStates::RegisterStates(row.state, [self, h = row.handler] {
      if (GameManager* gm = self.get()) h(*gm);
    });
  }
}
