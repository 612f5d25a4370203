#pragma once
// The rows of 3D tiles in the menus (play modes, store items, leagues,
// rounds): scene objects laid out along world x that slide with a paging
// control, swiped anywhere on the screen. Each row class publishes the index
// of its selected tile in its own static currentSelectedOption on every GUI
// pass; the menus and the match read it from there.
//
// A row of one tile has nothing to page: its control's width and the row's
// factor are 0, so the tile stays at minXPos.
#include <vector>

#include "framework/swipe_control.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"

// One row over the control class Control; SelectedAfterStart is the tile the
// row glides to after it first shows its last tile.
template <class Control, int SelectedAfterStart>
class SwipeScrollableRow : public eng::Behaviour {
 public:
  static constexpr float kFrontDepth = -313;

  eng::Ref<Control> swipeCtrl;
  std::vector<eng::Ref<eng::GameObject>> obj;
  float minXPos = 0;
  float maxXPos = 115;
  float xDist = 0;
  float swipeSmoothFactor = 1;
  static inline int currentSelectedOption = 0;

  void start() override;
  void onGUI() override;
};

// Play-mode and store rows; selects tile 1 after the start.
class SwipeScrollableObjects : public SwipeScrollableRow<SwipeControl1, 1> {};
// League row; selects tile 0.
class SwipeScrollableObjects1 : public SwipeScrollableRow<SwipeControl2, 0> {};
// Challenge-round row (the round the match plays); selects tile 0.
class SwipeScrollableObjects2 : public SwipeScrollableRow<SwipeControl3, 0> {};

extern template class SwipeScrollableRow<SwipeControl1, 1>;
extern template class SwipeScrollableRow<SwipeControl2, 0>;
extern template class SwipeScrollableRow<SwipeControl3, 0>;
