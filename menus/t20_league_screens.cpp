// The T20 league: its launch, the competition details screen with its own
// terms tick, the two leaderboard panels (their lists have no rows yet), the
// row under a touch, and the bounded wait for the league's group.
#include <algorithm>
#include <string>

#include "framework/game_states.h"
#include "framework/gui.h"
#include "framework/image_type.h"
#include "menus/league_screens.h"
#include "menus/weekly_tournament_terms_page.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/device/screen.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/math/color.h"
#include "platform/prefs/prefs_store.h"
#include "services/flurry_integration.h"
#include "shell/game_manager.h"
#include "shell/match_launch.h"
#include "shell/play_mode_keys.h"

using eng::Prefs;
using I = IMAGE_TYPE;

namespace {

// LoadLeaderBoard starts and stops the wait under this one name; with two different strings the
// old wait would keep running beside the new one.
constexpr const char* kLeaderBoardWait = "WaitForT20_LeaderBoardLoad";

// Drags a panel's list: exactly one touch, moving, inside the zone.
void dragScroll(const eng::Rect& zone, eng::Vec2& scroll) {
  if (eng::Input::touchCount() != 1) return;
  const eng::Touch t = eng::Input::getTouch(0);
  // The list moves just in frames where the finger moved; a resting finger leaves the scroll where
  // it is.
  if (t.phase != eng::TouchPhase::Moved) return;
  if (!gui::Contains_POS(zone.x, zone.y, zone.width, zone.height)) return;
  // The factor is 0.4 in all, so a delta of 50 changes scroll.y by 20. No limit is applied here;
  // the value goes into the panel's next beginScrollView call.
  scroll.y += t.deltaPosition.y * 0.02f * 20;
}

// The list row under a touch at pixel height touchY (from the bottom): the
// distance down from the screen's top edge, scrolled, less the margins, in
// rows; at most numRows. A list without a row height gives numRows.
int rowUnderTouch(float touchY, eng::Vec2 scroll, eng::Vec2 windowMargin, eng::Vec2 listMargin, eng::Vec2 rowSize,
                  int numRows) {
  // Also keeps the division below away from a zero height.
  if (rowSize.y <= 0) return numRows;
  // On a screen 640 high, a touch at 400 with scroll 60, margins 50 and 10 and rows 40 high gives
  // down = 240, which is row 6.
  const float down = static_cast<float>(eng::Screen::height()) - touchY + scroll.y - windowMargin.y - listMargin.y;
  // Clamped while still a float, because converting a float outside int's range is undefined. The
  // low bound lets negative rows through: a touch one row or more above the list gives -1 or less,
  // while a smaller distance truncates to 0.
  const float row = std::clamp(down / rowSize.y, -1e6f, static_cast<float>(numRows));
  return std::min(static_cast<int>(row), numRows);
}

void whiteLabel(float x, float y, float w, float h, const std::string& text) {
  gui::Label(x, y, w, h, text, 16, eng::Color::white());
}

}  // namespace

// The order matters: the team indexes are set before GetTeamInfo reads them, OverIndex before the
// OversLimit lookup, and the match settings are in place before the level is loaded.
void LeagueScreens::Ipl_Tournament() {
  gm.playerTeamIndex = 0;
  gm.opponentTeamIndex = 1;
  gm.isFunMode = false;
  gm.GroundIndex = 1;
  gm.OverIndex = 3;
  // The other modes' flags are cleared so that one left over from an earlier match does not stay
  // true beside isPlayingIPL.
  gm.isPlayingTournament = gm.isPlayingWeekly_Tournament = gm.isPlayingQuickChallenges = false;
  gm.isPlayingIPL = true;
  gm.PlayerTeam = MatchLaunch(gm).GetTeamInfo(gm.playerTeamIndex);
  gm.OpponentTeam = MatchLaunch(gm).GetTeamInfo(gm.opponentTeamIndex);
  storePlayMode("IPL", PlayMode::BattingOnly);
  Prefs::setInt(gm.DataPrefix + "GroundIndex", gm.GroundIndex);
  // This total is a literal, not read from OversLimit, so a change of OverIndex does not carry
  // over to it.
  Prefs::setInt(gm.DataPrefix + "TotalOversToPlay", 20);
  // OverIndex is used unchecked, so OversLimit needs at least four entries.
  gm.OverLimit = gm.OversLimit[static_cast<size_t>(gm.OverIndex)];
  // Each launch sets the count back to 30, whatever was left; the weekly launch adds to its count
  // instead.
  gm.IPL_Total_PowerUp = 30;
  Prefs::setInt("IPLTotal_PowerUp", gm.IPL_Total_PowerUp);
  gm.IPL_Total_PowerUp = Prefs::getInt("IPLTotal_PowerUp");
  GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
  MatchLaunch(gm).LoadLevel("InGame");
}

