// The match pump and the HUD.
#include "match/in_gamecontroller.h"

void InGamecontroller::UpdateState() {
  if (_currentState) _currentState();
}
void InGamecontroller::DisplayHUD() {}
void InGamecontroller::DisplayCoins() {}
void InGamecontroller::displayStorePowersBtn() {}
void InGamecontroller::enableStorePower(STORE) {}
void InGamecontroller::moveBannerLiveMatchScore() {}
void InGamecontroller::ShowGemsPopUp() {}
void InGamecontroller::Total_Runs_GemsCount() {}
void InGamecontroller::moveUpRunRate() {}
