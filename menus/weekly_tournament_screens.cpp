// The weekly tournament: the terms screen, the hall of fame with the weekly
// score and the play button, and the launch of the weekly match (batting
// only, open-ended, 5000 coins to enter).
#include <string>

#include "framework/game_states.h"
#include "framework/gui.h"
#include "framework/image_type.h"
#include "menus/menu_strips.h"
#include "menus/weekly_screens.h"
#include "menus/weekly_tournament_terms_page.h"
#include "platform/core/log.h"
#include "platform/gui/gui.h"
#include "platform/math/color.h"
#include "platform/prefs/prefs_store.h"
#include "services/flurry_integration.h"
#include "shell/game_manager.h"
#include "shell/match_launch.h"
#include "shell/play_mode_keys.h"

using eng::Prefs;
using I = IMAGE_TYPE;

namespace {

// Shared by the balance check in RewardManager and the deduction in Weekly_Tournament, so the two
// cannot drift apart. The banner text spells the amount out by itself and has to be changed by
// hand.
constexpr int kWeeklyFee = 5000;

}  // namespace

void WeeklyScreens::TermsCon() {
  gui::isBackKeyPressed = false;  // only Decline leaves
  gui::DrawTexture(0, 0, 960, 640, I::BG_TERMS);
  eng::Gui::setEnabled(true);
  if (gui::Button(450, 219, 313, 23, I::BTN_TERMS_NORMAL, I::BTN_TERMS_ACTIVE, true, nullptr, "")) openTermsPage();
  if (gui::Button(585, 310, 158, 43, I::BTN_DISAGREE_NORMAL, I::BTN_DISAGREE_ACTIVE, true, nullptr, "")) {
    GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
    setLoadingSpinner(false);
    return;
  }
  if (gm.isAcceptedTerms) gui::DrawTexture(252, 217, 26, 25, I::TEX_CHECKARROW);
  // Handled before the Agree button, so Agree follows the new value in this same pass; the check
  // mark, drawn above, follows in the next.
  if (eng::Gui::button(eng::Rect{252, 217, 50, 50}, eng::GuiContent::none(), eng::GuiStyle::none()))
    gm.isAcceptedTerms = !gm.isAcceptedTerms;
  // Agree is disabled until the box is ticked. The flag is switched on again at the end, or
  // whatever is drawn next would be disabled too.
  eng::Gui::setEnabled(gm.isAcceptedTerms);
  if (gui::Button(235, 310, 158, 43, I::BTN_AGREE_NORMAL, I::BTN_AGREE_ACTIVE, gm.isAcceptedTerms, nullptr, "")) {
    gm.scrollPosition_leaderboard = {0, 166};
    GameStates::SetCurrent_State_TO(GAME_STATE::REWARDHALL);
    // Stays on after this screen; RewardManager switches it off when its OK or Back is pressed.
    setLoadingSpinner(true);
  }
  eng::Gui::setEnabled(true);
}

