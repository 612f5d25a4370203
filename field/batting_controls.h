#pragma once
// The shot-button layouts of the batting controls: four layouts of six
// buttons (batting hand x camera view). A press sets the hit sector and
// starts a stroke, or one of two strokes by a 40 % draw from 0 to 9.
#include <span>

#include "field/batsman_states.h"
#include "framework/image_type.h"

struct ShotButtonChoice {
  int dir;
  BATSMAN_STATES shot;
};

struct ShotButton {
  IMAGE_TYPE normal, active;
  float x, y;              // y before the front view's tempX lift
  bool lifted;             // the front view: y - tempX
  bool fourtyPercent;      // a and b by a draw from 0 to 9 below 4
  ShotButtonChoice a, b;   // b unused without the draw
  bool bouncerVariant;     // against a BOUNCER `b` is played (no draw)
  bool hiddenInFunBack;    // not drawn in hit-and-score with the back view
  int funDir;              // the hit-and-score sector, -1 when the same as a.dir
  float imageHeight;       // the image button's height (the invisible twin is 110)
};

namespace ButtonModeShotLayout {

inline constexpr float kWidth = 120;
inline constexpr float kHeight = 110;

// The six buttons of a layout, in drawing order.
std::span<const ShotButton> layout(bool leftHanded, bool backView);

// What a press plays: the bouncer variant, the 40 % draw (r from 0 to 9) or
// the one cell; the sector follows hit-and-score's change when `funMode`.
ShotButtonChoice press(const ShotButton& button, bool bouncer, bool funMode, int r);

}  // namespace ButtonModeShotLayout
