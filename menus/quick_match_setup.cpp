// The three quick-match set-up screens: both sides, overs and stake
// (SELECT_TEAM), the ground (OTHER_SELECTION) and bowl / bat and bowl / bat
// (PLAY_MODE, a 3D carousel), whose continue launches the match.
#include <string>

#include "framework/game_states.h"
#include "framework/gui.h"
#include "framework/image_type.h"
#include "framework/swipe_scrollable_objects.h"
#include "menus/quick_match_setup.h"
#include "menus/setup_widgets.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "services/flurry_integration.h"
#include "shell/game_manager.h"
#include "shell/match_launch.h"
#include "shell/play_mode_keys.h"

using eng::Prefs;
using I = IMAGE_TYPE;
using namespace setup_widgets;

namespace quick_match {

// Steps down through teams 0 to 7, jumping over the other side's team and wrapping at the end.
// With index 3 and other 2 the result is 1; from 0 it is 7, or 6 if the other side holds 7.
int teamLeft(int index, int other) {
  int next = index - 1;
  if (next == other) next = index - 2;
  if (next < 0) next = other == 7 ? 6 : 7;
  return next;
}

// The mirror of teamLeft: with index 6 and other 7 the step gives 8, which wraps to 0; from 7 with
// other 0 it wraps to 1.
int teamRight(int index, int other) {
  int next = index + 1;
  if (next == other) next = index + 2;
  if (next > 7) next = other == 0 ? 1 : 0;
  return next;
}

// The five choices, 0 to 4, form a ring: left from 0 gives 4, and right from 4 gives 0.
int oversLeft(int overIndex) { return overIndex <= 0 ? 4 : overIndex - 1; }
int oversRight(int overIndex) { return overIndex >= 4 ? 0 : overIndex + 1; }

// The stake does not wrap. It rises only if a next step exists and the balance covers it, an exact
// match included; otherwise the index comes back unchanged.
int betPlus(int betIndex, int coins, const std::array<int, 10>& bets) {
  if (betIndex + 1 < 10 && coins >= bets[static_cast<size_t>(betIndex + 1)]) return betIndex + 1;
  return betIndex;
}

int betMinus(int betIndex) { return betIndex > 0 ? betIndex - 1 : betIndex; }

}  // namespace quick_match

namespace {

// The carousel of the three play-mode options (the first child of "BatBowlSelection").
eng::GameObject* carousel() {
  // The object is looked up by name on each call and may be absent, so callers have to test for
  // null.
  eng::GameObject* root = eng::GameObject::find("BatBowlSelection");
  if (!root || root->transform().childCount() == 0) return nullptr;
  return &root->transform().getChild(0)->gameObject();
}

// Option 0 is the carousel's child 1, option 1 its child 0, option 2 its child 2.
eng::GameObject* option(eng::GameObject* ring, int n) {
  static constexpr size_t kChild[] = {1, 0, 2};
  // The range of n is tested before kChild[n] is read, and the child count before the child is
  // fetched.
  if (!ring || n < 0 || n > 2 || ring->transform().childCount() <= kChild[n]) return nullptr;
  return &ring->transform().getChild(kChild[n])->gameObject();
}

}  // namespace

void QuickMatchSetup::quickMatchStrip() {
  powerStrip(gm, gm.bet_QuickMatch[static_cast<size_t>(clampIndex(gm.BetIndex, 10))]);
}

