// The store: free coins for a rewarded video, the three coin packs of the
// platform store, and the carousel of items bought with coins (two bats and
// a pack of power-ups), with its popups and the way back to where it was
// opened from.
#include <array>
#include <string>

#include "field/camera_manager.h"
#include "framework/game_states.h"
#include "framework/gui.h"
#include "framework/image_type.h"
#include "framework/popup_plate.h"
#include "framework/swipe_scrollable_objects.h"
#include "match/in_gamecontroller.h"
#include "match/store.h"
#include "menus/menu_strips.h"
#include "menus/store_screens.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "services/ads_manager.h"
#include "services/analytics_check.h"
#include "services/flurry_integration.h"
#include "services/iap_adapter.h"
#include "shell/game_manager.h"

using eng::Prefs;
using I = IMAGE_TYPE;

namespace {

const eng::Color kStoreTitle{1, 0.7411765f, 0, 1};
const eng::Color kDimmedItem{0.4784f, 0.4352f, 0.4352f, 1};
// Left edges of the three page dots; the index is the carousel option, so option 1 puts the lit
// dot at 475.
constexpr std::array<int, 3> kDotX{460, 475, 490};

// Child 0 of "InAppSelection": the three item models of the carousel.
eng::Transform* carousel() {
  // Looked up by name on each call and null when the object is not found, so callers test the
  // result before using it.
  eng::GameObject* selection = eng::GameObject::find("InAppSelection");
  return selection ? selection->transform().getChild(0) : nullptr;
}

void whiteLabel(float x, float y, float w, float h, const std::string& text, int size) {
  gui::Label(x, y, w, h, text, size, eng::Color::white());
}

// A bought bat replaces the one owned; the string preferences follow.
void ownBat(GameManager& gm, int bat) {
  // Exactly one of the three is "true" for bat 0 to 2: bat 2 gives "false", "false", "true". Field
  // and preference are changed together so that they cannot disagree.
  gm.Bat0 = bat == 0 ? "true" : "false";
  gm.Bat1 = bat == 1 ? "true" : "false";
  gm.Bat2 = bat == 2 ? "true" : "false";
  Prefs::setString("Bat0", gm.Bat0);
  Prefs::setString("Bat1", gm.Bat1);
  Prefs::setString("Bat2", gm.Bat2);
}

// Returns the pool by reference and sets key to the preference that stores it, so the caller can
// change the count and write it back under the matching name. IPL is tested first and wins if both
// mode flags are set.
int& powerPool(GameManager& gm, const char*& key) {
  if (gm.isPlayingIPL) {
    key = "IPLTotal_PowerUp";
    return gm.IPL_Total_PowerUp;
  }
  if (gm.isPlayingWeekly_Tournament) {
    key = "WTotal_PowerUp";
    return gm.Weekly_Total_PowerUp;
  }
  key = "Total_PowerUp";
  return gm.Total_PowerUp;
}

// The coin balance is read back from the preferences, so call this after the new balance has been
// written, or the event carries the old one.
void purchaseEvent(const char* param1, const char* price) {
  logAnalyticsEvent("CONSUMABLE_PURCHASE", param1, "", "", "", "", "", "", "", "", "", "SINK", "1", price, "",
                    std::to_string(Prefs::getInt("Initial_coin")));
}

// One notice with an OK button. The caller's flag is what keeps it on screen: the press clears it,
// and the next pass no longer draws it.
void okPopup(const std::string& text, float lx, float ly, float lw, float lh, float bx, float by, float bw, float bh,
             bool& flag) {
  gui::DrawTexture(0, 0, 960, 640, I::TEX_PAUSE_MENU_BG);
  popup_plate::draw();
  gui::Label(lx, ly, lw, lh, text, 26, eng::Color::white(), eng::TextAnchor::UpperCenter);
  if (gui::Button(bx, by, bw, bh, I::BTN_OK_NORMAL, I::BTN_OK_ACTIVE, true, nullptr, "")) flag = false;
}

}  // namespace

