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

  // The four text colours every screen writes in.
  void setTextColours() {
    myBlueColor = {0.42f, 0.9058f, 0.9176f, 1};
    myOrangeColor = {0.96f, 0.51f, 0.149f, 1};
    myYellowColor = {0.85882354f, 0.7294118f, 0.2f, 1};
    myGrayColor = {0.5294118f, 0.53333336f, 0.56078434f, 1};
  }
};
