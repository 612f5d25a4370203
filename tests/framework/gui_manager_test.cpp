// The root GUI pass: screen dispatch, the back key by screen, the exit popup
// and the return-to-main-menu question, the loading overlay, the welcome hook.
#include <string>

#include "framework/gui_manager.h"
#include "framework/i_game_loading.h"
#include "match/in_gamecontroller.h"
#include "menus/menu_screens.h"
#include "platform/vendor/fake_ad_network.h"
#include "platform/vendor/vendors.h"
#include "services/intestitial_ads_handler.h"
#include "shell/game_manager.h"
#include "tests/framework/framework_fixture.h"

using eng::Prefs;

// Runs GUIManager frame by frame against a fake ad network and checks what is drawn, counted and
// switched. A test builds either the driver alone or the whole shell, makes a screen current with
// showScreen, then sends back presses and taps. The results show in gui::isBackKeyPressed (a press
// still waiting), gui::backKeycount, the exit popup fields and the recorded draw commands. Much of
// that state is static and outlives the scene, so set-up and tear-down clear OnWelcome, and
// tear-down also resets the popup state.
class GuiManagerTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    eng::Vendors::setAdNetwork(&ads_);
    eng::GameObject::create("Ads")->addComponent<IntestitialAdsHandler>();
    addTexture("TEX_QUIT_GAME_BG");
    addTexture("TEX_LOADING_SCREEN");
    GUIManager::OnWelcome.clear();
  }
  void TearDown() override {
    GUIManager::OnWelcome.clear();
    GameManager::currentPopUp(POP_TYPE::NONE);
    GameManager::isPop = false;
    FrameworkTest::TearDown();
    // ads_ is a member of this fixture, so the global pointer to it has to be cleared before the
    // fixture is destroyed.
    eng::Vendors::setAdNetwork(nullptr);
  }

  // The driver alone, as on a scene without the shell object.
  GUIManager* driverOnly() { return eng::GameObject::create("Driver")->addComponent<GUIManager>(); }
  // The shell object with its driver; the shell's boot is kept from running.
  // The menus answer its hooks, as the game installs them at start.
  GUIManager* withShell() {
    menu_screens::install();
    shell_ = eng::GameObject::create("GameManager")->addComponent<GameManager>();
    shell_->setEnabled(false);
    // Fetched, not added: the shell's object already carries a driver, so one scene uses either
    // this helper or driverOnly().
    return shell_->getComponent<GUIManager>();
  }
  // A screen that draws nothing becomes the current one.
  void showScreen(GAME_STATE s) {
    // The empty handler is needed, because a screen without one is replaced by MAIN_MENU on the
    // next pass. The first registration wins, so a handler that a test registered earlier stays in
    // force.
    GameStates::RegisterStates(s, [] {});
    GameStates::SetCurrent_State_TO(s);
  }
  int exitAds() const { return static_cast<int>(ads_.placements("showInterstitial").size()); }

  eng::FakeAdNetwork ads_;
  GameManager* shell_ = nullptr;
};

