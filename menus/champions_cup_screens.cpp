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
#include "menus/cup_screens.h"
#include "menus/quick_match_setup.h"
#include "menus/setup_widgets.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/prefs/prefs_store.h"
#include "services/flurry_integration.h"
#include "shell/cup_setup.h"
#include "shell/game_manager.h"
#include "shell/match_launch.h"
#include "shell/play_mode_keys.h"

using eng::Prefs;
using I = IMAGE_TYPE;
using namespace setup_widgets;

namespace {

// Top-left corners of the four team cells in the group table, in the order top left, top right,
// bottom left, bottom right. The player's side takes the first.
constexpr std::array<std::array<float, 2>, 4> kCellOrigins{{{80, 190}, {535, 190}, {80, 398}, {534, 398}}};

void toFreshMainMenu() {
  // The state is set before the scene is loaded, so it already names the main menu when the new
  // scene starts.
  GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
  eng::SceneManager::loadScene("MainMenu");
}

// Gives the position of a name in the list, or -1 when it is absent; callers must check for that
// before using it as an index.
int indexIn(const std::vector<std::string>& list, const std::string& name) {
  const auto it = std::find(list.begin(), list.end(), name);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

}  // namespace

// Both sides of the next cup match, as two-innings match keys and squads.
void CupScreens::setCupMatchSides() {
  // The cup's own team indices are copied into the general match fields, and the squads are then
  // fetched from those copies, so the indices must be set first. It is called whenever the player
  // moves on towards the match, which picks up a changed opponent.
  storePlayMode(gm.DataPrefix, PlayMode::BattingBowling);
  gm.playerTeamIndex = gm.TournamentplayerTeamIndex;
  gm.opponentTeamIndex = gm.TournamentOppenentTeamIndex;
  gm.PlayerTeam = MatchLaunch(gm).GetTeamInfo(gm.playerTeamIndex);
  gm.OpponentTeam = MatchLaunch(gm).GetTeamInfo(gm.opponentTeamIndex);
}

// One screen picks the side for both the cup and challenge mode; isPlayingTournament decides the
// heading, the stake strip and where Back and Continue lead.
void CupScreens::SelectTeamTour() {
  gm.TournamentplayerTeamIndex = clampIndex(gm.TournamentplayerTeamIndex, 8);
  const bool cup = gm.isPlayingTournament;
  gui::DrawTexture(0, 0, 960, 640, I::TEX_COMMON_BG);
  gui::DrawTexture(112, 250, 753, 247, I::TEX_TOURNAMENT_SELECT_TEAM_BG);
  gui::DrawTexture(121, 70, 502, 62, cup ? I::TEX_TOURNAMENT_TEAM_TEXT : I::TEX_QUICKCHALLENGES_TEAM_TEXT);
  if (cup) powerStrip(gm, gm.bet_Tournament[static_cast<size_t>(clampIndex(gm.BetIndex, 10))]);

  stripCell(574, 364, 186, 21.75f, I::TEX_COUNTRY_NAME_CENTER, 8, gm.TournamentplayerTeamIndex);
  // The arrows wrap around the eight sides: left from 0 goes to 7, and right from 7 goes to 0.
  if (leftArrow(492, 332)) gm.TournamentplayerTeamIndex = gm.TournamentplayerTeamIndex <= 0 ? 7 : gm.TournamentplayerTeamIndex - 1;
  if (rightArrow(747, 332)) gm.TournamentplayerTeamIndex = gm.TournamentplayerTeamIndex >= 7 ? 0 : gm.TournamentplayerTeamIndex + 1;

  if (backButton(113, 530)) {
    // Leaving a cup set-up drops the cup before returning to the menu, while challenge mode has no
    // cup to reset.
    if (cup) {
      gm.isPlayingTournament = false;
      CupSetup(gm).resetTournament();
    }
    GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
    return;
  }
  if (!continueButton(670, 530)) return;
  if (cup) {
    // The choice is copied before the reset and written to the store after it, so the reset cannot
    // lose it.
    const int chosen = gm.TournamentplayerTeamIndex;
    CupSetup(gm).resetTournament();
    // The cup keeps its side in the store, apart from a challenge side chosen here.
    Prefs::setInt("TournamentplayerTeamIndex", chosen);
    CupSetup(gm).setTournamentParameters();
    GameStates::SetCurrent_State_TO(GAME_STATE::GROUP_POINTS_TABLE);
    return;
  }
  // Challenge mode starts its league carousel at the first league, so both the swipe value and the
  // selected option are cleared.
  if (SwipeControl2* swipe = SwipeControl2::SharedInstance()) swipe->currentValue = 0;
  SwipeScrollableObjects1::currentSelectedOption = 0;
  GameStates::SetCurrent_State_TO(GAME_STATE::QUICK_CHALLANGES);
}

void CupScreens::GroupsPointTable() {
  gui::DrawTexture(0, 0, 960, 640, I::TEX_COMMON_BG);
  gui::DrawTexture(44, 141, 877, 408, I::TEX_TOURNAMENT_GROUP);
  gui::DrawTexture(251, 60, 445, 27, I::TEX_TOURNAMENT_GROUP_STANDINGS);
  powerStrip(gm, gm.bet_Tournament[static_cast<size_t>(clampIndex(gm.BetIndex, 10))]);

  gui::BeginGroup(430, 105, 95.5f, 18, "");
  // The picture holds two headings side by side, each 95.5 wide, and the group box clips it to
  // one. Offset 0 shows the left half and -95.5 the right half.
  gui::DrawTexture(gm.isPlayerInGroupA ? 0 : -95.5f, 0, 191, 18, I::TEX_GROUPS);
  gui::EndGroup();

  // The own group's sides with the player's side moved to the first cell.
  const int firstTeam = gm.isPlayerInGroupA ? 4 : 0;
  std::array<int, 4> cells{firstTeam, firstTeam + 1, firstTeam + 2, firstTeam + 3};
  const auto own = std::find(cells.begin(), cells.end(), gm.TournamentplayerTeamIndex);
  // With team 6 in group A the cells 4, 5, 6, 7 become 6, 5, 4, 7: the player's side trades places
  // with the first and the others stay put.
  if (own != cells.end()) std::iter_swap(cells.begin(), own);
  const std::vector<std::string>& group = gm.isPlayerInGroupA ? gm.Group_A : gm.Group_B;
  for (size_t k = 0; k < 4; ++k) {
    gm.xPosTeam = kCellOrigins[k][0];
    gm.yPosTeam = kCellOrigins[k][1];
    stripCell(gm.xPosTeam, gm.yPosTeam, 291, 31.875f, I::TEX_COUNTRYNAME_INNINGS_LEFT, 8, cells[k]);
    const int team = cells[k];
    // Rows of the points table follow the order of names in the group list, not the team numbers,
    // so the row is found by name. The range check keeps a bad team number from indexing TEAMS.
    const int row = team >= 0 && team < static_cast<int>(gm.TEAMS.size()) ? indexIn(group, gm.TEAMS[static_cast<size_t>(team)]) : -1;
    // A side missing from the group list keeps its name strip but gets no figures.
    if (row < 0) continue;
    const auto& r = gm.GroupTable[static_cast<size_t>(row)];
    const auto cell = [&](GROUP_TABLE c) { return std::to_string(r[static_cast<size_t>(c)]); };
    const eng::Color white = eng::Color::white();
    gui::Label(gm.xPosTeam - 2, gm.yPosTeam + 60, 100, 50, "Won " + cell(GROUP_TABLE::WIN), 24, white);
    gui::Label(gm.xPosTeam + 165, gm.yPosTeam + 60, 100, 50, "Tied " + cell(GROUP_TABLE::TIED), 24, white);
    gui::Label(gm.xPosTeam - 2, gm.yPosTeam + 103, 100, 50, "Lost " + cell(GROUP_TABLE::LOST), 24, white);
    gui::Label(gm.xPosTeam + 165, gm.yPosTeam + 103, 100, 50, "Points " + cell(GROUP_TABLE::POINTS), 24, white);
  }

  // The popup is drawn over the table, and returning here keeps Back and Continue from being drawn
  // or pressed under it.
  if (gm.Tournament_PopUp_Flag) {
    Tournament_PopUp();
    return;
  }
  // The button is called first so it is still drawn during a scene load; only its press is
  // ignored.
  if (backButton(40, 550) && !eng::SceneManager::isLoading()) {
    gm.BetIndex = 0;
    Prefs::setInt("TournamentSelected", 0);
    // The stored flag is 1 once the player has kept the team or started a cup match. Back then
    // leads to the main menu instead of team selection.
    if (Prefs::getInt("ShowTournamentTeamSelectScreen") != 0) toFreshMainMenu();
    else GameStates::SetCurrent_State_TO(GAME_STATE::SELECT_TEAM_TOUR);
    return;
  }
  if (continueButton(723, 550) && !eng::SceneManager::isLoading()) {
    gm.isPlayingTournament = true;
    setCupMatchSides();
    GameStates::SetCurrent_State_TO(GAME_STATE::TOUR_TEAMS_MATCH);
  }
}

// Shows the next match and lets the player set overs and stake. Both indices are bounded first
// because the arrays and picture strips below are indexed by them.
void CupScreens::Tour_Teams_Match() {
  gm.OverIndex = clampIndex(gm.OverIndex, 5);
  gm.BetIndex = clampIndex(gm.BetIndex, 10);
  // The stake never stays above what the balance covers.
  while (gm.BetIndex > 0 && gm.Total_Coins < gm.bet_Tournament[static_cast<size_t>(gm.BetIndex)]) --gm.BetIndex;

  gui::DrawTexture(0, 0, 960, 640, I::TEX_COMMON_BG);
  gui::DrawTexture(114, 121, 752, 413, I::TEX_TOUR_OVER_BG);
  gui::DrawTexture(121, 29, 62, 62, I::TEX_TOUR_STUMPS);
  powerStrip(gm, gm.bet_Tournament[static_cast<size_t>(gm.BetIndex)]);

  const int round = gm.playerTournamentRoundIndex;
  gui::BeginGroup(209, 44, 342, 32, "");
  // The picture is three round names of 342 each. Rounds up to 2 show the first; round 3 gives 684
  // - 1026 = -342, the second; round 4 gives -684, the third.
  gui::DrawTexture(round <= 2 ? 0 : 684 - 342.0f * static_cast<float>(round), 0, 1026, 32, I::TEX_MATCH_CATEGORY);
  gui::EndGroup();
  stripCell(145, 200, 163, 20, I::TEX_COUNTRY_NAME_CENTER_UPPERLEFT, 8, clampIndex(gm.TournamentplayerTeamIndex, 8));
  stripCell(671, 200, 163, 20, I::TEX_COUNTRY_NAME_CENTER_UPPERRIGHT, 8, clampIndex(gm.TournamentOppenentTeamIndex, 8));

  stripCell(422, 292, 123, 25, I::TEX_OVERS, 5, gm.OverIndex);
  stripCell(437, 375, 80, 24, I::TEX_BETAMOUNT_TOURNAMENT, 10, gm.BetIndex);
  const int pays = gm.BetLimit_Tournament[static_cast<size_t>(gm.BetIndex)];
  // Amounts of five digits start 14 px further left to stay centred in their box.
  gui::Label(pays >= 10000 ? 436.0f : 450.0f, 452, 500, 30, std::to_string(pays), 30, eng::Color::white());

  if (gm.Tournament_PopUp_Flag) {
    Tournament_PopUp();
    return;
  }
  if (leftArrow(305, 264)) gm.OverIndex = quick_match::oversLeft(gm.OverIndex);
  if (rightArrow(555, 264)) gm.OverIndex = quick_match::oversRight(gm.OverIndex);
  // 5 px lower than laid out, clear of the overs arrow above it.
  if (gui::Button(566, 355, 73, 73, I::BTN_BETPLUS_NORMAL, I::BTN_BETPLUS_ACTIVE, true, nullptr, ""))
    gm.BetIndex = quick_match::betPlus(gm.BetIndex, gm.Total_Coins, gm.bet_Tournament);
  if (gui::Button(305, 353, 73, 73, I::BTN_BETMINUS_NORMAL, I::BTN_BETMINUS_ACTIVE, true, nullptr, ""))
    gm.BetIndex = quick_match::betMinus(gm.BetIndex);

  if (backButton(113, 530) && !eng::SceneManager::isLoading()) {
    // The chosen overs and stake are handed to the cup set-up on the way back as well as on
    // Continue.
    CupSetup(gm).setTournamentParameters();
    // After the group rounds, meaning a round above 2, there is no table to return to, so Back
    // goes to the main menu.
    if (gm.playerTournamentRoundIndex > 2) toFreshMainMenu();
    else GameStates::SetCurrent_State_TO(GAME_STATE::GROUP_POINTS_TABLE);
    return;
  }
  if (continueButton(670, 530)) {
    setCupMatchSides();
    // The event is found by adding the overs index to OVERS_3, so the overs events must stay
    // consecutive and in the same order as the overs choices.
    logFacadeEvent(static_cast<ANALYTICS_EVENTS>(static_cast<int>(ANALYTICS_EVENTS::OVERS_3) + gm.OverIndex));
    logFacadeEvent(gm.BetIndex <= 4 ? ANALYTICS_EVENTS::TOURNAMENT_BET_1 : ANALYTICS_EVENTS::TOURNAMENT_BET_2);
    CupSetup(gm).setTournamentParameters();
    GameStates::SetCurrent_State_TO(GAME_STATE::OTHER_SELECTIONTOUR);
  }
}

// Last step before the match: it shows the ground, checks the balance, takes the stake and loads
// the game scene.
void CupScreens::OtherSelectionTour() {
  groundPicture(clampIndex(gm.TourGroundIndex, 3));
  powerStrip(gm, gm.bet_Tournament[static_cast<size_t>(clampIndex(gm.BetIndex, 10))]);

  if (backButton(113, 530)) {
    CupSetup(gm).setTournamentParameters();
    GameStates::SetCurrent_State_TO(GAME_STATE::TOUR_TEAMS_MATCH);
    return;
  }
  if (!continueButton(670, 530)) return;
  const size_t over = static_cast<size_t>(clampIndex(gm.OverIndex, 5));
  const int stake = gm.bet_Tournament[static_cast<size_t>(clampIndex(gm.BetIndex, 10))];
  // Checked again here, before anything is written, so a refused start leaves the store and the
  // balance untouched.
  if (gm.Total_Coins < stake) {
    // Never played on credit: the balance must cover the stake.
    eng::log::warning("Champions cup: the balance does not cover the stake; the match is not started");
    gm.isInsufficientBal1 = true;
    gm.isInsufficientBal2 = false;
    GameStates::SetCurrent_State_TO(GAME_STATE::INSUFFICIENT_POPUP);
    return;
  }
  // Declared before the first write and alive until the method returns, so it also spans
  // BetDeduction and the store lock.
  eng::PrefsTransaction step;  // the stake and the match offered for resume: one commit
  Prefs::setInt(gm.DataPrefix + "TotalOversToPlay", gm.overs[over]);
  gm.OverLimit = gm.OversLimit[over];
  Prefs::setInt("DifficultyIndex", gm.DifficultyIndex);
  Prefs::setInt("ShowTournamentTeamSelectScreen", 1);
  Prefs::setInt(gm.DataPrefix + "isBattingBowling", 1);
  // The stake is recorded before BetDeduction is called; keep this order.
  Prefs::setInt(gm.DataPrefix + "BetValue", stake);
  MatchLaunch(gm).BetDeduction();
  gm.isShowPowerTip = true;
  Store::Lock(STORE::JUMP_TO_SEMIFINAL);
  // The state changes before the scene load is requested, as in toFreshMainMenu.
  GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
  MatchLaunch(gm).LoadLevel("InGame");
}

// Asks whether to go on with the same team. GroupsPointTable and Tour_Teams_Match both draw it on
// top of themselves while Tournament_PopUp_Flag is set, and either answer clears that flag.
void CupScreens::Tournament_PopUp() {
  gui::DrawTexture(0, 0, 960, 640, I::TEX_QUIT_GAME_BG);
  gui::Label(300, 210, 350, 250, "Do You Want To Continue With Same TEAM ? ", 34, eng::Color::white(),
             eng::TextAnchor::UpperCenter);
  gm.isInsufficientBal = gm.isInsufficientBal1 = gm.isInsufficientBal2 = false;
  // The button stays visible while isPop is set, but its press is ignored.
  if (gui::Button(525, 350, 121, 67, I::BTN_YES_NORMAL, I::BTN_YES_ACTIVE, true, nullptr, "") && !gm.isPop) {
    Prefs::setInt("ShowTournamentTeamSelectScreen", 1);
    gm.Tournament_PopUp_Flag = false;
    setCupMatchSides();
    CupSetup(gm).setTournamentParameters();
    // Rounds above 2 are past the group stage, so the player goes straight to the match screen
    // instead of the table.
    GameStates::SetCurrent_State_TO(gm.playerTournamentRoundIndex > 2 ? GAME_STATE::TOUR_TEAMS_MATCH
                                                                   : GAME_STATE::GROUP_POINTS_TABLE);
    return;
  }
  if (gui::Button(300, 350, 121, 67, I::BTN_NO_NORMAL, I::BTN_NO_ACTIVE, true, nullptr, "") && !gm.isPop) {
    // Clearing the stored flag makes Back on the group table lead to team selection again.
    Prefs::setInt("ShowTournamentTeamSelectScreen", 0);
    gm.Tournament_PopUp_Flag = false;
    GameStates::SetCurrent_State_TO(GAME_STATE::SELECT_TEAM_TOUR);
  }
}
