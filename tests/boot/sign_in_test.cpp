// The sign-in screens: the guest button, the social sign-in with its 35 s
// time-out, and the account screen's sign-up.
#include "boot_fixture.h"
#include "platform/prefs/prefs_store.h"

namespace {

using eng::Prefs;
using G = GAME_STATE;

// Each test starts with a booted shell already on the sign-in screen, and one frame has run there
// before the first tap.
class SignInTest : public BootTest {
 protected:
  void SetUp() override {
    BootTest::SetUp();
    gm = bootShell();
    GameStates::SetCurrent_State_TO(G::MAINMENU_FBLOGIN);
    step();
  }
  GameManager* gm = nullptr;
};

constexpr float kSocialX = 481, kSocialY = 253, kGuestX = 481, kGuestY = 393;

TEST_F(SignInTest, GuestButtonGivesTheGuestProfileAndTheMainMenu) {
  // Coins, runs and both saved-match flags start away from the guest values, so the checks below
  // prove a reset and not an untouched default.
  gm->Total_Coins = 9000;
  gm->Total_Runs = 800;
  Prefs::setInt("WisShowGameSaveDataPopup", 1);
  Prefs::setInt("IPLisShowGameSaveDataPopup", 1);
  tap(kGuestX, kGuestY);
  EXPECT_EQ(G::MAIN_MENU, GameStates::currentState);
  EXPECT_EQ(4000, gm->Total_Coins);
  EXPECT_EQ(0, gm->Total_Runs);
  EXPECT_EQ(1, gm->Total_level);
  EXPECT_EQ(1, Prefs::getInt("isLoginAsGuest"));
  EXPECT_EQ(0, Prefs::getInt("isLoginAsFacebookUser"));
  EXPECT_EQ(0, Prefs::getInt("WisShowGameSaveDataPopup"));
  EXPECT_EQ(0, Prefs::getInt("IPLisShowGameSaveDataPopup"));
  EXPECT_EQ(4000, Prefs::getInt("Initial_coin"));
  EXPECT_FALSE(eng::prefs().hasUnsavedChanges());
}

TEST_F(SignInTest, SocialSignInHoldsTheScreenForThirtyFiveSeconds) {
  tap(kSocialX, kSocialY);
  EXPECT_TRUE(GameManager::isTryToConnectServer);
  EXPECT_TRUE(gm->isLoginAsFacebookUser);
  EXPECT_EQ(1, Prefs::getInt("isLoginAsFacebookUser"));
  tap(kGuestX, kGuestY);
  EXPECT_EQ(G::MAINMENU_FBLOGIN, GameStates::currentState) << "inert while signing in";
  // 0.1 s past the 35 s limit: the attempt is over, and the guest button that was ignored before
  // works again.
  seconds(35.1);
  EXPECT_FALSE(GameManager::isTryToConnectServer);
  tap(kGuestX, kGuestY);
  EXPECT_EQ(G::MAIN_MENU, GameStates::currentState);
}

TEST_F(SignInTest, SignUpOnTheAccountScreenLandsOnTheMainMenu) {
  GameStates::SetCurrent_State_TO(G::CUSTOMLOGIN);
  step();
  tap(272.2f + 96, 452.12f + 21);
  step();
  EXPECT_EQ(G::MAIN_MENU, GameStates::currentState);
  // SERVERSIGNUP has no row in the shell's registration table, so the frame after the sign-up
  // falls through to the main menu and leaves it as the previous state.
  EXPECT_EQ(G::SERVERSIGNUP, GameStates::previousState);
}

}  // namespace
