#pragma once
// InGameCoin: the int "totalCoins" shown as seven digit pictures, rightmost
// place first, refreshed 0.2 s after start and then every 1.5 s.
#include <array>
#include <memory>
#include <string>

#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace eng {
class Texture;
}

class InGameCoin : public eng::Behaviour {
 public:
  std::array<std::shared_ptr<eng::Texture>, 10> numbers;  // scene: the picture of each digit
  std::array<eng::Ref<eng::GameObject>, 10> NumFonts;      // scene: digit places, rightmost first
  std::array<std::string, 10> NumOfCoins;

  void start() override;
  void UpdateTotalCoinsTexture();
};
