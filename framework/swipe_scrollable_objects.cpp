/*
 * Spaces the tiles evenly along x and slides them with the paging control's smoothValue. start
 * sizes the control to the number of tiles and picks the first target; each GUI pass then
 * publishes the settled page and places every tile that exists.
 */
#include "framework/swipe_scrollable_objects.h"

#include <cmath>

#include "platform/device/screen.h"
#include "platform/math/mathf.h"

template <class Control, int SelectedAfterStart>
void SwipeScrollableRow<Control, SelectedAfterStart>::start() {
  xDist = maxXPos - minXPos;
  if (!swipeCtrl) swipeCtrl = gameObject().template addComponent<Control>();
  Control* ctrl = swipeCtrl.get();
  if (!ctrl) return;
  ctrl->skipAutoSetup = true;
  ctrl->clickEdgeToSwitch = false;  // taps never step a row
  ctrl->mouseRect = {0, 0, static_cast<float>(eng::Screen::width()), static_cast<float>(eng::Screen::height())};
  ctrl->maxValue = static_cast<int>(obj.size()) - 1;
  if (ctrl->maxValue < 0) ctrl->maxValue = 0;
  // Setup takes its starting position from this value, so it is set first. With five tiles the row
  // starts at 4, and the assignment after Setup replaces the startValue target with
  // SelectedAfterStart.
  ctrl->currentValue = ctrl->maxValue;
  ctrl->startValue = eng::roundToInt(static_cast<float>(ctrl->maxValue) * 0.5f);
  // Whole pixels: a drag across the screen runs through the whole row.
  ctrl->partWidth = ctrl->maxValue > 0 ? static_cast<float>(eng::Screen::width() / ctrl->maxValue) : 0.0f;
  ctrl->Setup();
  swipeSmoothFactor = ctrl->maxValue > 0 ? 1.0f / static_cast<float>(ctrl->maxValue) : 0.0f;
  ctrl->currentValue = SelectedAfterStart <= ctrl->maxValue ? SelectedAfterStart : ctrl->maxValue;
}

template <class Control, int SelectedAfterStart>
void SwipeScrollableRow<Control, SelectedAfterStart>::onGUI() {
  const Control* ctrl = swipeCtrl.get();
  if (!ctrl) return;
  currentSelectedOption = ctrl->currentValue;
  const float s = ctrl->smoothValue;
  for (size_t i = 0; i < obj.size(); ++i) {
    eng::GameObject* tile = obj[i].get();
    // An empty entry is skipped but keeps its slot, so the other tiles do not close the gap.
    if (!tile) continue;
    const float fi = static_cast<float>(i);
    const eng::Vec3 p = tile->transform().position();
    // Five tiles over a distance of 115 stand 28.75 apart; at s = 1, tile 1 is at minXPos and tile
    // 2 is 28.75 further on.
    const float x = minXPos + fi * (xDist * swipeSmoothFactor) - s * swipeSmoothFactor * xDist;
    // The depth shifts by at most one unit: at s = 1.25, tile 1 is at -313.25 and tile 2 at
    // -313.75.
    const float z = kFrontDepth - eng::clamp(std::fabs(fi - s), 0.0f, 1.0f);
    tile->transform().setPosition({x, p.y, z});
  }
}

// The member bodies live in this source file, so a new pairing of control and start tile needs its
// own instantiation here.
template class SwipeScrollableRow<SwipeControl1, 1>;
template class SwipeScrollableRow<SwipeControl2, 0>;
template class SwipeScrollableRow<SwipeControl3, 0>;
