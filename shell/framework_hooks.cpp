/*
 * Answers the screen framework's questions from the live shell object, the match hooks and the
 * static popup state. install() registers one ShellHooks, and the framework then calls it through
 * the GameHooks interface. The shell is looked up on each call and never kept; without one, the
 * steps that need it are skipped and the questions answer null, false, 0 or PagingHold::None.
 */
#include "shell/framework_hooks.h"

#include "framework/game_hooks.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs_store.h"
#include "services/ad_placement_names_video.h"
#include "services/intestitial_ads_handler.h"
#include "shell/game_manager.h"
#include "shell/match_hooks.h"
#include "shell/match_save_data.h"
#include "shell/menu_hooks.h"
#include "shell/message_popups.h"

namespace {

GameManager* shell() { return GameManager::SharedInstance(); }

class ShellHooks final : public GameHooks {
 public:
  void beforeScreenChange() override {
    if (GameManager* gm = shell()) gm->setSettingParameters();
  }

  void matchFollowsScreen(GAME_STATE next) override { MatchHooks::get().followScreen(next); }

  eng::GameObject* clickSoundObject() override {
    GameManager* gm = shell();
    return gm ? &gm->gameObject() : nullptr;
  }

  eng::GameObject* matchSoundObject() override { return MatchHooks::get().matchObject(); }

  bool shellPresent() override { return shell() != nullptr; }

  void setTimeScale(float scale) override {
    if (GameManager* gm = shell()) gm->setTimeScale(scale);
  }

  void showExitAd() override {
    if (IntestitialAdsHandler* ads = IntestitialAdsHandler::instance())
      ads->ShowInterstitialAd(toString(AdPlacementNamesVideo::GameExit));
  }

  void askReturnToMainMenu() override {
    if (GameManager* gm = shell()) MenuHooks::get().GoTO_Main_Menu_Popup(*gm);
    // Outside the if on purpose: the request is cleared even when there is no shell to act on it.
    PopupState::currentPopUp(POP_TYPE::NONE);
  }

  void drawMessagePopUp() override {
    GameManager* gm = shell();
    // Leaving here keeps the time scale untouched while no message is up.
    if (PopupState::currentPopUp() == POP_TYPE::NONE || !gm) return;
    MessagePopups(*gm).PopUpManager();
    gm->setTimeScale(0);
  }

  void exitPopupClosed() override { PopupState::isPop = false; }

  bool onStoreScreen() override {
    const GameManager* gm = shell();
    return gm && gm->_CurrGameState == GAME_STATE::STORE;
  }

  bool storePopupUp() override {
    const GameManager* gm = shell();
    return gm && gm->storePopupShown();
  }

  bool loading() override {
    const GameManager* gm = shell();
    return gm && gm->isLoading;
  }

  void beforeQuit(bool guest) override {
    GameManager* gm = shell();
    if (!gm) return;
    // A guest's normal and weekly match data is dropped; a signed-in player's is kept. The
    // Facebook mark below does not depend on guest.
    if (guest) {
      gm->IngameFlag = false;
      MatchSaveData(*gm).ResetNormalMatchPrefs();
      MatchSaveData(*gm).ResetWeeklyMatchPrefs();
    }
    if (gm->isLoginAsFacebookUser) eng::Prefs::setString("isSucessfulLogin", "no");
  }

  PagingHold pagingHold() override {
    const GameManager* gm = shell();
    if (!gm) return PagingHold::None;
    // The order decides when both apply: a touch still being held off wins over an open store
    // popup.
    if (gm->isTouchedorNot) return PagingHold::TouchDebounce;
    if (gm->store_popup || gm->store_popup_success || gm->store_popup_Not_Succesfull ||
        gm->store_popup_insufficient_coins)
      return PagingHold::StorePopup;
    return PagingHold::None;
  }

  int helpCount() override {
    const GameManager* gm = shell();
    return gm ? gm->helpCount : 0;
  }
};

}  // namespace

namespace framework_hooks {

void install() {
  // Built on the first call and alive until the program ends, so the pointer handed over stays
  // valid and a repeated call passes the same one.
  static ShellHooks hooks;
  GameHooks::install(&hooks);
}

}  // namespace framework_hooks
