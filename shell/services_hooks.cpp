/*
 * Gives the services layer access to the shell's state through the ServiceHooks interface. Each
 * call looks the shared GameManager up again and works on it through one of its parts, so no
 * pointer is kept between calls. With no shell object, reads give an empty optional or string and
 * writes do nothing.
 */
#include "shell/services_hooks.h"

#include "services/service_hooks.h"
#include "shell/game_manager.h"
#include "shell/parts/achievement_tables.h"
#include "shell/parts/shell_core.h"
#include "shell/parts/shell_profile.h"
#include "shell/parts/store_popups.h"

namespace {

class ShellServiceHooks final : public ServiceHooks {
 public:
  std::optional<int> coins() override {
    const ShellProfile* profile = GameManager::SharedInstance();
    return profile ? std::optional<int>(profile->Total_Coins) : std::nullopt;
  }

  void setCoins(int balance) override {
    if (ShellProfile* profile = GameManager::SharedInstance()) profile->Total_Coins = balance;
  }

  void purchasePopup(bool success) override {
    StorePopups* popups = GameManager::SharedInstance();
    if (!popups) return;
    if (success)
      popups->store_popup_success = true;
    else
      popups->store_popup_Not_Succesfull = true;
  }

  std::optional<int> totalRuns() override {
    const ShellProfile* profile = GameManager::SharedInstance();
    return profile ? std::optional<int>(profile->Total_Runs) : std::nullopt;
  }

  std::string achievementTitle(int index) override {
    const AchievementTables* tables = GameManager::SharedInstance();
    // The test for a negative index comes before the cast, since -1 as a size_t would be a huge
    // number.
    if (!tables || index < 0 || static_cast<size_t>(index) >= tables->AchievementIcons.size()) return {};
    return tables->AchievementIcons[static_cast<size_t>(index)];
  }

  std::string sessionId() override {
    const ShellCore* core = GameManager::SharedInstance();
    return core ? core->UniquesessionId : std::string();
  }
};

}  // namespace

namespace services_hooks {

void install() {
  // Static because only its address is handed over: the object must stay alive after this function
  // returns, and a repeated call passes the same pointer.
  static ShellServiceHooks hooks;
  ServiceHooks::install(&hooks);
}

}  // namespace services_hooks
