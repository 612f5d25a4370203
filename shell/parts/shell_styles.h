#pragma once
// ShellStyles: the colours and text styles the shell's screens share.
#include "platform/gui/gui_style.h"
#include "platform/math/color.h"

struct ShellStyles {
  eng::Color myBlueColor{0, 0, 0, 0};
  eng::Color myOrangeColor{0, 0, 0, 0};
  eng::Color myGrayColor{0, 0, 0, 0};
  eng::Color myYellowColor{0, 0, 0, 0};
  eng::Color EnableColor = eng::Color::white();
  eng::Color DisableColor{0.5f, 0.6f, 0.5f, 1};
  eng::GuiStyle myRewardStyle;
  eng::GuiStyle t20DescriptionStyle;
  eng::GuiStyle loginstyle;
};
