#pragma once
// StoreScreens: the store, its purchase popups and the short-of-coins popup.
#include "platform/core/routine.h"

class GameManager;

class StoreScreens {
 public:
  explicit StoreScreens(GameManager& gm) : gm(gm) {}

  void PopUp_Insufficient_Coins();
  void store();
  void PopUp_Confirmation();
  void PopUP_Success();
  void PopUP_Not_SuccessFull();
  void Purchase_Items();
  void NoAds_Avaliable();
  void PostIPLDataToServer();
  void leaveStore();       // the store's back button: to where it was opened from
  void closeStorePopup();  // the confirmation closes and touches re-arm 0.5 s later
  static eng::Routine waitForSomeTime_Touch(GameManager& gm);

 private:
  GameManager& gm;
};
