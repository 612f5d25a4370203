#include "framework/show_toast.h"

#include "framework/gui.h"
#include "platform/core/log.h"
#include "platform/device/application.h"
#include "platform/device/phone_bridge.h"
#include "platform/gui/gui.h"

ShowToast* ShowToast::Instance() { return sInstance.get(); }

bool ShowToast::hasPhoneBridge() {
  const std::string platform = eng::Application::platformName();
  return platform == "Android" || platform == "Linux";
}

void ShowToast::awake() { sInstance = this; }

void ShowToast::ShowToastOnUiThread(const std::string& toastString) {
  if (!hasPhoneBridge() || !mToastString.empty()) return;
  // The release is a timed step of this component on the main thread,
  // started as the toast is posted, so the lock is freed whatever the UI
  // thread does. The lock is taken only when that step really runs: an
  // inactive object cannot start it, and a lock nothing releases would drop
  // every later toast.
  stopRoutine("ResetToast");
  if (!startRoutine("ResetToast", ResetToast()).done()) mToastString = toastString;
  showToast(toastString);
}

void ShowToast::showToast(std::string text) {
  eng::log::info(describe() + ": Running on UI thread");
  eng::PhoneBridge::showToast(text, kToastShowSeconds);
}

eng::Routine ShowToast::ResetToast() {
  co_await eng::WaitForSeconds{kToastLockSeconds};
  mToastString.clear();
}

void ShowToast::ToAndroidClipBoard(const std::string& txtField) {
  if (!hasPhoneBridge()) return;
  mInput = txtField;
  ToClipBoardOnUiThread(mInput);
}

void ShowToast::ToClipBoardOnUiThread(std::string text) {
  eng::log::info(describe() + ": Running on UI thread");
  eng::PhoneBridge::setClipboard(text);
  ShowToastOnUiThread("Copied to clipboard: " + text);
}

void ShowToast::onGUI() {
  const auto toast = eng::PhoneBridge::currentToast();
  if (!toast) return;
  // On top of every screen, near the bottom of the canvas, as a phone shows it.
  eng::Gui::setDepth(-1000);
  gui::setGUIScale();
  eng::Gui::setColor({0, 0, 0, 0.75f});
  eng::Gui::box({230, 540, 500, 56});
  eng::Gui::setColor(eng::Color::white());
  eng::GuiStyle style;
  style.normal.textColor = eng::Color::white();
  style.fontSize = 22;
  style.alignment = eng::TextAnchor::MiddleCenter;
  eng::Gui::label({230, 540, 500, 56}, toast->text, style);
}
