/*
 * Makes the panel's plates and background as pixel buffers in awake, and draws the panel and tests
 * its buttons in onGUI. The styles filled by awake are what onGUI draws with, so awake has to run
 * first. Presses go to the StartUp behind the startUp reference.
 */
#include "content/consent_panel.h"

#include <cstdint>
#include <string>
#include <vector>

#include "platform/device/screen.h"
#include "platform/gui/gui.h"
#include "platform/math/matrix.h"
#include "platform/resources/texture.h"
#include "shell/start_up.h"

namespace {

struct Rgb {
  uint8_t r, g, b;
};

// A rounded plate with a rim, made in code (the panel has no art of its own).
std::shared_ptr<eng::Texture> makePlate(const std::string& name, int w, int h, int radius, Rgb fill, Rgb rim,
                                        int rimWidth) {
  // The buffer starts as all zeros, so the corner pixels skipped below stay fully transparent.
  std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // How far the pixel lies into a corner zone, counted from the corner circle's centre, and 0
      // between the zones. With w 300 and radius 18, x = 0 gives 18, x = 17 gives 1, x = 282 gives
      // 1 and x = 299 gives 18, so both sides match.
      const int cx = x < radius ? radius - x : (x >= w - radius ? x - (w - radius - 1) : 0);
      const int cy = y < radius ? radius - y : (y >= h - radius ? y - (h - radius - 1) : 0);
      const int d2 = cx * cx + cy * cy;
      if (d2 > radius * radius) continue;
      const int inner = radius - rimWidth;
      // Along the straight edges the rim is a plain strip; in the corners it is the ring outside
      // the inner radius. Radius 18 and rim 4 make the ring run from above 14 to 18.
      const bool onRim = x < rimWidth || y < rimWidth || x >= w - rimWidth || y >= h - rimWidth ||
                         (d2 > inner * inner && (cx > 0 || cy > 0));
      const Rgb c = onRim ? rim : fill;
      uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
      p[0] = c.r;
      p[1] = c.g;
      p[2] = c.b;
      p[3] = 255;
    }
  return eng::Texture::create(name, w, h, std::move(px));
}

std::shared_ptr<eng::Texture> makeSolid(const std::string& name, Rgb c, uint8_t alpha) {
  std::vector<uint8_t> px(4 * 4 * 4);
  for (size_t i = 0; i < px.size(); i += 4) {
    px[i] = c.r;
    px[i + 1] = c.g;
    px[i + 2] = c.b;
    px[i + 3] = alpha;
  }
  return eng::Texture::create(name, 4, 4, std::move(px));
}

void buttonStyle(eng::GuiStyle& s, const std::string& name, Rgb fill, Rgb pressed, int fontSize) {
  s.normal.background = makePlate(name, 300, 80, 18, fill, {240, 230, 200}, 4);
  s.active.background = makePlate(name + "_active", 300, 80, 18, pressed, {240, 230, 200}, 4);
  s.normal.textColor = eng::Color::white();
  s.active.textColor = eng::Color::white();
  s.fontSize = fontSize;
  s.alignment = eng::TextAnchor::MiddleCenter;
}

}  // namespace

void ConsentPanel::awake() {
  backgroundStyle_.normal.background = makeSolid("consent_background", {12, 40, 24}, 255);
  // Half of kPanel's 700 by 530 each way, so the plate keeps the panel's proportions.
  panelStyle_.normal.background = makePlate("consent_panel", 350, 265, 24, {24, 70, 44}, {210, 180, 90}, 5);
  titleStyle_.fontSize = 40;
  titleStyle_.alignment = eng::TextAnchor::MiddleCenter;
  titleStyle_.normal.textColor = eng::Color{1.0f, 0.86f, 0.3f, 1};
  bodyStyle_.fontSize = 22;
  bodyStyle_.wordWrap = true;
  bodyStyle_.alignment = eng::TextAnchor::UpperCenter;
  bodyStyle_.normal.textColor = eng::Color::white();
  buttonStyle(acceptStyle_, "consent_accept", {40, 150, 60}, {25, 105, 40}, 32);
  buttonStyle(buttonStyle_, "consent_button", {60, 80, 120}, {40, 55, 90}, 24);
}

void ConsentPanel::onGUI() {
  // The design canvas stretched over the screen; input maps back through it.
  eng::Gui::setMatrix(eng::Mat4::scale({static_cast<float>(eng::Screen::width()) / 960.0f,
                                        static_cast<float>(eng::Screen::height()) / 640.0f, 1}));
  // Drawn from back to front: background, plate, texts, then buttons.
  eng::Gui::box(kBackground, eng::GuiContent::none(), backgroundStyle_);
  eng::Gui::box(kPanel, eng::GuiContent::none(), panelStyle_);
  eng::Gui::label(kTitle, kTitleText, titleStyle_);
  eng::Gui::label(kBody, kBodyText, bodyStyle_);

  StartUp* owner = startUp.get();
  // The button call comes before the owner test, so the button is drawn even without an owner, and
  // a press then does nothing.
  if (eng::Gui::button(kPrivacy, "Privacy Policy", buttonStyle_) && owner) owner->PrivacyButtonClicked();
  if (eng::Gui::button(kAccept, "Accept", acceptStyle_) && owner) {
    owner->AcceptButtonClicked();
    // Accept ends this pass: after its handler has run, the panel touches nothing more and Quit is
    // not tested.
    return;
  }
  if (eng::Gui::button(kQuit, "Quit", buttonStyle_) && owner) owner->QuitButtonClicked();
}
