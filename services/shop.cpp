/*
 * A button press starts a routine that picks the address, waits for the request across frames and
 * logs the reply.
 */
#include "services/shop.h"

#include "platform/core/log.h"
#include "platform/gui/gui.h"
#include "platform/net/web_client.h"
#include "platform/settings/settings.h"

void Shop::onGUI() {
  if (eng::Gui::button(eng::Rect{0, 0, 100, 100}, "SHOP")) startRoutine("CallShop", CallShop());
}

eng::Routine Shop::CallShop() {
  const std::string url = URL.empty() ? eng::Settings::get("shop_url") : URL;
  if (url.empty()) {
    eng::log::info("Shop: no shop address set");
    co_return;
  }
  eng::WebRequestPtr request = eng::Web::get(url);
  // The request lives in this routine's frame; the condition only points at it.
  eng::WaitUntil finished([r = request.get()] { return r->isDone(); });
  co_await finished;
  // Caps the log at 2000 bytes; substr from 0 is also valid for an empty reply.
  eng::log::info(">>>" + request->text().substr(0, 2000));
}
