/*
 * Refreshes a row of digit pictures on a timer, splitting one stored number into characters and
 * putting each one's picture on its place.
 */
#include "menus/in_game_coin.h"

#include "platform/prefs/prefs_store.h"
#include "platform/render/renderer.h"
#include "platform/resources/texture.h"

void InGameCoin::start() {
  invokeRepeating("UpdateTotalCoinsTexture", 0.2f, 1.5f, [this] { UpdateTotalCoinsTexture(); });
}

void InGameCoin::UpdateTotalCoinsTexture() {
  // "totalCoins", not the balance ("Initial_coin"): nothing writes it, so the
  // digits read zero.
  const int coins = eng::Prefs::getInt("totalCoins");
  const std::string text = coins > 0 ? std::to_string(coins) : "000000";
  for (size_t i = 0; i < 7; ++i) {
    // Reads the text from its right end and pads with '0': 250 gives 0, 5, 2 and then four zeros.
    // Digits beyond the seventh are not shown.
    const char digit = i < text.size() ? text[text.size() - 1 - i] : '0';
    NumOfCoins[i] = std::string(1, digit);
    eng::GameObject* place = NumFonts[i].get();
    auto* renderer = place ? place->getComponent<eng::Renderer>() : nullptr;
    if (renderer) renderer->material()->setMainTexture(numbers[static_cast<size_t>(digit - '0')]);
  }
}
