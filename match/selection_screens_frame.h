#pragma once
// The pieces the selection screens and the scoreboards share: the score
// header, the team-name strip, the list scroll reset, the drag scroll, the
// batting and bowling cards and the bowling rows, and their texts.
#include <memory>
#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/rect.h"
#include "platform/math/vector.h"

struct ListWindows;
struct PlayModes;
struct ShellStyles;
struct SquadState;
class Player_Details;

namespace screens {

using Squad = std::vector<std::shared_ptr<Player_Details>>;

// The squad entry at i, or nullptr when i is outside the squad or empty.
Player_Details* PlayerAt(const Squad& squad, int i);
// <DataPrefix>"isPlayerBatting" is 1: the player's side bats this innings.
bool PlayerBats(const PlayModes& modes);

// "EXTRAS : n", "OVERS : o.b", "RUNS : r" of the match in play; the zero
// texts without a match or when zeros is set.
void ScoreHeader(const ShellStyles& styles, bool zeros);
// One team's name from the 215 x 55.75 strip of the eight names.
void TeamStrip(int teamIndex);
// Every list offset of the shell back to its top.
void ListScrollReset(ListWindows& lists);
// A drag of the one touch inside the list zone scrolls offset by the
// finger's movement x frame time x 20 (the time scale is set to 1 for it).
void DragScroll(eng::Vec2& offset, eng::Rect& touchZone);

// "Right" / "Left" (short) or "Right Handed" / "Left Handed".
const char* HandText(const Player_Details& p, bool longForm);
// "Fast" / "Medium Fast" / "Spin" (short) or "Fast Ball" / "Medium Ball" /
// "Spin Ball"; "" for other kinds.
const char* KindText(const Player_Details& p, bool longForm);
// A float as the game prints it: "2", "2.5", shortest round-trip form.
std::string FloatText(float v);
// Bowlers are the squad players with a bowling kind.
bool HasBowlingKind(const Player_Details& p);

// The striker's and the non-striker's cards, the list plate and the bat icon
// at the top of a batting list.
void BattingCards(const ShellStyles& styles, const SquadState& picks, const Squad& squad);
// The bowler's card, the list plate and the column header of a bowling list.
void BowlerCard(const ShellStyles& styles, const SquadState& picks, const Squad& squad);
// The bowling list's column header at y, spanning the columns of BowlingRows
// (a narrower picture stood over the first three columns only, too small to read).
void BowlingHeader(float y);

// Where the selection lists scroll inside their list group (19, 111, 920, 529):
// the openers', after-wicket and bowling lists alike, ending 20 px above the
// canvas's bottom so the last rows scroll into view and the list reads framed.
inline constexpr eng::Rect kListView{17, 100, 918, 409};
// Where the list plate begins in a batting list, under the two cards.
inline constexpr float kListPlateTop = 264;

// The rows of the squad's bowlers: names at nameY0 + 80 k, other columns at
// colY0 + 80 k, for the k-th bowler shown. highlight is the squad position
// drawn orange (-1: none). A non-null pick gets an invisible row button at
// buttonY0 + 80 k, which sets *pick to the bowler's PlayerId when the
// bowler may bowl (or when allowAny).
void BowlingRows(const ShellStyles& styles, const Squad& squad, float nameY0, float colY0, int highlight, int* pick,
                 float buttonY0, bool allowAny);

// Row under a touch: min(trunc((640 - y + offset.y - margins) / row height),
// rows); rows when the row height is not set.
int RowIndex(eng::Vec2 touchPos, eng::Vec2 offset, eng::Vec2 windowMargin, eng::Vec2 listMargin, eng::Vec2 rowSize,
             int numRows);

}  // namespace screens
