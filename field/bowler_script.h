#pragma once
// BowlerScript: the bowler of the match scene. Runs the bowler from the top
// of the run-up through the throw and follow-through to his fielding double,
// releases the ball at the pitch marker (CreateBall) and books the delivery in
// the match's per-ball list, and does the over-start bookkeeping. Every state
// change is announced on BowlerScriptOnStateChaged.
//
// The throw is requested by an event of the run-up path clip (function
// "setCurrentStateTo", parameter "THROWBALL"), which the scene's clips carry.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "field/bowler_states.h"
#include "platform/core/event.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/templates.h"
#include "shell/bowler_hand_type.h"
#include "shell/bowler_type.h"

namespace eng {
class Animation;
class AnimationClip;
class SkinnedMeshRenderer;
}  // namespace eng
class Player_Details;

class BowlerScript : public eng::Behaviour {
 public:
  using CurrentState = std::function<void()>;  // the tick of the current state
  using OnStateChaged = eng::Event<BOWLER_STATES, BOWLER_STATES>;  // (prevState_, currState_)

  // (previous, new) on every setCurrentStateTo, before the new state is stored.
  static inline OnStateChaged BowlerScriptOnStateChaged;

  BOWLER_STATES currentState = BOWLER_STATES::IDLE;
  CurrentState _currentState;
  BOWLER_TYPE bowlerType = BOWLER_TYPE::FAST_BOWLER;  // indexes the ball's tables

  // ---- Scene content --------------------------------------------------------
  // At least 17 clips: state s plays entry s (s + 5 for a spinner, but 15 and
  // 16); 11..14 are the run-up path clips (fast left, spin left, fast right,
  // spin right) played on the bowler object itself.
  std::vector<std::shared_ptr<eng::AnimationClip>> animationClip;
  eng::TemplateRef BallToThrow;  // template of the ball, used only when `ball` is unset
  eng::Ref<eng::GameObject> BallReleasePosition;   // release point; its renderer is the ball in the hand
  float animationSpeed = 1;
  float BallThrowAnimationSpeed = 1;
  float ballReleaseNormalizedTime = 0;  // not used
  float delayForIdealToRun = 0;         // not used
  std::shared_ptr<Player_Details> BowlerObject;  // the current bowler's record
  eng::Ref<eng::GameObject> Fielder;             // the bowler's fielding double
  eng::Ref<eng::SkinnedMeshRenderer> SkinMeshRenderer;  // the bowler's visible body
  eng::Ref<eng::GameObject> ReturnBackLeftPosition, ReturnBackRightPosition;
  bool releaseBall = false;  // the release is armed and the ball not yet out
  int bowlerRunsAtStartOfOver = 0;
  float IdleAnimSpeed = 1, idleToRunPoseAnimSpeed = 1, RunCycleAnimationSpeed = 1;
  bool ThrowBall = false;  // the release delay has run out
  eng::Ref<eng::GameObject> ball;  // the scene's one ball
  eng::Ref<eng::GameObject> FastBowlerPos, SpinBowlerPos;  // start points by kind

  // The cached bowler while it lives, else the first live BowlerScript; nullptr when none.
  static BowlerScript* SharedInstance();

  void update() override;

  // Per-delivery restart: finds the clip players, binds the throw event, IDLE.
  void StartBowler();
  void setCurrentStateTo(BOWLER_STATES state);
  // Start of an over: binds the bowler's record and does the over counters.
  void SetBowlerDetailsObject();
  void SetBowlerType(BOWLER_TYPE Type);
  void setBowlerHandType(BOWLER_HAND_TYPE type);
  void SpawnBowler();
  // Sets ThrowBall after sec seconds of game time.
  void waitToThrowBall(float sec);
  // The release: the ball launched at the pitch marker, the delivery booked.
  void CreateBall();
  // Whether the release books the delivery as a no-ball, its extra run with
  // it (the meter's no-ball, unless the umpire calls one after the delivery).
  static bool releaseBooksNoBall();

  // The release delay of a bowler kind: 0.72 s for a spinner, else 0.79 s.
  static float releaseDelay(BOWLER_TYPE type);
  // The index into animationClip that a state plays for a bowler kind.
  static int clipIndex(BOWLER_STATES state, BOWLER_TYPE type);
  // The run-up path clip: 11 + 1 for a spinner + 2 from the right side.
  static int runUpClipIndex(BOWLER_TYPE type, bool leftSide);

 private:
  static inline eng::Ref<BowlerScript> _instance;
  eng::Ref<eng::Animation> animation_Child;   // the model's clip player (first child)
  eng::Ref<eng::Animation> animation_Parent;  // the bowler object's own (the run-up path)

  void findAnimations();
  void onAnimationEvent(const std::string& parameter);
  void playStateClip(BOWLER_STATES state);
  eng::GameObject* returnBackPoint() const;  // by the side the bowler runs in from
  // The bowler's own object back on and his fielding double off (when the
  // double has taken over), at the double's place or left where it was.
  void comeBackFromDouble(bool atDoublesPlace);
  eng::Routine waitToThrowBallRoutine(float sec);
  // Ticks.
  void idle();
  void idleToRunPose();
  void runCycle();
  void throwBall();
  void bodySettlement();
  void walkCycle();
  void fielder();
  void bowlerReturnBack();
  void bowlerCheering();
};
