/*
 * Decides how a purchase ends: beginPurchase() either settles it at once from the store_outcome
 * setting or opens a card whose buttons settle it later through answerConfirmCard(). Both ways end
 * in the base class's succeedPurchase() or failPurchase().
 */
#include "platform/vendor/desktop_store.h"

#include "platform/core/log.h"
#include "platform/device/screen.h"
#include "platform/gui/gui.h"
#include "platform/settings/settings.h"

namespace eng {

DesktopStore::DesktopStore(std::string catalogueStore) : StoreBase(kName, std::move(catalogueStore)) {}

void DesktopStore::beginPurchase(const Product& product) {
  const std::string outcome = Settings::get("store_outcome");
  if (outcome == "succeed") {
    succeedPurchase();
  } else if (outcome == "fail") {
    failPurchase(PurchaseFailureReason::PaymentDeclined);
  } else if (outcome == "cancel") {
    // Reported with the same reason as the card's CANCEL button, so unattended runs take the same
    // path as a player backing out.
    failPurchase(PurchaseFailureReason::UserCancelled);
  } else {
    // An unset or unknown setting lands here. The card is drawn in later frames, so it reads a
    // copy of the product and not the caller's reference.
    shown_ = product;
    overlay_.show([this] { drawConfirmCard(); });
  }
}

void DesktopStore::answerConfirmCard(bool buy) {
  // An answer without an open card is ignored, so it cannot settle a purchase that is not waiting
  // for one.
  if (!overlay_.showing()) return;
  // Hidden before the result is passed on; the other way round, a card opened in response to the
  // result would be closed again.
  overlay_.hide();
  if (buy) succeedPurchase();
  else failPurchase(PurchaseFailureReason::UserCancelled);
}

// A panel over a dimmed screen: what is bought, its price, BUY and CANCEL.
void DesktopStore::drawConfirmCard() {
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  const Color saved = Gui::color();
  Gui::setColor(Color{0, 0, 0, 0.6f});
  Gui::box({0, 0, w, h});
  Gui::setColor(saved);
  const Rect panel{w * 0.5f - 220, h * 0.5f - 140, 440, 280};
  Gui::box(panel, "Confirm purchase");
  GuiStyle text = Gui::skin().label;
  text.alignment = TextAnchor::MiddleCenter;
  text.fontSize = 22;
  Gui::label({panel.x, panel.y + 50, panel.width, 40}, shown_.metadata.localizedTitle, text);
  text.fontSize = 16;
  Gui::label({panel.x, panel.y + 90, panel.width, 30}, shown_.metadata.localizedDescription, text);
  text.fontSize = 24;
  Gui::label({panel.x, panel.y + 130, panel.width, 40}, shown_.metadata.localizedPriceString, text);
  // Both buttons come before the full-screen one, which would otherwise take their clicks.
  if (Gui::button({panel.x + 40, panel.y + 200, 160, 50}, "BUY")) answerConfirmCard(true);
  else if (Gui::button({panel.x + 240, panel.y + 200, 160, 50}, "CANCEL")) answerConfirmCard(false);
  // Modal: a button over the whole screen takes every other pointer event.
  static const GuiStyle invisible;
  Gui::button({0, 0, w, h}, GuiContent::none(), invisible);
}

}  // namespace eng
