#pragma once
// The event a GUI pass is run for, as the controls see it.
#include "platform/input/input.h"
#include "platform/math/vector.h"

namespace eng {

enum class GuiEventType {
  Layout,       // before every event pass and before Repaint; nothing is drawn or clicked
  PointerDown,  // touch 0 / left button pressed
  PointerUp,    // ... released: buttons click here
  PointerDrag,  // ... moved while held
  KeyDown,      // a key or a typed character
  Repaint,      // the one pass that draws
  Used,         // an input event a control already took in this pass
};
const char* guiEventTypeName(GuiEventType type);

struct GuiEvent {
  GuiEventType type = GuiEventType::Layout;
  Vec2 position;        // GUI space of the current group (the inverse matrix applied)
  Vec2 screenPosition;  // pixels from the top-left
  int button = 0;
  Key key = Key::None;
  char32_t character = 0;
};

}  // namespace eng
