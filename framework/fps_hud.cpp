/*
 * Sums a rate for each frame until the interval runs out, then shows the mean and starts the next
 * interval from zero.
 */
#include "framework/fps_hud.h"

#include <cstdio>

#include "platform/core/time.h"
#include "platform/render/text_mesh.h"

std::string FPSHUD::FormatRate(float fps) {
  char text[48];
  std::snprintf(text, sizeof text, "%.2f FPS", static_cast<double>(fps));
  return text;
}

eng::Color FPSHUD::RateColor(float fps) {
  if (fps < 10) return eng::Color::red();
  if (fps < 30) return eng::Color::yellow();
  return eng::Color::green();
}

void FPSHUD::start() {
  if (!getComponent<eng::TextMesh>()) {
    setEnabled(false);
    return;
  }
  timeleft = updateInterval;
}

void FPSHUD::update() {
  // Real frame time, so the read-out keeps counting while the game is paused.
  const float dt = eng::Time::unscaledDeltaTime();
  // A zero frame time would divide by zero below.
  if (dt <= 0) return;
  timeleft -= dt;
  // This averages rates, not time: frames of 0.01 s and 0.03 s at scale 1 read 66.67, not 50.
  accum += eng::Time::timeScale() / dt;
  ++frames;
  if (timeleft > 0) return;
  const float fps = accum / static_cast<float>(frames);
  if (eng::TextMesh* text = getComponent<eng::TextMesh>()) {
    text->setText(FormatRate(fps));
    text->setColor(RateColor(fps));
  }
  timeleft = updateInterval;
  accum = 0;
  frames = 0;
}
