#pragma once
// The control chooser a new player sees before the first ball he bats: one
// button per batting control (swipe, on-screen buttons, joystick) over the
// match. Its object is made from the template "Prefabs/Tutorial/PfTutorial";
// a press goes to TutorialCanvas, which stores the choice and removes it.
#include "platform/core/object.h"

namespace content {

class ControlChooserPanel : public eng::Behaviour {
 public:
  // The design-canvas layout (960x640): the plate and one button a control,
  // in control order (0 swipe, 1 buttons, 2 joystick).
  static constexpr float kPlate[4] = {76, 150, 807, 352};
  static constexpr float kButtons[3][4] = {{120, 300, 220, 70}, {370, 300, 220, 70}, {620, 300, 220, 70}};
  static constexpr const char* kCaptions[3] = {"SWIPE", "BUTTONS", "JOYSTICK"};
  static constexpr const char* kTitle = "HOW DO YOU WANT TO BAT?";
  static constexpr const char* kHint = "You can change it later in the settings.";

  void onGUI() override;
};

void registerControlChooserTemplate();

}  // namespace content
