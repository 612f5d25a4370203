#pragma once
// ServiceHooks: everything the services ask of the shell above them (the coin
// balance, the store's popups, the player's records, the session id).
// services/ includes no shell header; the shell installs its hooks once, when
// the shell object wakes (shell/services_hooks.cpp). Until then, and while no
// shell object is alive, the defaults below say "there is no shell": no
// balance, no records, no session, no popup.
//
// Each hook asks the shell at the moment of the call (the shell object may
// come and go), so an installed set never holds a stale object.
#include <optional>
#include <string>

class ServiceHooks {
 public:
  // The installed hooks, else the no-shell defaults.
  static ServiceHooks& get();
  // Installs the shell's hooks; nullptr goes back to the defaults. The object
  // must outlive its installation (the shell's is a static).
  static void install(ServiceHooks* hooks);

  // --- Coins (purchases, the disused ad client) ---
  // The shell's balance; empty when no shell object is alive.
  virtual std::optional<int> coins() { return std::nullopt; }
  // Sets the shell's balance; the caller writes "Initial_coin" itself.
  virtual void setCoins(int /*balance*/) {}
  // The store's popup after a purchase: success, or "not successful".
  virtual void purchasePopup(bool /*success*/) {}

  // --- Game service ---
  // The player's lifetime runs as the shell holds them; empty with no shell.
  virtual std::optional<int> totalRuns() { return std::nullopt; }
  // The title (its preference key) of achievement `index`; "" with no shell.
  virtual std::string achievementTitle(int /*index*/) { return {}; }

  // --- Analytics ---
  // The shell's session id; "" until the shell has made one.
  virtual std::string sessionId() { return {}; }

 protected:
  // Never deleted through this type; left trivial so a static set of hooks
  // stays usable to the very end of the program.
  ~ServiceHooks() = default;
};