void WeeklyScreens::RewardManager() {
  gm.myRewardStyle.fontSize = 23;
  gui::DrawTexture(0, 0, 960, 640, I::TEX_HALLOFFAME);
  gui::Label(-92.38f, -172, 400, 400, "Score", 30, gm.myOrangeColor, eng::TextAnchor::MiddleCenter);
  // The stored total plus the current match's runs: 300 and 45 show as 345.
  const int score = Prefs::getInt("Weekly_Tournament_TotalRuns") + Prefs::getInt("WCurrentMatchRunsSET");
  gui::Label(-105, -134, 500, 400, std::to_string(score), 30, gm.myOrangeColor, eng::TextAnchor::MiddleCenter);

  // Not offered while the weekly match is paused behind this screen.
  if (GameStates::previousState != GAME_STATE::PAUSE_MENU &&
      gui::Button(785, 566, 163, 68, I::BTN_OK_NORMAL, I::BTN_OK_ACTIVE, true, nullptr, "")) {
    setLoadingSpinner(false);
    // Exactly 5000 coins are enough. Nothing is taken here; Weekly_Tournament takes the fee at the
    // launch.
    if (gm.Total_Coins >= kWeeklyFee) {
      GameStates::SetCurrent_State_TO(GAME_STATE::WEEKLY_TOURNAMENT);
      return;
    }
    if (gm.PlateOffset <= 0) gm.isInsufficientBal = true;  // a banner already moving is not restarted
    gm.isInsufficientBal1 = false;
  }
  if (gui::Button(17.5f, 563.5f, 163, 68, I::BTN_BACK_NORMAL, I::BTN_BACK_ACTIVE, true, nullptr, "")) {
    const GAME_STATE back = GameStates::previousState;
    // A player who came through the terms goes to the main menu, not back to the terms just
    // accepted.
    GameStates::SetCurrent_State_TO(back == GAME_STATE::TERMS ? GAME_STATE::MAIN_MENU : back);
    setLoadingSpinner(false);
    return;
  }

  // A copy, so that gm.size does not overwrite the font size set on the shared style above.
  eng::GuiStyle text = gm.myRewardStyle;
  text.fontSize = gm.size;
  eng::Gui::label(eng::Rect{gm.a, gm.b, 600, 600}, gm.about, text);

  if (gm.isInsufficientBal) {
    // PlateOffset slides the banner up from the bottom edge of the 640 high layout: at 0 the group
    // starts at 640, out of view, and at 124 it starts at 516 and is fully visible.
    gui::BeginGroup(261.5f, 640 - gm.PlateOffset, 530, 124, "");
    gui::DrawTexture(0, 0, 512, 64, I::TEX_QUICKMATCH_POPUP);
    gui::Label(15, -46, 500, 160,
               gm.isPlayingWeekly_Tournament ? "You Need To Have Mininum 5000 Coins To Play Weekly Tournament"
                                          : "You Need To Have Mininum 50 Coins To Play Quick Match ",
               22, eng::Color::white(), eng::TextAnchor::MiddleCenter);
    gui::EndGroup();
    MenuStrips(gm).moveBanner();
    gm.isInsufficientBal_New = true;
  }
}

// Takes the fee without looking at the balance, so the caller must have checked it as
// RewardManager does. The team, ground and over indexes are set first because the lookups below
// read them.
void WeeklyScreens::Weekly_Tournament() {
  gm.playerTeamIndex = 0;
  gm.opponentTeamIndex = 1;
  gm.isFunMode = gm.isPlayingTournament = gm.isPlayingIPL = false;
  gm.GroundIndex = 2;
  gm.OverIndex = 5;
  gm.PlayerTeam = MatchLaunch(gm).GetTeamInfo(gm.playerTeamIndex);
  gm.OpponentTeam = MatchLaunch(gm).GetTeamInfo(gm.opponentTeamIndex);
  storePlayMode("W", PlayMode::BattingOnly);
  Prefs::setInt(gm.DataPrefix + "GroundIndex", gm.GroundIndex);
  // OverIndex is used unchecked, so OversLimit needs at least six entries.
  gm.OverLimit = gm.OversLimit[static_cast<size_t>(gm.OverIndex)];
  gm.Total_Coins -= kWeeklyFee;
  // Added to what is left from earlier matches, unlike the league launch, which starts again from
  // 30.
  gm.Weekly_Total_PowerUp += 50;
  // Stored before the level loads, so the prefs already hold the reduced balance when the match
  // begins.
  Prefs::setInt("Initial_coin", gm.Total_Coins);
  gm.Total_Coins = Prefs::getInt("Initial_coin");
  GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
  MatchLaunch(gm).LoadLevel("InGame");
  logFacadeEvent(ANALYTICS_EVENTS::WEEKLY_TOURNAMENT1);
}

void WeeklyScreens::InitRewardApi() {}
void WeeklyScreens::RefreshRewardManager() {}
