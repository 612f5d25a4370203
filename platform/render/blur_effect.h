#pragma once
// A full-screen blur over what its camera drew; put it on a camera object and
// switch it with the enabled flag.
#include "platform/core/object.h"

namespace eng {

class BlurEffect : public Component {
 public:
  // Blur passes (each a horizontal and a vertical one); more is softer.
  int iterations() const { return iterations_; }
  void setIterations(int n) { iterations_ = n < 1 ? 1 : n; }
  // Distance between taps in pixels.
  float spread() const { return spread_; }
  void setSpread(float px) { spread_ = px; }

 private:
  int iterations_ = 2;
  float spread_ = 1.5f;
};

}  // namespace eng
