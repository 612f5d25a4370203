// The three screens that choose who plays: the opening pair, the next batter
// after a wicket and the bowler of each over. The player chooses by tapping
// a row and Continue; the computer chooses on the first pass and the screen
// moves on by itself after a delay.
#include <algorithm>
#include <vector>

#include "field/batsman_script.h"
#include "field/bowler_script.h"
#include "framework/game_states.h"
#include "framework/gui.h"
#include "match/in_gamecontroller.h"
#include "match/pause_menus_steps.h"
#include "match/player_select_screens.h"
#include "match/selection_screens_frame.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/gui/gui.h"
#include "services/analytics_check.h"
#include "shell/game_manager.h"
#include "shell/player_details.h"

using I = IMAGE_TYPE;
using screens::PlayerAt;

namespace {

// Delays after which a computer's choice moves the match on.
constexpr float kOpenersDelay = 1.2f;
constexpr float kNextBatterDelay = 4;
constexpr float kBowlerDelay = 4;

void commonFrame(const GameManager& gm, bool zeroHeader) {
  gui::isBackKeyPressed = false;  // the back key does nothing here
  gui::DrawTexture(0, 0, 960, 640, I::TEX_COMMON_BG);
  screens::ScoreHeader(gm, zeroHeader);
}

bool continuePressed() { return gui::Button(747, 80, 211, 68, I::BTN_CONTINUE_NORMAL, I::BTN_CONTINUE_ACTIVE, false, nullptr, ""); }

// Hands the choice of batters to the field, if its script exists. The player's choice is bound at
// Continue, since taps can change it until then; the computer's is bound as soon as it is made.
void bindBatters() {
  if (BatsmanScript* batsman = BatsmanScript::SharedInstance()) batsman->setBatsManDetailsObject();
}

void bindBowler() {
  if (BowlerScript* bowler = BowlerScript::SharedInstance()) bowler->SetBowlerDetailsObject();
}

void matchTo(INGAME_STATES state) {
  if (InGamecontroller* match = InGamecontroller::SharedInstance()) match->setCurrentInGameStateTo(state);
}

// Players who may still come in to bat, in squad order (the first eleven).
std::vector<int> availableBatters(const screens::Squad& squad) {
  // These are PlayerId values, but the callers store them in BatsManIndex, which the lists compare
  // with row positions. The screens thus rely on each PlayerId being the player's place in the
  // squad.
  std::vector<int> ids;
  for (size_t i = 0; i < squad.size() && i < 11; ++i)
    if (squad[i] && squad[i]->isAvailable) ids.push_back(squad[i]->PlayerId);
  return ids;
}

// The bowlers who may bowl this over. When every bowler has used up his
// overs, any player with a bowling kind may bowl; with no bowler at all the
// list is empty and the current bowler stays.
std::vector<int> bowlerCandidates(const screens::Squad& squad) {
  std::vector<int> ids, anyKind;
  for (const auto& p : squad) {
    if (!p || !screens::HasBowlingKind(*p)) continue;
    anyKind.push_back(p->PlayerId);
    if (p->isBowlerAvailable) ids.push_back(p->PlayerId);
  }
  // With bowlers 6 to 10 all out of overs, ids is empty and anyKind holds those five, so all five
  // are offered again. With both lists empty, the empty ids is returned and the callers keep
  // BowlerIndex.
  if (ids.empty() && !anyKind.empty()) {
    eng::log::warning("BowlerSelectScreen: no bowler has overs left; any bowler may bowl");
    return anyKind;
  }
  return ids;
}

// True as well for a squad without a single bowler. It repeats the test behind the fallback in
// bowlerCandidates, so that the player's rows can be told when used-up bowlers are back in play.
bool nobodyMayBowl(const screens::Squad& squad) {
  for (const auto& p : squad)
    if (p && screens::HasBowlingKind(*p) && p->isBowlerAvailable) return false;
  return true;
}

int uniformPick(const std::vector<int>& ids, int keep) {
  if (ids.empty()) return keep;
  // The upper bound has to be exclusive: three ids give the positions 0, 1 or 2.
  return ids[static_cast<size_t>(eng::Random::range(0, static_cast<int>(ids.size())))];
}

// "MATCH_START", once per launch of a cup, challenge or quick match.
void matchStartReport(GameManager& gm) {
  // mode stays null when there is nothing to report, and that is what skips the event: a match
  // with only isplaynearn set clears its flag and sends nothing.
  const char* mode = nullptr;
  int a = gm.playerTeamIndex, b = gm.opponentTeamIndex;
  // Clearing the flag that was found keeps a bowler change later in the match from sending the
  // event again. The cup is tested first and has team indices of its own.
  if (gm.isChampionsCup) {
    gm.isChampionsCupStart = true;
    gm.isChampionsCup = false;
    mode = "CHAMPIONS_CUP";
    a = gm.TournamentplayerTeamIndex;
    b = gm.TournamentOppenentTeamIndex;
  } else if (gm.isplaynearn) {
    gm.isplaynearn = false;
  } else if (gm.isQuickChallnege) {
    gm.isQuickChallnegeStart = true;
    gm.isQuickChallnege = false;
    mode = "QUICK_CHALLENGE";
  } else if (gm.isQuickMatch) {
    gm.isQuickmatchStart = true;
    gm.isQuickMatch = false;
    mode = "QUICK_MATCH";
  }
  if (!mode) return;
  logAnalyticsEvent("MATCH_START", mode, std::to_string(a), std::to_string(b));
}

// Row labels of a batting list at label y = 370 + 82 i.
void batterRow(const Player_Details& p, float y, eng::Color c) {
  gui::Label(69, y, 250, 75, p.Name, 22, c);
  gui::Label(612, y, 200, 75, screens::HandText(p, false), 18, c);
  gui::Label(715, y, 200, 75, std::to_string(p.BatsmanRuns), 18, c);
  gui::Label(815, y, 200, 75, std::to_string(p.BallsPlayed), 18, c);
}

// The cards take the space above the rows: row 0 sits at 370, row 3 at 616. A tap box starts 22
// higher and is 75 tall, so with rows 82 apart neighbours keep 7 between them.
float batterRowY(size_t i) { return 370.f + 82.f * static_cast<float>(i); }

bool invisibleButton(float x, float y, float w, float h) { return gui::Button(x, y, w, h, "", eng::GuiStyle::none()); }

// The openers list of a side; only the player's side takes row taps.
void openersList(GameManager& gm, const screens::Squad& squad, bool rowsTakeTaps) {
  gm.scrollPosition_Player = eng::Gui::beginScrollView(screens::kListView, gm.scrollPosition_Player, {0, 0, 80, 1336});
  screens::BattingCards(gm, gm, squad);
  for (size_t i = 0; i < squad.size(); ++i) {
    const Player_Details* p = squad[i].get();
    if (!p) continue;
    const int idx = static_cast<int>(i);
    const float y = batterRowY(i);
    const bool atCrease = idx == gm.BatsManIndex || idx == gm.RunnerIndex;
    batterRow(*p, y, atCrease ? gm.myOrangeColor : gm.myGrayColor);
    if (!rowsTakeTaps) continue;
    bool taken = false;
    // In opener mode a tap sets BatsManIndex, otherwise RunnerIndex, and neither may take the row
    // the other holds. From the pair 0 and 1, row 3 in opener mode gives 3 and 1; after the
    // toggle, row 4 gives 3 and 4, and a tap on row 3 changes nothing.
    if (gm.selectOpener && p->isAvailable && idx != gm.RunnerIndex && invisibleButton(50, y - 22, 860, 75)) {
      gm.BatsManIndex = idx;
      taken = true;
    }
    if (!taken && p->isAvailable && idx != gm.BatsManIndex && invisibleButton(50, y - 22, 860, 75)) gm.RunnerIndex = idx;
  }
  eng::Gui::endScrollView();
}

}  // namespace

