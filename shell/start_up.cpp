/*
 * Chooses between the consent panel and the main menu when the first scene starts, and answers the
 * panel's buttons. Accepting leads to the same LoadMainMenu call that a returning player reaches
 * from start(). The tutorial's control choice is handled here too, and is stored through the
 * settings screen's own save.
 */
#include "shell/start_up.h"

#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/device/application.h"
#include "platform/prefs/prefs_store.h"
#include "platform/settings/settings.h"
#include "shell/game_manager.h"
#include "shell/settings_screen.h"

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
  GameManager* gm = GameManager::SharedInstance();
  if (!gm) return;
  gm->_IsBattingTutorialShown = false;
  Prefs::setInt("ShowControlBattingTutorial", 1);
  // Must be set before the save below, which reads it. Outside fun mode, 1 turns on isButtonMode,
  // 2 turns on isJoyStickMode and 0 turns both off.
  gm->controlCount = index;
  SettingsScreen(*gm).OnSettingButtonsaveChanges();
  // Comes last, because the game object takes this component with it.
  eng::destroy(&gameObject());
}
