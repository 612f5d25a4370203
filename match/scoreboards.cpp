// The scoreboard of the innings in play, opened from the pause menu: the
// batting card and the bowling card with a tab between them. Both lists
// scroll under the finger with a short fling, on real time (the pause holds
// game time at 0).
#include <cmath>

#include "framework/game_states.h"
#include "framework/gui.h"
#include "framework/gui_touch_scroll.h"
#include "match/in_gamecontroller.h"
#include "match/pause_menus_steps.h"
#include "match/score_boards.h"
#include "match/selection_screens_frame.h"
#include "platform/core/time.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/math/mathf.h"
#include "shell/game_manager.h"
#include "shell/player_details.h"

using I = IMAGE_TYPE;

namespace {

// The touch-scroll state of one card.
struct CardScroll {
  // The references point into GameManager's own fields, so the scroll survives from one GUI pass
  // to the next although a CardScroll is built anew on each.
  eng::Vec2& offset;
  eng::Rect& touchZone;
  // Row under the finger when the touch began; -1 once the finger has moved, which is how the
  // release tells a drag from a tap.
  int& selected;
  float& velocity;
  float& releaseTime;
  // Divides the fling's age. A fling ends at half of this value, so 0.5 gives a quarter of a
  // second.
  float inertiaUnit;
};

// The finger drags the list; a quick release flings it for a quarter of a
// second of real time, its speed falling to half, then it stops.
void cardTouchScroll(CardScroll s, int (*rowUnder)(GameManager&, eng::Vec2), GameManager& gm) {
  s.touchZone = {0, 0, 920, 529};
  if (eng::Input::touchCount() == 1) {
    const eng::Touch t = eng::Input::getTouch(0);
    switch (t.phase) {
      case eng::TouchPhase::Began:
        s.selected = rowUnder(gm, t.position);
        // A finger put down stops a fling that is still running.
        s.velocity = 0;
        break;
      case eng::TouchPhase::Canceled:
        s.selected = -1;
        break;
      case eng::TouchPhase::Moved:
        if (gui::Contains_POS(s.touchZone.x, s.touchZone.y, s.touchZone.width, s.touchZone.height)) {
          // The first move inside the zone turns the touch into a drag: the row is dropped and
          // stays dropped until the next touch begins.
          s.selected = -1;
          s.offset.y += t.deltaPosition.y;
        }
        break;
      case eng::TouchPhase::Ended:
        if (s.selected < 0) {
          // A slow release leaves the velocity at the 0 set when the touch began, so the list
          // stays where the finger left it.
          if (std::fabs(t.deltaPosition.y) >= GUITouchScroll::kFlingThreshold)
            s.velocity = GUITouchScroll::FlingVelocity(t);
          s.releaseTime = static_cast<float>(eng::Time::realtimeSinceStartup());
        }
        break;
      case eng::TouchPhase::Stationary:
        break;
    }
    return;
  }
  s.selected = -1;
  if (s.velocity == 0) return;
  // t is the fling's age in units of inertiaUnit. The stored velocity keeps its release value and
  // the lerp scales it: released at 400, the list moves at 300 per second when t is 0.25 and at
  // 200 when t reaches 0.5, where the velocity is zeroed and the fling ends.
  const float t = (static_cast<float>(eng::Time::realtimeSinceStartup()) - s.releaseTime) / s.inertiaUnit;
  s.offset.y += eng::lerp(s.velocity, 0, t) * eng::Time::unscaledDeltaTime();
  if (t >= 0.5f) s.velocity = 0;
}

int battingRowUnder(GameManager& gm, eng::Vec2 p) { return ScoreBoards(gm).TouchToRowIndex_PlayerScoreCard(p); }
int bowlingRowUnder(GameManager& gm, eng::Vec2 p) { return ScoreBoards(gm).TouchToRowIndex_PlayerScoreCardBowling(p); }

// The batting list of a side: every row of the squad, or the first eleven.
void battingList(GameManager& gm, const screens::Squad& squad, bool playerSide) {
  // The view returns the offset, which has to be stored for the next pass. The content is 971 high
  // in a view of 467, which leaves 504 to scroll.
  gm.scrollPosition_PlayerScoreCard =
      eng::Gui::beginScrollView({-32, 63, 967, 467}, gm.scrollPosition_PlayerScoreCard, {0, 0, 80, 971});
  gui::DrawTexture(playerSide ? 20.f : 19.f, 0, 920, 971, I::TEX_PLAYER_LIST);
  gui::DrawTexture(620, 19, 213, 39, I::TEX_BAT_SPRITE);
  const size_t rows = playerSide ? squad.size() : std::min<size_t>(squad.size(), 11);
  for (size_t i = 0; i < rows; ++i) {
    const Player_Details* p = squad[i].get();
    if (!p) continue;
    const float y = 114.f + 82.f * static_cast<float>(i);
    const int idx = static_cast<int>(i);
    const bool atCrease = idx == gm.BatsManIndex || idx == gm.RunnerIndex;
    const eng::Color c = atCrease ? gm.myOrangeColor : gm.myGrayColor;
    gui::Label(69, y, 250, 75, p->Name, 22, c);
    gui::Label(612, y, 200, 75, screens::HandText(*p, false), 18, c);
    gui::Label(715, y, 200, 75, std::to_string(p->BatsmanRuns), 18, c);
    gui::Label(815, y, 200, 75, std::to_string(p->BallsPlayed), 18, c);
    // A dismissed player shows how he got out. On the opponent's side the rest read "Not out"; on
    // the player's side only those who are not available do, and a player who may still come in
    // has an empty column.
    if (p->isOut)
      gui::Label(390, y, 175, 75, p->outStatus, 14, gm.myGrayColor);
    else if (!playerSide)
      gui::Label(403, y, 175, 75, "Not out", 14, c);
    else if (!p->isAvailable)
      gui::Label(403, y, 175, 75, "Not out", 14, gm.myGrayColor);
  }
  eng::Gui::endScrollView();
}

void bowlingList(GameManager& gm, const screens::Squad& squad, bool playerSide) {
  gm.scrollPosition_PlayerScoreCardBowling =
      eng::Gui::beginScrollView({-32, 63, 967, 467}, gm.scrollPosition_PlayerScoreCardBowling, {0, 0, 80, 971});
  const float y0 = static_cast<float>(gm.y);
  if (playerSide) {
    gui::DrawTexture(19, 0, 920, 971, I::TEX_PLAYER_LIST);
    screens::BowlingHeader(19);
    screens::BowlingRows(gm, squad, y0 - 27, y0 - 52, gm.BowlerIndex, nullptr, 0, false);
  } else {
    gui::DrawTexture(20, 0, 920, 971, I::TEX_PLAYER_LIST);
    screens::BowlingHeader(15);
    screens::BowlingRows(gm, squad, y0 - 36, y0 - 61, gm.BowlerIndex, nullptr, 0, false);
  }
  eng::Gui::endScrollView();
}

}  // namespace

