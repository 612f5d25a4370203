#pragma once
// SwipeTrail: draws a short particle streak along a swipe, from its start to
// its end, as seen through the trail camera. One streak at a time.
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/templates.h"
#include "platform/math/vector.h"

namespace eng {
class Camera;
}  // namespace eng

class SwipeTrail : public eng::Behaviour {
 public:
  static inline eng::Ref<SwipeTrail> _instance;
  bool showTrailEffect = false;
  eng::Vec3 endPos;
  eng::Ref<eng::Camera> TrailCamera;           // scene
  eng::TemplateRef swipeParticle;              // scene; the streak's template
  eng::Ref<eng::GameObject> swipeMovingObject;  // the live streak; empty when none

  static constexpr float kTravelRate = 5;
  static constexpr float kArriveDistance = 1.2f;
  static constexpr float kRemoveDelay = 0.3f;

  static SwipeTrail* SharedInstance();
  void onDestroy() override;
  // A streak from StartPos to EndPos (screen pixels, bottom-left origin).
  void setSwipeTrailEffect(eng::Vec2 StartPos, eng::Vec2 EndPos, bool showFlag);
  void update() override;
};
