// The main menu's frame lies over the turning 3D stadium: it darkens the
// edges and the button bands in soft gradients. A sharp line across it (a
// rule along a band, a hard band edge) runs through the stadium and the
// buttons on every frame of the menu.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/assetgen/art.h"

namespace {

// How far a row (or column) stands out from those two pixels either side of
// it, at its worst channel averaged along it, in 8-bit steps of the
// premultiplied colour the stadium is blended with. The frame's gradients
// change by under 5 steps in four pixels; a line of a third opacity by 80.
constexpr int kLineStep = 20;

struct Line {
  bool row;
  int at, last, step;  // its sharpest row (or column), the last one over the threshold, by how much
};

std::vector<Line> linesAcross(const std::vector<uint8_t>& rgba, int w, int h) {
  // Premultiplied channels, as the frame darkens what lies under it.
  auto px = [&](int x, int y, int ch) {
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
    return ch == 3 ? rgba[i + 3] : rgba[i + static_cast<size_t>(ch)] * rgba[i + 3] / 255;
  };
  std::vector<Line> out;
  for (bool row : {true, false}) {
    const int n = row ? h : w, along = row ? w : h;
    for (int k = 2; k + 2 < n; ++k) {
      int worst = 0;
      for (int ch = 0; ch < 4; ++ch) {
        long sum = 0;
        for (int t = 0; t < along; ++t) {
          auto at = [&](int d) { return row ? px(t, k + d, ch) : px(k + d, t, ch); };
          sum += std::abs(2 * at(0) - at(-2) - at(2)) / 2;
        }
        worst = std::max(worst, static_cast<int>(sum / along));
      }
      if (worst <= kLineStep) continue;
      // Neighbouring rows over the threshold are one line, named by its sharpest row.
      if (!out.empty() && out.back().row == row && out.back().last == k - 1) {
        out.back().last = k;
        if (worst > out.back().step) out.back().at = k, out.back().step = worst;
      } else {
        out.push_back({row, k, k, worst});
      }
    }
  }
  return out;
}

TEST(MenuFrame, NoLineRunsAcrossTheMainMenu) {
  const assetgen::Fonts fonts;
  const assetgen::Canvas frame = assetgen::paintPicture("TEX_MENU_BG", fonts);
  ASSERT_EQ(960, frame.width());
  ASSERT_EQ(640, frame.height());
  for (const Line& l : linesAcross(frame.rgba8(), frame.width(), frame.height()))
    ADD_FAILURE() << "TEX_MENU_BG: a line across the canvas at " << (l.row ? "y " : "x ") << l.at << " (stands out by "
                  << l.step << " of 255 from the " << (l.row ? "rows" : "columns") << " beside it)";
}

}  // namespace
