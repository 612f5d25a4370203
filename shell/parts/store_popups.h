#pragma once
// StorePopups: which of the store's popups is up, and the store's own flags.

struct StorePopups {
  bool store_popup = false, store_popup_success = false, store_popup_insufficient_coins = false,
       store_popup_Not_Succesfull = false;
  bool noADsAvailable = false;
  // One of the store's popups (or its no-ads notice) is up.
  bool storePopupShown() const {
    return store_popup || store_popup_success || store_popup_insufficient_coins || store_popup_Not_Succesfull ||
           noADsAvailable;
  }
  bool isStoreButtonFromPauseClicked = false;
  bool isVunglePlayedForFreeCoins = false, isAddsFree_Clicked = false;
  bool isTouchedorNot = false;
};
