// The game's one message box (PopupState::currentPopUp), the stored-score
// reader of a social-network player, and the welcome banner.
#include <array>
#include <charconv>
#include <optional>
#include <string>

#include "framework/game_states.h"
#include "framework/gui.h"
#include "framework/gui_manager.h"
#include "framework/i_game_loading.h"
#include "platform/core/object.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/prefs/prefs_store.h"
#include "shell/game_manager.h"
#include "shell/message_popups.h"
#include "shell/sign_in.h"

using eng::Prefs;
using I = IMAGE_TYPE;

namespace {

// One row of the table below. The box's left edge, width and height are the same for every row, so
// only the top edge and the text size vary.
struct MessageBox {
  const char* text;  // nullptr: the text of PopupState::pushMessage
  int fontSize;
  float y;
};

// By POP_TYPE value; the texts keep their spacing exactly.
constexpr std::array<MessageBox, 21> kMessages{{
    {"", 0, 0},
    {"Network Error occur", 24, 140},
    {"Please Check Sytem Time ", 24, 140},
    {"Server not Responding", 24, 140},
    {"User  with Same id already Exist", 24, 140},
    {"Password  didn't Match", 24, 140},
    {"Please Enter Valid EmailId", 24, 140},
    {"UserName/ID can not be blank", 24, 140},
    {"Password can not be blank", 24, 140},
    {"Authentication Fail", 24, 140},
    {"UserName Already Exist", 24, 140},
    {" Do you want to Exit?", 32, 120},
    {"No Access to Facebook Server", 24, 140},
    {nullptr, 32, 120},
    {"Today your not able to Play IPL ", 32, 120},
    {"Issue With FB Connectivity Login As Guest ", 32, 120},
    {"Issue With Network Connectivity Login As Guest ", 32, 120},
    {" Login  using Facebook to Challenge/Invite friends ", 32, 120},
    {" Login  using Facebook/Server to proceed ", 32, 120},
    {" Coming Soon ", 32, 120},
    {"No Ads Available For Now ", 32, 120},
}};

// Does nothing when no loading manager exists, so callers need no check.
void setSpinner(bool on) {
  if (IGameLoading* spinner = IGameLoading::_loadingmanager.get()) spinner->SetLoader(on);
}

// The whole text must be one number that fits an int: "12a", " 5", "+5" and an empty string all
// give nullopt, while "007" gives 7.
std::optional<int> parseInt(const std::string& s) {
  int v = 0;
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, v);
  if (ec != std::errc() || p != end || s.empty()) return std::nullopt;
  return v;
}

void closeBox() {
  SignInState::isTryToConnectServer = false;
  PopupState::currentPopUp(POP_TYPE::NONE);
  setSpinner(false);
  PopupState::isPop = false;
}

}  // namespace

// The result can point into pushMessage itself, so use it before that string changes. NONE and
// values past the table give an empty text.
const char* MessageBoxText(POP_TYPE kind) {
  const auto i = static_cast<size_t>(kind);
  if (i >= kMessages.size() || kind == POP_TYPE::NONE) return "";
  return kMessages[i].text ? kMessages[i].text : PopupState::pushMessage.c_str();
}

