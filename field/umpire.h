#pragma once
// Umpire: the umpire at the bowler's end. Every boundary, extra and dismissal
// ends in one of its signals, and the signal settles the score of the ball: a
// four or six replaces the runs run, a wide or no-ball rewrites the ball's
// entry in the open over and adds its extra, an out ends the partnership. The
// signal holds the match in UMPIRE_DECISION; when its clip has stopped, a
// completion step (polled every 0.1 s) chains the next signal or moves the
// match on. It has no per-frame handler.
#include <memory>
#include <vector>

#include "field/umpire_decision.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace eng {
class Animation;
class AnimationClip;
class Material;
}  // namespace eng

class Umpire : public eng::Behaviour {
 public:
  // The live umpire of the scene (cached); nullptr when there is none.
  static Umpire* SharedInstance();

  UMPIRE_DECISION currentDecision = UMPIRE_DECISION::IDLE;
  eng::Ref<eng::GameObject> IdlePosition;  // scene; not used
  // scene; one clip per signal, all present on the umpire's animation
  std::vector<std::shared_ptr<eng::AnimationClip>> animationClip;
  eng::Ref<eng::Animation> animaton;
  float animationSpeed = 1;
  float idleAnimationSpeed = 1;  // scene
  static inline eng::Ref<Umpire> _instance;
  bool showFreeHitDecision = false;  // a free hit is due after this signal
  bool showFourDecision = false;     // the no-ball being signalled went for four (set by the ball)
  bool showSixDecision = false;      // ... for six
  bool ShoulderNoBall = false;       // the no-ball was called after the delivery
  std::shared_ptr<eng::Material> umpireMaterial;
  static inline int cnt = 0;
  bool stopCoroutine = false;        // drops pending delayed signals
  bool freeHitAfterOutDecision = false;

  // Per-delivery restart: kit, signal IDLE, feet on the ground.
  void UmpireStart();
  // Shows a signal at once and books its score.
  void setUmpireDecisionTo(UMPIRE_DECISION decision);
  // The signal after sec seconds of game time, unless stopCoroutine is set meanwhile.
  void setUmpireDecisionAfter(UMPIRE_DECISION decision, float sec);
  eng::Routine wait(float sec, UMPIRE_DECISION decision);
  // Writes the ball counters of the match snapshot.
  void Save_UmpireRuns();

  // Completion steps, each repeating every 0.1 s by its own name.
  void OnIdleDecisionComplete();
  void SixFourDecisionComplete();
  void WideBallDecisionComplete();
  void NoBallDecisionComplete();
  void OutDecisionComplete();
  void onNoddingDecisionComplete();
  void OnFreeHitDecisionComplete();

  void onDestroy() override;

 private:
  // Starts the completion step `name` (repeating every 0.1 s) running `step`.
  void startCompletion(const char* name, void (Umpire::*step)());
  void playSignalClip(UMPIRE_DECISION decision);
  // Any clip of the umpire's animation still plays.
  bool signalPlaying() const;
};
