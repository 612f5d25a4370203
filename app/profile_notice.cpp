#include "app/profile_notice.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/log.h"
#include "platform/device/screen.h"
#include "platform/gui/gui.h"
#include "platform/resources/texture.h"

namespace app {

void ProfileNotice::show(std::string text) {
  text_ = std::move(text);
  eng::log::warning("Shown to the player: " + text_);
  slot_.show([this] { draw(); });
}

void ProfileNotice::close() { slot_.hide(); }

namespace {

// A one-colour picture, made once, stretched over what it fills.
std::shared_ptr<eng::Texture> fill(const char* name, eng::Color colour) {
  constexpr int kSize = 4;
  const eng::Color32 c = colour.toBytes();
  std::vector<uint8_t> px;
  for (int i = 0; i < kSize * kSize; ++i) px.insert(px.end(), {c.r, c.g, c.b, c.a});
  return eng::Texture::create(name, kSize, kSize, std::move(px));
}

}  // namespace

// A card with a gold rim on a dim over the whole screen, both opaque enough
// that the screen below does not show through the words.
void ProfileNotice::draw() {
  static const auto dim = fill("ProfileNoticeDim", {0, 0, 0, 0.7f});
  static const auto rim = fill("ProfileNoticeRim", {0.85f, 0.7f, 0.3f, 1});
  static const auto card = fill("ProfileNoticeCard", {0.07f, 0.24f, 0.15f, 1});
  const float w = static_cast<float>(eng::Screen::width()), h = static_cast<float>(eng::Screen::height());
  const eng::Rect plate{w * 0.08f, h * 0.12f, w * 0.84f, h * 0.76f};
  constexpr float kRim = 3;
  eng::Gui::drawTexture({0, 0, w, h}, dim);
  eng::Gui::drawTexture(plate, rim);
  eng::Gui::drawTexture({plate.x + kRim, plate.y + kRim, plate.width - 2 * kRim, plate.height - 2 * kRim}, card);
  eng::GuiStyle text = eng::Gui::skin().label;
  text.normal.textColor = eng::Color::white();
  text.fontSize = 24;
  text.wordWrap = true;
  text.alignment = eng::TextAnchor::MiddleCenter;
  eng::Gui::label({w * 0.12f, h * 0.15f, w * 0.76f, h * 0.5f}, text_, text);
  if (eng::Gui::button({w * 0.5f - 80, h * 0.72f, 160, 56}, "OK")) close();
  static const eng::GuiStyle invisible;  // takes every other pointer event: the card is modal
  eng::Gui::button({0, 0, w, h}, eng::GuiContent::none(), invisible);
}

}  // namespace app