// previousState decides what is offered: coming from the main menu the player gets OK, the terms
// link and the tick box, from elsewhere just Back.
void LeagueScreens::Competition_Details_Screen() {
  gui::isBackKeyPressed = false;  // only the back button leaves
  gui::DrawTexture(0, 0, 960, 640, I::TEX_COMMON_BG);
  gui::DrawTexture(0, 42, 960, 516, I::TEX_T20_COMPETITION_DETAILS_BG);
  // The enabled flag is shared with whatever is drawn next, so each way out of this method has to
  // switch it on again, the early return included.
  eng::Gui::setEnabled(gm.isAcceptedTerms_T20);
  setLoadingSpinner(false);

  const bool fromMenu = GameStates::previousState == GAME_STATE::MAIN_MENU;
  if (fromMenu &&
      gui::Button(773, 542, 162, 79, I::BTN_OK_NORMAL, I::BTN_OK_ACTIVE, gm.isAcceptedTerms_T20, nullptr, "")) {
    Prefs::setString("Registered", "no");
    // With "yes" stored, the wait for the group is started before the leaderboard state is
    // entered; otherwise the player goes to the fixtures.
    if (Prefs::getString("isPlayedCurrentT20") == "yes") {
      gm.isonce = false;
      LoadLeaderBoard();
      GameStates::SetCurrent_State_TO(GAME_STATE::T20_LEADERBOARD);
    } else {
      GameStates::SetCurrent_State_TO(GAME_STATE::T20_FIXTURE_SCREEN);
    }
    logFacadeEvent(ANALYTICS_EVENTS::COMPETITION_SCREEN);
    eng::Gui::setEnabled(true);
    return;
  }
  if (fromMenu) {
    // The link and the tick box must work before the terms are accepted; left disabled, the box
    // could not be ticked and OK would stay shut.
    eng::Gui::setEnabled(true);
    if (gui::Button(120, 500, 313, 23, I::BTN_TERMS_NORMAL, I::BTN_TERMS_ACTIVE, true, nullptr, "")) openTermsPage();
    gui::DrawTexture(60, 495, 38, 38, I::TEX_T20_TEAM_SELECT_BOX);
    if (gm.isAcceptedTerms_T20) gui::DrawTexture(65, 501, 26, 25, I::TEX_CHECKARROW);
    // A button without content or style lies over the tick box and flips it. OK was handled
    // earlier in this pass, so it follows the new value from the next one.
    if (eng::Gui::button(eng::Rect{65, 501, 50, 50}, eng::GuiContent::none(), eng::GuiStyle::none()))
      gm.isAcceptedTerms_T20 = !gm.isAcceptedTerms_T20;
  }
  eng::Gui::setEnabled(true);
  if (gui::Button(93, 542, 162, 83, I::BTN_BACK_NORMAL, I::BTN_BACK_ACTIVE, true, nullptr, ""))
    GameStates::SetCurrent_State_TO(GameStates::previousState);
}

void LeagueScreens::T20_LeaderBoard_5000Runs() {
  gui::DrawTexture(70, 255, 823, 309, I::TEX_T20_LEADERBOARD_BG_5000_RUNS);
  gui::DrawTexture(545, 385, 164, 164, I::TEX_T20_LEADERBOARD_SILVER_COIN);
  gui::BeginGroup(73, 390, 262, 270, "");
  Runs5000_Window(0);
  gui::EndGroup();
  // Same origin and width as the group above, but 170 high like the scroll view in
  // Runs5000_Window, so a touch below the visible list does not drag it.
  gm.touchZone_T20_5000Runs = {73, 390, 262, 170};
  dragScroll(gm.touchZone_T20_5000Runs, gm.scrollPosition_T20_5000Runs);
}

void LeagueScreens::T20_LeaderBoard_SeasonWinner() {
  gui::DrawTexture(70, 255, 823, 309, I::TEX_T20_LEADERBOARD_BG_SEASON_WINNER);
  const int current = Prefs::getInt("IPLCurrentMatchRunsSET");
  const bool played = Prefs::getString("isPlayedCurrentT20") == "yes";
  // With 1200 previous and 80 current runs this shows 1280 until isPlayedCurrentT20 is "yes", and
  // 1200 from then on.
  whiteLabel(330, 290, 350, 50, std::to_string(Prefs::getInt("UserPreviousIPlRuns") + (played ? 0 : current)));
  whiteLabel(330, 318, 350, 50, std::to_string(current));
  gui::BeginGroup(73, 390, 312, 270, "");
  Season_Winner_Window(0);
  gui::EndGroup();
  gm.touchZone_T20_Season_Winner = {73, 390, 262, 170};
  dragScroll(gm.touchZone_T20_Season_Winner, gm.scrollPosition_T20_Season_Winner);
}

