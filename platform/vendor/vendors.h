#pragma once
// Where the game finds the vendor services: the runner installs the desktop
// ones, a test installs fakes. Any of them may be missing (null): callers
// treat that as no ads, not signed in, no store.
#include <memory>

#include "platform/vendor/ad_network.h"
#include "platform/vendor/game_service.h"
#include "platform/vendor/store.h"

namespace eng {

class DesktopAdNetwork;
class DesktopStore;
class DesktopGameService;

class Vendors {
 public:
  static AdNetwork* adNetwork();
  static PurchasingStore* store();
  static GameService* gameService();
  static void setAdNetwork(AdNetwork* ads);
  static void setStore(PurchasingStore* store);
  static void setGameService(GameService* service);
  static void reset();  // all three null
};

// The three desktop stand-ins for one run: install() makes them the services
// and registers their frame hooks with the Engine; the destructor undoes it.
class DesktopVendors {
 public:
  DesktopVendors();
  ~DesktopVendors();
  DesktopVendors(const DesktopVendors&) = delete;
  DesktopVendors& operator=(const DesktopVendors&) = delete;

  void install();
  void uninstall();

  DesktopAdNetwork& ads() { return *ads_; }
  DesktopStore& store() { return *store_; }
  DesktopGameService& gameService() { return *games_; }

 private:
  std::unique_ptr<DesktopAdNetwork> ads_;
  std::unique_ptr<DesktopStore> store_;
  std::unique_ptr<DesktopGameService> games_;
  bool installed_ = false;
};

}  // namespace eng
