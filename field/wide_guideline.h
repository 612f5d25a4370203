#pragma once
// The side of the pitch where a wide is called, and the guideline painted
// there. The wide rule calls a wide only beyond the striker on his leg side
// (+x for a right-hander, who faces -x; -x for a left-hander), so the
// ground paints the line on that side only, at the striker's end, and it
// follows the striker's hand.
#include "platform/core/object.h"
#include "shell/batsman_type.h"

// The sign of x on the side where a wide is called for a striker of `hand`.
float wideSide(BATSMAN_TYPE hand);

// On a wide guideline painted at the striker's end: its renderer shows
// only while the striker in has his wides called on its side (the sign of
// its x), so of the two lines one is seen at a time.
class WideGuideline : public eng::Behaviour {
 public:
  void update() override;

 private:
  int shown_ = -1;  // -1 before the first frame, then 0 or 1
};
