/*
 * Supplies the stateless arithmetic behind the paging controls: mapping points, splitting areas,
 * limiting drags and recording positions, plus a debug drawing. Callers own all the state and pass
 * it in by reference or span.
 */
#include "framework/swipe_steps.h"

#include "platform/device/screen.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"

namespace swipe_steps {

void mapPoint(const eng::Mat4& matrix, eng::Vec2 raw, eng::Vec3& pos, eng::Vec2& tPos) {
  // On a screen 1080 high, a raw y of 100 becomes 980.
  pos = {raw.x, static_cast<float>(eng::Screen::height()) - raw.y, 0};
  eng::Mat4 inverse;
  const eng::Vec3 mapped = matrix.tryInverse(inverse) ? inverse.multiplyPoint3x4(pos) : pos;
  tPos = {mapped.x, mapped.y};
}

void halves(const eng::Rect& rect, eng::Rect& left, eng::Rect& right) {
  left = {rect.x, rect.y, rect.width * 0.5f, rect.height};
  right = {rect.x + rect.width * 0.5f, rect.y, rect.width * 0.5f, rect.height};
}

float clampDrag(float value, float maxValue, float overDrag) {
  // With maxValue 3 and overDrag 0.12, the result stays within -0.12 and 3.12.
  if (value < -overDrag) return -overDrag;
  if (value > maxValue + overDrag) return maxValue + overDrag;
  return value;
}

void pushHistory(std::span<float> history, float value) {
  // {5, 4, 3, 2, 1} with value 6 ends as {6, 5, 5, 5, 5}. Comparing i + 1 avoids the unsigned wrap
  // that size() - 1 would give on an empty span.
  for (size_t i = 0; i + 1 < history.size(); ++i) history[i + 1] = history[i];
  if (!history.empty()) history[0] = value;
}

void drawDebug(const eng::Vec3& pos, const eng::Vec2& tPos, const eng::Mat4& matrix, const eng::Rect& area) {
  if (eng::Input::touchCount() > 0) {
    const eng::Touch t = eng::Input::getTouch(0);
    eng::Gui::label({t.position.x + 15, static_cast<float>(eng::Screen::height()) - t.position.y - 60, 200, 100},
                    "pos : " + pos.toString() + "\ntPos: " + tPos.toString());
  }
  // Set after the label, whose position is in raw screen coordinates, while the box is in the
  // coordinates of tPos.
  eng::Gui::setMatrix(matrix);
  eng::Gui::box(area);
}

}  // namespace swipe_steps
