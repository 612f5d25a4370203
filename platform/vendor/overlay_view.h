#pragma once
// A full-screen GUI layer for the desktop stand-ins (ad cards, the store's
// confirm card, the game service's screens): a component on a persistent
// object, drawn on top of everything (very low GUI depth), that calls its
// owner's draw function in each GUI pass. OverlaySlot creates it on first use
// and again after it was destroyed (a reset of the scene world).
#include <functional>
#include <string>

#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace eng {

class OverlayView : public Component {
 public:
  static constexpr int kGuiDepth = -100000;
  std::function<void()> draw;  // null: draws nothing
  void awake() override;
  void onGUI() override;
};

class OverlaySlot {
 public:
  explicit OverlaySlot(std::string objectName) : name_(std::move(objectName)) {}
  ~OverlaySlot();
  OverlaySlot(const OverlaySlot&) = delete;
  OverlaySlot& operator=(const OverlaySlot&) = delete;

  // Shows `draw` (creating the object if needed); hide() removes it.
  void show(std::function<void()> draw);
  void hide();
  bool showing() const;

 private:
  std::string name_;
  Ref<OverlayView> view_;
};

}  // namespace eng
