#pragma once
// The system pointer over the game's window. Without a window (headless) only
// the wanted visibility is kept.
namespace eng {

class Cursor {
 public:
  static bool visible();
  static void setVisible(bool visible);
};

}  // namespace eng
