#pragma once
// ToggleAction: one row of the spin-to-win purchase screen (a spin pack):
// the spins it buys as text, its tick and the area that toggles the tick.
// The rows live on the shell object, so they last as long as it does.
#include <string>

#include "platform/core/object.h"
#include "platform/math/rect.h"

class GameManager;

class ToggleAction : public eng::Component {
 public:
  std::string currentValue;  // spins of the row, as text
  bool isSelected = false;
  eng::Rect position{};  // design canvas
};

// Gives the shell object its six pack rows (the spins of each pack as text,
// a toggle area over each row) unless it holds live ones already.
void makeSpinPackRows(GameManager& gm);
