#pragma once
// ConsentPanel: the consent panel of the first scene, drawn on the 960x640
// design canvas: a short notice and three buttons bound to StartUp (accept,
// quit, privacy policy). Hidden until StartUp shows it. The rectangles are
// listed in docs/consent-panel.md.
#include <memory>

#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/gui/gui_style.h"
#include "platform/math/rect.h"

class StartUp;

class ConsentPanel : public eng::Behaviour {
 public:
  // The design-canvas layout.
  static constexpr eng::Rect kBackground{0, 0, 960, 640};
  static constexpr eng::Rect kPanel{130, 60, 700, 530};
  static constexpr eng::Rect kTitle{160, 85, 640, 60};
  static constexpr eng::Rect kBody{180, 155, 600, 190};
  static constexpr eng::Rect kPrivacy{330, 355, 300, 56};
  static constexpr eng::Rect kAccept{330, 430, 300, 80};
  static constexpr eng::Rect kQuit{330, 522, 300, 50};

  static constexpr const char* kTitleText = "Before you play";
  static constexpr const char* kBodyText =
      "This game keeps your progress, coins and settings on this device. It may show ads and send "
      "anonymous usage statistics to improve the game. Please read the privacy policy, then accept "
      "to continue.";

  eng::Ref<StartUp> startUp;  // whose buttons these are; set by the scene

  void awake() override;
  void onGUI() override;

 private:
  eng::GuiStyle backgroundStyle_, panelStyle_, titleStyle_, bodyStyle_, acceptStyle_, buttonStyle_;
};