// ---- Openers ---------------------------------------------------------------

void PlayerSelectScreens::StartBatsmanSelectScreen() {
  // selectBatsman marks the first pass: the default pair is set once, then the flag is cleared so
  // that later passes do not undo the player's taps. Continue sets it again for
  // BatsmanSelectScreen, which reads the same flag.
  commonFrame(gm, true);
  if (screens::PlayerBats(gm)) {
    if (gm.selectBatsman) {
      gm.BatsManIndex = 0;
      gm.RunnerIndex = 1;
      gm.selectBatsman = false;
    }
    // Left of CONTINUE (747, 80, 211, 68), which it once ran under.
    gm.selectOpener = gui::ToggleButton(500, 107, 237, 35, I::BTN_SELECT_OPENER, I::BTN_SELECT_RUNNER_UP, gm.selectOpener,
                                     nullptr);
    gui::BeginGroup(19, 111, 920, 529, "");
    PlayerListWindow(0);
    gui::EndGroup();
    screens::TeamStrip(gm.playerTeamIndex);
  } else {
    if (gm.selectBatsman) {
      gm.BatsManIndex = 0;
      gm.RunnerIndex = 1;
      bindBatters();
      // The match goes on by itself after the delay. Continue stops the shell's timers, so that
      // this switch does not still fire once the match has moved on.
      gm.setGameStateAfter(GAME_STATE::INGAME, kOpenersDelay);
      gm.selectBatsman = false;
    }
    screens::ListScrollReset(gm);
    gui::Window(0, 19, 111, 920, 529, [this](int id) { OpponentListWindow(id); }, "", eng::GuiStyle::none());
    screens::TeamStrip(gm.opponentTeamIndex);
  }
  gui::DrawTexture(51, 111, 309, 27, I::TEX_CHOOSE_BATSMAN);
  if (continuePressed()) {
    gm.selectBatsman = true;
    screens::ListScrollReset(gm);
    if (screens::PlayerBats(gm)) bindBatters();
    screens::StopShellTimers(gm);
    matchTo(INGAME_STATES::BATSMAN_ENTERING_GROUND);
    GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
  }
  screens::DragScroll(gm.scrollPosition_Player, gm.touchZone_Player);
}

