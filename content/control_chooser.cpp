/*
 * Draws the chooser over the match and hands a press, as the control's number, to the
 * TutorialCanvas on the same object. The template puts both components on its root; without the
 * canvas a press changes nothing.
 */
#include "content/control_chooser.h"

#include "framework/gui.h"
#include "framework/image_type.h"
#include "platform/core/templates.h"
#include "platform/gui/gui.h"
#include "shell/start_up.h"

namespace content {

using I = IMAGE_TYPE;

void ControlChooserPanel::onGUI() {
  eng::Gui::setDepth(-20);  // over the match screen
  gui::setGUIScale();
  gui::DrawTexture(0, 0, 960, 640, I::TEX_PAUSE_MENU_BG);
  gui::DrawTexture(kPlate[0], kPlate[1], kPlate[2], kPlate[3], I::TEX_POP_UP_BG);
  gui::Label(kPlate[0], 185, kPlate[2], 60, kTitle, 32, eng::Color::white(), eng::TextAnchor::MiddleCenter);
  gui::Label(kPlate[0], 400, kPlate[2], 40, kHint, 20, eng::Color::white(), eng::TextAnchor::MiddleCenter);
  for (int i = 0; i < 3; ++i) {
    const float* r = kButtons[i];
    const bool pressed =
        gui::Button(r[0], r[1], r[2], r[3], I::BTN_STORE_BUY_NORMAL, I::BTN_STORE_BUY_ACTIVE, true, nullptr, "");
    // The button itself carries no text. The caption goes over it before the press is handled, so
    // it must stay after the button call.
    gui::Label(r[0], r[1], r[2], r[3], kCaptions[i], 26, eng::Color::white(), eng::TextAnchor::MiddleCenter);
    if (!pressed) continue;
    if (auto* canvas = gameObject().getComponent<TutorialCanvas>()) canvas->OnTutorialButtonCliked(i);
    // The press can remove this object, so the pass ends here and the remaining buttons are left
    // out.
    return;
  }
}

void registerControlChooserTemplate() {
  eng::Templates::registerTemplate("Prefabs/Tutorial/PfTutorial", [](eng::GameObject& root) {
    root.setName("PfTutorial");
    root.addComponent<TutorialCanvas>();
    root.addComponent<ControlChooserPanel>();
  });
}

}  // namespace content
