#pragma once
// Batsman_Slow_Animation: the slow-motion cut-in of a lofted hit. A second,
// hidden batsman model; showing it (the ball's hit code does, with game time
// stopped) plays its clip "Batsman_SlowMotion" by real time at 1.99x, holds
// the ball at the bat point, and at the clip's end hides the model and lets
// game time run again.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace eng {
class Animation;
class AnimationClip;
}  // namespace eng

class Batsman_Slow_Animation : public eng::Behaviour {
 public:
  static constexpr const char* kClipName = "Batsman_SlowMotion";
  static constexpr float kRate = 1.99f;

  eng::Ref<eng::Animation> animation1;  // the model's own clip player
  std::shared_ptr<eng::AnimationClip> animation_Clip;  // scene; not used
  // The cut-in model; the first instance stores its own object here and hides it.
  static inline eng::Ref<eng::GameObject> batsManSlow;
  static inline bool is_BatsmanSlow_Animation_Playing = false;
  static inline int i = 0;  // not used

  // Whether showing the cut-in now would end by itself: the model exists, its
  // parent (if any) is active in the hierarchy, and its clip is there and does
  // not loop. The hit stops time only then.
  static bool canPlay();

  void start() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;

  // Plays clipName; without useTimeScale by real time at kRate, sampled at the
  // end of each frame, then onComplete one frame after the clip's end.
  eng::Routine Play(std::string clipName, bool useTimeScale, std::function<void()> onComplete);
  // Flag off, model hidden, game time running.
  void OnComplete();

 private:
  bool started_ = false;  // start() has run: a later enable is a real show
};