void PlayerSelectScreens::PlayerListWindow(int) { openersList(gm, gm.PlayerTeam, true); }

// The computer's pair is bound at once: its list takes no taps.
void PlayerSelectScreens::OpponentListWindow(int) { openersList(gm, gm.OpponentTeam, false); }

// ---- Next batter after a wicket ---------------------------------------------

void PlayerSelectScreens::BatsmanSelectScreen() {
  commonFrame(gm, false);
  if (screens::PlayerBats(gm)) {
    if (gm.selectBatsman) {
      const std::vector<int> ids = availableBatters(gm.PlayerTeam);
      // The first available player in squad order is the default; a tap on a row replaces it. With
      // nobody left, BatsManIndex keeps its old value and the screen can still be left by
      // Continue.
      if (!ids.empty())
        gm.BatsManIndex = ids.front();
      else
        eng::log::warning("BatsmanSelectScreen: no batter left to come in");
      gm.selectBatsman = false;
      // Opened on the list the pick is made from, down to the batter chosen
      // first: from the top, the cards left one row of it above the bottom.
      const float chosenRowEnd = batterRowY(static_cast<size_t>(std::max(0, gm.BatsManIndex))) - 22 + 75;
      // Scrolls just far enough for the chosen row's tap box to end at the bottom of the view.
      // Index 5 has its label at 370 + 410 = 780 and its box end at 780 - 22 + 75 = 833, from
      // which the view's height is taken; kListPlateTop is the least offset. The inner max keeps a
      // negative index from turning into a huge size_t.
      gm.scrollPosition_PlayerAfterOut.y = std::max(screens::kListPlateTop, chosenRowEnd - screens::kListView.height);
    }
    gui::BeginGroup(19, 111, 920, 529, "");
    PlayerListWindowAfterOut(0);
    gui::EndGroup();
    screens::TeamStrip(gm.playerTeamIndex);
    gui::DrawTexture(51, 111, 309, 27, I::TEX_CHOOSE_BATSMAN);
  } else {
    screens::TeamStrip(gm.opponentTeamIndex);
    gui::DrawTexture(51, 111, 309, 27, I::TEX_CHOOSE_BATSMAN);
    if (gm.selectBatsman) {
      gm.selectBatsman = false;
      const std::vector<int> ids = availableBatters(gm.OpponentTeam);
      if (ids.empty()) eng::log::warning("BatsmanSelectScreen: no batter left to come in");
      gm.BatsManIndex = uniformPick(ids, gm.BatsManIndex);
      bindBatters();
      gm.setGameStateAfter(gm.OverChange ? GAME_STATE::BOWLER_SELECT_SCREEN : GAME_STATE::INGAME, kNextBatterDelay);
    }
    gui::BeginGroup(19, 111, 920, 529, "");
    OpponentListWindowAfterOut(0);
    gui::EndGroup();
    screens::ListScrollReset(gm);
  }
  if (continuePressed()) {
    // Armed again for the next wicket, which would otherwise bring no new pick.
    gm.selectBatsman = true;
    screens::ListScrollReset(gm);
    if (screens::PlayerBats(gm)) bindBatters();
    screens::StopShellTimers(gm);
    matchTo(INGAME_STATES::SHOW_PITCH);
    const bool toBowler = gm.OverChange && !gm.isPlayingIPL && !gm.isPlayingWeekly_Tournament;
    GameStates::SetCurrent_State_TO(toBowler ? GAME_STATE::BOWLER_SELECT_SCREEN : GAME_STATE::INGAME);
  }
  screens::DragScroll(gm.scrollPosition_PlayerAfterOut, gm.touchZone_PlayerAfterOut);
}

