#include "tests/layout_check/screen_cases.h"

#include <cctype>

#include "content/match_scene.h"
#include "field/batsman_script.h"
#include "framework/swipe_control.h"
#include "platform/joystick/joystick.h"
#include "platform/core/time.h"
#include "shell/register_game_states.h"

namespace {

using G = GAME_STATE;
using F = ScreenFixture;

void outBatsmen(F& f, int count) {
  for (int i = 0; i < count; ++i) {
    auto& p = *f.gm->PlayerTeam[static_cast<size_t>(i)];
    p.isOut = true;
    p.isAvailable = false;
    p.BatsmanRuns = 9 + 4 * i;
    p.BallsPlayed = 7 + i;
    p.outStatus = "b " + f.gm->OpponentTeam[8]->Name;
  }
}

void result(F& f, bool won, bool tie) {
  eng::Prefs::setInt("QBetValue", 100);
  f.gm->isPlayerTeamWin = won;
  f.gm->isMatchDraw = tie;
  f.gm->isPlayerBatting = true;
  f.gm->TargetRuns = 43;
  f.gm->CurrentMatchRuns = tie ? 42 : won ? 45 : 21;
  f.gm->WicketCount = 4;
  f.gm->BatPowerMultiplier = 2;
  f.gm->count = 100000;
  f.overBackdrop([&f] { f.gm->Aftergamedecision(); });
}

void inMatchSettings(F& f, bool batting) {
  f.gm->isPlayerBatting = batting;
  f.match->isPlayerBatting = batting;
  f.match->currentState = batting ? INGAME_STATES::SHOW_PITCH : INGAME_STATES::START_BOWLING;
  f.open(G::SETTINGS);
}

void hud(F& f, bool batting) {
  f.playerBats(batting);
  f.gm->isPlayerBatting = batting;
  f.match->isBattingOnly = true;
  f.match->CurrentMatchRuns = 23;
  f.match->WicketCount = 2;
  f.match->NoOfOversDone = 2;
  f.match->goodBallCnt = 4;
  f.match->TargetRuns = 60;
  f.match->showLaftButton = batting;
  f.match->waitforsometime = 50;
  f.match->showSideSelectionBtn = !batting;
  f.match->waittoChangeSide = 20;
  f.match->isEnableFieldingSelection = !batting;
  f.match->currentState = INGAME_STATES::READY_TO_PLAY;
  f.overBackdrop([&f] { f.match->DisplayHUD(); });
}

// The batting HUD with the batsman's own controls: the side-step arrows and
// the shot buttons, or the joystick (placed as the match scene places it)
// with SHOT and LOFT.
void battingControls(F& f, bool joystick, bool backView = false) {
  f.gm->isBackview = backView;
  f.gm->cameraCount = backView ? 1 : 0;
  f.gm->isButtonMode = !joystick;
  f.gm->isJoyStickMode = joystick;
  f.gm->controlCount = joystick ? 2 : 1;
  auto* batsman = eng::GameObject::create("Batsman")->addComponent<BatsmanScript>();
  batsman->isBattingPos = true;
  if (joystick) {
    content::setUpBattingJoystick(*eng::GameObject::create("Controllers_MJ")->addComponent<eng::Joystick>());
  }
  hud(f, true);
  f.match->showStrokeButton = true;
  f.overBackdrop([&f, batsman] {
    f.match->DisplayHUD();
    batsman->BatsManOnGUI();
  });
}

// A help page: the chooser's batting or bowling button, then the page.
void helpPage(F& f, bool batting, int page) {
  f.open(G::HELP);
  if (batting) f.tap(230, 310);
  else f.tap(735, 320);
  f.seconds(0.5);  // the pager sets itself up 0.2 s after it starts
  if (SwipeControl1* pager = SwipeControl1::SharedInstance()) {
    pager->currentValue = page;
    pager->smoothValue = static_cast<float>(page);
  }
  f.seconds(1.5);
}

std::vector<ScreenCase> makeCases() {
  std::vector<ScreenCase> cases;
  // Every registered screen as it first opens.
  for (const ScreenRegistration& row : ScreenRegistrationTable()) {
    if (!row.handler) continue;
    const G s = row.state;
    cases.push_back({toString(s), "", [s](F& f) { f.open(s); }});
  }
  // The states a player meets.
  cases.push_back({"MAIN_MENU", "exit question", [](F& f) {
                     f.open(G::MAIN_MENU);
                     f.pressBack();
                   }});
  cases.push_back({"RETURN_QUESTION", "", [](F& f) { f.overBackdrop([&f] { f.gm->GoTO_Main_Menu_Popup(); }); }});
  cases.push_back({"SELECT_TEAM", "top stake", [](F& f) {
                     f.gm->Total_Coins = 100000;
                     f.gm->BetIndex = 9;
                     f.open(G::SELECT_TEAM);
                   }});
  cases.push_back({"GAME_DECISION", "won", [](F& f) { result(f, true, false); }});
  cases.push_back({"GAME_DECISION", "lost", [](F& f) { result(f, false, false); }});
  cases.push_back({"GAME_DECISION", "tie", [](F& f) { result(f, false, true); }});
  cases.push_back({"SETTINGS", "in match, open", [](F& f) { inMatchSettings(f, true); }});
  cases.push_back({"SETTINGS", "in match, locked", [](F& f) { inMatchSettings(f, false); }});
  cases.push_back({"START_BATSMAN_SELECT_SCREEN", "player picks", [](F& f) {
                     f.playerBats(true);
                     f.open(G::START_BATSMAN_SELECT_SCREEN);
                   }});
  cases.push_back({"BATSMAN_SELECT_SCREEN", "three out", [](F& f) {
                     f.playerBats(true);
                     outBatsmen(f, 3);
                     f.gm->selectBatsman = true;
                     f.open(G::BATSMAN_SELECT_SCREEN);
                   }});
  cases.push_back({"BATSMAN_SELECT_SCREEN", "all out", [](F& f) {
                     f.playerBats(true);
                     outBatsmen(f, 11);
                     f.gm->selectBatsman = true;
                     f.open(G::BATSMAN_SELECT_SCREEN);
                   }});
  cases.push_back({"BOWLER_SELECT_SCREEN", "player picks", [](F& f) {
                     f.playerBats(false);
                     f.gm->selectBowler = true;
                     f.open(G::BOWLER_SELECT_SCREEN);
                   }});
  cases.push_back({"SCORE_BOARD", "bowling card", [](F& f) {
                     f.gm->battingScoreBoard = false;
                     f.open(G::SCORE_BOARD);
                   }});
  cases.push_back({"SCORE_BOARD", "batting card, three out", [](F& f) {
                     outBatsmen(f, 3);
                     f.gm->battingScoreBoard = true;
                     f.open(G::SCORE_BOARD);
                   }});
  for (int page = 0; page < 8; ++page)
    cases.push_back({"HELP", "batting page " + std::to_string(page + 1), [page](F& f) { helpPage(f, true, page); }});
  for (int page = 0; page < 5; ++page)
    cases.push_back({"HELP", "bowling page " + std::to_string(page + 1), [page](F& f) { helpPage(f, false, page); }});
  cases.push_back({"HUD", "batting", [](F& f) { hud(f, true); }});
  cases.push_back({"HUD", "bowling", [](F& f) { hud(f, false); }});
  cases.push_back({"HUD", "button batting", [](F& f) { battingControls(f, false); }});
  cases.push_back({"HUD", "button batting, back view", [](F& f) { battingControls(f, false, true); }});
  cases.push_back({"HUD", "joystick batting", [](F& f) { battingControls(f, true); }});
  return cases;
}

}  // namespace

std::string ScreenCase::name() const {
  std::string n = screen + (state.empty() ? "" : "_" + state);
  for (char& c : n)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return n;
}

const std::vector<ScreenCase>& screenCases() {
  static const std::vector<ScreenCase> cases = makeCases();
  return cases;
}
