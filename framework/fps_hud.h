#pragma once
// FPSHUD: writes the frame rate into the text element on its own object
// twice a second, coloured red below 10, yellow below 30, green otherwise.
// It sums time scale over frame time, so at time scale 0 it reads 0.
// A scene component; no code creates it.
#include <string>

#include "platform/core/object.h"
#include "platform/math/color.h"

class FPSHUD : public eng::Behaviour {
 public:
  float updateInterval = 0.5f;
  float accum = 0;
  int frames = 0;
  float timeleft = 0;

  // "{0:F2} FPS" and its colour.
  static std::string FormatRate(float fps);
  static eng::Color RateColor(float fps);

  void start() override;
  void update() override;
};
