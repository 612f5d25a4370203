/*
 * Draws one texture through a turned GUI matrix, then sets the identity matrix so that later
 * drawing is not turned as well.
 */
#include "framework/small_scene_components.h"

#include "platform/gui/gui.h"
#include "platform/math/matrix.h"
#include "platform/math/rect.h"

void ONGUIAnimator::onGUI() {
  const eng::Rect r{_FinalVector.x, _FinalVector.y, 256, 256};
  eng::Gui::rotateAroundPivot(_Rotate, r.center());
  eng::Gui::label(r, _Texture);
  eng::Gui::setMatrix(eng::Mat4::identity());
}