void QuickMatchSetup::SelectTeam() {
  // The indexes are brought into range before anything else, because they select picture cells and
  // entries of the stake tables below.
  gm.playerTeamIndex = clampIndex(gm.playerTeamIndex, 8);
  gm.opponentTeamIndex = clampIndex(gm.opponentTeamIndex, 8);
  gm.OverIndex = clampIndex(gm.OverIndex, 5);
  gm.BetIndex = clampIndex(gm.BetIndex, 10);
  gui::DrawTexture(0, 0, 960, 640, I::TEX_COMMON_BG);
  gui::DrawTexture(95, 0, 801, 582, I::TEX_SELECT_TEAM_BG);
  quickMatchStrip();
  stripCell(143, 168, 163, 20, I::TEX_COUNTRY_NAME_CENTER_UPPERLEFT, 8, gm.playerTeamIndex);
  stripCell(670, 168, 163, 20, I::TEX_COUNTRY_NAME_CENTER_UPPERRIGHT, 8, gm.opponentTeamIndex);

  stripCell(198, 266, 186, 21.75f, I::TEX_COUNTRY_NAME_CENTER, 8, gm.playerTeamIndex);
  // The cell is drawn before its arrows are tested, so a new choice shows on the next pass. The
  // other side's index is handed over so that a press does not pit a team against itself.
  if (leftArrow(111, 237)) gm.playerTeamIndex = quick_match::teamLeft(gm.playerTeamIndex, gm.opponentTeamIndex);
  if (rightArrow(371, 237)) gm.playerTeamIndex = quick_match::teamRight(gm.playerTeamIndex, gm.opponentTeamIndex);
  stripCell(592, 266, 186, 21.75f, I::TEX_COUNTRY_NAME_CENTER, 8, gm.opponentTeamIndex);
  if (leftArrow(509, 237)) gm.opponentTeamIndex = quick_match::teamLeft(gm.opponentTeamIndex, gm.playerTeamIndex);
  if (rightArrow(771, 237)) gm.opponentTeamIndex = quick_match::teamRight(gm.opponentTeamIndex, gm.playerTeamIndex);

  // The overs arrows stand 30 and 28 px out from where they were laid out,
  // clear of the team arrows above them, and the stake buttons 5 px lower,
  // clear of the overs arrows: a press where two met took either.
  stripCell(416, 339, 123, 25, I::TEX_OVERS, 5, gm.OverIndex);
  if (leftArrow(281, 309)) gm.OverIndex = quick_match::oversLeft(gm.OverIndex);
  if (rightArrow(599, 309)) gm.OverIndex = quick_match::oversRight(gm.OverIndex);

  stripCell(435, 425, 80, 22, I::TEX_BETAMOUNT, 10, gm.BetIndex);
  const int pays = gm.BetLimit_QuickMatch[static_cast<size_t>(gm.BetIndex)];
  // Amounts from 1000 up start 20 units further left, to keep the longer number about centred.
  gui::Label(pays >= 1000 ? 445.0f : 465.0f, 500, 500, 30, std::to_string(pays), 29, eng::Color::white());
  if (gui::Button(584, 401, 73, 73, I::BTN_BETPLUS_NORMAL, I::BTN_BETPLUS_ACTIVE, true, nullptr, ""))
    gm.BetIndex = quick_match::betPlus(gm.BetIndex, gm.Total_Coins, gm.bet_QuickMatch);
  if (gui::Button(305, 400, 73, 73, I::BTN_BETMINUS_NORMAL, I::BTN_BETMINUS_ACTIVE, true, nullptr, ""))
    gm.BetIndex = quick_match::betMinus(gm.BetIndex);

  if (backButton(113, 560)) {
    // Only the index returns to the lowest stake; the stored "BetValue" is not touched here.
    gm.BetIndex = 0;
    Prefs::setInt("QuickMatchSelected", 0);
    GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
    return;
  }
  if (continueButton(670, 560)) {
    Prefs::setInt(gm.DataPrefix + "playerTeamIndex", gm.playerTeamIndex);
    Prefs::setInt(gm.DataPrefix + "opponentTeamIndex", gm.opponentTeamIndex);
    // The event is found by adding OverIndex (0 to 4) to OVERS_3, so the five overs events must
    // stay consecutive and in this order in the enum.
    logFacadeEvent(static_cast<ANALYTICS_EVENTS>(static_cast<int>(ANALYTICS_EVENTS::OVERS_3) + gm.OverIndex));
    gm.GroundIndex = 0;
    // The squads are built only on continue, from the final choice, and not at each press of an
    // arrow.
    gm.PlayerTeam = MatchLaunch(gm).GetTeamInfo(gm.playerTeamIndex);
    gm.OpponentTeam = MatchLaunch(gm).GetTeamInfo(gm.opponentTeamIndex);
    GameStates::SetCurrent_State_TO(GAME_STATE::OTHER_SELECTION);
    // Splits the ten stakes in two halves: indexes 0 to 4 log the first event, 5 to 9 the second.
    logFacadeEvent(gm.BetIndex <= 4 ? ANALYTICS_EVENTS::QUICK_MATCH_BET_1 : ANALYTICS_EVENTS::QUICK_MATCH_BET_2);
  }
}

