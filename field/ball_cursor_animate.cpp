/*
 * Plays the marker's sprite sheet by turning the game clock into a cell and writing that cell's
 * scale and offset to the material. start shows a cell at once, and update continues only in
 * SET_BALL_CURSOR, so the picture freezes in other states and then resumes at the clock's cell,
 * not where it stopped.
 */
#include "field/ball_cursor_animate.h"

#include "field/ingame_match.h"
#include "platform/core/time.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_sheet.h"

void Ball_Cursor_Animate::start() { SetSpriteAnimation(colCount, rowCount, rowNumber, colNumber, totalCells, fps); }

void Ball_Cursor_Animate::update() {
  auto* igc = InGameMatch::SharedInstance();
  if (igc && igc->currentState == INGAME_STATES::SET_BALL_CURSOR)
    SetSpriteAnimation(colCount, rowCount, rowNumber, colNumber, totalCells, fps);
}

Ball_Cursor_Animate::Cell Ball_Cursor_Animate::cellAt(float t, int colCount_, int rowCount_, int rowNumber_,
                                                      int colNumber_, int totalCells_, int fps_) {
  // An empty grid shows the whole texture; a zero totalCells would otherwise divide by zero in the
  // modulo below.
  if (colCount_ <= 0 || rowCount_ <= 0 || totalCells_ <= 0) return {{0, 0}, {1, 1}};
  // At 5 fps and 25 cells, t 2.3 gives 11.5, cut to cell 11; t 5 wraps back to cell 0.
  const int index = static_cast<int>(t * static_cast<float>(fps_)) % totalCells_;
  const eng::SheetCell cell = eng::sheetCell(index, colCount_, rowCount_, colNumber_, rowNumber_);
  return {cell.offset, cell.scale};
}

void Ball_Cursor_Animate::SetSpriteAnimation(int colCount_, int rowCount_, int rowNumber_, int colNumber_,
                                             int totalCells_, int fps_) {
  // On the sprite itself or on the marker above it.
  auto* renderer = getComponentInChildren<eng::Renderer>();
  if (!renderer) return;
  const auto& material = renderer->material();
  if (!material) return;
  const Cell cell = cellAt(eng::Time::time(), colCount_, rowCount_, rowNumber_, colNumber_, totalCells_, fps_);
  material->setTextureScale(eng::Material::kMainTex, cell.scale);
  material->setTextureOffset(eng::Material::kMainTex, cell.offset);
}
