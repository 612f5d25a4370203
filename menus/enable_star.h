#pragma once
// EnableStar: hides the round tiles' stars when the menu scene loads.
#include "platform/core/object.h"

class EnableStar : public eng::Behaviour {
 public:
  void awake() override;
};