// battingScoreBoard is read once per pass, so a tap on the tab still draws the old card and the
// other one comes with the next pass.
void ScoreBoards::ScoreBoard() {
  gui::DrawTexture(0, 0, 960, 640, I::TEX_SCOREBOARD_BG);
  if (gm.battingScoreBoard) {
    gui::DrawTexture(0, 0, 960, 640, I::TEX_COMMON_BG);
    if (gui::Button(42, 554, 161, 68, I::BTN_SCOREBOARD_BOWLING_NORMAL, I::BTN_SCOREBOARD_BOWLING_NORMAL, false,
                    nullptr, "")) {
      // Both tabs lie at (42, 554, 161, 68), so the pending tap is cancelled with the switch;
      // otherwise it could press the tab that takes this one's place and flip the card back.
      screens::ListScrollReset(gm);
      gm.battingScoreBoard = false;
      screens::CancelPendingTap();
    }
    BatsmanScoreBoard();
  } else {
    // The card goes first here: it paints a background over the whole screen and would cover a tab
    // drawn before it.
    BowlingScoreBoard();
    if (gui::Button(42, 554, 161, 68, I::BTN_SCOREBOARD_BATTING_NORMAL, I::BTN_SCOREBOARD_BATTING_ACTIVE, false,
                    nullptr, "")) {
      screens::ListScrollReset(gm);
      gm.battingScoreBoard = true;
      screens::CancelPendingTap();
    }
  }
  if (gui::Button(735, 554, 163, 68, I::BTN_BACK_NORMAL, I::BTN_BACK_ACTIVE, false, nullptr, "") ||
      gui::isBackKeyPressed) {
    // Cleared so that the same key press is not taken again by the pause menu.
    gui::isBackKeyPressed = false;
    GameStates::SetCurrent_State_TO(GAME_STATE::PAUSE_MENU);
  }
}