void PlayerSelectScreens::PlayerListWindowAfterOut(int) {
  gm.scrollPosition_PlayerAfterOut =
      eng::Gui::beginScrollView(screens::kListView, gm.scrollPosition_PlayerAfterOut, {0, 0, 80, 1230});
  screens::BattingCards(gm, gm, gm.PlayerTeam);
  for (size_t i = 0; i < gm.PlayerTeam.size() && i < 11; ++i) {
    const Player_Details* p = gm.PlayerTeam[i].get();
    if (!p) continue;
    const int idx = static_cast<int>(i);
    const float y = batterRowY(i);
    const bool atCrease = idx == gm.BatsManIndex || idx == gm.RunnerIndex;
    // Being out wins over being at the crease, so a dismissed player whose index is still set is
    // not shown as batting.
    const eng::Color c = p->isOut ? gm.myYellowColor : atCrease ? gm.myOrangeColor : gm.myGrayColor;
    batterRow(*p, y, c);
    if (p->isOut)
      gui::Label(390, y, 175, 75, p->outStatus, 14, gm.myYellowColor);
    else if (!p->isAvailable)
      gui::Label(403, y, 175, 75, "Not out", 14, gm.myGrayColor);
    // Only BatsManIndex changes, the runner stays in. Rows of players who may not come in get no
    // tap box at all.
    if (p->isAvailable && invisibleButton(50, y - 22, 860, 75)) gm.BatsManIndex = idx;
  }
  eng::Gui::endScrollView();
}

void PlayerSelectScreens::OpponentListWindowAfterOut(int) {
  gm.scrollPosition_PlayerAfterOut =
      eng::Gui::beginScrollView(screens::kListView, gm.scrollPosition_PlayerAfterOut, {0, 0, 80, 1230});
  screens::BattingCards(gm, gm, gm.OpponentTeam);
  for (size_t i = 0; i < gm.OpponentTeam.size(); ++i) {
    const Player_Details* p = gm.OpponentTeam[i].get();
    if (!p) continue;
    const int idx = static_cast<int>(i);
    const float y = batterRowY(i);
    batterRow(*p, y, idx == gm.BatsManIndex || idx == gm.RunnerIndex ? gm.myOrangeColor : gm.myGrayColor);
    if (p->isOut || !p->isAvailable) gui::Label(420, y, 175, 75, p->outStatus, 14, gm.myGrayColor);
  }
  eng::Gui::endScrollView();
}

// ---- Bowler of the over -------------------------------------------------------

