// The sign-in screens, the guest button, the sign-in time-out and the end of
// a sign-in. No server is contacted: signing in sets flags and waits.
#include "framework/game_states.h"
#include "framework/gui.h"
#include "framework/gui_manager.h"
#include "framework/i_game_loading.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/gui/gui.h"
#include "platform/prefs/prefs_store.h"
#include "shell/game_manager.h"
#include "shell/match_save_data.h"
#include "shell/message_popups.h"
#include "shell/sign_in.h"

using eng::Prefs;
using I = IMAGE_TYPE;

namespace {

// Does nothing when there is no loading manager, so callers need no check of their own.
void setSpinner(bool on) {
  if (IGameLoading* spinner = IGameLoading::_loadingmanager.get()) spinner->SetLoader(on);
}

// The flag writes of a social-network sign-in.
void markSocialSignIn(GameManager& self) {
  // The shared instance may be null, so it is set only when present; the object passed in gets the
  // flag in every case. None of the writes here is flushed, so a caller that needs them on disk
  // must save.
  if (SignInState* shared = GameManager::SharedInstance()) shared->isLoginAsFacebookUser = true;
  Prefs::setString("PrevLoginFbID", "");
  Prefs::setString("firstTimeUser", "yes");
  Prefs::setString("ServerLoginCredit", "no");
  Prefs::setString("CheckFirstTimeForUser", "no");
  Prefs::setInt("isLoginAsGuest", 0);
  self.isLoginAsFacebookUser = true;
  Prefs::setInt("isLoginAsFacebookUser", 1);
}

}  // namespace

// Puts the guest's starting figures in the live fields and in the preferences together: 4000
// coins, no runs and no power-ups. Total_level goes back to 1 in memory only; no preference is
// written for it here.
void SignIn::resetGuestProfile() {
  gm.Weekly_Total_PowerUp = 0;
  gm.IngameFlag = false;
  gm.Total_PowerUp = 0;
  gm.Total_Runs = 0;
  gm.Total_level = 1;
  gm.Total_Coins = 4000;
  Prefs::setInt("Initial_coin", 4000);
  Prefs::setInt("Total_PowerUp", 0);
  Prefs::setInt("Total_Runs", 0);
  Prefs::setInt("WTotal_PowerUp", 0);
  Prefs::save();
}

// Each gui::Button call both draws its button and reports a press, so a branch runs in the pass in
// which the button was pressed.
void SignIn::MainMenuFBLogin() {
  gui::isBackKeyPressed = false;
  gui::DrawTexture(0, 0, 960, 640, I::TEX_COMMON_BG);
  gui::DrawTexture(0, 0, 960, 640, I::TEX_FACEBOOK_BG);
  // The buttons are dead while a sign-in is pending or a popup is open, so a second press cannot
  // start another time-out on top of the first.
  eng::Gui::setEnabled(!gm.isTryToConnectServer && !gm.isPop);

  if (gui::Button(299, 228, 364, 51, I::BTN_FBLOGIN_NORMAL, I::BTN_FBLOGIN_ACTIVE, false, nullptr, "")) {
    markSocialSignIn(gm);
    Prefs::save();
    gm.isTryToConnectServer = true;
    // After 35 seconds this routine clears the flag set above and stops the spinner. Without it
    // nothing in this branch would make the buttons usable again.
    gm.startRoutine("WaitForLogin", WaitForLogin(gm));
    setSpinner(true);
  }
  if (gui::Button(299, 368, 364, 51, I::BTN_GUEST_NORMAL, I::BTN_GUEST_ACTIVE, false, nullptr, "")) {
    MatchSaveData(gm).ResetNormalMatchPrefs();
    MatchSaveData(gm).ResetWeeklyMatchPrefs();
    Prefs::setInt("isLoginAsGuest", 1);
    Prefs::setInt("isLoginAsFacebookUser", 0);
    gm.isAllowWeeklyTornament = false;
    Prefs::setString("firstTimeUser", "yes");
    Prefs::setString("CheckFirstTimeForUser", "no");
    Prefs::setString("NewFacebookUser", "yes");
    // SetToMainmenu stores "yes" here at the end of a sign-in, so this takes back the mark of an
    // earlier account before the guest plays.
    if (Prefs::getString("ServerLoginCredit") == "yes") {
      Prefs::setString("ServerLoginCredit", "no");
      Prefs::setString("CheckFirstTimeForUser", "no");
    }
    Prefs::setInt("WisShowGameSaveDataPopup", 0);
    Prefs::setInt("IPLisShowGameSaveDataPopup", 0);
    // Comes after the preference writes above because this branch makes no save call of its own:
    // the save that ends resetGuestProfile flushes them too.
    resetGuestProfile();
    gm.isLoginAsFacebookUser = false;
    gm.isPop = false;
    GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
  }
  // The account sign-in button is drawn; it has no action.
  (void)gui::Button(299, 298, 362, 50, I::BTN_SERVER_LOGIN_NORMAL, I::BTN_SERVER_LOGIN_ACTIVE, false, nullptr, "");
}