void ScoreBoards::BatsmanScoreBoard() {
  screens::ScoreHeader(gm, false);
  const bool playerBats = screens::PlayerBats(gm);
  gui::BeginGroup(19, 26, 920, 539, "");
  if (playerBats)
    PlayerListWindowScoreCard(0);
  else
    OpponentListWindowScoreCard(0);
  gui::EndGroup();
  screens::TeamStrip(playerBats ? gm.playerTeamIndex : gm.opponentTeamIndex);
  // The values follow the order of CardScroll's fields; velocity and release time are both float
  // references, so swapping them would still compile. The drag is handled after the list is drawn
  // and shows on the next pass.
  cardTouchScroll({gm.scrollPosition_PlayerScoreCard, gm.touchZone_PlayerScoreCard, gm.selected_PlayerScoreCard,
                   gm.scrollVelocity_PlayerScoreCard, gm.timeTouchPhaseEnded_PlayerScoreCard,
                   gm.inertiaDuration_PlayerScoreCard},
                  battingRowUnder, gm);
}

void ScoreBoards::BowlingScoreBoard() {
  gui::DrawTexture(0, 0, 960, 640, I::TEX_COMMON_BG);
  screens::ScoreHeader(gm, false);
  const bool playerBats = screens::PlayerBats(gm);
  gui::Window(
      0, 19, 26, 920, 539,
      [this, playerBats](int id) {
        // The bowling side is the one not batting, so the squads are swapped against the batting
        // card, here and in the strip below.
        if (playerBats)
          OpponentBowlingScoreBoard(id);
        else
          PlayerBowlingScoreBoard(id);
      },
      "", eng::GuiStyle::none());
  screens::TeamStrip(playerBats ? gm.opponentTeamIndex : gm.playerTeamIndex);
  cardTouchScroll({gm.scrollPosition_PlayerScoreCardBowling, gm.touchZone_PlayerScoreCardBowling,
                   gm.selected_PlayerScoreCardBowling, gm.scrollVelocity_PlayerScoreCardBowling,
                   gm.timeTouchPhaseEnded_PlayerScoreCardBowling, gm.inertiaDuration_PlayerScoreCardBowling},
                  bowlingRowUnder, gm);
}

void ScoreBoards::GetTeamDetails() {}

void ScoreBoards::PlayerListWindowScoreCard(int) { battingList(gm, gm.PlayerTeam, true); }
void ScoreBoards::OpponentListWindowScoreCard(int) { battingList(gm, gm.OpponentTeam, false); }
void ScoreBoards::PlayerBowlingScoreBoard(int) { bowlingList(gm, gm.PlayerTeam, true); }
void ScoreBoards::OpponentBowlingScoreBoard(int) { bowlingList(gm, gm.OpponentTeam, false); }

// Uses the offset the list is drawn with, so scrolling is taken into account. The bowling card has
// its own set of these fields.
int ScoreBoards::TouchToRowIndex_PlayerScoreCard(eng::Vec2 touchPos) {
  return screens::RowIndex(touchPos, gm.scrollPosition_PlayerScoreCard, gm.windowMargin_PlayerScoreCard,
                           gm.listMargin_PlayerScoreCard, gm.rowSize_PlayerScoreCard, gm.numRows_PlayerScoreCard);
}

int ScoreBoards::TouchToRowIndex_PlayerScoreCardBowling(eng::Vec2 touchPos) {
  return screens::RowIndex(touchPos, gm.scrollPosition_PlayerScoreCardBowling, gm.windowMargin_PlayerScoreCardBowling,
                           gm.listMargin_PlayerScoreCardBowling, gm.rowSize_PlayerScoreCardBowling,
                           gm.numRows_PlayerScoreCardBowling);
}
