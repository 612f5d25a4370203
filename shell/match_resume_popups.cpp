// The resume and start-new popups: drawn once per GUI pass on the design
// canvas; each button press runs its action in the same pass.
#include <string>

#include "framework/gui.h"
#include "framework/popup_plate.h"
#include "platform/gui/gui.h"
#include "shell/framework_calls.h"
#include "shell/game_manager.h"
#include "shell/resume_screens.h"

namespace {

using I = IMAGE_TYPE;

// What every popup of this family draws first. Only the flag is dropped
// here; the press count is zeroed by the buttons that clear the back key.
void popupBackground() {
  gui::isBackKeyPressed = false;
  eng::Gui::setEnabled(true);
  gui::DrawTexture(0, 0, 960, 640, I::TEX_FACEBOOK_BG);
  gui::DrawTexture(0, 0, 960, 640, I::TEX_QUIT_GAME_BG);
  popup_plate::draw();
}

// The popups' text size. The popups that open with the long line of lost
// data (start-new and log-out) take it a size smaller, so that line keeps
// inside its box; the others keep the full size.
constexpr int kLabelSize = 24, kLongLineLabelSize = 21;

void popupLabel(float x, float y, float w, float h, const std::string& text, int size = kLabelSize) {
  gui::Label(x, y, w, h, text, size, eng::Color::white(), eng::TextAnchor::MiddleCenter);
}

bool yesButton(float x, float y) {
  return gui::Button(x, y, 152, 68, I::BTN_YES_NORMAL, I::BTN_YES_NORMAL, false, nullptr, "");
}

bool noButton(float x, float y) {
  return gui::Button(x, y, 152, 68, I::BTN_NO_NORMAL, I::BTN_NO_ACTIVE, false, nullptr, "");
}

// The name the continue question gives the saved mode.
std::string playedName(const std::string& prefix) {
  if (prefix == "H") return "HIT AND SCORE";
  if (prefix == "T") return "Tournament";
  return "Quick Match";
}

}  // namespace

void ResumeScreens::GameDataSave_Popup() {
  popupBackground();
  gm.lastPlayedString = playedName(gm.DataPrefix);
  gm.IngameFlag = true;
  popupLabel(285, 140, 390, 280, "Do You Want to Continue with \n\n\n previous " + gm.lastPlayedString + " played?");
  if (yesButton(420, 345)) {
    GameDataSaveYes();
    return;
  }
  if (noButton(420, 415)) GameDataSaveNo();
}

void ResumeScreens::W_GameDataSave_Popup() {
  popupBackground();
  popupLabel(285, 140, 390, 280, "Do You Want To Continue \n with previous WEEKLY Game?");
  if (yesButton(420, 345)) {
    WeeklyResumeYes();
    return;
  }
  if (noButton(420, 415)) WeeklyResumeNo();
}

void ResumeScreens::IPL_GameDataSave_Popup() {
  popupBackground();
  framework_calls::hideBothSpinners();
  popupLabel(285, 140, 390, 280, "Do You Want To Continue \n with previous IPL  Game?");
  if (yesButton(420, 345)) {
    LeagueResumeYes();
    return;
  }
  if (noButton(420, 415)) LeagueResumeNo();
}

void ResumeScreens::Weekly_Sure_Quit_Popup() {
  popupBackground();
  popupLabel(285, 100, 390, 280, "You will lose all your previous data", kLongLineLabelSize);
  popupLabel(285, 160, 390, 280, "Do You Want To Start a \n\n New Match ?", kLongLineLabelSize);
  if (yesButton(329, 359)) {
    WeeklyStartNewYes();
    return;
  }
  if (noButton(486, 359)) WeeklyStartNewNo();
}

void ResumeScreens::IPL_Sure_Quit_Popup() {
  popupBackground();
  popupLabel(285, 100, 390, 280, "You will lose all your previous data", kLongLineLabelSize);
  popupLabel(285, 160, 390, 280, "Do You Want To Start a \n\n New Match ?", kLongLineLabelSize);
  if (yesButton(329, 359)) {
    LeagueStartNewYes();
    return;
  }
  if (noButton(486, 359)) LeagueStartNewNo();
}

void ResumeScreens::LogOutPopUp() {
  popupBackground();
  popupLabel(285, 100, 390, 280, "You will not allow to play IPL match for today ?", kLongLineLabelSize);
  popupLabel(285, 160, 390, 280, "Do You Want To LogOut ?", kLongLineLabelSize);
  if (yesButton(329, 359)) {
    LogOutYes();
    return;
  }
  if (noButton(486, 359)) LogOutNo();
}

void ResumeScreens::Sure_Quit_Popup() {
  popupBackground();
  popupLabel(282, 155, 400, 245, "You will lose all your previous data ?\n\n Do You Want To Start a \n New Match ?",
             kLongLineLabelSize);
  if (yesButton(420, 345)) {
    SureQuitYes();
    return;
  }
  if (noButton(420, 415)) SureQuitNo();
}
