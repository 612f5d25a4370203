/*
 * Starts the browser on an address read from the settings at each call, and switches the scene's
 * spinner through its shared instance; neither function returns a result, so callers carry on
 * regardless.
 */
#include "menus/weekly_tournament_terms_page.h"

#include <string>

#include "framework/i_game_loading.h"
#include "platform/core/log.h"
#include "platform/device/application.h"
#include "platform/settings/settings.h"

void openTermsPage() {
  const std::string url = eng::Settings::get("terms_page_url");
  if (url.empty()) {
    eng::log::warning("No terms page address is configured");
    return;
  }
  if (!eng::Application::openURL(url))
    eng::log::error("Exception in TERMS And Conditions OpenURL: the browser could not be started");
}

void setLoadingSpinner(bool on) {
  if (IGameLoading* spinner = IGameLoading::_loadingmanager.get()) spinner->SetLoader(on);
}
