#include "shell/services_hooks.h"

#include "services/service_hooks.h"
#include "shell/game_manager.h"

namespace {

GameManager* shell() { return GameManager::SharedInstance(); }

class ShellServiceHooks final : public ServiceHooks {
 public:
  std::optional<int> coins() override {
    const GameManager* gm = shell();
    return gm ? std::optional<int>(gm->Total_Coins) : std::nullopt;
  }

  void setCoins(int balance) override {
    if (GameManager* gm = shell()) gm->Total_Coins = balance;
  }

  void purchasePopup(bool success) override {
    GameManager* gm = shell();
    if (!gm) return;
    if (success)
      gm->store_popup_success = true;
    else
      gm->store_popup_Not_Succesfull = true;
  }

  std::optional<int> totalRuns() override {
    const GameManager* gm = shell();
    return gm ? std::optional<int>(gm->Total_Runs) : std::nullopt;
  }

  std::string achievementTitle(int index) override {
    const GameManager* gm = shell();
    if (!gm || index < 0 || static_cast<size_t>(index) >= gm->AchievementIcons.size()) return {};
    return gm->AchievementIcons[static_cast<size_t>(index)];
  }

  std::string sessionId() override {
    const GameManager* gm = shell();
    return gm ? gm->UniquesessionId : std::string();
  }
};

}  // namespace

namespace services_hooks {

void install() {
  static ShellServiceHooks hooks;
  ServiceHooks::install(&hooks);
}

}  // namespace services_hooks
