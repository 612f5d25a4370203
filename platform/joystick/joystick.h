#pragma once
// An on-screen joystick: a base circle with a knob that follows the touch
// that began inside its touch area, clamped to the base radius. Reports the
// knob's direction (unit or zero) and force (0..1). Switched off it is hidden,
// takes no touches and reads zero. Geometry is in GUI pixels (top-left origin).
#include <memory>

#include "platform/core/object.h"
#include "platform/math/rect.h"
#include "platform/math/vector.h"

namespace eng {

class Texture;

class Joystick : public Component {
 public:
  // Centre of the base and its radius, GUI pixels.
  Vec2 center() const { return center_; }
  void setCenter(Vec2 c) { center_ = c; }
  float radius() const { return radius_; }
  void setRadius(float r) { radius_ = r > 1 ? r : 1; }
  // Where a touch may begin; empty (the default) means the base circle.
  Rect touchArea() const { return touchArea_; }
  void setTouchArea(const Rect& r) { touchArea_ = r; }
  // Forces below this read as zero (direction too).
  float deadZone() const { return deadZone_; }
  void setDeadZone(float f) { deadZone_ = f < 0 ? 0 : f; }

  // Drawn stretched over the base and knob circles; without them, plain boxes.
  void setTextures(std::shared_ptr<Texture> base, std::shared_ptr<Texture> knob);
  // Knob size as a fraction of the base's.
  void setKnobScale(float s) { knobScale_ = s > 0 ? s : 0.5f; }

  // Whether the knob stays where its touch let it go (until re-centred or
  // moved by a new touch), so a direction set with one finger can be read
  // after that finger lifts. Off by default: the knob springs back.
  bool holdsOnRelease() const { return holdOnRelease_; }
  void setHoldsOnRelease(bool hold) { holdOnRelease_ = hold; }

  // Switched on: shown and taking touches. Off also re-centres.
  bool isActive() const { return active_; }
  void setActive(bool on);
  // Knob back to the centre; the held touch is let go.
  void recenter();

  // Unit vector from the centre to the knob, y up; zero when centred.
  Vec2 direction() const;
  // Knob distance from the centre over the radius, 0..1.
  float force() const;
  // direction() * force(), per axis (-1..1, right and up positive).
  float horizontal() const { return direction().x * force(); }
  float vertical() const { return direction().y * force(); }
  bool isHeld() const { return finger_ >= 0; }
  // Knob centre, GUI pixels.
  Vec2 knobPosition() const { return center_ + knob_; }

  void update() override;
  void onGUI() override;

 private:
  bool inTouchArea(Vec2 gui) const;
  void draw() const;
  Vec2 center_{120, 520};
  float radius_ = 80;
  Rect touchArea_{};
  float deadZone_ = 0;
  float knobScale_ = 0.5f;
  std::shared_ptr<Texture> baseTexture_, knobTexture_;
  bool active_ = true;
  bool holdOnRelease_ = false;
  int finger_ = -1;
  Vec2 knob_;  // offset from the centre, GUI pixels (y down)
};

}  // namespace eng
