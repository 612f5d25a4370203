#pragma once
// The controls the match set-up screens share: picker arrows, back and
// continue, the strip picker cell, and the power strip with the stake taken
// off the coins.
#include "framework/image_type.h"

struct ShellProfile;

namespace setup_widgets {

bool leftArrow(float x, float y);
bool rightArrow(float x, float y);
bool backButton(float x, float y);
bool continueButton(float x, float y);
// Cell n of a vertical strip of `cells` equal cells, inside a clipping group one cell high.
void stripCell(float x, float y, float w, float cell, IMAGE_TYPE strip, int cells, int n);
// The power strip of the set-up screens: runs, power-ups, the coins left
// after `stake`, the level.
void powerStrip(const ShellProfile& profile, int stake);
// The ground screen's frame, picture and name of ground 0..2.
void groundPicture(int ground);
// An index read from the store or a scene value, 0 outside 0..size-1.
int clampIndex(int index, int size);

}  // namespace setup_widgets
