#include "platform/render/sprite_sheet.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

// A 4 x 2 sheet: cells run along the top row, then the next; the first cell
// shifts the whole run; a sheet without cells shows the texture whole.
TEST(SpriteSheet, CellsRunLeftToRightTopRowFirst) {
  struct Case {
    int index, columns, rows, firstColumn, firstRow;
    int column, row;
    Vec2 offset, scale;
  } cases[] = {
      {0, 4, 2, 0, 0, 0, 0, {0, 0.5f}, {0.25f, 0.5f}},
      {3, 4, 2, 0, 0, 3, 0, {0.75f, 0.5f}, {0.25f, 0.5f}},
      {4, 4, 2, 0, 0, 0, 1, {0, 0}, {0.25f, 0.5f}},
      {1, 4, 2, 2, 1, 3, 1, {0.75f, 0}, {0.25f, 0.5f}},
      {7, 5, 5, 0, 0, 2, 1, {0.4f, 0.6f}, {0.2f, 0.2f}},
      {3, 0, 2, 0, 0, 0, 0, {0, 0}, {1, 1}},
      {3, 4, -1, 0, 0, 0, 0, {0, 0}, {1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "cell " << c.index << " of " << c.columns << " x " << c.rows);
    const SheetCell cell = sheetCell(c.index, c.columns, c.rows, c.firstColumn, c.firstRow);
    EXPECT_EQ(cell.column, c.column);
    EXPECT_EQ(cell.row, c.row);
    EXPECT_FLOAT_EQ(cell.offset.x, c.offset.x);
    EXPECT_FLOAT_EQ(cell.offset.y, c.offset.y);
    EXPECT_FLOAT_EQ(cell.scale.x, c.scale.x);
    EXPECT_FLOAT_EQ(cell.scale.y, c.scale.y);
  }
}

}  // namespace
}  // namespace eng