// Draws the whole store and handles its input in one pass. Popups are drawn after the coin rows,
// and the Back and Purchase buttons come last, because whether they appear depends on what the
// popups did to their flags in this same pass.
void StoreScreens::store() {
  gui::DrawTexture(0, 495, 960, 135, I::TEX_STORE_BUY_COINS_FRAME_ANDROID);
  whiteLabel(200, 542, 200, 50, "1000 Coins", 22);
  whiteLabel(200, 570, 200, 50, "5000 Coins", 22);
  whiteLabel(200, 600, 200, 50, "10000 Coins", 22);
  whiteLabel(200, 515, 200, 50, "100 Coins", 22);
  eng::Transform* items = carousel();
  // leaveStore hides the carousel, so it has to be switched on again when the store is next drawn.
  if (items && !items->gameObject().activeSelf()) items->gameObject().setActive(true);
  MenuStrips(gm).DrawPowerStrip();
  gui::Label(120, 30, 350, 300, "STORE", 55, kStoreTitle);
  for (int x : kDotX) gui::DrawTexture(static_cast<float>(x), 485, 10, 10, I::TEX_HELP_DOTS_SPRITE);
  // DotPos was set by the previous pass, so the lit dot follows a swipe one draw later.
  gui::DrawTexture(static_cast<float>(gm.DotPos), 485, 10, 10, I::TEX_HELP_DOTS);

  const int option = SwipeScrollableObjects::currentSelectedOption;
  for (size_t k = 0; k < 3; ++k) {
    eng::Transform* item = items ? items->getChild(k) : nullptr;
    auto* renderer = item ? item->gameObject().getComponent<eng::Renderer>() : nullptr;
    // The selected item keeps its full colour and the other two are dimmed. A missing carousel,
    // child or renderer just leaves that item as it is.
    if (renderer) renderer->material()->setColor(static_cast<int>(k) == option ? eng::Color::white() : kDimmedItem);
  }
  // The range check guards the array access; with an option outside 0..2 the dot stays where it
  // was.
  if (option >= 0 && option < 3) gm.DotPos = kDotX[static_cast<size_t>(option)];

  IAPAdapter* iap = IAPAdapter::Instance();
  // Store prices are used only when all three are there; otherwise each row reads "BUY", so the
  // lookup below never runs past the list.
  const bool prices = iap && iap->_Currency.size() >= 3;
  constexpr std::array<float, 3> kPackY{545, 573, 602};
  for (size_t pack = 0; pack < 3; ++pack) {
    const bool pressed = gui::Button(638, kPackY[pack], 100, 26, I::BTN_STORE_BUY_NORMAL, I::BTN_STORE_BUY_ACTIVE,
                                     true, nullptr, "");
    whiteLabel(648, kPackY[pack] + 2, 200, 50, prices ? iap->_Currency[pack] : "BUY", 20);
    // The buttons are still drawn under a popup, so a press is dropped here while one is shown.
    // Without an adapter there is nothing to call.
    if (!pressed || gm.storePopupShown() || !iap) continue;
    if (pack == 0) iap->BuyConsumableCoins1();
    else if (pack == 1) iap->BuyConsumableCoins2();
    else iap->BuyConsumableCoins3();
  }
  const bool freeCoins =
      gui::Button(638, 518, 100, 26, I::BTN_STORE_BUY_NORMAL, I::BTN_STORE_BUY_ACTIVE, true, nullptr, "");
  whiteLabel(648, 522, 200, 50, "FREE", 20);
  if (freeCoins && !gm.storePopupShown()) {
    if (AdsManager* ads = AdsManager::Instance())
      ads->ShowRewardedAds([](bool rewarded) {
        // The callback captures nothing and looks the shell up when it runs, so it holds no
        // reference to this screen, which may have closed by then.
        if (GameManager* shell = GameManager::SharedInstance()) Store::GiveRewardsToUser(*shell, rewarded);
      }, "FreeCoins");
  }

  // The order of the tests sets the priority when several flags are up. A branch clears the flags
  // it outranks so that they do not pop up one after another; this first one leaves noADsAvailable
  // alone, so that notice can still follow.
  if (gm.store_popup) {
    gm.store_popup_success = gm.store_popup_insufficient_coins = gm.store_popup_Not_Succesfull = false;
    PopUp_Confirmation();
  } else if (gm.store_popup_success) {
    gm.store_popup = gm.store_popup_Not_Succesfull = gm.store_popup_insufficient_coins = gm.noADsAvailable = false;
    PopUP_Success();
  } else if (gm.store_popup_insufficient_coins) {
    gm.store_popup = gm.store_popup_success = gm.store_popup_Not_Succesfull = gm.noADsAvailable = false;
    PopUp_Insufficient_Coins();
  } else if (gm.store_popup_Not_Succesfull) {
    gm.store_popup = gm.store_popup_success = gm.store_popup_insufficient_coins = gm.noADsAvailable = false;
    PopUP_Not_SuccessFull();
  } else if (gm.noADsAvailable) {
    gm.store_popup = gm.store_popup_success = gm.store_popup_insufficient_coins = gm.store_popup_Not_Succesfull = false;
    NoAds_Avaliable();
    // While the notice stays up, Back and Purchase are left out. Once OK clears the flag, the pass
    // goes on and draws them straight away.
    if (gm.noADsAvailable) return;
  }

  // Read after the popups have run: one closed in this pass brings the buttons back now, and one
  // raised in this pass, such as insufficient coins after Yes, keeps them hidden.
  const bool buttonsShown =
      !gm.store_popup_insufficient_coins && !gm.store_popup_Not_Succesfull && !gm.store_popup && !gm.store_popup_success;
  if (buttonsShown && gui::Button(23, 435, 163, 68, I::BTN_BACK_NORMAL, I::BTN_BACK_ACTIVE, true, nullptr, "")) {
    leaveStore();
    // The state has already changed, so the pass ends here and Purchase cannot raise a popup on a
    // store that is being left.
    return;
  }
  if (gm.noADsAvailable) return;
  if (buttonsShown &&
      gui::Button(740, 435, 211, 68, I::BTN_STORE_PURCHASE_NORMAL, I::BTN_STORE_PURCHASE_ACTIVE, true, nullptr, ""))
    gm.store_popup = true;
}

