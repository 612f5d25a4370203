// The store's insufficient-coins popup (also drawn over the match result).
#include <string>

#include "framework/game_states.h"
#include "framework/gui.h"
#include "framework/image_type.h"
#include "framework/popup_plate.h"
#include "framework/swipe_scrollable_objects.h"
#include "menus/store_screens.h"
#include "platform/core/time.h"
#include "platform/prefs/prefs_store.h"
#include "shell/game_manager.h"

using eng::Prefs;
using I = IMAGE_TYPE;

// Drawn on each pass until OK is pressed. isTouchedorNot is held true for that whole time and is
// released only after the press.
void StoreScreens::PopUp_Insufficient_Coins() {
  gui::isBackKeyPressed = false;
  gm.isTouchedorNot = true;
  gui::DrawTexture(0, 0, 960, 670, I::TEX_PAUSE_MENU_BG);
  popup_plate::draw();
  const int option = SwipeScrollableObjects::currentSelectedOption;
  // Purchase_Items raises the same flag for a bat already bought and for too few coins, so the
  // reason is worked out again here. When both apply, the text about the earlier purchase wins.
  const bool owned = (Prefs::getInt("Coins5000") == 1 && option == 0) || (Prefs::getInt("Coins10000") == 1 && option == 2);
  const char* text = owned ? "You have already purchased this " : "Insufficient Coins !\n\n Buy or Win more Coins ! ";
  gui::Label(305, 270, 600, 150, text, 26, eng::Color::white());
  if (!gui::Button(400, 370, 151, 69, I::BTN_OK_NORMAL, I::BTN_OK_ACTIVE, true, nullptr, "")) return;
  gm.store_popup_insufficient_coins = false;
  // With game time stopped the touch flag is released at once, not left to the routine's
  // half-second wait.
  if (eng::Time::timeScale() == 0) gm.isTouchedorNot = false;
  gm.startRoutine("waitForSomeTime_Touch", waitForSomeTime_Touch(gm));
  if (GameStates::currentState == GAME_STATE::GAME_DECISION) GameStates::SetCurrent_State_TO(GAME_STATE::STORE);
}

// Works only through the gm parameter, so it needs nothing from the StoreScreens object after the
// wait. The delay keeps the flag set for a moment after the press that closed a popup.
eng::Routine StoreScreens::waitForSomeTime_Touch(GameManager& gm) {
  co_await eng::WaitForSeconds{0.5f};
  gm.isTouchedorNot = false;
}
