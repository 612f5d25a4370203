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
  // A named awaiter: g++ 12 destroys a co_await's temporaries twice when a
  // routine is stopped at that wait, which would release the capture twice.
  eng::WaitUntil finished([request] { return request->isDone(); });
  co_await finished;
  eng::log::info(">>>" + request->text().substr(0, 2000));
}
