#include "platform/vendor/overlay_view.h"

#include "platform/gui/gui.h"

namespace eng {

void OverlayView::awake() { setGuiDepth(kGuiDepth); }

void OverlayView::onGUI() {
  if (draw) {
    Gui::setModal();  // nothing under an overlay takes the tap, even one that closes it
    auto fn = draw;  // the draw may hide the overlay (clearing `draw`) while it runs
    fn();
  }
}

OverlaySlot::~OverlaySlot() { hide(); }

void OverlaySlot::show(std::function<void()> draw) {
  if (!view_) {
    GameObject* go = GameObject::create(name_);
    dontDestroyOnLoad(go);
    view_ = go->addComponent<OverlayView>();
  }
  if (auto* v = view_.get()) v->draw = std::move(draw);
}

void OverlaySlot::hide() {
  if (auto* v = view_.get()) v->draw = nullptr;
}

bool OverlaySlot::showing() const {
  auto* v = view_.get();
  return v && v->draw;
}

}  // namespace eng