void QuickMatchSetup::OtherSelectionGameMode() {
  gm.GroundIndex = clampIndex(gm.GroundIndex, 3);
  groundPicture(gm.GroundIndex);
  // The three grounds form a ring: left from 0 gives 2, and right from 2 gives 0.
  if (leftArrow(45, 285)) gm.GroundIndex = gm.GroundIndex <= 0 ? 2 : gm.GroundIndex - 1;
  if (rightArrow(835, 285)) gm.GroundIndex = gm.GroundIndex >= 2 ? 0 : gm.GroundIndex + 1;
  quickMatchStrip();
  if (backButton(113, 530)) {
    GameStates::SetCurrent_State_TO(GAME_STATE::SELECT_TEAM);
    gm.BetIndex = 0;
    return;
  }
  if (continueButton(670, 530)) {
    // The carousel is switched on before the state changes, since Playmode only tints its options
    // and switches it off again on both ways out.
    if (eng::GameObject* ring = carousel()) ring->setActive(true);
    Prefs::setInt(gm.DataPrefix + "GroundIndex", gm.GroundIndex);
    gm.OverLimit = gm.OversLimit[static_cast<size_t>(clampIndex(gm.OverIndex, 6))];
    Prefs::setInt("DifficultyIndex", gm.DifficultyIndex);
    GameStates::SetCurrent_State_TO(GAME_STATE::PLAY_MODE);
  }
}

void QuickMatchSetup::Playmode() {
  static constexpr float kDots[] = {460, 475, 490};
  // The three plain dots are drawn first and the marked one is laid over the chosen position
  // afterwards.
  for (float x : kDots) gui::DrawTexture(x, 590, 10, 10, I::TEX_HELP_DOTS_SPRITE);
  const int chosen = clampIndex(SwipeScrollableObjects::currentSelectedOption, 3);
  eng::GameObject* ring = carousel();
  // White leaves the chosen option at its own colours and the grey dims the other two. An option
  // without an object, renderer or material is passed over.
  for (int n = 0; n < 3; ++n)
    if (eng::GameObject* o = option(ring, n))
      if (auto* r = o->getComponent<eng::Renderer>(); r && r->material())
        r->material()->setColor(n == chosen ? eng::Color::white() : eng::Color{0.4784f, 0.4352f, 0.4352f, 1});
  // Option 1, for example, puts the marked dot at x 475.
  gm.DotPos = static_cast<int>(kDots[chosen]);
  gui::DrawTexture(static_cast<float>(gm.DotPos), 590, 10, 10, I::TEX_HELP_DOTS);
  gui::DrawTexture(139, 70, 302, 32, I::TEX_GAMEOPTIONS);
  quickMatchStrip();
  if (backButton(113, 530)) {
    if (ring) ring->setActive(false);
    GameStates::SetCurrent_State_TO(GameStates::previousState);
    return;
  }
  if (!continueButton(670, 530)) return;
  // Cleared before the launch so that the match does not start as a cup match.
  gm.isPlayingTournament = false;
  if (ring) ring->setActive(false);
  gm.isShowPowerTip = true;
  launchQuickMatch(chosen);
}

void QuickMatchSetup::launchQuickMatch(int playMode) {
  // The transaction lives until the function returns, so the writes made inside BetDeduction,
  // storePlayMode and LoadLevel belong to it too.
  eng::PrefsTransaction step;  // the stake and the match offered for resume: one commit
  const std::string& P = gm.DataPrefix;
  const size_t over = static_cast<size_t>(clampIndex(gm.OverIndex, 5));
  Prefs::setInt(P + "GroundIndex", gm.GroundIndex);
  Prefs::setInt(P + "TotalOversToPlay", gm.overs[over]);
  gm.OverLimit = gm.OversLimit[over];
  Prefs::setInt("DifficultyIndex", gm.DifficultyIndex);
  // Must come before BetDeduction, which reads this key back to learn how much to take. Swapped,
  // it would charge whatever stake was stored earlier.
  Prefs::setInt(P + "BetValue", gm.bet_QuickMatch[static_cast<size_t>(clampIndex(gm.BetIndex, 10))]);
  MatchLaunch(gm).BetDeduction();
  // Option 0 is bowling, 1 is both, and any other number is batting. kModeEvent below follows the
  // same order, so the two have to be changed together.
  storePlayMode(P, playMode == 0   ? PlayMode::BowlingOnly
                   : playMode == 1 ? PlayMode::BattingBowling
                                   : PlayMode::BattingOnly);
  GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
  static constexpr ANALYTICS_EVENTS kModeEvent[] = {ANALYTICS_EVENTS::QUICK_PLAY_BOWLING,
                                                     ANALYTICS_EVENTS::QUICK_PLAY_BATTINGBOWLING,
                                                     ANALYTICS_EVENTS::QUICK_PLAY_BATTING};
  logFacadeEvent(kModeEvent[clampIndex(playMode, 3)]);
  // Comes last because it saves the preferences and loads the match scene.
  MatchLaunch(gm).LoadLevel("InGame");
}
