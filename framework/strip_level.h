#pragma once
// Where the player's level stands on the top power strips (the menus' and
// the result screens'): centred in the space right of the strip's star, so a
// two-digit level keeps inside the strip's rounded end at the canvas edge.
#include "platform/math/rect.h"

namespace strip_level {

inline constexpr eng::Rect kBox{912, 9, 45, 50};  // drawn upper-centre

}  // namespace strip_level
