/*
 * Draws the popup background from x 170 to 790, centred on the canvas.
 */
#include "framework/popup_plate.h"

#include "framework/gui.h"
#include "framework/image_type.h"

void popup_plate::draw(float top, float bottom) {
  gui::DrawTexture(170, top, 620, bottom - top, IMAGE_TYPE::TEX_POP_UP_BG);
}
