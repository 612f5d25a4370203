#include "app/profile_notice.h"

#include "platform/core/log.h"
#include "platform/device/screen.h"
#include "platform/gui/gui.h"

namespace app {

void ProfileNotice::show(std::string text) {
  text_ = std::move(text);
  eng::log::warning("Shown to the player: " + text_);
  slot_.show([this] { draw(); });
}

void ProfileNotice::close() { slot_.hide(); }

void ProfileNotice::draw() {
  const float w = static_cast<float>(eng::Screen::width()), h = static_cast<float>(eng::Screen::height());
  const eng::Color saved = eng::Gui::color();
  eng::Gui::setColor({0.02f, 0.08f, 0.05f, 0.92f});
  eng::Gui::box({0, 0, w, h});
  eng::Gui::setColor(saved);
  eng::GuiStyle text = eng::Gui::skin().label;
  text.normal.textColor = eng::Color::white();
  text.fontSize = 24;
  text.wordWrap = true;
  text.alignment = eng::TextAnchor::MiddleCenter;
  eng::Gui::label({w * 0.1f, h * 0.15f, w * 0.8f, h * 0.5f}, text_, text);
  if (eng::Gui::button({w * 0.5f - 80, h * 0.72f, 160, 56}, "OK")) close();
  static const eng::GuiStyle invisible;  // takes every other pointer event: the card is modal
  eng::Gui::button({0, 0, w, h}, eng::GuiContent::none(), invisible);
}

}  // namespace app
