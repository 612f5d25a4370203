#include "field/ball_cursor_animate.h"

void Ball_Cursor_Animate::start() {}
void Ball_Cursor_Animate::update() {}
void Ball_Cursor_Animate::SetSpriteAnimation(int, int, int, int, int, int) {}
Ball_Cursor_Animate::Cell Ball_Cursor_Animate::cellAt(float, int, int, int, int, int, int) { return {}; }
