/*
 * Builds the table of screen states that the layout check draws, pairing a screen and state name
 * with a function that sets the state up on a fixture. Building the table runs none of those
 * functions. When one is called, it writes figures and flags into the game manager, the match or
 * the preferences, then opens a registered screen or hands the fixture a drawing routine. Figures
 * are mostly written before the screen opens, while popup flags and taps come after it. The HUD
 * cases share one base setup and change it afterwards, so their order of calls matters.
 */
#include "tests/layout_check/screen_cases.h"

#include <cctype>

#include "content/match_scene.h"
#include "field/batsman_script.h"
#include "framework/game_states.h"
#include "framework/gui.h"
#include "framework/swipe_control.h"
#include "framework/swipe_scrollable_objects.h"
#include "match/match_screens.h"
#include "match/result_screens.h"
#include "menus/gacha_manager.h"
#include "menus/gacha_outcome_table.h"
#include "menus/menu_screens.h"
#include "menus/menu_strips.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/animation/animation.h"
#include "platform/render/camera.h"
#include "platform/joystick/joystick.h"
#include "platform/prefs/prefs_store.h"
#include "shell/game_manager.h"
#include "shell/register_game_states.h"

namespace {

using G = GAME_STATE;
using F = ScreenFixture;

// Puts out the first `count` players of the batting order, with figures that differ from row to
// row: a count of 3 gives 9 off 7, 13 off 8 and 17 off 9. The team is indexed directly, so `count`
// must not exceed its size. Call it before the screen opens.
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

// Sets up a finished chase of 43 and draws its result. The caller picks the outcome through the
// two flags; nothing here derives it from the runs, so the flags and the runs have to be kept in
// agreement.
void result(F& f, bool won, bool tie) {
  eng::Prefs::setInt("QBetValue", 100);
  f.gm->isPlayerTeamWin = won;
  f.gm->isMatchDraw = tie;
  f.gm->isPlayerBatting = true;
  f.gm->TargetRuns = 43;
  // A tie is tested first, so it decides the runs whatever `won` says: 42 is one short of the
  // target of 43 and leaves the sides level, 45 passes it, and 21 falls well short.
  f.gm->CurrentMatchRuns = tie ? 42 : won ? 45 : 21;
  f.gm->WicketCount = 4;
  f.gm->BatPowerMultiplier = 2;
  f.gm->count = 100000;
  f.overMatchScene([&f] { ResultScreens(*f.gm).Aftergamedecision(); });
}

// The settings screen as opened during a match. The batting flag is held by both the game manager
// and the match, so both are set alike, and the match state is chosen to suit: waiting at the
// pitch when the player bats, a ball being bowled when he does not. All of it is in place before
// the screen opens.
void inMatchSettings(F& f, bool batting) {
  f.gm->isPlayerBatting = batting;
  f.match->isPlayerBatting = batting;
  f.match->currentState = batting ? INGAME_STATES::SHOW_PITCH : INGAME_STATES::START_BOWLING;
  f.open(G::SETTINGS);
}

// The base of the HUD cases: 23 for 2 after 2 overs and 4 balls, chasing 60. Callers build on it
// by changing fields after it returns and, where they need more than the plain HUD, by handing
// over a drawing of their own.
void hud(F& f, bool batting) {
  f.playerBats(batting);
  f.gm->isPlayerBatting = batting;
  f.match->isBattingOnly = true;
  f.match->CurrentMatchRuns = 23;
  f.match->WicketCount = 2;
  f.match->NoOfOversDone = 2;
  f.match->goodBallCnt = 4;
  f.match->TargetRuns = 60;
  // The controls of the two sides exclude each other: the loft toggle comes up only when batting,
  // the side choice and the fielding selection only when bowling.
  f.match->showLaftButton = batting;
  f.match->waitforsometime = 50;
  f.match->showSideSelectionBtn = !batting;
  f.match->waittoChangeSide = 20;
  f.match->isEnableFieldingSelection = !batting;
  f.match->currentState = INGAME_STATES::READY_TO_PLAY;
  f.overBackdrop([&f] { f.match->DisplayHUD(); });
}

// The run-up of a ball the player bats, the loft toggle up: the tap that
// started the ball (TAP TO PLAY) was at the middle of the play button.
void runUp(F& f) {
  hud(f, true);
  // Has to follow `hud`, which leaves the match in READY_TO_PLAY; set before it, the run-up state
  // would be overwritten.
  f.match->currentState = INGAME_STATES::START_BOWLING;
  f.overBackdrop([&f] { f.match->DisplayHUD(); });
}

// The ball hit and running possible: the RUN button, the HUD with it.
void running(F& f) {
  // The drawing below keeps this bare pointer, so the batsman must live for as long as the drawing
  // is in use.
  auto* batsman = eng::GameObject::create("Batsman")->addComponent<BatsmanScript>();
  hud(f, true);
  f.match->takeRunDecision = true;
  f.match->toggleRunButton = true;
  // Later calls draw over earlier ones, so the batsman's own controls end up on top of the HUD.
  f.overBackdrop([&f, batsman] {
    f.match->readyToPlay();
    f.match->DisplayHUD();
    batsman->BatsManOnGUI();
  });
}

// The batting HUD with the batsman's own controls: the side-step arrows and
// the shot buttons, or the joystick (placed as the match scene places it)
// with SHOT and LOFT.
void battingControls(F& f, bool joystick, bool backView = false) {
  // The view and the control mode are each stored twice, as flags and as a counter, and the pairs
  // must agree: back view goes with a `cameraCount` of 1, the joystick with a `controlCount` of 2
  // and buttons with 1.
  f.gm->isBackview = backView;
  f.gm->cameraCount = backView ? 1 : 0;
  f.gm->isButtonMode = !joystick;
  f.gm->isJoyStickMode = joystick;
  f.gm->controlCount = joystick ? 2 : 1;
  auto* batsman = eng::GameObject::create("Batsman")->addComponent<BatsmanScript>();
  batsman->isBattingPos = true;
  // Only the joystick cases create a joystick, so nothing of it can show up among the buttons.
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
  // The page set shown depends on which half of the 960 wide chooser is tapped: batting is on the
  // left, bowling on the right.
  if (batting) f.tap(230, 310);
  else f.tap(735, 320);
  f.seconds(0.5);  // the pager sets itself up 0.2 s after it starts
  // The pager is moved directly rather than swiped. The page number and its float counterpart are
  // set together so that they name the same page; `page` counts from 0. Without a pager the help
  // stays on the page it opened at, and no failure is raised here.
  if (SwipeControl1* pager = SwipeControl1::SharedInstance()) {
    pager->currentValue = page;
    pager->smoothValue = static_cast<float>(page);
  }
  f.seconds(1.5);
}

// The next batter after a wicket, reached as play reaches it: from the
// match, with the striker just out and the chooser to make its pick.
void afterAWicket(F& f, bool playerBats) {
  // Works for either side: the batting team supplies the two batters, and the other team the
  // catcher and bowler named in the dismissal.
  f.playerBats(playerBats);
  auto& side = playerBats ? f.gm->PlayerTeam : f.gm->OpponentTeam;
  const auto& fielding = playerBats ? f.gm->OpponentTeam : f.gm->PlayerTeam;
  auto& out = *side[0];
  out.isOut = true;
  out.isAvailable = false;
  out.BatsmanRuns = 14;
  out.BallsPlayed = 11;
  out.outStatus = "c " + fielding[3]->Name + " b " + fielding[8]->Name;
  // Unavailable but not out: that difference keeps him from being picked again while still marking
  // him as batting. The striker above has both flags changed.
  side[1]->isAvailable = false;  // the non-striker stays in
  side[1]->BatsmanRuns = 6;
  // These indexes must match the players prepared above: 0 is the striker who is out, 1 the
  // non-striker.
  f.gm->BatsManIndex = 0;
  f.gm->RunnerIndex = 1;
  f.match->WicketCount = 1;
  f.gm->selectBatsman = true;
  // Passing through INGAME makes the match the state before the chooser. `open` would come from
  // the main menu instead.
  GameStates::SetCurrent_State_TO(G::INGAME);
  GameStates::SetCurrent_State_TO(G::BATSMAN_SELECT_SCREEN);
  f.step(2);
}

// The spin-to-win machine of its own scene, with `spins` left. The window
// draws only the GUI, so a backdrop under it stands in for the machine's
// camera.
GachaManager* spinToWinMachine(F& f, int spins) {
  // Written before the scene loads, so the number of spins is already there when the machine
  // starts.
  eng::Prefs::setInt("totalBalls", spins);
  GameStates::SetCurrent_State_TO(G::NONE);
  eng::SceneManager::loadScene("MINI_GAME_GECHA");
  f.step(2);
  f.addGui([] {
     gui::setGUIScale();
     gui::DrawTexture(0, 0, 960, 640, IMAGE_TYPE::TEX_COMMON_BG);
   })->setGuiDepth(1000);
  GachaManager* machine = GachaManager::SharedInstance();
  // This records a failure but does not end the function, so a null machine can be returned.
  // Callers test the pointer before they use it.
  EXPECT_TRUE(machine) << "the spin-to-win scene has no machine";
  f.step(2);
  return machine;
}

// The machine's last spin landed: the end popup with its picture.
void spinToWinEnd(F& f, int runsBefore, const GachaOutcome& last, bool thenBack = false) {
  // Starts with no spins left. The runs gained earlier and the end flag are set before the outcome
  // is applied, so the outcome lands on a finished game. The same outcome then serves two cases:
  // with 9 runs before it the case is "out with runs", with 0 it is "try again".
  GachaManager* machine = spinToWinMachine(f, 0);
  if (!machine) return;
  machine->totlaRunsGains = runsBefore;
  machine->isGameEnd = true;
  machine->applyOutcome(last);
  f.step(2);
  if (thenBack) f.tap(25 + 49, 588 + 21);  // the machine's back button, still there under the popup
  f.step(2);
}

// The quick-challenge HUD as a round starts: the objective banner slid in
// and held, the counters as they stand.
void challengeHud(F& f, int league, int round, bool firstDone, bool secondDone) {
  // Comes first because it sets the general HUD fields and a drawing of its own; the challenge's
  // fields and drawing follow. `round` counts from 0, so 9 is the tenth round.
  hud(f, true);
  f.gm->isPlayingQuickChallenges = true;
  f.gm->LeagueSelectedNo = league;
  // A static member, not tied to one fixture, so a case that shows a particular round sets it
  // first.
  SwipeScrollableObjects2::currentSelectedOption = round;
  // Called once the league and round are chosen, so that the texts belong to them.
  f.match->buildObjectiveTexts();
  f.match->secondaryObj1 = firstDone;
  f.match->secondaryObj2 = secondDone;
  f.match->isObjectiveAchieved = true;
  // The banner skips its slide: its offset is put 3 past the full movement, it is marked as on its
  // way back, and its clock starts now.
  f.match->PlateOffset1 = f.match->PlateMovement1 + 3;
  f.match->reverse1 = true;
  f.match->StartTime = eng::Time::time();
  f.overBackdrop([&f] {
    f.match->DisplayHUD();
    f.match->showPitch();
  });
}

// The hit-and-score result after an innings of `runs` in `balls`, the best
// before it `bestRuns` in `bestBalls`; a new best opens on its own panel.
void hitAndScoreResult(F& f, int runs, int balls, int bestRuns, int bestBalls, bool newBest,
                       bool facebookUser = false) {
  // `newBest` only sets a flag; nothing here compares the innings with the best, so the caller
  // passes figures that fit. The new-best cases give 25 in 14 for both, as if the record were
  // already updated, and the plain one gives 12 in 9 against 25 in 14.
  f.gm->isFunMode = true;
  f.gm->BatPowerMultiplier = 4;
  f.match->CurrentMatchRuns = runs;
  f.match->no_FunBallsPlayed = balls;
  f.match->no_oldMatchRuns = bestRuns;
  f.match->no_oldFunBallPlayed = bestBalls;
  f.match->facebookpostflag = newBest;
  // Written for both answers, so a value left in the preferences cannot decide which panel
  // appears.
  eng::Prefs::setInt("isLoginAsFacebookUser", facebookUser ? 1 : 0);
  f.overBackdrop([&f] { f.match->resetFunMode(); });
}

// Hit-and-score's intro popup over its first ball: the fly-over ended (the
// main camera's clips stand still), the match between balls.
void hitAndScoreIntro(F& f) {
  // The camera, its tag and its Animation are made before the drawing is handed over. No clip is
  // added to the Animation, so no fly-over is playing when the popup is drawn.
  f.gm->isFunMode = true;
  f.gm->showstartfunmodeinfo = true;
  eng::GameObject* camera = eng::GameObject::create("Main Camera");
  camera->setTag("MainCamera");
  camera->addComponent<eng::Camera>();
  camera->addComponent<eng::Animation>();
  f.match->currentState = INGAME_STATES::SHOW_PITCH;
  f.overMatchScene([&f] { f.match->showPitch(); });
}

std::vector<ScreenCase> makeCases() {
  std::vector<ScreenCase> cases;
  // Every registered screen as it first opens: the match's and the menus'
  // rows filled first, as the game does at start.
  match_screens::install();
  menu_screens::install();
  for (const ScreenRegistration& row : ScreenRegistrationTable()) {
    // A row without a handler has no screen to draw and gets no case.
    if (!row.handler) continue;
    // Copied so that the function stored below holds its own state value, whichever row the loop
    // has moved on to by the time it runs.
    const G s = row.state;
    cases.push_back({toString(s), "", [s](F& f) { f.open(s); }});
  }
  // The states a player meets.
  cases.push_back({"MAIN_MENU", "exit question", [](F& f) {
                     f.open(G::MAIN_MENU);
                     f.pressBack();
                   }});
  cases.push_back({"RETURN_QUESTION", "", [](F& f) { f.overBackdrop([&f] { MenuStrips(*f.gm).GoTO_Main_Menu_Popup(); }); }});
  cases.push_back({"SELECT_TEAM", "top stake", [](F& f) {
                     // The coins are raised along with the stake and before the screen opens, so
                     // the top stake is shown to a player who holds plenty.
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
                     // Eleven puts the whole side out, leaving nobody to pick.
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
  // Pages count from 0 in the pager and from 1 in the case names, so page 0 is "batting page 1".
  // Batting has eight pages, bowling five.
  for (int page = 0; page < 8; ++page)
    cases.push_back({"HELP", "batting page " + std::to_string(page + 1), [page](F& f) { helpPage(f, true, page); }});
  for (int page = 0; page < 5; ++page)
    cases.push_back({"HELP", "bowling page " + std::to_string(page + 1), [page](F& f) { helpPage(f, false, page); }});
  cases.push_back({"HUD", "batting", [](F& f) { hud(f, true); }});
  // The last value is where the press that started the ball landed, which lets the check look for
  // controls that come up under it.
  cases.push_back({"HUD", "batting, run-up", runUp, kPlayButtonMiddle});
  cases.push_back({"HUD", "batting, running", running});
  cases.push_back({"HUD", "bowling", [](F& f) { hud(f, false); }});
  cases.push_back({"HUD", "button batting", [](F& f) { battingControls(f, false); }});
  cases.push_back({"HUD", "button batting, back view", [](F& f) { battingControls(f, false, true); }});
  cases.push_back({"HUD", "joystick batting", [](F& f) { battingControls(f, true); }});
  cases.push_back({"BATSMAN_SELECT_SCREEN", "after a wicket", [](F& f) { afterAWicket(f, true); }});
  cases.push_back({"BATSMAN_SELECT_SCREEN", "computer's side after a wicket", [](F& f) { afterAWicket(f, false); }});
  cases.push_back({"STORE", "purchase question", [](F& f) {
                     f.open(G::STORE);
                     // Raised once the store is open, then given two steps, so the popup is drawn
                     // over a store that is already showing.
                     f.gm->store_popup = true;
                     f.step(2);
                   }});
  cases.push_back({"STORE", "short of coins", [](F& f) {
                     f.open(G::STORE);
                     f.gm->store_popup_insufficient_coins = true;
                     f.step(2);
                   }});
  cases.push_back({"COMPLETE_PREVIOUS_QUICK_CHALLANGES", "round 6 for 2000", [](F& f) {
                     f.gm->LeagueSelectedNo = 1;
                     // Option 5 counted from 0 is the round 6 of the case's name.
                     SwipeScrollableObjects2::currentSelectedOption = 5;
                     f.open(G::COMPLETE_PREVIOUS_QUICK_CHALLANGES);
                   }});
  cases.push_back({"STORE", "from the pause menu", [](F& f) {
                     f.playerBats(true);
                     f.match->currentState = INGAME_STATES::SHOW_PITCH;
                     // Reaches the store by the player's own route, from the match through the
                     // pause menu and its STORE button, since `open` would arrive from the main
                     // menu.
                     GameStates::SetCurrent_State_TO(G::INGAME);
                     GameStates::SetCurrent_State_TO(G::PAUSE_MENU);
                     f.step(2);
                     f.tap(175 + 120, 356 + 34);  // STORE
                     f.step(2);
                   }});
  cases.push_back({"SPIN_TO_WIN", "pack ticked", [](F& f) {
                     f.open(G::SPIN_TO_WIN);
                     // Works out to y = 327: two row steps of 34 down from 248, then 11 into the
                     // row.
                     f.tap(240, 248 + 34 * 2 + 11);
                   }});
  cases.push_back({"SPIN_TO_WIN", "short of coins", [](F& f) {
                     f.gm->Total_Coins = 0;
                     f.open(G::SPIN_TO_WIN);
                     f.gm->showppopupflag = true;
                     f.step(2);
                   }});
  cases.push_back({"SPIN_TO_WIN_MACHINE", "", [](F& f) { spinToWinMachine(f, 12); }});
  cases.push_back({"SPIN_TO_WIN_MACHINE", "after a spin", [](F& f) {
                     GachaManager* machine = spinToWinMachine(f, 12);
                     // Applied directly instead of pressing SPIN, so the case does not depend on a
                     // chance result.
                     if (machine) machine->applyOutcome(GachaOutcomeTable(50, 70, 1));
                     f.step(2);
                   }});
  cases.push_back({"SPIN_TO_WIN_MACHINE", "back popup", [](F& f) {
                     if (GachaManager* machine = spinToWinMachine(f, 12)) machine->totlaRunsGains = 9;
                     f.tap(25 + 49, 588 + 21);
                   }});
  // The end popup comes up as the last spin's hold ends, under a player
  // who may be pressing SPIN again.
  cases.push_back({"SPIN_TO_WIN_MACHINE", "won", [](F& f) { spinToWinEnd(f, 9, GachaOutcomeTable(50, 70, 1)); },
                   kSpinButtonMiddle});
  cases.push_back({"SPIN_TO_WIN_MACHINE", "out with runs",
                   [](F& f) { spinToWinEnd(f, 9, GachaOutcomeTable(99, 1, 1)); }, kSpinButtonMiddle});
  cases.push_back({"SPIN_TO_WIN_MACHINE", "try again", [](F& f) { spinToWinEnd(f, 0, GachaOutcomeTable(99, 1, 1)); },
                   kSpinButtonMiddle});
  cases.push_back({"SPIN_TO_WIN_MACHINE", "back popup after a spin", [](F& f) {
                     if (GachaManager* machine = spinToWinMachine(f, 12)) machine->applyOutcome(GachaOutcomeTable(50, 70, 1));
                     f.step(2);
                     f.tap(25 + 49, 588 + 21);
                   }});
  cases.push_back({"SPIN_TO_WIN_MACHINE", "back over try again",
                   [](F& f) { spinToWinEnd(f, 0, GachaOutcomeTable(99, 1, 1), true); }});
  // The first and last of the rounds tried, in two leagues, give four cases. The function copies
  // `league` and `round`, which are gone by the time it runs.
  for (int league : {1, 2})
    for (int round : {0, 9}) {
      const std::string at = "league " + std::to_string(league) + " round " + std::to_string(round + 1);
      cases.push_back(
          {"HUD", "challenge objective, " + at, [=](F& f) { challengeHud(f, league, round, false, false); }});
    }
  cases.push_back({"HUD", "challenge objective, first done", [](F& f) { challengeHud(f, 1, 0, true, false); }});
  cases.push_back({"HUD", "challenge objective, second done", [](F& f) { challengeHud(f, 1, 0, false, true); }});
  cases.push_back({"HIT_N_SCORE_RESULT", "new best", [](F& f) { hitAndScoreResult(f, 25, 14, 25, 14, true); }});
  cases.push_back({"HIT_N_SCORE_RESULT", "new best, post question",
                   [](F& f) { hitAndScoreResult(f, 25, 14, 25, 14, true, true); }});
  cases.push_back({"HIT_N_SCORE_RESULT", "", [](F& f) { hitAndScoreResult(f, 12, 9, 25, 14, false); }});
  // A best of 0 in 0 balls stands for a player with no earlier round.
  cases.push_back({"HIT_N_SCORE_RESULT", "first round of 0 in 4 balls",
                   [](F& f) { hitAndScoreResult(f, 0, 4, 0, 0, false); }});
  cases.push_back({"HIT_N_SCORE_RESULT", "a hundred in a hundred balls",
                   [](F& f) { hitAndScoreResult(f, 112, 100, 124, 108, false); }});
  // Hit-and-score's two popups before its first ball: how the mode is batted.
  cases.push_back({"HIT_N_SCORE_INTRO", "", [](F& f) { hitAndScoreIntro(f); }});
  cases.push_back({"HIT_N_SCORE_INTRO", "guide", [](F& f) {
                     f.gm->isFunMode = true;
                     f.overMatchScene([&f] { f.match->funModeTutorial(); });
                   }});
  return cases;
}

}  // namespace

// Joins the two parts with an underscore, or gives the screen alone when the state is empty. Each
// character that is not a letter or digit becomes one underscore, without merging: "HUD" with
// "batting, run-up" gives "HUD_batting__run_up". States that differ only in punctuation would
// therefore share a name, and GoogleTest needs unique ones.
std::string ScreenCase::name() const {
  std::string n = screen + (state.empty() ? "" : "_" + state);
  for (char& c : n)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return n;
}

// The table is built on the first call, which also installs the screen rows, and is kept until the
// program ends. References and indexes into it stay valid between calls.
const std::vector<ScreenCase>& screenCases() {
  static const std::vector<ScreenCase> cases = makeCases();
  return cases;
}
