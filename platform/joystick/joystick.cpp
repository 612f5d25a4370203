/*
 * Tracks one finger at a time and turns its position into a knob offset, from which force and
 * direction are computed on demand. update either follows the finger stored in finger_ or, when
 * there is none, looks for a touch that has just begun in the touch area. Touch positions go
 * through toGui first, since the centre, area and knob offset are all in GUI space.
 */
#include "platform/joystick/joystick.h"

#include "platform/device/screen.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"

namespace eng {

namespace {
// Touches are bottom-left based; the joystick lives in GUI space (top-left).
Vec2 toGui(Vec2 p) { return {p.x, static_cast<float>(Screen::height()) - p.y}; }
}  // namespace

void Joystick::setTextures(std::shared_ptr<Texture> base, std::shared_ptr<Texture> knob) {
  baseTexture_ = std::move(base);
  knobTexture_ = std::move(knob);
}

// force and direction don't look at active_, so the knob must be centred here for a switched-off
// stick to read zero.
void Joystick::setActive(bool on) {
  active_ = on;
  if (!on) recenter();
}

void Joystick::recenter() {
  knob_ = {};
  finger_ = -1;
}

bool Joystick::inTouchArea(Vec2 gui) const {
  if (touchArea_.width > 0 && touchArea_.height > 0) return touchArea_.contains(gui);
  return (gui - center_).sqrMagnitude() <= radius_ * radius_;
}

// The dead zone cuts without rescaling: at radius 80 an offset of 20 gives 0.25, which reads 0
// with a dead zone of 0.3, while 0.31 stays 0.31.
float Joystick::force() const {
  const float f = std::min(1.0f, knob_.magnitude() / radius_);
  return f < deadZone_ ? 0.0f : f;
}

Vec2 Joystick::direction() const {
  if (force() <= 0) return {};
  // The knob offset has y down, so y is negated to report up as positive.
  return Vec2{knob_.x, -knob_.y}.normalized();
}

void Joystick::update() {
  if (!active_) return;
  const std::vector<Touch>& touches = Input::touches();
  if (finger_ >= 0) {
    const Touch* held = nullptr;
    for (const Touch& t : touches)
      if (t.fingerId == finger_) held = &t;
    // A finger missing from the list counts as released, so the stick can't stay stuck to it.
    if (!held || held->phase == TouchPhase::Ended || held->phase == TouchPhase::Canceled) {
      if (holdOnRelease_) {
        finger_ = -1;
      } else {
        recenter();
      }
    } else {
      knob_ = clampMagnitude(toGui(held->position) - center_, radius_);
      return;
    }
  }
  // Also reached right after a release, so a new touch can take over in the same frame. Only Began
  // touches qualify: a finger sliding in from outside is ignored.
  for (const Touch& t : touches) {
    if (t.phase != TouchPhase::Began || !inTouchArea(toGui(t.position))) continue;
    finger_ = t.fingerId;
    knob_ = clampMagnitude(toGui(t.position) - center_, radius_);
    return;
  }
}

void Joystick::onGUI() { draw(); }

// All the drawing: the base circle, then the knob on top.
void Joystick::draw() const {
  if (!active_) return;
  const Rect base{center_.x - radius_, center_.y - radius_, 2 * radius_, 2 * radius_};
  const float k = radius_ * knobScale_;
  const Vec2 kp = knobPosition();
  const Rect knob{kp.x - k, kp.y - k, 2 * k, 2 * k};
  if (baseTexture_) Gui::drawTexture(base, baseTexture_); else Gui::box(base);
  if (knobTexture_) Gui::drawTexture(knob, knobTexture_); else Gui::box(knob);
}

}  // namespace eng