void SignIn::CustomLoginPage() {
  gui::isBackKeyPressed = false;
  gm.loginstyle.fontSize = 40;
  gm.loginstyle.normal.textColor = eng::Color::white();
  // Set again on every pass, so the buttons follow the two flags without any other code having to
  // switch them.
  eng::Gui::setEnabled(!gm.isPop && !gm.isTryToConnectServer);
  gui::DrawTexture(0, 0, 960, 640, I::TEX_SERVERLOGIN);
  gui::BeginGroup(0, 10, 718.7f, 640, "");
  gui::EndGroup();

  if (gui::Button(272.2f, 452.12f, 193, 43, I::BTN_SIGNUP_NORMAL, I::BTN_SIGNUP_ACTIVE, false, nullptr, "")) {
    Prefs::setString("ServerLoginCredit", "no");
    gm.isTryToConnectServer = false;
    GameStates::SetCurrent_State_TO(GAME_STATE::SERVERSIGNUP);
    gm.isPop = false;
  }
  if (gui::Button(503.4f, 452.12f, 193, 43, I::BTN_SERVERLOGIN_NORMAL, I::BTN_SERVERLOGIN_ACTIVE, false, nullptr,
                  "")) {
    gm.isTryToConnectServer = true;
    UserAuthentication();
    setSpinner(true);
  }
  if (gui::Button(83, 545, 163, 68, I::BTN_BACK_NORMAL, I::BTN_BACK_ACTIVE, false, nullptr, "")) {
    Prefs::setString("CheckFirstTimeForUser", "no");
    Prefs::setString("ServerLoginCredit", "no");
    // Back leaves no popup, spinner or pending flag behind. MainMenuFBLogin, the screen it returns
    // to, disables its buttons while isPop or isTryToConnectServer is set, so a flag left on would
    // lock the player out there.
    gm.currentPopUp(POP_TYPE::NONE);
    setSpinner(false);
    gm.isPop = false;
    gm.isTryToConnectServer = false;
    GameStates::SetCurrent_State_TO(GAME_STATE::MAINMENU_FBLOGIN);
  }
}

void SignIn::UserAuthentication() { setSpinner(true); }

// Ends the wait after a fixed 35 seconds without looking at how the sign-in went. The GameManager
// is held by reference across the wait and must still exist when the routine resumes.
eng::Routine SignIn::WaitForLogin(GameManager& gm) {
  co_await eng::WaitForSeconds{35};
  setSpinner(false);
  gm.isTryToConnectServer = false;
}

// Repeats the flag writes of the sign-in button after 10 seconds. It leaves isTryToConnectServer
// alone, so the screens' buttons are not disabled by it.
eng::Routine SignIn::ReloginWithFb(GameManager& gm) {
  co_await eng::WaitForSeconds{10};
  markSocialSignIn(gm);
  setSpinner(true);
}

void SignIn::SetToMainmenu() {
  gm.isTryToConnectServer = false;
  // Keyed by the shell object, as the banner removes itself by it.
  eng::Behaviour* shell = &gm;
  // Removing the old entry first keeps a second sign-in from registering the welcome twice.
  GUIManager::OnWelcome.removeKey(shell);
  // The handler keeps an eng::Ref and resolves it when called, so a shell object destroyed before
  // the welcome is due is skipped instead of used.
  GUIManager::OnWelcome.add([self = eng::Ref<GameManager>(&gm)] {
    if (GameManager* shellObject = self.get()) MessagePopups(*shellObject).WelcomeScreen();
  }, shell);
  GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
  gm.SetGameLevel();
  Prefs::setString("ServerLoginCredit", "yes");
  Prefs::setString("CheckFirstTimeForUser", "yes");
}

void SignIn::AutoLoadFB() {}
void SignIn::AutoCustomLogin() {}
