#pragma once
// The design the two loading spinners share: a sprite sheet cycled cell by
// cell inside a small box, the box given in a reference canvas of its own.
// The clock and the cell index are static per spinner class, so every
// spinner of one class shows the same cell; the clock advances a fixed 0.01
// a frame, so the speed follows the frame rate.
#include <algorithm>
#include <memory>

#include "platform/core/object.h"
#include "platform/device/screen.h"
#include "platform/gui/gui.h"
#include "platform/math/matrix.h"
#include "platform/math/rect.h"
#include "platform/math/vector.h"
#include "platform/render/sprite_sheet.h"
#include "platform/resources/texture.h"

// Self supplies: sheet() (the texture), kReferenceWidth/Height, kGuiDepth, kBox.
template <class Self>
class SpriteSheetLoading : public eng::Behaviour {
 public:
  int rowCount = 1, colCount = 1;
  eng::Rect DisplayCordSprite{0, 0, 100, 100};
  int framePerSeconds = 10;
  int totalcell = 0;
  float width = 0, height = 0;
  eng::Vec2 size{}, offset{}, scaleFactor{};

  static inline int index = 0;
  static inline float waitTime = 0;
  static inline bool PlayAnimation = true;

  // Switch the spinner on or off (only when that changes something).
  void SetLoader(bool b) {
    if (enabled() != b) setEnabled(b);
  }
  void SetLoaderForIPL(bool b) { SetLoader(b); }
  static void resetValue() {
    waitTime = 0;
    index = 0;
  }

  void start() override {
    DisplayCordSprite = Self::kBox;
    // A sheet with no cells counts as one cell, so no step divides by zero.
    rowCount = std::max(rowCount, 1);
    colCount = std::max(colCount, 1);
    totalcell = rowCount * colCount;
    const auto& tex = static_cast<Self*>(this)->sheet();
    width = tex ? static_cast<float>(tex->width()) : 0.0f;
    height = tex ? static_cast<float>(tex->height()) : 0.0f;
    size = {width / static_cast<float>(colCount), height / static_cast<float>(rowCount)};
    if (size.x > 0 && size.y > 0) {
      scaleFactor = {DisplayCordSprite.width / size.x, DisplayCordSprite.height / size.y};
      width *= scaleFactor.x;
      height *= scaleFactor.y;
      size = {size.x * scaleFactor.x, size.y * scaleFactor.y};
    }
    cellStep();
  }

  void update() override {
    if (!PlayAnimation) return;
    waitTime += 0.01f;
    cellStep();
  }

  void onGUI() override {
    eng::Gui::setDepth(Self::kGuiDepth);
    eng::Gui::setMatrix(eng::Mat4::scale({static_cast<float>(eng::Screen::width()) / Self::kReferenceWidth,
                                          static_cast<float>(eng::Screen::height()) / Self::kReferenceHeight, 1}));
    const auto& tex = static_cast<Self*>(this)->sheet();
    eng::Gui::beginGroup(DisplayCordSprite);
    if (tex) eng::Gui::drawTexture({offset.x, offset.y, width, height}, tex);
    eng::Gui::endGroup();
  }

 private:
  void cellStep() {
    const int cells = std::max(rowCount, 1) * std::max(colCount, 1);
    index = static_cast<int>(waitTime * static_cast<float>(framePerSeconds)) % cells;
    if (totalcell > 0) index %= totalcell;
    const eng::SheetCell cell = eng::sheetCell(index, std::max(colCount, 1), std::max(rowCount, 1));
    offset = {-size.x * static_cast<float>(cell.column), -size.y * static_cast<float>(cell.row)};
  }
};
