#include "shell/start_up.h"

#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/device/application.h"
#include "platform/prefs/prefs_store.h"
#include "platform/settings/settings.h"
#include "shell/parts/running_shell.h"
#include "shell/parts/settings_screen_calls.h"
#include "shell/parts/shell_settings.h"
#include "shell/parts/squad_state.h"

using eng::Prefs;

void StartUp::start() {
  if (Prefs::getInt(kConsentPref) < 1)
    ShowConsentScreen(true);
  else
    LoadMainMenu();
}

void StartUp::LoadMainMenu() { eng::SceneManager::loadScene("MainMenu"); }

void StartUp::ShowConsentScreen(bool bActivate) {
  if (eng::GameObject* panel = consentScreen.get()) panel->setActive(bActivate);
}

void StartUp::AcceptButtonClicked() {
  Prefs::setInt(kConsentPref, 1);
  // Kept at once: a player who accepted is never asked again, even after a kill.
  Prefs::save();
  LoadMainMenu();
}

void StartUp::QuitButtonClicked() { eng::Application::quit(); }

void StartUp::PrivacyButtonClicked() {
  const std::string url = eng::Settings::get("privacy_page_url");
  if (url.empty()) {
    eng::log::warning("No privacy page address is configured");
    return;
  }
  if (!eng::Application::openURL(url)) eng::log::warning("The privacy page could not be opened");
}

void TutorialCanvas::OnTutorialButtonCliked(int index) {
  // All null together: no shell is up.
  SquadState* squads = runningShell<SquadState>();
  ShellSettings* settings = runningShell<ShellSettings>();
  SettingsScreenCalls* screen = runningShell<SettingsScreenCalls>();
  if (!squads) return;
  squads->_IsBattingTutorialShown = false;
  Prefs::setInt("ShowControlBattingTutorial", 1);
  settings->controlCount = index;
  screen->OnSettingButtonsaveChanges();
  eng::destroy(&gameObject());
}