void StoreScreens::leaveStore() {
  if (gm.isStoreButtonFromPauseClicked) {
    // Cleared on the way out so that a later visit from elsewhere does not switch the field camera
    // on.
    gm.isStoreButtonFromPauseClicked = false;
    if (CameraManager* cameras = CameraManager::SharedInstance(); cameras && cameras->FieldViewCamera)
      cameras->FieldViewCamera->setEnabled(true);
  }
  eng::log::info("AS Caled");
  if (eng::Transform* items = carousel()) items->gameObject().setActive(false);

  // Back to where the store was opened from. Where that is nowhere (a store
  // opened over a result, a league past the third), the main menu: staying
  // would leave no way off the store, since the back key presses BACK too.
  const GAME_STATE previous = GameStates::previousState;
  const int round = SwipeScrollableObjects2::currentSelectedOption;
  GAME_STATE next = GAME_STATE::MAIN_MENU;
  if (previous == GAME_STATE::MAIN_MENU) {
    next = GAME_STATE::MAIN_MENU;
  } else if (round >= 0 && round <= 14) {
    // The first match wins. A running match returns to the screen before the store; outside one,
    // the spin game comes before the tournament and the league numbers. With no match and neither
    // flag set, league 2 leads to SUB_CHALLANGES_TWO, while league 5 matches nothing and keeps the
    // main menu.
    if (InGamecontroller::SharedInstance()) next = previous;
    else if (gm.isgatchGame) next = GAME_STATE::SPIN_TO_WIN;
    else if (gm.isPlayingTournament) next = GAME_STATE::MAIN_MENU;
    else if (gm.LeagueSelectedNo == 1) next = GAME_STATE::SUB_CHALLANGES_ONE;
    else if (gm.LeagueSelectedNo == 2) next = GAME_STATE::SUB_CHALLANGES_TWO;
    else if (gm.LeagueSelectedNo == 3) next = GAME_STATE::SUB_CHALLANGES_THREE;  // no screen: the registry's main menu
  } else if (previous != GAME_STATE::GAME_DECISION) {
    // Reached only when the round is outside 0..14; a result screen is excluded and falls back to
    // the main menu.
    next = previous;
  }
  GameStates::SetCurrent_State_TO(next);
}

// Shared by Yes and No. The touch flag is released after the half-second wait, or at once when
// game time is stopped.
void StoreScreens::closeStorePopup() {
  gm.store_popup = false;
  gm.startRoutine("waitForSomeTime_Touch", waitForSomeTime_Touch(gm));
  if (eng::Time::timeScale() == 0) gm.isTouchedorNot = false;
}

