#include "framework/gui_manager.h"

#include <algorithm>
#include <initializer_list>

#include "framework/game_hooks.h"
#include "framework/game_states.h"
#include "framework/gui.h"
#include "framework/i_game_loading.h"
#include "framework/popup_plate.h"
#include "platform/core/random.h"
#include "platform/device/application.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/prefs/prefs_store.h"

using eng::Prefs;

const std::array<const char*, 7> GUIManager::LoadingMessages = {
    "Visit the Leaderboard & see where you stand against your friends.",
    "Spice it up by Surprising your Opposition by changing your Batting order!",
    "The bright side of Advertisements in a Mobile Cricket game is the Skip Option!",
    "Play Extraordinary shots by adding Power Packs from the Store.",
    "Show your Cricketing Skills by Unlocking In-game Achievements.",
    "An average Cricket Fan plays more than 3 Matches on mobile. We know you aren\u2019t average!",
    "Bowl Good Length Deliveries on Off to make the batsman uncomfortable!",
};

namespace {

bool oneOf(GAME_STATE s, std::initializer_list<GAME_STATE> states) {
  return std::find(states.begin(), states.end(), s) != states.end();
}

}  // namespace

GUIManager* GUIManager::SharedInstance() {
  if (!_instance) _instance = eng::findObjectOfType<GUIManager>();
  return _instance.get();
}

void GUIManager::awake() {
  if (!getComponent<ReturnQuestionLayer>()) gameObject().addComponent<ReturnQuestionLayer>();
}

void GUIManager::start() { gui::setup(); }

void GUIManager::update() {
  if (eng::Input::getKeyDown(eng::Key::Escape) && ExtraBackCondionPass()) {
    gui::isBackKeyPressed = true;
    ++gui::backKeycount;
  }
}

void GUIManager::onGUI() { ScreenDispatch(); }

bool GUIManager::ExtraBackCondionPass() {
  return !(GameHooks::get().shellPresent() && GameStates::currentState == GAME_STATE::PAUSE_MENU);
}

void GUIManager::ScreenDispatch() {
  gui::setGUIScale();
  GameHooks& hooks = GameHooks::get();

  if (store_popup_exit) eng::Gui::setEnabled(false);

  if (GameStates::_currentState) {
    // A copy: the handler may switch screens, which replaces the stored one.
    const GameStates::CurrentState handler = GameStates::_currentState;
    handler();
  } else {
    GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
  }

  bool questionShown = false;
  if (gui::isBackKeyPressed) {
    const GAME_STATE s = GameStates::currentState;
    const bool editor = eng::Application::isEditor();
    if (!editor && oneOf(s, {GAME_STATE::LOADING, GAME_STATE::TRIBUTE_SCREEN, GAME_STATE::LOGO_SCREEN,
                             GAME_STATE::MAINMENU_FBLOGIN, GAME_STATE::SETTINGS, GAME_STATE::CUSTOMLOGIN})) {
      // Left pending for the screen's own back button.
      store_popup_exit = false;
    } else if (s == GAME_STATE::MAIN_MENU) {
      ++backkeypresscount;
      if (backkeypresscount == 1) hooks.showExitAd();
      store_popup_exit = true;
      gui::isBackKeyPressed = false;
      hooks.setTimeScale(0);
    } else if (!oneOf(s, {GAME_STATE::LOADING, GAME_STATE::MAIN_MENU, GAME_STATE::HELP,
                          GAME_STATE::PAUSE_TO_MAIN_MENU, GAME_STATE::SETTINGS, GAME_STATE::CUSTOMLOGIN,
                          GAME_STATE::TERMS, GAME_STATE::COMPETITION_DETAILS_SCREEN})) {
      if (hooks.onStoreScreen() && HandleStoreBackButton()) {
        returnQuestionUp_ = false;
        return;
      }
      hooks.setTimeScale(0);
      // The question counts only the presses made while it is up, so presses
      // left over from earlier screens cannot close it on its first pass.
      if (!returnQuestionUp_) gui::backKeycount = 1;
      // Drawn by the layer above every screen from the next callback on: drawn
      // here, after the screen, it stood under an overlay (the control chooser)
      // or over a screen whose own buttons still took taps.
      questionShown = true;
    }
  }
  returnQuestionUp_ = questionShown;

  // The question stands alone: no message popup under it.
  if (!questionShown) hooks.drawMessagePopUp();

  if (store_popup_exit) {
    eng::Gui::setEnabled(true);
    PopUp_Exit();
    if (store_popup_exit && backkeypresscount >= 2) {
      hooks.exitPopupClosed();
      backkeypresscount = 0;
      store_popup_exit = false;
      hooks.setTimeScale(0);
    }
  }

  if (hooks.loading()) {
    if (IGameLoading* spinner = IGameLoading::_loadingmanager.get()) {
      spinner->SetLoaderForIPL(false);
      spinner->SetLoader(false);
    }
    gui::DrawTexture(0, 0, 960, 640, IMAGE_TYPE::TEX_LOADING_SCREEN);
    const int tip = std::clamp(_CurrLoadingTextIndex, 0, static_cast<int>(LoadingMessages.size()) - 1);
    gui::Label(200, 450, 600, 200, LoadingMessages[static_cast<size_t>(tip)], 22, eng::Color::white(),
               eng::TextAnchor::MiddleCenter);
  }

  if (!OnWelcome.empty()) OnWelcome.invoke();
}

