#pragma once
// ChallengesEffects: the result plane of a quick challenge on the result
// screen. It hides itself at creation and in every screen but the result,
// picks its picture from the result and the stars, and slides in from
// z = 15 to 0.
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/math/vector.h"

class ChallengesEffects : public eng::Behaviour {
 public:
  static constexpr float kStartZ = 15;
  static constexpr float kSlideRate = 3.5f;

  // The scene's plane, found also while inactive (it hides itself at once).
  static ChallengesEffects* SharedInstance();
  static inline eng::Ref<ChallengesEffects> _instance;

  eng::Ref<eng::GameObject> AwesomeText;  // the scene object "AwesomePlane"
  eng::Vec3 origPos{};

  void awake() override;
  void onEnable() override;
  void start() override;
  void update() override;
  void onDestroy() override;

  // The plane's picture for the result and this match's stars.
  void DisplayEffect();

 private:
  void show();
};
