#pragma once
// Advances every active Animation by the frame's game time after the timed
// steps, so clips stand still while the time scale is 0. Register exactly one
// with Engine::get().addSubsystem(&system). Making one also registers the
// clip loader with Resources.
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/subsystem.h"

namespace eng {

class Animation;

class AnimationSystem : public FrameSubsystem {
 public:
  AnimationSystem();
  ~AnimationSystem() override;
  AnimationSystem(const AnimationSystem&) = delete;
  AnimationSystem& operator=(const AnimationSystem&) = delete;

  void onAfterUpdate(float deltaTime) override;

 private:
  std::vector<Ref<Animation>> walk_;  // this frame's, kept for its storage
};

}  // namespace eng