void StoreScreens::PopUp_Confirmation() {
  gm.isTouchedorNot = true;
  gui::DrawTexture(0, 0, 960, 640, I::TEX_PAUSE_MENU_BG);
  popup_plate::draw();
  // Wide enough for two lines about the same middle: in 250 the "?" was
  // left alone on a third.
  gui::Label(280, 235, 400, 150, "Are You Sure You Want To Purchase ? ", 26, eng::Color::white(),
             eng::TextAnchor::UpperCenter);
  if (gui::Button(314, 353, 151, 68, I::BTN_YES_NORMAL, I::BTN_YES_ACTIVE, true, nullptr, "")) {
    // Closed before the purchase runs: if store_popup were still set on the next pass, store()
    // would clear the insufficient-coins flag that Purchase_Items may just have raised, and the
    // refusal would never be shown.
    closeStorePopup();
    Purchase_Items();
    Prefs::setString("Bat0", gm.Bat0);
    Prefs::setString("Bat1", gm.Bat1);
    Prefs::setString("Bat2", gm.Bat2);
    return;
  }
  if (gui::Button(513, 353, 151, 68, I::BTN_NO_NORMAL, I::BTN_NO_ACTIVE, true, nullptr, "")) closeStorePopup();
}

// Acts on the option in view: 0 and 2 are the bats, 1 the power-ups. Any other value returns
// without charging. Each check comes before the first change, so a refused purchase leaves coins
// and items untouched.
void StoreScreens::Purchase_Items() {
  const int option = SwipeScrollableObjects::currentSelectedOption;
  if (option == 0 || option == 2) {
    const bool cheap = option == 0;
    const int price = cheap ? 5000 : 10000;
    const char* onceKey = cheap ? "Coins5000" : "Coins10000";
    // Each bat is bought once; the bat bought replaces the one owned.
    if (gm.Total_Coins < price || Prefs::getInt(onceKey) != 0) {
      gm.store_popup_insufficient_coins = true;
      return;
    }
    // With 12000 coins and option 0, 7000 remain, bat 1 becomes the owned one and "Coins5000" is
    // set to 1, which blocks a second purchase. A balance equal to the price is enough.
    gm.Total_Coins -= price;
    Prefs::setInt("Initial_coin", gm.Total_Coins);
    ownBat(gm, cheap ? 1 : 2);
    Prefs::setInt(onceKey, 1);
    logFacadeEvent(cheap ? ANALYTICS_EVENTS::BAT_POWER_MULTIPLIER_BAT1 : ANALYTICS_EVENTS::BAT_POWER_MULTIPLIER_BAT2);
    Prefs::save();  // the bat and the coins paid for it, on the disk together
    purchaseEvent(cheap ? "50" : "100", cheap ? "5000" : "10000");
    return;
  }
  if (option != 1) return;
  if (gm.Total_Coins < 1000) {
    gm.store_popup_insufficient_coins = true;
    return;
  }
  gm.Total_Coins -= 1000;
  Prefs::setInt("Initial_coin", gm.Total_Coins);
  const char* key = nullptr;
  // powerPool sets key on each of its paths, so it is not null when the count is stored. The
  // reference points at the shell's own field, so the addition takes effect there.
  int& pool = powerPool(gm, key);
  pool += 25;
  Prefs::setInt(key, pool);
  Prefs::save();  // the power-ups and the coins paid for them, together
  purchaseEvent("10", "1000");
}

void StoreScreens::PopUP_Success() {
  // While isPop is set the notice is not drawn, but its flag stays up, so it appears once isPop is
  // cleared. Until then store() also hides Back and Purchase.
  if (gm.isPop) return;
  okPopup("Purchased Successfull.", 375, 235, 300, 150, 415, 353, 162, 79, gm.store_popup_success);
}

void StoreScreens::PopUP_Not_SuccessFull() {
  okPopup("Purchase Not Success.", 375, 235, 250, 150, 415, 350, 151, 68, gm.store_popup_Not_Succesfull);
}

void StoreScreens::NoAds_Avaliable() {
  if (gm.isPop) return;
  okPopup("No Ads Available For Now", 375, 235, 300, 150, 415, 353, 162, 79, gm.noADsAvailable);
}

void StoreScreens::PostIPLDataToServer() {}