void PlayerSelectScreens::BowlerSelectScreen() {
  // The side not batting supplies the bowler. selectBowler plays the part selectBatsman has on the
  // batting screens: one pick on the first pass, then armed again by Continue.
  commonFrame(gm, false);
  if (screens::PlayerBats(gm)) {
    if (gm.selectBowler) {
      gm.BowlerIndex = uniformPick(bowlerCandidates(gm.OpponentTeam), gm.BowlerIndex);
      bindBowler();
      gm.setGameStateAfter(GAME_STATE::INGAME, kBowlerDelay);
      matchStartReport(gm);
      gm.selectBowler = false;
      // These modes leave the screen in the pass that opened it: the pick is made and bound, and
      // nothing below is drawn. The timer started a few lines up has to be stopped and
      // selectBowler set again, or the delayed switch would still come and the next over would
      // keep this bowler.
      if (gm.isPlayingIPL || gm.isPlayingWeekly_Tournament) {
        screens::ListScrollReset(gm);
        gm.selectBowler = true;
        screens::StopShellTimers(gm);
        GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
        matchTo(INGAME_STATES::SHOW_PITCH);
        return;
      }
    }
    gui::BeginGroup(19, 111, 920, 529, "");
    OpponentBowlingListWindow(0);
    gui::EndGroup();
    screens::TeamStrip(gm.opponentTeamIndex);
    gui::DrawTexture(51, 107, 287, 27, I::TEX_CHOOSE_BOWLER);
    screens::ListScrollReset(gm);
  } else {
    if (gm.selectBowler) {
      const std::vector<int> ids = bowlerCandidates(gm.PlayerTeam);
      // Default pick, in squad order. bowlerCandidates has already let in the used-up bowlers if
      // no other is left, so an empty list means the squad has nobody with a bowling kind.
      if (!ids.empty())
        gm.BowlerIndex = ids.front();
      else
        eng::log::warning("BowlerSelectScreen: the side has no bowler; the current bowler stays");
      gm.selectBowler = false;
    }
    gui::BeginGroup(19, 111, 920, 529, "");
    PlayerBowlingListWindow(0);
    gui::EndGroup();
    screens::TeamStrip(gm.playerTeamIndex);
    gui::DrawTexture(51, 107, 287, 27, I::TEX_CHOOSE_BOWLER);
  }
  if (continuePressed()) {
    screens::ListScrollReset(gm);
    if (!screens::PlayerBats(gm)) bindBowler();
    gm.selectBowler = true;
    screens::StopShellTimers(gm);
    GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
    matchTo(INGAME_STATES::SHOW_PITCH);
  }
  screens::DragScroll(gm.scrollPosition_PlayerBowling, gm.touchZone_PlayerBowling);
}

void PlayerSelectScreens::PlayerBowlingListWindow(int) {
  gm.scrollPosition_PlayerBowling =
      eng::Gui::beginScrollView(screens::kListView, gm.scrollPosition_PlayerBowling, {0, 0, 80, 1236});
  screens::BowlerCard(gm, gm, gm.PlayerTeam);
  const float y0 = static_cast<float>(gm.y);
  // Passing &gm.BowlerIndex gives the rows a place to write the tapped bowler; the last argument
  // tells them that no bowler has overs left, the case in which bowlerCandidates offers them all.
  screens::BowlingRows(gm, gm.PlayerTeam, y0 + 186, y0 + 161, gm.BowlerIndex, &gm.BowlerIndex, y0 + 163,
                       nobodyMayBowl(gm.PlayerTeam));
  eng::Gui::endScrollView();
}

void PlayerSelectScreens::OpponentBowlingListWindow(int) {
  gm.scrollPosition_PlayerBowling =
      eng::Gui::beginScrollView(screens::kListView, gm.scrollPosition_PlayerBowling, {0, 0, 80, 1236});
  screens::BowlerCard(gm, gm, gm.OpponentTeam);
  const float y0 = static_cast<float>(gm.y);
  // The computer's pick is not passed on: -1 matches no row, and the null pointer leaves nowhere
  // to write a tap.
  screens::BowlingRows(gm, gm.OpponentTeam, y0 + 186, y0 + 161, -1, nullptr, 0, false);
  eng::Gui::endScrollView();
}

// ---- Row under a touch (nothing calls these) -----------------------------------

int PlayerSelectScreens::TouchToRowIndex_Player(eng::Vec2 touchPos) {
  // Each of these lookups uses the offset, margins, row size and row count of its own list; mixing
  // them would map the touch to a wrong row.
  return screens::RowIndex(touchPos, gm.scrollPosition_Player, gm.windowMargin_Player, gm.listMargin_Player, gm.rowSize_Player,
                           gm.numRows_Player);
}

int PlayerSelectScreens::TouchToRowIndex_PlayerAfterOut(eng::Vec2 touchPos) {
  return screens::RowIndex(touchPos, gm.scrollPosition_PlayerAfterOut, gm.windowMargin_PlayerAfterOut,
                           gm.listMargin_PlayerAfterOut, gm.rowSize_PlayerAfterOut, gm.numRows_PlayerAfterOut);
}

int PlayerSelectScreens::TouchToRowIndex_PlayerBowling(eng::Vec2 touchPos) {
  return screens::RowIndex(touchPos, gm.scrollPosition_PlayerBowling, gm.windowMargin_PlayerBowling,
                           gm.listMargin_PlayerBowling, gm.rowSize_PlayerBowling, gm.numRows_PlayerBowling);
}
