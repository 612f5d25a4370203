// The about screen (title, version, the maker's notice, the privacy and rate
// links) and the game-centre placeholder.
#include <string>

#include "framework/game_states.h"
#include "framework/gui.h"
#include "framework/image_type.h"
#include "menus/about_screens.h"
#include "platform/core/log.h"
#include "platform/device/application.h"
#include "platform/math/color.h"
#include "platform/settings/settings.h"
#include "services/intestitial_ads_handler.h"
#include "shell/game_manager.h"

using I = IMAGE_TYPE;

namespace {

// Opens the page of a settings key in the browser; a missing address or a
// failed start leaves the screen as it is.
void openPage(const char* key, const char* what) {
  const std::string url = eng::Settings::get(key);
  if (url.empty()) {
    eng::log::warning(std::string("No ") + what + " address is configured");
    return;
  }
  if (!eng::Application::openURL(url)) eng::log::warning(std::string("The ") + what + " could not be opened");
}

void aboutLine(float y, const std::string& text) {
  gui::Label(100, y, 775, 1045, text, 24, eng::Color::white(), eng::TextAnchor::UpperCenter);
}

}  // namespace

void AboutScreens::AboutUs() {
  gui::DrawTexture(0, 0, 960, 640, I::TEX_COMMON_BG);
  gui::DrawTexture(67, 52, 825, 546, I::TEX_HELP_ABOUTUS_BG);
  aboutLine(250, "Zephyr Innings");
  aboutLine(290, "Version = " + eng::Application::version());
  aboutLine(330, eng::Settings::get("legal_notice"));
  if (gui::Button(250, 400, 163, 68, I::BTN_PRIVACY_NORMAL, I::BTN_PRIVACY_ACTIVE, true, nullptr, ""))
    openPage("privacy_page_url", "privacy page");
  if (gui::Button(550, 400, 163, 68, I::BTN_RATEUS_NORMAL, I::BTN_RATEUS_ACTIVE, true, nullptr, ""))
    openPage("store_page_url", "store page");
  if (gui::Button(58, 564, 163, 68, I::BTN_BACK_NORMAL, I::BTN_BACK_ACTIVE, true, nullptr, "")) {
    if (IntestitialAdsHandler* ads = IntestitialAdsHandler::instance()) ads->ShowInterstitialAd("GameExit");
    GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
  }
}

void AboutScreens::GameCenter() {
  gui::DrawTexture(0, 0, 960, 640, I::TEX_COMMON_BG);
  if (gui::Button(113, 530, 163, 68, I::BTN_BACK_NORMAL, I::BTN_BACK_ACTIVE, true, nullptr, ""))
    GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
}
