#pragma once
// Small scene components and a value pair that no game code calls; scenes
// that carry them behave as they always did.
#include <memory>
#include <string>

#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/math/vector.h"

namespace eng {
class Texture;
}

// Draws a texture in a 256 x 256 square at _FinalVector, turned by _Rotate
// degrees about its centre (an animation drives the two values).
class ONGUIAnimator : public eng::Behaviour {
 public:
  std::shared_ptr<eng::Texture> _Texture;
  float _Rotate = 0;
  eng::Vec2 _FinalVector;

  void onGUI() override;
};

// Two strings.
class Pair {
 public:
  const std::string& Value1() const { return value1_; }
  void Value1(std::string v) { value1_ = std::move(v); }
  const std::string& Value2() const { return value2_; }
  void Value2(std::string v) { value2_ = std::move(v); }

 private:
  std::string value1_, value2_;
};

class PlayerControl : public eng::Behaviour {};

class Test : public eng::Behaviour {
 public:
  eng::Ref<eng::GameObject> Ball, TempObject, Swipe;
  eng::Vec3 relativePosition;
  float time = 0;
};
