/*
 * Draws the shared parts of the selection screens and scoreboards and turns touches on them into
 * scroll offsets, row numbers and picks. Drawing happens in call order, so each card puts its
 * background down before its text. Squads, picks and styles are only read here, while scroll
 * offsets, the touch zone and the chosen id are written back into the caller's variables. The
 * cards find players by squad position and leave out the text of a missing one; the rows skip
 * missing entries and non-bowlers.
 */
#include "match/selection_screens_frame.h"

#include <charconv>
#include <cmath>

#include "framework/gui.h"
#include "match/bowling_columns.h"
#include "match/in_gamecontroller.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/prefs/prefs_store.h"
#include "shell/parts/list_windows.h"
#include "shell/parts/play_modes.h"
#include "shell/parts/shell_styles.h"
#include "shell/parts/squad_state.h"
#include "shell/player_details.h"

using I = IMAGE_TYPE;

namespace screens {

// The pointer is borrowed: the squad's shared_ptr keeps ownership, so use it only while that entry
// stays in place.
Player_Details* PlayerAt(const Squad& squad, int i) {
  if (i < 0 || i >= static_cast<int>(squad.size())) return nullptr;
  return squad[static_cast<size_t>(i)].get();
}

bool PlayerBats(const PlayModes& modes) { return eng::Prefs::getInt(modes.DataPrefix + "isPlayerBatting") == 1; }

void ScoreHeader(const ShellStyles& styles, bool zeros) {
  // With zeros set the controller is not even looked up, so both cases fall through to the default
  // texts. With 4 overs done and 3 good balls the middle text becomes "OVERS : 4.3".
  const InGamecontroller* match = zeros ? nullptr : InGamecontroller::SharedInstance();
  std::string extras = "EXTRAS : 0", overs = "OVERS : 0.0", runs = "RUNS : 0";
  if (match) {
    extras = "EXTRAS : " + std::to_string(match->TotalGameExtras);
    overs = "OVERS : " + std::to_string(match->NoOfOversDone) + "." + std::to_string(match->goodBallCnt);
    runs = "RUNS : " + std::to_string(match->CurrentMatchRuns);
  }
  gui::Label(609, 41, 400, 100, extras, 18, styles.myGrayColor);
  gui::Label(726, 41, 400, 100, overs, 18, styles.myGrayColor);
  gui::Label(848, 41, 400, 100, runs, 18, styles.myGrayColor);
}

void TeamStrip(int teamIndex) {
  gui::BeginGroup(43, 25, 215, 55.75f, "");
  // The whole 446-high strip is shifted up inside a group one name high, leaving a single name in
  // view: 446 / 8 = 55.75, so index 3 draws at y = -167.25.
  gui::DrawTexture(0, -55.75f * static_cast<float>(teamIndex), 215, 446, I::TEX_COUNTRY_NAME_CENTER_171x112);
  gui::EndGroup();
}

void ListScrollReset(ListWindows& lists) {
  lists.scrollPosition_Player.y = 0;
  lists.scrollPosition_PlayerAfterOut.y = 0;
  lists.scrollPosition_PlayerBowling.y = 0;
  lists.scrollPosition.y = 0;
  lists.scrollPosition_PlayerScoreCard.y = 0;
  lists.scrollPosition_PlayerScoreCardBowling.y = 0;
}

void DragScroll(eng::Vec2& offset, eng::Rect& touchZone) {
  // Set before the early returns, so the caller gets the zone even in a frame without a touch.
  touchZone = {0, 0, 920, 529};
  if (eng::Input::touchCount() != 1) return;
  const eng::Touch t = eng::Input::getTouch(0);
  if (t.phase != eng::TouchPhase::Moved) return;
  if (!gui::Contains_POS(touchZone.x, touchZone.y, touchZone.width, touchZone.height)) return;
  // The list scrolls by frame time, which is 0 while the pause holds time.
  if (eng::Time::timeScale() == 0) eng::Time::setTimeScale(1);
  // A movement of 10 in a frame of 0.02 s adds 10 x 0.02 x 20 = 4. No limit is applied to the
  // offset here.
  offset.y += t.deltaPosition.y * eng::Time::deltaTime() * 20;
}

const char* HandText(const Player_Details& p, bool longForm) {
  const bool right = p.batsManType == BATSMAN_TYPE::RH_BATSMAN;
  if (longForm) return right ? "Right Handed" : "Left Handed";
  return right ? "Right" : "Left";
}

const char* KindText(const Player_Details& p, bool longForm) {
  switch (p.BowlerBowlingType) {
    case BOWLER_TYPE::FAST_BOWLER: return longForm ? "Fast Ball" : "Fast";
    case BOWLER_TYPE::MEDIUM_FAST_BOWLER: return longForm ? "Medium Ball" : "Medium Fast";
    case BOWLER_TYPE::SPIN_BOWLER: return longForm ? "Spin Ball" : "Spin";
    default: return "";
  }
}

std::string FloatText(float v) {
  char buf[32];
  // Without a precision, to_chars picks the shortest digits that read back as the same float. It
  // writes no terminating zero, so the string is built from the range up to end.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general);
  if (ec != std::errc()) return "0";
  return std::string(buf, end);
}

bool HasBowlingKind(const Player_Details& p) { return p.BowlerBowlingType != BOWLER_TYPE::NONE; }

void BattingCards(const ShellStyles& styles, const SquadState& picks, const Squad& squad) {
  using A = eng::TextAnchor;
  const eng::Color orange = styles.myOrangeColor, gray = styles.myGrayColor;
  gui::DrawTexture(20, 0, 919, 261, I::TEX_BATSMAN_SCREEN);
  if (const Player_Details* s = PlayerAt(squad, picks.BatsManIndex)) {
    gui::Label(55, 60, 250, 75, s->Name, 30, orange);
    gui::Label(111, 116, 600, 75, HandText(*s, true), 22, gray);
    gui::Label(111, 164, 600, 75, std::to_string(s->BatsmanRuns) + " Runs", 22, gray);
    gui::Label(111, 211, 600, 75, std::to_string(s->BallsPlayed) + " Balls", 22, gray);
  }
  // Independent of the striker's block: either card can stay blank while the other is filled.
  // Right anchoring lines the name up at 626 + 250 = 876 and the other texts at 210 + 600 = 810.
  if (const Player_Details* r = PlayerAt(squad, picks.RunnerIndex)) {
    gui::Label(626, 42, 250, 75, r->Name, 30, orange, A::MiddleRight);
    gui::Label(210, 92, 600, 75, HandText(*r, true), 22, gray, A::MiddleRight);
    gui::Label(210, 142, 600, 75, std::to_string(r->BatsmanRuns) + " Runs", 22, gray, A::MiddleRight);
    gui::Label(210, 188, 600, 75, std::to_string(r->BallsPlayed) + " Balls", 22, gray, A::MiddleRight);
  }
  gui::DrawTexture(19, kListPlateTop, 920, 971, I::TEX_PLAYER_LIST);
  gui::DrawTexture(620, 285, 213, 39, I::TEX_BAT_SPRITE);
}

void BowlerCard(const ShellStyles& styles, const SquadState& picks, const Squad& squad) {
  const eng::Color orange = styles.myOrangeColor, gray = styles.myGrayColor;
  gui::DrawTexture(20, 0, 919, 218, I::TEX_BOWLER_SCREEN);
  if (const Player_Details* b = PlayerAt(squad, picks.BowlerIndex)) {
    gui::Label(55, 60, 250, 75, b->Name, 30, orange);
    // The second test covers a kind that is not NONE but has no text, which would otherwise draw
    // an empty label.
    if (HasBowlingKind(*b) && *KindText(*b, true)) gui::Label(111, 112, 600, 75, KindText(*b, true), 20, gray);
    gui::Label(111, 162, 600, 75, std::to_string(b->BowlerRuns) + " Runs", 20, gray);
    gui::Label(315, 114, 600, 75, std::to_string(b->Wickets) + " Wickets", 18, gray);
    gui::Label(315, 140, 600, 75, std::to_string(b->Maidens) + " Maidens", 18, gray);
    gui::Label(315, 165, 600, 75, FloatText(b->OverCount) + " Overs", 18, gray);
  }
  gui::DrawTexture(19, 222, 920, 971, I::TEX_PLAYER_LIST);
  BowlingHeader(243);
}

void BowlingHeader(float y) {
  using namespace bowling_columns;
  gui::DrawTexture(kHeaderX, y, kHeaderW, kHeaderH, I::TEX_BALL_SPRITE);
}

void BowlingRows(const ShellStyles& styles, const Squad& squad, float nameY0, float colY0, int highlight, int* pick,
                 float buttonY0, bool allowAny) {
  using A = eng::TextAnchor;
  // Counts the rows shown, not squad positions, so skipped players leave no gaps. If the only
  // bowlers stand at positions 6 and 9, they get k = 0 and 1, at offsets 0 and 80, while highlight
  // is still compared with 6 and 9.
  int k = 0;
  for (size_t i = 0; i < squad.size(); ++i) {
    const Player_Details* p = squad[i].get();
    if (!p || !HasBowlingKind(*p)) continue;
    const float step = 80.f * static_cast<float>(k);
    const eng::Color c = static_cast<int>(i) == highlight ? styles.myOrangeColor : styles.myGrayColor;
    gui::Label(69, nameY0 + step, 250, 75, p->Name, 22, c);
    const float y = colY0 + step;
    const float* x = bowling_columns::kX;
    const float w = bowling_columns::kWidth;
    if (*KindText(*p, false)) gui::Label(x[0], y, w, 75, KindText(*p, false), 18, c, A::MiddleCenter);
    gui::Label(x[1], y, w, 75, std::to_string(p->BowlerRuns) + " Runs", 18, c, A::MiddleCenter);
    gui::Label(x[2], y, w, 75, std::to_string(p->Wickets) + " Wickets", 18, c, A::MiddleCenter);
    gui::Label(x[3], y, w, 75, std::to_string(p->Maidens) + " Maidens", 18, c, A::MiddleCenter);
    gui::Label(x[4], y, w, 75, FloatText(p->OverCount) + " Overs", 18, c, A::MiddleCenter);
    // The button call comes before the availability test, so an unavailable bowler's row still has
    // its button but a press on it leaves *pick alone. The loop runs on after a press so that the
    // remaining rows are drawn.
    if (pick && gui::Button(50, buttonY0 + step, 860, 75, "", eng::GuiStyle::none()) &&
        (p->isBowlerAvailable || allowAny))
      *pick = p->PlayerId;
    ++k;
  }
}

int RowIndex(eng::Vec2 touchPos, eng::Vec2 offset, eng::Vec2 windowMargin, eng::Vec2 listMargin, eng::Vec2 rowSize,
             int numRows) {
  if (rowSize.y <= 0) return numRows;
  // 640 - y turns a height measured from the bottom into one from the top. With touch y 300,
  // offset 160, margins 100 and 20 and rows of 80, this is (340 + 160 - 120) / 80 = 4.75, so row
  // 4; with only 4 rows the result is 4, meaning no row.
  const float row = std::trunc((640 - touchPos.y + offset.y - windowMargin.y - listMargin.y) / rowSize.y);
  if (!(row < static_cast<float>(numRows))) return numRows;  // also a NaN
  // Both limits are applied while the value is still a float, since converting one that int cannot
  // hold is undefined.
  if (row < -1) return -1;
  return static_cast<int>(row);
}

}  // namespace screens
