#pragma once
// GameHooks: everything the screen framework asks of the game above it (the
// shell, the match, the ad service). framework/ includes none of their
// headers; the shell installs its hooks once, when the shell object wakes
// (shell/framework_hooks.cpp). Until then, and for each question the game
// above does not answer, the defaults below say "there is no shell": no
// object, nothing up, nothing to do.
//
// Each hook asks the game at the moment of the call (the shell object may
// come and go), so an installed set never holds a stale object.
#include "framework/game_state.h"

namespace eng {
class GameObject;
}  // namespace eng

class GameHooks {
 public:

  // The installed hooks, else the no-shell defaults.
  static GameHooks& get();
  // Installs the game's hooks; nullptr goes back to the defaults. The object
  // must outlive its installation (the shell's is a static).
  static void install(GameHooks* hooks);

  // --- Screen registry (GameStates::SetCurrent_State_TO) ---
  // First step of every transition: the shell refreshes its settings.
  virtual void beforeScreenChange() {}
  // The match moves its own machine for the selection screens, while
  // GameStates::currentState still holds the old screen.
  virtual void matchFollowsScreen(GAME_STATE /*next*/) {}

  // --- GUI toolkit ---
  // Where a click sounds when a button names no source (the shell object).
  virtual eng::GameObject* clickSoundObject() { return nullptr; }

  // --- Sound manager ---
  // The match controller's object: commentary is kept only in a match, and
  // one-shots play on it. nullptr when no match runs.
  virtual eng::GameObject* matchSoundObject() { return nullptr; }

  // --- Root GUI pass (GUIManager) ---
  // A shell object is alive.
  virtual bool shellPresent() { return false; }
  virtual void setTimeScale(float /*scale*/) {}
  // The exit popup opened on the main menu: the ad network's exit placement.
  virtual void showExitAd() {}
  // The return-to-main-menu question, with no message popup under it.
  virtual void askReturnToMainMenu() {}
  // Draws the pending message popup, if any; the time stands still under it.
  virtual void drawMessagePopUp() {}
  // The exit popup closed by a second back press: the shell's popup flag drops.
  virtual void exitPopupClosed() {}
  // The shell's current screen is the store.
  virtual bool onStoreScreen() { return false; }
  // One of the store's popups (or the no-ads notice) is up.
  virtual bool storePopupUp() { return false; }
  // The shell's loading overlay is wanted.
  virtual bool loading() { return false; }
  // YES on the exit popup: a guest's saved matches go, a social sign-in ends.
  virtual void beforeQuit(bool /*guest*/) {}

  // --- Paging controls (SwipeControlBase) ---
  enum class PagingHold { None, TouchDebounce, StorePopup };
  // The shell's touch debounce and its store popups hold every paging control.
  virtual PagingHold pagingHold() { return PagingHold::None; }

  // --- Help pages (ImageDisplay) ---
  // 1 when the batting help is asked for (the first page), else bowling.
  virtual int helpCount() { return 0; }

 protected:
  // Never deleted through this type; left trivial so a static set of hooks
  // stays usable to the very end of the program.
  ~GameHooks() = default;
};
