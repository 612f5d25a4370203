#pragma once
// Shop: a debug button "SHOP" that fetches the shop page (setting "shop_url")
// and logs the reply. Placed in no scene a player sees.
#include <string>

#include "platform/core/object.h"
#include "platform/core/routine.h"

class Shop : public eng::Behaviour {
 public:
  std::string URL;  // empty: the setting "shop_url"

  void onGUI() override;
  eng::Routine CallShop();
};