void GUIManager::PopUp_Exit() {
  gui::DrawTexture(0, 0, 960, 640, IMAGE_TYPE::TEX_QUIT_GAME_BG);
  popup_plate::draw();
  gui::Label(350, 225, 500, 250, "Do you want to exit \n\n   from the game ? ", 30);
  if (gui::Button(420, 345, 152, 68, IMAGE_TYPE::BTN_YES_NORMAL, IMAGE_TYPE::BTN_YES_NORMAL, false, nullptr, "")) {
    const bool guest = Prefs::getInt("isLoginAsGuest") == 1;
    if (guest) {
      // A guest's saved matches go with the guest: both offer flags off, so
      // the next start finds no match rather than a damaged offer.
      for (const char* key : {"QisShowGameSaveDataPopup", "TisShowGameSaveDataPopup", "HisShowGameSaveDataPopup",
                              "QFistSaveData", "TFistSaveData", "HFistSaveData", "isPlayingTournamentSET",
                              "isFunModeSET"})
        Prefs::setInt(key, 0);
    }
    GameHooks::get().beforeQuit(guest);
    // Written right before quitting: on the store now, whatever the quit does.
    Prefs::save();
    eng::Application::quit();
    store_popup_exit = false;
  }
  if (gui::Button(420, 415, 152, 68, IMAGE_TYPE::BTN_NO_NORMAL, IMAGE_TYPE::BTN_NO_ACTIVE, false, nullptr, "")) {
    backkeypresscount = 0;
    store_popup_exit = false;
    GameHooks::get().setTimeScale(1);
  }
}

bool GUIManager::HandleStoreBackButton() {
  if (!GameHooks::get().storePopupUp()) return false;
  gui::isBackKeyPressed = false;
  return true;
}

bool GUIManager::returnQuestionUp() const { return returnQuestionUp_ && gui::isBackKeyPressed; }

void GUIManager::SetRandomLoadingText() {
  _CurrLoadingTextIndex = eng::Random::range(0, static_cast<int>(LoadingMessages.size()));
}

void GUIManager::displayMessage() {
  if (++msgIndex >= static_cast<int>(LoadingMessages.size())) msgIndex = 0;
}

void ReturnQuestionLayer::onGUI() {
  // The question's own answers set a depth of the game's; the layer keeps its own.
  eng::Gui::setDepth(kGuiDepth);
  const GUIManager* root = GUIManager::SharedInstance();
  // It joins at a Layout pass, so every pass makes the controls its Layout pass made.
  if (!root || !root->returnQuestionUp() || (!shown_ && eng::Gui::eventType() != eng::GuiEventType::Layout)) {
    shown_ = false;
    return;
  }
  shown_ = true;
  gui::setGUIScale();
  GameHooks::get().askReturnToMainMenu();
  eng::Gui::setModal();
}
