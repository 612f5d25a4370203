#pragma once
// The platform store on the desktop: sells the configured catalogue (titles,
// descriptions and prices as the game configured them to be shown), asks
// with a confirm card (BUY / CANCEL) and returns a receipt signed with a key
// pair of its own; publicKey() gives the public half to check it with.
// Setting store_outcome: "ask" (default: the confirm card), "succeed", "fail"
// (payment declined) or "cancel" (user cancelled), for unattended runs.
// Register frameHook() with the Engine: it delivers the listener calls.
#include "platform/vendor/overlay_view.h"
#include "platform/vendor/store_base.h"

namespace eng {

class DesktopStore : public StoreBase {
 public:
  static constexpr const char* kName = "DesktopStore";
  // Product ids are those the game gave for `catalogueStore` (the Android build's store).
  explicit DesktopStore(std::string catalogueStore = "GooglePlay");

  bool confirmCardShowing() const { return overlay_.showing(); }
  // What the card's buttons do.
  void answerConfirmCard(bool buy);

 protected:
  void beginPurchase(const Product& product) override;

 private:
  void drawConfirmCard();
  OverlaySlot overlay_{"DesktopStoreCard"};
  Product shown_;
};

}  // namespace eng
