/*
 * Sets up a 3 x 3 sheet at 50 cells per clock second; at 0.01 a frame, each cell lasts about two
 * frames.
 */
#include "framework/sprite_gui_loading.h"

SpriteGUILoading::SpriteGUILoading() {
  rowCount = 3;
  colCount = 3;
  framePerSeconds = 50;
  DisplayCordSprite = {465, 500, 180, 180};
}

void SpriteGUILoading::start() {
  // The clock is shared, so this restarts every spinner of the class.
  resetValue();
  SpriteSheetLoading<SpriteGUILoading>::start();
}
