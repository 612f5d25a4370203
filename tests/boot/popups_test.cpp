// The message box, the welcome banner, the return-to-menu question and the
// insufficient-coins screen.
#include <algorithm>
#include <vector>

#include "boot_fixture.h"
#include "platform/prefs/prefs_store.h"
#include "shell/message_popups.h"
#include "shell/sign_in.h"

namespace {

using eng::Prefs;
using G = GAME_STATE;
using P = POP_TYPE;

// These tests raise a popup over a plain CREDITS screen, through GameManager::currentPopUp, the
// back key or a state change, step a frame so that it draws, then tap it and read the popup kind,
// isPop, the game state and the stored keys. The popup kind, isPop and the push text are statics
// of GameManager, which the base fixture clears around each test. The welcome banner and the score
// text are driven directly, through SignIn and MessagePopups objects made on the shell.
class PopupsTest : public BootTest {
 protected:
  void SetUp() override {
    BootTest::SetUp();
    gm = bootShell();
    GameStates::RegisterStates(G::CREDITS, [] {});  // a screen with no handler of its own that leaves the back key alone
    GameStates::SetCurrent_State_TO(G::CREDITS);
    step();
  }
  GameManager* gm = nullptr;
};

TEST_F(PopupsTest, EachKindShowsItsTextExactly) {
  struct Case {
    P kind;
    const char* text;
  };
  const std::vector<Case> cases{
      {P::NONETWORK, "Network Error occur"},
      {P::WRONGSYSTEMDATE, "Please Check Sytem Time "},
      {P::ALREADY_EXIST_USER, "User  with Same id already Exist"},
      {P::PASSWORDMISMATCH, "Password  didn't Match"},
      {P::GAMEEXIT, " Do you want to Exit?"},
      {P::ALREADYPLAYEDTODAYIPL, "Today your not able to Play IPL "},
      {P::FACEBOOKLOGIN, " Login  using Facebook to Challenge/Invite friends "},
      {P::LIVEMATCH_MESSAGE, " Coming Soon "},
      {P::NOADSAVAILABLE, "No Ads Available For Now "},
  };
  for (const Case& c : cases) {
    GameManager::currentPopUp(c.kind);
    step();
    EXPECT_TRUE(drewText(c.text)) << toString(c.kind);
    EXPECT_TRUE(GameManager::isPop) << toString(c.kind);
  }
  int withText = 0;
  // The loop starts past NONE. The fixture has emptied pushMessage, so PUSHMESSAGE yields no text
  // and is the one other kind not counted. Every kind must return a real string, since a null
  // cannot be turned into std::string.
  for (int k = 1; k < POP_TYPE_COUNT; ++k) withText += std::string(MessageBoxText(static_cast<P>(k))).empty() ? 0 : 1;
  EXPECT_EQ(POP_TYPE_COUNT - 2, withText) << "every kind but NONE and an empty push message";
  // A value outside the enum gives an empty string and not null; EXPECT_STREQ tells the two apart.
  EXPECT_STREQ("", MessageBoxText(static_cast<P>(99)));
}

TEST_F(PopupsTest, NoneDrawsNothing) {
  GameManager::currentPopUp(P::NONE);
  step();
  EXPECT_FALSE(drewText("Network Error occur"));
  EXPECT_FALSE(GameManager::isPop);
}

TEST_F(PopupsTest, OkClosesTheBox) {
  GameManager::currentPopUp(P::NOADSAVAILABLE);
  // Drawing the box clears this flag, not the OK button: it is already false after the step,
  // before the tap.
  gm->noADsAvailable = true;
  step();
  EXPECT_FALSE(gm->noADsAvailable);
  // The point is the button's position plus an offset into it, which comes to (483.6, 393).
  tap(407.6f + 76, 359 + 34);
  EXPECT_EQ(P::NONE, GameManager::currentPopUp());
  EXPECT_FALSE(GameManager::isPop);
}

TEST_F(PopupsTest, APushMessageClosesOnATouchAnywhere) {
  GameManager::pushMessage = "Hello there";
  GameManager::currentPopUp(P::PUSHMESSAGE);
  step();
  EXPECT_TRUE(drewText("Hello there"));
  // Far from where the OK button of the other boxes sits, so only a touch-anywhere rule can close
  // this one.
  tap(30, 600);
  EXPECT_EQ(P::NONE, GameManager::currentPopUp());
}

TEST_F(PopupsTest, ConnectivityOkMakesTheMissingPlayerAGuest) {
  // These values differ from a new guest's 4000 coins, 0 runs and level 1, so each check below
  // proves a reset.
  gm->Total_Coins = 9000;
  gm->Total_Runs = 500;
  gm->Total_level = 6;
  GameManager::currentPopUp(P::ISSUEWITHLOGINWITHSERVER);
  step();
  tap(503 + 76, 377 + 34);
  EXPECT_EQ(P::NONE, GameManager::currentPopUp());
  EXPECT_EQ(G::MAIN_MENU, GameStates::currentState);
  EXPECT_EQ(4000, gm->Total_Coins);
  EXPECT_EQ(0, gm->Total_Runs);
  EXPECT_EQ(1, gm->Total_level);
  EXPECT_EQ(1, Prefs::getInt("isLoginAsGuest"));
  EXPECT_EQ(4000, Prefs::getInt("Initial_coin"));
}

TEST_F(PopupsTest, TheWelcomeBannerRemovesItselfOnItsHundredAndSixtyFirstPass) {
  gm->incPosy = 0;
  gm->incrementWelcomePos = 0;
  int passes = 0;
  // The counter joins the list before the banner does, so the list holds two handlers while the
  // banner is up and one after it has gone.
  GUIManager::OnWelcome.add([&] { ++passes; }, &passes);
  SignIn(*gm).SetToMainmenu();
  EXPECT_EQ(G::MAIN_MENU, GameStates::currentState);
  EXPECT_EQ("yes", Prefs::getString("ServerLoginCredit"));
  // It slides down for 80 passes and opens for 160, and goes on the 161st, not before.
  for (int pass = 1; pass <= 160; ++pass) {
    GUIManager::OnWelcome.invoke();
    ASSERT_EQ(2u, GUIManager::OnWelcome.size()) << "gone after pass " << pass;
    // Exact comparison is sound here because multiples of 0.5 and 5 of this size have no rounding
    // error in a float. Pass 80 gives 40 and 400; pass 160 gives 80, with the slide still held at
    // 400.
    ASSERT_EQ(0.5f * static_cast<float>(pass), gm->incrementWelcomePos) << "pass " << pass;
    ASSERT_EQ(std::min(5.0f * static_cast<float>(pass), 400.0f), gm->incPosy) << "pass " << pass;
  }
  // On this pass the banner takes itself off the list while the list is being run, and the counter
  // must still be called. The opening goes back to 0 for the next welcome, while the slide stays
  // at 400.
  GUIManager::OnWelcome.invoke();
  EXPECT_EQ(161, passes);
  EXPECT_EQ(1u, GUIManager::OnWelcome.size()) << "only the counter is left";
  EXPECT_EQ(0.0f, gm->incrementWelcomePos);
  EXPECT_EQ(400.0f, gm->incPosy);
}

TEST_F(PopupsTest, GetFbDataSplitsTheScoreText) {
  gm->isLoginAsFacebookUser = true;
  struct Case {
    const char* score;
    int runs, coins;
  };
  // The last six characters are the coins and what stands before them the runs, so "12345678"
  // gives 12 and 345678. A short text such as "42" is all runs, with 1000 coins. A part that is
  // not a number falls back by itself: "ab34567890" keeps its coins with 0 runs, and "1234abcdef"
  // keeps its runs with 2000 coins.
  for (const Case c : std::vector<Case>{{"1234567890", 1234, 567890},
                                        {"123456789", 123, 456789},
                                        {"12345678", 12, 345678},
                                        {"42", 42, 1000},
                                        {"0", 0, 2000},
                                        {"ab34567890", 0, 567890},
                                        {"1234abcdef", 1234, 2000},
                                        {"", 0, 1000}}) {
    MessagePopups(*gm).GetFBData(c.score);
    EXPECT_EQ(c.runs, gm->Total_Runs) << '"' << c.score << '"';
    EXPECT_EQ(c.coins, gm->Total_Coins) << '"' << c.score << '"';
    EXPECT_EQ(c.coins, Prefs::getInt("Initial_coin")) << '"' << c.score << '"';
  }
}

// The question must start its own count when it opens. With 3 presses left over it still has to
// survive the first press, close on the second and leave the count at 0.
TEST_F(PopupsTest, ReturnQuestionCountsOnlyThePressesMadeWhileItIsUp) {
  const char* question = "DO YOU WANT TO RETURN \nTO\nMAIN MENU?";
  gui::backKeycount = 3;  // left over from the exit popup of the main menu
  pressBack();
  step();
  EXPECT_TRUE(drewText(question)) << "the first press opens it and it stays";
  EXPECT_TRUE(GameManager::isPop);
  pressBack();
  step();
  EXPECT_FALSE(drewText(question)) << "the second press closes it";
  EXPECT_FALSE(GameManager::isPop);
  EXPECT_EQ(G::CREDITS, GameStates::currentState);
  EXPECT_EQ(0, gui::backKeycount);
}

TEST_F(PopupsTest, ReturnQuestionYesGoesToTheMainMenu) {
  pressBack();
  step();
  tap(420 + 76, 345 + 34);
  EXPECT_EQ(G::MAIN_MENU, GameStates::currentState);
  // A press still marked here could be taken by the main menu as a request to leave the game.
  EXPECT_FALSE(gui::isBackKeyPressed);
  EXPECT_EQ(0, Prefs::getInt("isShowGameSaveDataPopup")) << "no match, nothing saved";
}

TEST_F(PopupsTest, InsufficientCoinsTextFollowsTheMode) {
  struct Case {
    bool cup, weekly;
    const char* text;
  };
  // The cup flag picks the first text, the weekly flag the second, and with neither set the quick
  // match text is shown. Both flags are written in each pass so that none lingers from the case
  // before.
  for (const Case c : std::vector<Case>{
           {true, false, "You Need To Have Mininum 500 Coins To Play Tournament "},
           {false, true, "You Need To Have Mininum 5000 Coins To Play Weekly Tournament"},
           {false, false, "You Need To Have Mininum 50 Coins To Play Quick Match "}}) {
    gm->isInsufficientBal1 = c.cup;
    gm->isPlayingWeekly_Tournament = c.weekly;
    GameStates::SetCurrent_State_TO(G::INSUFFICIENT_POPUP);
    step();
    EXPECT_TRUE(drewText(c.text)) << c.text;
  }
  tap(840 + 19, 174 + 18);
  EXPECT_EQ(G::MAIN_MENU, GameStates::currentState);
}

}  // namespace
