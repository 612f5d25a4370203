#pragma once
// The plate a question or message stands on over its popup's dim: the words
// and their answers on it, never on the screen or the scene beneath.

namespace popup_plate {

// Across the middle of the canvas, from `top` to `bottom` (canvas y); the
// default holds a question of up to three lines and its YES and NO.
void draw(float top = 175, float bottom = 505);

}  // namespace popup_plate