TEST_F(GuiManagerTest, BackKeyByScreen) {
  struct Case {
    GAME_STATE screen;
    bool pendingAfter;  // left for the screen to consume
    bool exitPopup;
    int interstitials;
  };
  // MAIN_MENU is the only row that uses up the press itself: it opens the exit popup and shows one
  // interstitial. The other rows leave the press pending and show no advert.
  const Case cases[] = {
      {GAME_STATE::LOADING, true, false, 0},        {GAME_STATE::TRIBUTE_SCREEN, true, false, 0},
      {GAME_STATE::LOGO_SCREEN, true, false, 0},    {GAME_STATE::MAINMENU_FBLOGIN, true, false, 0},
      {GAME_STATE::SETTINGS, true, false, 0},       {GAME_STATE::CUSTOMLOGIN, true, false, 0},
      {GAME_STATE::MAIN_MENU, false, true, 1},      {GAME_STATE::HELP, true, false, 0},
      {GAME_STATE::PAUSE_TO_MAIN_MENU, true, false, 0}, {GAME_STATE::TERMS, true, false, 0},
      {GAME_STATE::COMPETITION_DETAILS_SCREEN, true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(toString(c.screen));
    eng::Engine::get().resetForTests();
    // The engine reset starts a new scene, so the ads handler from SetUp is created again for each
    // row.
    eng::GameObject::create("Ads")->addComponent<IntestitialAdsHandler>();
    ads_.clearCalls();
    gui::resetForTests();
    GameStates::resetForTests();
    GUIManager* driver = driverOnly();
    showScreen(c.screen);
    // Screens that keep the press for their own back button also close an exit popup left up.
    const bool keepsPress = c.pendingAfter && c.screen != GAME_STATE::HELP && c.screen != GAME_STATE::TERMS &&
                            c.screen != GAME_STATE::PAUSE_TO_MAIN_MENU &&
                            c.screen != GAME_STATE::COMPETITION_DETAILS_SCREEN;
    // For these screens the popup starts open, so finding it closed afterwards proves that the
    // press closed it. For the other rows it starts closed.
    driver->store_popup_exit = keepsPress;
    pressBack();
    step();
    EXPECT_EQ(gui::isBackKeyPressed, c.pendingAfter);
    // The press is counted once on each screen, even on MAIN_MENU where the pending flag is
    // already cleared.
    EXPECT_EQ(gui::backKeycount, 1);
    EXPECT_EQ(driver->store_popup_exit, c.exitPopup);
    EXPECT_EQ(drewTexture("TEX_QUIT_GAME_BG"), c.exitPopup);
    EXPECT_EQ(exitAds(), c.interstitials);
  }
}

TEST_F(GuiManagerTest, ExitPopupFirstPressAdvertsSecondPressCloses) {
  GUIManager* driver = driverOnly();
  showScreen(GAME_STATE::MAIN_MENU);
  eng::LogCapture log;

  pressBack();
  step();
  EXPECT_TRUE(driver->store_popup_exit);
  EXPECT_TRUE(drewText("Do you want to exit \n\n   from the game ? "));
  ASSERT_EQ(exitAds(), 1);
  EXPECT_EQ(ads_.placements("showInterstitial")[0], "GameExit");
  EXPECT_EQ(log.count("InterstitialAd: Show Ad"), 1u);

  pressBack();  // closes in the pass that draws it; no second advert
  EXPECT_FALSE(driver->store_popup_exit);
  // Closing puts the count back to 0, so the next press is treated as a first one again: over the
  // three presses the adverts total 1, 1, 2.
  EXPECT_EQ(driver->backkeypresscount, 0);
  EXPECT_EQ(exitAds(), 1);

  pressBack();  // starts over
  EXPECT_EQ(exitAds(), 2);

  tap(496, 449);  // NO
  EXPECT_FALSE(driver->store_popup_exit);
  EXPECT_EQ(driver->backkeypresscount, 0);
  // NO closes the popup and resets its count, but must not request a quit.
  EXPECT_FALSE(eng::Application::quitRequested());
}

TEST_F(GuiManagerTest, ExitPopupYesDiscardsAGuestsSavedMatchesAndQuits) {
  withShell();
  shell_->isLoginAsFacebookUser = true;
  shell_->IngameFlag = true;
  showScreen(GAME_STATE::MAIN_MENU);
  Prefs::setInt("isLoginAsGuest", 1);
  const char* keys[] = {"QisShowGameSaveDataPopup", "TisShowGameSaveDataPopup", "HisShowGameSaveDataPopup",
                        "QFistSaveData",            "TFistSaveData",            "HFistSaveData",
                        "isPlayingTournamentSET",   "isFunModeSET"};
  // Each key starts at 1, so a 0 after YES is a real clear and not a value that was never set.
  for (const char* k : keys) Prefs::setInt(k, 1);
  Prefs::setString("isSucessfulLogin", "yes");

  pressBack();
  step();
  tap(496, 379);  // YES
  for (const char* k : keys) EXPECT_EQ(Prefs::getInt(k), 0) << k;
  EXPECT_FALSE(shell_->IngameFlag);
  EXPECT_EQ(Prefs::getString("isSucessfulLogin"), "no");
  EXPECT_TRUE(eng::Application::quitRequested());
}

TEST_F(GuiManagerTest, ReturnQuestionCountsOnlyThePressesMadeWhileItIsUp) {
  withShell();
  showScreen(GAME_STATE::MAIN_MENU);
  pressBack();  // exit popup up
  pressBack();  // and closed: two presses counted
  step();
  // These two presses are left over from the main menu. If the question counted them as its own,
  // it would close as soon as it opened.
  ASSERT_EQ(gui::backKeycount, 2);

  showScreen(GAME_STATE::INGAME);
  pressBack();
  step(3);
  EXPECT_TRUE(gui::isBackKeyPressed) << "the question stays up";
  // Three more frames do not raise the count; it takes a new press, so the question is not closed
  // by the press that opened it.
  EXPECT_EQ(gui::backKeycount, 1);
  EXPECT_TRUE(drewText("DO YOU WANT TO RETURN \nTO\nMAIN MENU?"));

  pressBack();  // a second press closes it
  step();
  EXPECT_FALSE(gui::isBackKeyPressed);
  EXPECT_FALSE(drewText("DO YOU WANT TO RETURN \nTO\nMAIN MENU?"));
  // Closing the question with the back key is a refusal, so the match screen stays current.
  EXPECT_EQ(GameStates::currentState, GAME_STATE::INGAME);
}

TEST_F(GuiManagerTest, RootPassRestartsTheCountWhenTheQuestionOpens) {
  driverOnly();  // no shell: the question itself is not drawn, the count still restarts
  showScreen(GAME_STATE::INGAME);
  gui::backKeycount = 4;  // presses left over from other screens
  pressBack();
  // The leftovers are dropped and the opening press is counted, so 4 becomes 1, not 5.
  EXPECT_EQ(gui::backKeycount, 1);
  EXPECT_TRUE(gui::isBackKeyPressed);
  pressBack();  // while it is up, presses count on
  EXPECT_EQ(gui::backKeycount, 2);
}

TEST_F(GuiManagerTest, StorePopupSwallowsTheBackPressAndEndsThePass) {
  withShell();
  showScreen(GAME_STATE::STORE);
  shell_->_CurrGameState = GAME_STATE::STORE;
  shell_->store_popup = true;
  int welcomes = 0;
  // The hook runs once in each pass that reaches it, which makes it a pass counter: 2 for an idle
  // frame, and 4 - 1 = 3 when the first of four passes stops early.
  GUIManager::OnWelcome.add([&] { ++welcomes; });
  step();
  ASSERT_EQ(welcomes, 2);  // an idle frame: two passes

  welcomes = 0;
  input_.keyDown(eng::Key::Escape);
  step();  // Layout, KeyDown, Layout, Repaint: the first pass ends early
  EXPECT_EQ(welcomes, 3);
  EXPECT_FALSE(gui::isBackKeyPressed);
  EXPECT_FALSE(drewText("DO YOU WANT TO RETURN \nTO\nMAIN MENU?"));
}

TEST_F(GuiManagerTest, BackKeyIsIgnoredOnThePauseMenuWhileTheShellExists) {
  driverOnly();
  showScreen(GAME_STATE::PAUSE_MENU);
  pressBack();
  EXPECT_TRUE(gui::isBackKeyPressed) << "no shell object: the press counts";

  eng::Engine::get().resetForTests();
  // The press from the first half is still pending with a count of 1; without this reset the
  // checks for false and 0 below would see it.
  gui::resetForTests();
  withShell();
  GameStates::currentState = GAME_STATE::PAUSE_MENU;
  pressBack();
  EXPECT_FALSE(gui::isBackKeyPressed);
  EXPECT_EQ(gui::backKeycount, 0);
}

TEST_F(GuiManagerTest, ScreenWithoutHandlerFallsBackToTheMainMenuOnTheNextPass) {
  driverOnly();
  int menuPasses = 0;
  GameStates::RegisterStates(GAME_STATE::MAIN_MENU, [&] { ++menuPasses; });
  // A handler that switches screens from inside itself (its captures must survive the switch).
  const std::string payload(64, 'x');
  GameStates::RegisterStates(GAME_STATE::HELP, [&, payload] {
    GameStates::SetCurrent_State_TO(GAME_STATE::T20_FIXTURE_SCREEN);
    // The switch replaces _currentState while this very handler is running. Reading the captured
    // string afterwards only works if the running handler was kept alive through the switch; 64
    // characters is long enough that common string implementations keep it on the heap.
    EXPECT_EQ(payload.size(), 64u);
  });
  GameStates::SetCurrent_State_TO(GAME_STATE::HELP);
  // One frame has two passes. In the first, HELP switches to T20_FIXTURE_SCREEN; the second finds
  // no handler there and switches to MAIN_MENU. The menu therefore draws only in the two passes of
  // the next frame.
  step();
  EXPECT_EQ(GameStates::currentState, GAME_STATE::MAIN_MENU);
  EXPECT_EQ(GameStates::previousState, GAME_STATE::T20_FIXTURE_SCREEN);
  EXPECT_EQ(menuPasses, 0) << "the main menu draws from the pass after the switch";
  step();
  EXPECT_EQ(menuPasses, 2);
}

TEST_F(GuiManagerTest, LoadingOverlayCoversTheScreenWithATipAndKeepsTheSpinnerOff) {
  GUIManager* driver = withShell();
  showScreen(GAME_STATE::MAIN_MENU);
  auto* spinner = eng::GameObject::create("Spinner")->addComponent<IGameLoading>();
  spinner->SetLoader(true);
  shell_->isLoading = true;
  driver->_CurrLoadingTextIndex = 5;
  step();
  // SetLoader(true) turned the spinner on above, so the loading overlay itself must have switched
  // it off during the frame.
  EXPECT_FALSE(spinner->enabled());
  const eng::DrawCommand* bg = draws().findTexture("TEX_LOADING_SCREEN");
  ASSERT_TRUE(bg);
  EXPECT_FLOAT_EQ(bg->rect.width, 960);
  const eng::DrawCommand* tip = draws().findText(GUIManager::LoadingMessages[5]);
  ASSERT_TRUE(tip);
  EXPECT_EQ(tip->fontSize, 22);
  EXPECT_EQ(tip->alignment, eng::TextAnchor::MiddleCenter);
  // The escaped bytes are the UTF-8 form of a curly apostrophe, so the message has to stay UTF-8
  // in the source.
  EXPECT_NE(std::string(GUIManager::LoadingMessages[5]).find("aren\xE2\x80\x99t"), std::string::npos);

  // The pick is random, so it is repeated to give an index outside 0 to 6 a chance to show.
  for (int i = 0; i < 50; ++i) {
    driver->SetRandomLoadingText();
    EXPECT_GE(driver->_CurrLoadingTextIndex, 0);
    EXPECT_LT(driver->_CurrLoadingTextIndex, 7);
  }
}

TEST_F(GuiManagerTest, WelcomeHandlerMayRemoveItselfWhileItRuns) {
  driverOnly();
  showScreen(GAME_STATE::MAIN_MENU);
  int calls = 0;
  const int key = 0;
  GUIManager::OnWelcome.add(
      [&] {
        if (++calls == 3) GUIManager::OnWelcome.removeKey(&key);
      },
      &key);
  // Five frames of two passes would give ten calls. The count stops at 3 because the third call
  // removes its own entry, while the event is still in the middle of calling it.
  step(5);
  EXPECT_EQ(calls, 3);
  EXPECT_TRUE(GUIManager::OnWelcome.empty());
}
