// The champions-cup set-up screens: the side (also the side of challenge
// mode), the group table, the next match with overs and stake, the fixed
// ground and the launch; and the popup that offers the cup in progress.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "framework/game_states.h"
#include "framework/gui.h"
#include "framework/image_type.h"
#include "framework/swipe_control.h"
#include "framework/swipe_scrollable_objects.h"
#include "match/store.h"
#include "menus/quick_match_setup.h"
#include "menus/setup_widgets.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/prefs/prefs_store.h"
#include "services/flurry_integration.h"
#include "shell/parts/cup_screens.h"
#include "shell/play_mode_keys.h"

using eng::Prefs;
using I = IMAGE_TYPE;
using namespace setup_widgets;

namespace {

constexpr std::array<std::array<float, 2>, 4> kCellOrigins{{{80, 190}, {535, 190}, {80, 398}, {534, 398}}};

void toFreshMainMenu() {
  GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
  eng::SceneManager::loadScene("MainMenu");
}

int indexIn(const std::vector<std::string>& list, const std::string& name) {
  const auto it = std::find(list.begin(), list.end(), name);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

}  // namespace

// Both sides of the next cup match, as two-innings match keys and squads.
void CupScreens::setCupMatchSides() {
  storePlayMode(DataPrefix, PlayMode::BattingBowling);
  playerTeamIndex = TournamentplayerTeamIndex;
  opponentTeamIndex = TournamentOppenentTeamIndex;
  PlayerTeam = GetTeamInfo(playerTeamIndex);
  OpponentTeam = GetTeamInfo(opponentTeamIndex);
}

void CupScreens::SelectTeamTour() {
  TournamentplayerTeamIndex = clampIndex(TournamentplayerTeamIndex, 8);
  const bool cup = isPlayingTournament;
  gui::DrawTexture(0, 0, 960, 640, I::TEX_COMMON_BG);
  gui::DrawTexture(112, 250, 753, 247, I::TEX_TOURNAMENT_SELECT_TEAM_BG);
  gui::DrawTexture(121, 70, 502, 62, cup ? I::TEX_TOURNAMENT_TEAM_TEXT : I::TEX_QUICKCHALLENGES_TEAM_TEXT);
  if (cup) powerStrip(*this, bet_Tournament[static_cast<size_t>(clampIndex(BetIndex, 10))]);

  stripCell(574, 364, 186, 21.75f, I::TEX_COUNTRY_NAME_CENTER, 8, TournamentplayerTeamIndex);
  if (leftArrow(492, 332)) TournamentplayerTeamIndex = TournamentplayerTeamIndex <= 0 ? 7 : TournamentplayerTeamIndex - 1;
  if (rightArrow(747, 332)) TournamentplayerTeamIndex = TournamentplayerTeamIndex >= 7 ? 0 : TournamentplayerTeamIndex + 1;

  if (backButton(113, 530)) {
    if (cup) {
      isPlayingTournament = false;
      resetTournament();
    }
    GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
    return;
  }
  if (!continueButton(670, 530)) return;
  if (cup) {
    const int chosen = TournamentplayerTeamIndex;
    resetTournament();
    // The cup keeps its side in the store, apart from a challenge side chosen here.
    Prefs::setInt("TournamentplayerTeamIndex", chosen);
    setTournamentParameters();
    GameStates::SetCurrent_State_TO(GAME_STATE::GROUP_POINTS_TABLE);
    return;
  }
  if (SwipeControl2* swipe = SwipeControl2::SharedInstance()) swipe->currentValue = 0;
  SwipeScrollableObjects1::currentSelectedOption = 0;
  GameStates::SetCurrent_State_TO(GAME_STATE::QUICK_CHALLANGES);
}

void CupScreens::GroupsPointTable() {
  gui::DrawTexture(0, 0, 960, 640, I::TEX_COMMON_BG);
  gui::DrawTexture(44, 141, 877, 408, I::TEX_TOURNAMENT_GROUP);
  gui::DrawTexture(251, 60, 445, 27, I::TEX_TOURNAMENT_GROUP_STANDINGS);
  powerStrip(*this, bet_Tournament[static_cast<size_t>(clampIndex(BetIndex, 10))]);

  gui::BeginGroup(430, 105, 95.5f, 18, "");
  gui::DrawTexture(isPlayerInGroupA ? 0 : -95.5f, 0, 191, 18, I::TEX_GROUPS);
  gui::EndGroup();

  // The own group's sides with the player's side moved to the first cell.
  const int firstTeam = isPlayerInGroupA ? 4 : 0;
  std::array<int, 4> cells{firstTeam, firstTeam + 1, firstTeam + 2, firstTeam + 3};
  const auto own = std::find(cells.begin(), cells.end(), TournamentplayerTeamIndex);
  if (own != cells.end()) std::iter_swap(cells.begin(), own);
  const std::vector<std::string>& group = isPlayerInGroupA ? Group_A : Group_B;
  for (size_t k = 0; k < 4; ++k) {
    xPosTeam = kCellOrigins[k][0];
    yPosTeam = kCellOrigins[k][1];
    stripCell(xPosTeam, yPosTeam, 291, 31.875f, I::TEX_COUNTRYNAME_INNINGS_LEFT, 8, cells[k]);
    const int team = cells[k];
    const int row = team >= 0 && team < static_cast<int>(TEAMS.size()) ? indexIn(group, TEAMS[static_cast<size_t>(team)]) : -1;
    if (row < 0) continue;
    const auto& r = GroupTable[static_cast<size_t>(row)];
    const auto cell = [&](GROUP_TABLE c) { return std::to_string(r[static_cast<size_t>(c)]); };
    const eng::Color white = eng::Color::white();
    gui::Label(xPosTeam - 2, yPosTeam + 60, 100, 50, "Won " + cell(GROUP_TABLE::WIN), 24, white);
    gui::Label(xPosTeam + 165, yPosTeam + 60, 100, 50, "Tied " + cell(GROUP_TABLE::TIED), 24, white);
    gui::Label(xPosTeam - 2, yPosTeam + 103, 100, 50, "Lost " + cell(GROUP_TABLE::LOST), 24, white);
    gui::Label(xPosTeam + 165, yPosTeam + 103, 100, 50, "Points " + cell(GROUP_TABLE::POINTS), 24, white);
  }

  if (Tournament_PopUp_Flag) {
    Tournament_PopUp();
    return;
  }
  if (backButton(40, 550) && !eng::SceneManager::isLoading()) {
    BetIndex = 0;
    Prefs::setInt("TournamentSelected", 0);
    if (Prefs::getInt("ShowTournamentTeamSelectScreen") != 0) toFreshMainMenu();
    else GameStates::SetCurrent_State_TO(GAME_STATE::SELECT_TEAM_TOUR);
    return;
  }
  if (continueButton(723, 550) && !eng::SceneManager::isLoading()) {
    isPlayingTournament = true;
    setCupMatchSides();
    GameStates::SetCurrent_State_TO(GAME_STATE::TOUR_TEAMS_MATCH);
  }
}

void CupScreens::Tour_Teams_Match() {
  OverIndex = clampIndex(OverIndex, 5);
  BetIndex = clampIndex(BetIndex, 10);
  // The stake never stays above what the balance covers.
  while (BetIndex > 0 && Total_Coins < bet_Tournament[static_cast<size_t>(BetIndex)]) --BetIndex;

  gui::DrawTexture(0, 0, 960, 640, I::TEX_COMMON_BG);
  gui::DrawTexture(114, 121, 752, 413, I::TEX_TOUR_OVER_BG);
  gui::DrawTexture(121, 29, 62, 62, I::TEX_TOUR_STUMPS);
  powerStrip(*this, bet_Tournament[static_cast<size_t>(BetIndex)]);

  const int round = playerTournamentRoundIndex;
  gui::BeginGroup(209, 44, 342, 32, "");
  gui::DrawTexture(round <= 2 ? 0 : 684 - 342.0f * static_cast<float>(round), 0, 1026, 32, I::TEX_MATCH_CATEGORY);
  gui::EndGroup();
  stripCell(145, 200, 163, 20, I::TEX_COUNTRY_NAME_CENTER_UPPERLEFT, 8, clampIndex(TournamentplayerTeamIndex, 8));
  stripCell(671, 200, 163, 20, I::TEX_COUNTRY_NAME_CENTER_UPPERRIGHT, 8, clampIndex(TournamentOppenentTeamIndex, 8));

  stripCell(422, 292, 123, 25, I::TEX_OVERS, 5, OverIndex);
  stripCell(437, 375, 80, 24, I::TEX_BETAMOUNT_TOURNAMENT, 10, BetIndex);
  const int pays = BetLimit_Tournament[static_cast<size_t>(BetIndex)];
  gui::Label(pays >= 10000 ? 436.0f : 450.0f, 452, 500, 30, std::to_string(pays), 30, eng::Color::white());

  if (Tournament_PopUp_Flag) {
    Tournament_PopUp();
    return;
  }
  if (leftArrow(305, 264)) OverIndex = quick_match::oversLeft(OverIndex);
  if (rightArrow(555, 264)) OverIndex = quick_match::oversRight(OverIndex);
  // 5 px lower than laid out, clear of the overs arrow above it.
  if (gui::Button(566, 355, 73, 73, I::BTN_BETPLUS_NORMAL, I::BTN_BETPLUS_ACTIVE, true, nullptr, ""))
    BetIndex = quick_match::betPlus(BetIndex, Total_Coins, bet_Tournament);
  if (gui::Button(305, 353, 73, 73, I::BTN_BETMINUS_NORMAL, I::BTN_BETMINUS_ACTIVE, true, nullptr, ""))
    BetIndex = quick_match::betMinus(BetIndex);

  if (backButton(113, 530) && !eng::SceneManager::isLoading()) {
    setTournamentParameters();
    if (playerTournamentRoundIndex > 2) toFreshMainMenu();
    else GameStates::SetCurrent_State_TO(GAME_STATE::GROUP_POINTS_TABLE);
    return;
  }
  if (continueButton(670, 530)) {
    setCupMatchSides();
    logFacadeEvent(static_cast<ANALYTICS_EVENTS>(static_cast<int>(ANALYTICS_EVENTS::OVERS_3) + OverIndex));
    logFacadeEvent(BetIndex <= 4 ? ANALYTICS_EVENTS::TOURNAMENT_BET_1 : ANALYTICS_EVENTS::TOURNAMENT_BET_2);
    setTournamentParameters();
    GameStates::SetCurrent_State_TO(GAME_STATE::OTHER_SELECTIONTOUR);
  }
}

void CupScreens::OtherSelectionTour() {
  groundPicture(clampIndex(TourGroundIndex, 3));
  powerStrip(*this, bet_Tournament[static_cast<size_t>(clampIndex(BetIndex, 10))]);

  if (backButton(113, 530)) {
    setTournamentParameters();
    GameStates::SetCurrent_State_TO(GAME_STATE::TOUR_TEAMS_MATCH);
    return;
  }
  if (!continueButton(670, 530)) return;
  const size_t over = static_cast<size_t>(clampIndex(OverIndex, 5));
  const int stake = bet_Tournament[static_cast<size_t>(clampIndex(BetIndex, 10))];
  if (Total_Coins < stake) {
    // Never played on credit: the balance must cover the stake.
    eng::log::warning("Champions cup: the balance does not cover the stake; the match is not started");
    isInsufficientBal1 = true;
    isInsufficientBal2 = false;
    GameStates::SetCurrent_State_TO(GAME_STATE::INSUFFICIENT_POPUP);
    return;
  }
  eng::PrefsTransaction step;  // the stake and the match offered for resume: one commit
  Prefs::setInt(DataPrefix + "TotalOversToPlay", overs[over]);
  OverLimit = OversLimit[over];
  Prefs::setInt("DifficultyIndex", DifficultyIndex);
  Prefs::setInt("ShowTournamentTeamSelectScreen", 1);
  Prefs::setInt(DataPrefix + "isBattingBowling", 1);
  Prefs::setInt(DataPrefix + "BetValue", stake);
  BetDeduction();
  isShowPowerTip = true;
  Store::Lock(STORE::JUMP_TO_SEMIFINAL);
  GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
  LoadLevel("InGame");
}

void CupScreens::Tournament_PopUp() {
  gui::DrawTexture(0, 0, 960, 640, I::TEX_QUIT_GAME_BG);
  gui::Label(300, 210, 350, 250, "Do You Want To Continue With Same TEAM ? ", 34, eng::Color::white(),
             eng::TextAnchor::UpperCenter);
  isInsufficientBal = isInsufficientBal1 = isInsufficientBal2 = false;
  if (gui::Button(525, 350, 121, 67, I::BTN_YES_NORMAL, I::BTN_YES_ACTIVE, true, nullptr, "") && !isPop) {
    Prefs::setInt("ShowTournamentTeamSelectScreen", 1);
    Tournament_PopUp_Flag = false;
    setCupMatchSides();
    setTournamentParameters();
    GameStates::SetCurrent_State_TO(playerTournamentRoundIndex > 2 ? GAME_STATE::TOUR_TEAMS_MATCH
                                                                   : GAME_STATE::GROUP_POINTS_TABLE);
    return;
  }
  if (gui::Button(300, 350, 121, 67, I::BTN_NO_NORMAL, I::BTN_NO_ACTIVE, true, nullptr, "") && !isPop) {
    Prefs::setInt("ShowTournamentTeamSelectScreen", 0);
    Tournament_PopUp_Flag = false;
    GameStates::SetCurrent_State_TO(GAME_STATE::SELECT_TEAM_TOUR);
  }
}
