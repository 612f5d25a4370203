/*
 * Keeps one process-wide set of non-owning pointers to the ad, store and game services, and lets
 * DesktopVendors put its own three objects there. Installing fills the slots and registers the
 * frame hooks with the engine; uninstalling takes both back. The setters overwrite a slot without
 * releasing what it held.
 */
#include "platform/vendor/vendors.h"

#include "platform/core/engine.h"
#include "platform/vendor/desktop_ad_network.h"
#include "platform/vendor/desktop_game_service.h"
#include "platform/vendor/desktop_store.h"

namespace eng {
namespace {
struct Installed {
  AdNetwork* ads = nullptr;
  PurchasingStore* store = nullptr;
  GameService* games = nullptr;
};
Installed& installed() {
  static Installed s;
  return s;
}
}  // namespace

AdNetwork* Vendors::adNetwork() { return installed().ads; }
PurchasingStore* Vendors::store() { return installed().store; }
GameService* Vendors::gameService() { return installed().games; }
void Vendors::setAdNetwork(AdNetwork* ads) { installed().ads = ads; }
void Vendors::setStore(PurchasingStore* store) { installed().store = store; }
void Vendors::setGameService(GameService* service) { installed().games = service; }
// Clears the slots only: the engine keeps the frame hooks until uninstall removes them.
void Vendors::reset() { installed() = {}; }

DesktopVendors::DesktopVendors()
    : ads_(std::make_unique<DesktopAdNetwork>()),
      store_(std::make_unique<DesktopStore>()),
      games_(std::make_unique<DesktopGameService>()) {}

// Runs before the unique_ptrs release the services, while the hooks to be removed still exist.
DesktopVendors::~DesktopVendors() { uninstall(); }

void DesktopVendors::install() {
  if (installed_) return;
  installed_ = true;
  Vendors::setAdNetwork(ads_.get());
  Vendors::setStore(store_.get());
  Vendors::setGameService(games_.get());
  Engine::get().addSubsystem(&ads_->frameHook());
  Engine::get().addSubsystem(&store_->frameHook());
  Engine::get().addSubsystem(&games_->frameHook());
}

void DesktopVendors::uninstall() {
  if (!installed_) return;
  installed_ = false;
  // A slot is emptied only if it still holds this object's service, so a fake set after install
  // stays in place.
  if (Vendors::adNetwork() == ads_.get()) Vendors::setAdNetwork(nullptr);
  if (Vendors::store() == store_.get()) Vendors::setStore(nullptr);
  if (Vendors::gameService() == games_.get()) Vendors::setGameService(nullptr);
  Engine::get().removeSubsystem(&ads_->frameHook());
  Engine::get().removeSubsystem(&store_->frameHook());
  Engine::get().removeSubsystem(&games_->frameHook());
}

}  // namespace eng
