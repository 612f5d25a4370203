#pragma once
// GUITouchScroll: a finger-scrolled list of selectable rows in a window, with
// a short fling after a quick release. TouchScroll: a fixed scroll view of
// twenty boxes scrolled by dragging. Both draw in screen pixels. Scene
// components; no code creates them.
#include <memory>

#include "platform/core/object.h"
#include "platform/gui/gui_skin.h"
#include "platform/gui/gui_style.h"
#include "platform/input/input.h"
#include "platform/math/rect.h"
#include "platform/math/vector.h"

class GUITouchScroll : public eng::Behaviour {
 public:
  static constexpr float inertiaDuration = 0.5f;
  static constexpr float kFlingThreshold = 10;  // pixels of movement in the release frame

  std::shared_ptr<eng::GuiSkin> optionsSkin;
  eng::GuiStyle rowSelectedStyle;
  int selected = -1;
  float scrollVelocity = 0;
  float timeTouchPhaseEnded = 0;
  eng::Vec2 scrollPosition;
  int numRows = 0;
  eng::Vec2 rowSize;
  eng::Vec2 windowMargin;
  eng::Vec2 listMargin;
  eng::Rect windowRect;

  // The row under a touch at y pixels from the bottom; numRows below the last row.
  int TouchToRowIndex(eng::Vec2 touchPos) const;
  // Pixels per second a release flings with (whole numbers, toward zero); 0
  // for a release that moved less than kFlingThreshold or took no time.
  static float FlingVelocity(const eng::Touch& release);

  void update() override;
  void onGUI() override;
};

class TouchScroll : public eng::Behaviour {
 public:
  eng::Vec2 scrollPosition;
  eng::Touch touch;

  void update() override;
  void onGUI() override;
};
