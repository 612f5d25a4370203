#pragma once
// Saves the preferences store when the application is paused and when it
// quits, since the game writes keys right before quitting.
#include "platform/core/subsystem.h"

namespace eng {

class PrefsSaver : public FrameSubsystem {
 public:
  void onApplicationPause(bool paused) override;
  void onQuit() override;
};

}  // namespace eng
