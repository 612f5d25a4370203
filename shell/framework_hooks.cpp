#include "shell/framework_hooks.h"

#include "framework/game_hooks.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs_store.h"
#include "services/ad_placement_names_video.h"
#include "services/intestitial_ads_handler.h"
#include "shell/game_manager_reads.h"
#include "shell/match_hooks.h"
#include "shell/parts/match_save_data_calls.h"
#include "shell/parts/menu_strips_calls.h"
#include "shell/parts/message_popups_calls.h"
#include "shell/parts/popup_state.h"
#include "shell/parts/running_shell.h"
#include "shell/parts/shell_core.h"
#include "shell/parts/shell_settings.h"
#include "shell/parts/sign_in_state.h"
#include "shell/parts/store_popups.h"

namespace {

// The shell's parts, each null while no shell object is up.
template <class P>
P* shell() {
  return runningShell<P>();
}

class ShellHooks final : public GameHooks {
 public:
  void beforeScreenChange() override {
    if (ShellSettings* settings = shell<ShellSettings>()) settings->setSettingParameters();
  }

  void matchFollowsScreen(GAME_STATE next) override { MatchHooks::get().followScreen(next); }

  eng::GameObject* clickSoundObject() override {
    ShellCore* core = shell<ShellCore>();
    return core ? &core->behaviour().gameObject() : nullptr;
  }

  eng::GameObject* matchSoundObject() override { return MatchHooks::get().matchObject(); }

  bool shellPresent() override { return shell<ShellCore>() != nullptr; }

  void setTimeScale(float scale) override {
    if (ShellCore* core = shell<ShellCore>()) core->setTimeScale(scale);
  }

  void showExitAd() override {
    if (IntestitialAdsHandler* ads = IntestitialAdsHandler::instance())
      ads->ShowInterstitialAd(toString(AdPlacementNamesVideo::GameExit));
  }

  void askReturnToMainMenu() override {
    if (MenuStripsCalls* strips = shell<MenuStripsCalls>()) strips->GoTO_Main_Menu_Popup();
    PopupState::currentPopUp(POP_TYPE::NONE);
  }

  void drawMessagePopUp() override {
    MessagePopupsCalls* popups = shell<MessagePopupsCalls>();
    if (PopupState::currentPopUp() == POP_TYPE::NONE || !popups) return;
    popups->PopUpManager();
    shell<ShellCore>()->setTimeScale(0);
  }

  void exitPopupClosed() override { PopupState::isPop = false; }

  bool onStoreScreen() override {
    const ShellCore* core = shell<ShellCore>();
    return core && core->_CurrGameState == GAME_STATE::STORE;
  }

  bool storePopupUp() override {
    const StorePopups* popups = shell<StorePopups>();
    return popups && popups->storePopupShown();
  }

  bool loading() override {
    const ShellCore* core = shell<ShellCore>();
    return core && core->isLoading;
  }

  void beforeQuit(bool guest) override {
    ShellCore* core = shell<ShellCore>();
    if (!core) return;
    if (guest) {
      core->IngameFlag = false;
      MatchSaveDataCalls* saves = shell<MatchSaveDataCalls>();
      saves->ResetNormalMatchPrefs();
      saves->ResetWeeklyMatchPrefs();
    }
    if (shell<SignInState>()->isLoginAsFacebookUser) eng::Prefs::setString("isSucessfulLogin", "no");
  }

  PagingHold pagingHold() override {
    const StorePopups* popups = shell<StorePopups>();
    if (!popups) return PagingHold::None;
    if (popups->isTouchedorNot) return PagingHold::TouchDebounce;
    if (popups->store_popup || popups->store_popup_success || popups->store_popup_Not_Succesfull ||
        popups->store_popup_insufficient_coins)
      return PagingHold::StorePopup;
    return PagingHold::None;
  }

  int helpCount() override { return game_manager_reads::helpCount(); }
};

}  // namespace

namespace framework_hooks {

void install() {
  static ShellHooks hooks;
  GameHooks::install(&hooks);
}

}  // namespace framework_hooks
