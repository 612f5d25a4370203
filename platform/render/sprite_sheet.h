#pragma once
// A sprite sheet: a texture cut into columns x rows equal cells, read left to
// right, top row first.
#include "platform/math/vector.h"

namespace eng {

struct SheetCell {
  int column = 0, row = 0;  // in the sheet; row 0 is the top row
  Vec2 offset{0, 0};        // the texture offset that shows the cell (v up: row 0 starts at 1 - scale.y)
  Vec2 scale{1, 1};         // one cell's share of the texture
};

// Cell `index` counted from cell (firstColumn, firstRow). A sheet without
// cells (columns or rows not positive) is shown whole.
inline SheetCell sheetCell(int index, int columns, int rows, int firstColumn = 0, int firstRow = 0) {
  if (columns <= 0 || rows <= 0) return {};
  SheetCell cell;
  cell.column = firstColumn + index % columns;
  cell.row = firstRow + index / columns;
  cell.scale = {1.0f / static_cast<float>(columns), 1.0f / static_cast<float>(rows)};
  cell.offset = {static_cast<float>(cell.column) * cell.scale.x,
                 1.0f - cell.scale.y - static_cast<float>(cell.row) * cell.scale.y};
  return cell;
}

}  // namespace eng
