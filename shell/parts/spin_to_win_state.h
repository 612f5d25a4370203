#pragma once
// SpinToWinState: the spin-to-win machine's rows and the spins bought.
#include <vector>

#include "platform/core/ref.h"

class ToggleAction;

struct SpinToWinState {
  std::vector<eng::Ref<ToggleAction>> buttonList;  // the six spin-pack rows
  eng::Ref<ToggleAction> toggleBtn;
  int purchasedBalls = 0, currentIndex = 0;
  bool isgatchGame = false;
  bool isAllowContinue = false;
};