// Runs again on every GUI pass until closeBox sets the kind back to NONE, so the flag and store
// writes below repeat while a box is up and must stay harmless when repeated.
void MessagePopups::PopUpManager() {
  const POP_TYPE kind = gm.currentPopUp();
  const auto index = static_cast<size_t>(kind);
  if (kind == POP_TYPE::NONE || index >= kMessages.size()) return;

  setSpinner(false);
  eng::Gui::setDepth(-90);
  eng::Gui::setEnabled(true);
  gui::DrawTexture(0, 0, 960, 640, I::TEX_QUIT_GAME_BG);

  const MessageBox& box = kMessages[index];
  // A push message leaves isPop as it found it, though closeBox clears it for every kind.
  if (kind != POP_TYPE::PUSHMESSAGE) gm.isPop = true;
  if (kind == POP_TYPE::USERNOTAUTHENTIATION || kind == POP_TYPE::USERNAMEALREADYEXIST)
    Prefs::setString("ServerLoginCredit", "no");
  if (kind == POP_TYPE::NOADSAVAILABLE) gm.noADsAvailable = false;
  gui::Label(285, box.y, 390, 280, MessageBoxText(kind), box.fontSize, eng::Color::white(),
             eng::TextAnchor::MiddleCenter);

  eng::Gui::setEnabled(true);
  // A press anywhere dismisses a push message. The return is needed because kind still holds the
  // old value, so the OK button below would be drawn for a box already closed.
  if (kind == POP_TYPE::PUSHMESSAGE && eng::Input::getMouseButtonDown(0)) {
    closeBox();
    return;
  }

  const bool toGuest = kind == POP_TYPE::ISSUEINFBCONNECTIVITY || kind == POP_TYPE::ISSUEWITHLOGINWITHSERVER;
  if (toGuest) {
    if (gui::Button(503, 377, 152, 68, I::BTN_OK_NORMAL, I::BTN_OK_ACTIVE, false, nullptr, "")) {
      setSpinner(true);
      // ResetNormalMatchPrefs reads this key: with 1 stored it clears the Q, T and H saves, not
      // just the current mode's.
      Prefs::setInt("isLoginAsGuest", 1);
      gm.isAllowWeeklyTornament = false;
      SignIn(gm).resetGuestProfile();
      GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
      closeBox();
    }
  } else if (gui::Button(407.6f, 359, 152, 68, I::BTN_OK_NORMAL, I::BTN_OK_ACTIVE, false, nullptr, "")) {
    closeBox();
  }
}

// Splits a stored score into runs and coins, and changes nothing unless the shared game manager
// exists and is logged in through Facebook. "1234002500" has ten characters, so the first four
// give 1234 runs and the last six give 2500 coins.
void MessagePopups::GetFBData(const std::string& score1) {
  const SignInState* shared = GameManager::SharedInstance();
  if (!shared || !shared->isLoginAsFacebookUser) return;
  gm.Total_Runs = 0;
  gm.Total_Coins = 2000;
  // Only the exact text "0" stops here, with 2000 coins; an empty text goes on and ends with 0
  // runs and 1000 coins.
  if (score1 == "0") {
    Prefs::setInt("Initial_coin", 2000);
    Prefs::setInt("Total_Runs", 0);
    gm.SetGameLevel();
    Prefs::setString("NewFacebookUser", "no");
    return;
  }
  Prefs::setInt("Initial_coin", 2000);
  Prefs::setInt("Total_Runs", 0);
  // The score text holds the runs, then six digits of coins.
  const size_t runDigits = score1.size() >= 8 && score1.size() <= 10 ? score1.size() - 6 : 0;
  // Outside 8 to 10 characters the whole text counts as runs and the coins become 1000: "54321"
  // gives 54321 runs.
  const std::string runsText = runDigits ? score1.substr(0, runDigits) : (score1.empty() ? std::string("0") : score1);
  const std::string coinsText = runDigits ? score1.substr(runDigits, 6) : std::string("1000");
  // The 2000 applies only when the six coin characters are not a number.
  gm.Total_Coins = parseInt(coinsText).value_or(2000);
  Prefs::setInt("Initial_coin", gm.Total_Coins);
  gm.Total_Runs = parseInt(runsText).value_or(0);
  Prefs::setInt("Total_Runs", gm.Total_Runs);
  gm.SetGameLevel();
}

// Progress counts GUI passes, not time. With both counters at 0, the width reaches 400 on pass 80
// and the height 80 on pass 160; pass 161 then removes the banner.
void MessagePopups::WelcomeScreen() {
  if (gm.incPosy < 400) gm.incPosy += 5;
  if (gm.incrementWelcomePos < 80 || gm.incPosy < 400) {
    gm.incrementWelcomePos += 0.5f;
  } else {
    GUIManager::OnWelcome.removeKey(&gm);  // the key sign-in added it under
    gm.incrementWelcomePos = 0;
  }
  gui::BeginGroup(59.21f, 0, gm.incPosy, gm.incrementWelcomePos, "");
  gui::EndGroup();
}

void MessagePopups::Checkconnection() {}
void MessagePopups::GetFbDataformServer() {}
void MessagePopups::GetDataFromServerForSignUpValidity() {}