// Coordinates start at 0 because the caller has opened a group. The content is 360 high in a view
// of 170, which leaves 190 to scroll. The returned position is stored back, and begin and end must
// stay paired even with nothing between them.
void LeagueScreens::Runs5000_Window(int /*windowID*/) {
  gm.scrollPosition_T20_5000Runs = eng::Gui::beginScrollView(eng::Rect{0, 0, 277, 170}, gm.scrollPosition_T20_5000Runs,
                                                          eng::Rect{0, 0, 80, 360});
  eng::Gui::endScrollView();
}

void LeagueScreens::Season_Winner_Window(int /*windowID*/) {
  gm.scrollPosition_T20_Season_Winner = eng::Gui::beginScrollView(
      eng::Rect{0, 0, 327, 170}, gm.scrollPosition_T20_Season_Winner, eng::Rect{0, 0, 310, 360});
  eng::Gui::endScrollView();
}

// Only the height picks the row. The result can equal the row count, one past the last index, or
// be negative, so test it before indexing with it.
int LeagueScreens::TouchToRowIndex_T20_5000Runs(float /*touchPos_x*/, float touchPos_y) {
  return rowUnderTouch(touchPos_y, gm.scrollPosition_T20_5000Runs, gm.windowMargin_T20_5000Runs, gm.listMargin_T20_5000Runs,
                       gm.rowSize_T20_5000Runs, gm.numRows_T20_5000Runs);
}

int LeagueScreens::TouchToRowIndex_T20_Hattrick(float /*touchPos_x*/, float touchPos_y) {
  return rowUnderTouch(touchPos_y, gm.scrollPosition_T20_Hattrick, gm.windowMargin_T20_Hattrick, gm.listMargin_T20_Hattrick,
                       gm.rowSize_T20_Hattrick, gm.numRows_T20_Hattrick);
}

int LeagueScreens::TouchToRowIndex_T20_Season_Winner(float /*touchPos_x*/, float touchPos_y) {
  return rowUnderTouch(touchPos_y, gm.scrollPosition_T20_Season_Winner, gm.windowMargin_T20_Season_Winner,
                       gm.listMargin_T20_Season_Winner, gm.rowSize_T20_Season_Winner, gm.numRows_T20_Season_Winner);
}

int LeagueScreens::TouchToRowIndex_LiveScore_BallDetails(float /*touchPos_x*/, float touchPos_y) {
  return rowUnderTouch(touchPos_y, gm.scrollPosition_LiveScore_BallDetails, gm.windowMargin_LiveScore_BallDetails,
                       gm.listMargin_LiveScore_BallDetails, gm.rowSize_LiveScore_BallDetails,
                       gm.numRows_LiveScore_BallDetails);
}

void LeagueScreens::LoadLeaderBoard() {
  // One wait at a time: a new request replaces the one still waiting.
  gm.stopRoutine(kLeaderBoardWait);
  gm.startRoutine(kLeaderBoardWait, WaitForT20_LeaderBoardLoad(gm));
}

// Static and handed gm by reference, so the wait does not depend on the LeagueScreens object that
// started it; gm has to outlive the routine.
eng::Routine LeagueScreens::WaitForT20_LeaderBoardLoad(GameManager& gm) {
  // Fixed once before the loop; worked out inside it, the deadline would move ahead each frame and
  // never be reached.
  const double until = eng::Time::realtimeSinceStartup() + gm.kLeaderBoardWaitSeconds;
  // The group is tested before the clock, so one that arrives in the last frame ends the wait
  // without a warning. SelectedGroup is read afresh each frame: choosing another group changes
  // what is awaited but not the deadline.
  while (!gm.groupTeams.contains(gm.SelectedGroup)) {
    if (eng::Time::realtimeSinceStartup() >= until) {
      eng::log::warning("League leaderboard: group " + std::to_string(gm.SelectedGroup) + " did not arrive in " +
                        std::to_string(static_cast<int>(gm.kLeaderBoardWaitSeconds)) + " s; no longer waiting");
      co_return;
    }
    // Hands the frame back; without it the loop would block the game until the deadline.
    co_await eng::NextFrame{};
  }
}

void LeagueScreens::BackToLeader() { GameStates::SetCurrent_State_TO(GAME_STATE::T20_LEADERBOARD); }

void LeagueScreens::T20_Team_SelectionFlags() { gm.T20_Team_1 = gm.T20_Team_2 = gm.T20_Team_3 = gm.T20_Team_4 = false; }
