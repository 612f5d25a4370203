#pragma once
// ProfileNotice: tells the player, on top of whatever screen is up, that the
// saved progress could not be read (and where the old file was kept) or that
// progress will not be saved. A modal card closed with its OK button; it
// survives scene loads until then.
#include <string>

#include "platform/vendor/overlay_view.h"

namespace app {

class ProfileNotice {
 public:
  void show(std::string text);
  void close();
  bool showing() const { return slot_.showing(); }
  const std::string& text() const { return text_; }

 private:
  void draw();
  std::string text_;
  eng::OverlaySlot slot_{"ProfileNotice"};
};

}  // namespace app
