#pragma once
// MenuHooks: what the shell and the match ask of the menus above them. The
// menus install their answers at start (menus/menu_screens.cpp); until then
// each hook does nothing.
class GameManager;

class MenuHooks {
 public:
  // The installed hooks, else the do-nothing defaults.
  static MenuHooks& get();
  // Installs the menus' hooks; nullptr goes back to the defaults. The object
  // must outlive its installation (the menus' is a static).
  static void install(MenuHooks* hooks);

  // The question whether to leave for the main menu (the back key's popup).
  virtual void GoTO_Main_Menu_Popup(GameManager&) {}
  // The power strip across the top of a screen: coins, level, power-ups.
  virtual void DrawPowerStrip(GameManager&) {}
  // The help screen, on the page of the shell's helpCount.
  virtual void help(GameManager&) {}
  // The coin check before a quick challenge, and its start.
  virtual void CheckCoinsForQuickChallenges(GameManager&) {}
  // The store's short-of-coins popup.
  virtual void PopUp_Insufficient_Coins(GameManager&) {}

 protected:
  // Never deleted through this type; left trivial so a static set of hooks
  // stays usable to the very end of the program.
  ~MenuHooks() = default;
};
