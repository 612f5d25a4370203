// The shell object: its singleton rule, the registration table, the delayed
// screen switch and the return to the main menu.
#include <algorithm>
#include <set>
#include <vector>

#include "boot_fixture.h"
#include "field/batsman_slow_animation.h"
#include "framework/game_hooks.h"
#include "match/in_gamecontroller.h"
#include "platform/prefs/prefs_store.h"
#include "shell/register_game_states.h"

namespace {

using eng::Prefs;
using G = GAME_STATE;

class ShellObjectTest : public BootTest {};

// The table is checked as plain data with no shell booted: its size, that no state repeats, that
// certain states stay out of it, and which states stand first and last.
TEST_F(ShellObjectTest, RegistrationTableHoldsEachOfItsFiftyFourStatesOnce) {
  const auto table = ScreenRegistrationTable();
  ASSERT_EQ(54u, table.size());
  std::set<G> states;
  for (const auto& row : table) EXPECT_TRUE(states.insert(row.state).second) << toString(row.state);
  for (G unhandled : {G::SPLASH_SCREEN, G::QUICK_MATCH, G::TOURNAMENT, G::CREDITS, G::GAME_WIN, G::GAME_LOSE,
                      G::TRK_LOGO, G::VELTO_LOGO, G::X_LOGO, G::SERVERSIGNUP, G::SURE_QUIT_POPUP,
                      G::LOGIN_TYPEPOPUP, G::T20_FIXTURE_SCREEN, G::T20_LEADERBOARD, G::LIVE_SCORE,
                      G::FULLSCOREBOARD_LIVE, G::SUB_CHALLANGES_THREE, G::SUB_CHALLANGES_FOUR,
                      G::SUB_CHALLANGES_FIVE, G::TERMS_QUICK_CHALLANGES})
    EXPECT_EQ(0u, states.count(unhandled)) << toString(unhandled);
  EXPECT_EQ(G::LOADING, table.front().state);
  EXPECT_EQ(G::NONE, table.back().state);
}

TEST_F(ShellObjectTest, BootRegistersTheBuiltScreensAndAnUnhandledStateShowsTheMainMenu) {
  bootShell();
  // A row may carry a null handler. Such a row must leave no entry in GameStates::States, while a
  // row with a handler must have one.
  for (const auto& row : ScreenRegistrationTable())
    EXPECT_EQ(row.handler != nullptr, GameStates::States.count(row.state) == 1) << row.handlerName;
  // This state has no row in the table, so the next frame finds no handler and turns to the main
  // menu; previousState keeps the state that was asked for.
  GameStates::SetCurrent_State_TO(G::SUB_CHALLANGES_THREE);
  step();
  EXPECT_EQ(G::MAIN_MENU, GameStates::currentState);
  EXPECT_EQ(G::SUB_CHALLANGES_THREE, GameStates::previousState);
}

TEST_F(ShellObjectTest, WakingInstallsTheFrameworkHooksWhichNeverHoldAGoneShell) {
  // Clearing the hooks first shows that the shell seen below was put there by bootShell and not
  // left over from an earlier test.
  GameHooks::install(nullptr);
  EXPECT_FALSE(GameHooks::get().shellPresent());
  GameManager* gm = bootShell();
  GameHooks& hooks = GameHooks::get();
  EXPECT_TRUE(hooks.shellPresent());
  EXPECT_EQ(&gm->gameObject(), hooks.clickSoundObject());
  gm->helpCount = 1;
  EXPECT_EQ(1, hooks.helpCount());

  // Nothing reinstalls the hooks here. Once the shell is destroyed they must answer with their
  // empty values, null and 0, although helpCount was 1 a moment before.
  eng::destroy(&gm->gameObject());
  step();
  EXPECT_FALSE(hooks.shellPresent());
  EXPECT_EQ(nullptr, hooks.clickSoundObject());
  EXPECT_EQ(0, hooks.helpCount());
}

TEST_F(ShellObjectTest, ASecondShellResetsTheStaticsAndGoes) {
  GameManager* first = bootShell();
  // The coins are a field of the first shell, while the three values below are statics. The second
  // shell must reset the statics and leave the coins at 777.
  first->Total_Coins = 777;
  GameManager::IsIPLRewarded = true;
  GameManager::isUserAllowToLogOut = true;
  GameManager::groupTeams[1] = {"x"};
  const size_t registered = GameStates::States.size();
  const int launches = Prefs::getInt("UniqueSessionAnalytics");

  auto* copyObject = eng::GameObject::create("GameManager");
  EXPECT_EQ(nullptr, copyObject->addComponent<GameManager>());
  step(2);
  EXPECT_FALSE(GameManager::IsIPLRewarded);
  EXPECT_FALSE(GameManager::isUserAllowToLogOut);
  EXPECT_TRUE(GameManager::groupTeams.empty());
  EXPECT_EQ(first, GameManager::SharedInstance());
  EXPECT_EQ(777, first->Total_Coins);
  EXPECT_EQ(registered, GameStates::States.size());
  EXPECT_EQ(launches, Prefs::getInt("UniqueSessionAnalytics")) << "the copy runs no boot";
}

TEST_F(ShellObjectTest, StateDelayActsByScreenFlagAndMatch) {
  // One round: the screen shown, the delayed target and two conditions, then the outcome.
  // matchMoved stands for SHOW_PITCH being raised and selectBowler being set, menuLoaded for one
  // load of MainMenu, which also ends the other routines.
  struct Case {
    G current, target;
    bool stopAll, match;
    G expectedScreen;
    bool matchMoved, menuLoaded;
  };
  // From SETTINGS the screen changes unless stopAllCoroutine is set, but the main menu is loaded
  // even then. GAME_DECISION keeps its screen. The last row repeats the INGAME one without a
  // match: the screen still changes and no match state moves.
  const std::vector<Case> cases{
      {G::SETTINGS, G::HELP, false, false, G::HELP, false, false},
      {G::SETTINGS, G::HELP, true, false, G::SETTINGS, false, false},
      {G::GAME_DECISION, G::HELP, false, false, G::GAME_DECISION, false, false},
      {G::SETTINGS, G::MAIN_MENU, false, false, G::MAIN_MENU, false, true},
      {G::SETTINGS, G::MAIN_MENU, true, false, G::SETTINGS, false, true},
      {G::INGAME, G::BOWLER_SELECT_SCREEN, false, true, G::BOWLER_SELECT_SCREEN, true, false},
      {G::BATSMAN_SELECT_SCREEN, G::INGAME, false, true, G::INGAME, true, false},
      {G::INGAME, G::BOWLER_SELECT_SCREEN, false, false, G::BOWLER_SELECT_SCREEN, false, false},
  };
  for (const Case& c : cases) {
    restart();
    // Stand-ins for the screens, registered before the shell registers the
    // game's own (the first registration wins), so no real screen acts here.
    for (G s : {G::HELP, G::INGAME, G::GAME_DECISION, G::BATSMAN_SELECT_SCREEN, G::BOWLER_SELECT_SCREEN})
      GameStates::RegisterStates(s, [] {});
    GameManager* gm = bootShell();
    std::vector<INGAME_STATES> matchStates;
    if (c.match) {
      // No start step: only the shell's delayed switch moves the match here.
      eng::GameObject::create("InGame")->addComponent<InGamecontroller>()->setEnabled(false);
      // The handler refers to the local matchStates and is keyed by its address, so it must be
      // removed by that key before the round ends. The load counter below follows the same rule.
      InGamecontroller::InGamecontrollerOnStateChanged.add(
          [&](INGAME_STATES, INGAME_STATES next) { matchStates.push_back(next); }, &matchStates);
    }
    int loads = 0;
    eng::SceneManager::sceneLoaded().add([&](const std::string& n) { loads += n == "MainMenu"; }, &loads);
    GameStates::SetCurrent_State_TO(c.current);
    // Setting the start screen may itself move the match, so whatever it raised is dropped and
    // selectBowler is cleared. What is seen later then comes from the delayed switch.
    matchStates.clear();
    gm->selectBowler = false;
    gm->stopAllCoroutine = c.stopAll;
    gm->startRoutine("StateDelay", gm->StateDelay(c.target, 1));
    // A second routine that is still running after the 1.1 s played here unless StateDelay stops
    // it, so the count below tells whether the others were stopped.
    gm->startRoutine("other", gm->InitializeFb(30));
    const std::string what = std::string(toString(c.current)) + " -> " + toString(c.target);
    // 0.9 s and then 0.2 s more straddle the delay of 1 s: the old screen must hold at 0.9 and the
    // outcome be in place at 1.1.
    seconds(0.9);
    EXPECT_EQ(c.current, GameStates::currentState) << what << ": too early";
    seconds(0.2);
    EXPECT_EQ(c.expectedScreen, GameStates::currentState) << what;
    const bool showPitch = std::find(matchStates.begin(), matchStates.end(), INGAME_STATES::SHOW_PITCH) !=
                           matchStates.end();
    EXPECT_EQ(c.matchMoved, showPitch) << what;
    if (c.match) {
      EXPECT_EQ(c.matchMoved, gm->selectBowler) << what;
    }
    EXPECT_EQ(c.menuLoaded, loads == 1) << what;
    EXPECT_EQ(c.menuLoaded ? 0 : 1, gm->runningRoutineCount()) << what << ": the other steps";
    InGamecontroller::InGamecontrollerOnStateChanged.removeKey(&matchStates);
    eng::SceneManager::sceneLoaded().removeKey(&loads);
  }
}

TEST_F(ShellObjectTest, GoToMainMenuSavesAMatchOnlyWhileOneIsLoaded) {
  for (bool inMatch : {false, true}) {
    restart();
    GameManager* gm = bootShell();
    gm->DataPrefix = "Q";
    if (inMatch) eng::GameObject::create("InGame")->addComponent<InGamecontroller>();
    GameStates::SetCurrent_State_TO(G::SETTINGS);
    gui::isBackKeyPressed = true;
    gm->GoTOMainMenu();
    EXPECT_EQ(G::MAIN_MENU, GameStates::currentState);
    EXPECT_FALSE(gui::isBackKeyPressed);
    EXPECT_EQ(inMatch ? 1 : 0, Prefs::getInt("QisShowGameSaveDataPopup")) << "in match " << inMatch;
    EXPECT_FALSE(eng::prefs().hasUnsavedChanges()) << "in match " << inMatch;
    step();
    EXPECT_EQ(gm, GameManager::SharedInstance()) << "the shell survives the menu load";
  }
}

TEST_F(ShellObjectTest, TimeScaleChangesOnlyInAMatchAndWaitsForTheSlowMotionCutIn) {
  GameManager* gm = bootShell();
  // Without an InGamecontroller the call has no effect, so a pause asked for on a menu leaves time
  // at 1.
  gm->setTimeScale(0);
  EXPECT_EQ(1.0f, eng::Time::timeScale()) << "no match: nothing changes";
  auto* match = eng::GameObject::create("InGame")->addComponent<InGamecontroller>();
  // A pause stops time whether the loft is armed or not, and resume starts it.
  for (bool loft : {false, true}) {
    match->isLaftShot = loft;
    gm->setTimeScale(0);
    EXPECT_EQ(0.0f, eng::Time::timeScale()) << "loft " << loft;
    EXPECT_EQ(0.0f, gm->TimeScale) << "loft " << loft;
    gm->setTimeScale(1);
    EXPECT_EQ(1.0f, eng::Time::timeScale()) << "loft " << loft;
  }
  // The cut-in holds time stopped until it ends itself.
  eng::Time::setTimeScale(0);
  Batsman_Slow_Animation::is_BatsmanSlow_Animation_Playing = true;
  // While the cut-in flag is set a resume must leave time at 0. Once the flag is cleared the same
  // call brings it back to 1.
  gm->setTimeScale(1);
  EXPECT_EQ(0.0f, eng::Time::timeScale());
  gm->setTimeScale(0);
  EXPECT_EQ(0.0f, gm->TimeScale);
  Batsman_Slow_Animation::is_BatsmanSlow_Animation_Playing = false;
  gm->setTimeScale(1);
  EXPECT_EQ(1.0f, eng::Time::timeScale());
}

}  // namespace
