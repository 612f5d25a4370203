#pragma once
// AndroidPermissionsManager: asks the phone for its runtime permissions in one
// request when it is created. The answers are not read; nothing depends on them.
#include <array>

#include "platform/core/object.h"

class AndroidPermissionsManager : public eng::Behaviour {
 public:
  static constexpr std::array<const char*, 4> permissions{
      "android.permission.ACCESS_COARSE_LOCATION", "android.permission.RECORD_AUDIO",
      "android.permission.WRITE_EXTERNAL_STORAGE", "android.permission.ACCESS_FINE_LOCATION"};
  void awake() override;
};
