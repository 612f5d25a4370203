#pragma once
// WicketKeeper: the keeper behind the striker's stumps. Gets ready before
// each delivery, runs up to the stumps once the batters set off or the
// fielders chase, takes a delivery, a wide, a high ball or a throw, and with
// the striker out of the crease breaks the stumps; steps up to a ball that
// dies short of him. Every decision it reaches
// goes to the umpire. Its state handler runs once a frame while the screen
// is INGAME.
#include <memory>
#include <string>
#include <vector>

#include "field/wicket_keeper_states.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/math/vector.h"
#include "platform/physics/ray.h"

class BallScript;
namespace eng {
class Animation;
class AnimationClip;
}  // namespace eng

class WicketKeeper : public eng::Behaviour {
 public:
  using CurrentState = void (WicketKeeper::*)();

  // The live keeper of the scene (cached); nullptr when there is none.
  static WicketKeeper* SharedInstance();

  WICKET_KEEPER_STATES currentState = WICKET_KEEPER_STATES::IDLE;
  eng::Ref<eng::GameObject> IdlePosition;  // scene; the keeper takes its rotation at every spawn
  // scene; one clip per state, all present on the keeper's animation
  std::vector<std::shared_ptr<eng::AnimationClip>> animationClip;
  eng::Ref<eng::Animation> animaton;
  std::string clipName;
  float animationSpeed = 1;
  float idleAnimationSpeed = 1, stumpingAnimationSpeed = 1, catchAnimationSpeed = 1, RunAnimationSpeed = 1;
  static inline eng::Ref<WicketKeeper> _instance;
  eng::Ref<eng::GameObject> RightSidePosition, LeftSidePosition;        // scene; stands by striker's hand
  eng::Ref<eng::GameObject> RH_StumpingPosition, LH_StumpingPosition;  // scene
  eng::Ref<eng::GameObject> BallPosition;  // scene; hidden on entering IDLE
  bool isUmpireDecisionSet = false;        // a dive has handed its decision on
  bool isPlayingDive = false;              // the ball then leaves the return to the dive
  bool ballIsInView = false;
  eng::Vec3 relativePosition;              // the ball in the keeper's frame at the take
  eng::RaycastHit hit;                     // the zone ray's result
  eng::Ref<eng::GameObject> fielder;       // the fielder who threw the ball in
  bool stumpRightSide = false;             // the stumps break on the right side
  eng::Ref<eng::GameObject> StumpPosition; // scene; the spot at the stumps, ground height
  bool runFlag = true;                     // may run to the stumps (set by the bat contact)
  float RunSpeeed = 42;
  int layerMask = 512;                     // the zone ray sees layer 9 only
  eng::Vec3 startPoint;                    // the ball when the current catch began
  float dist = 0;                          // keeper to startPoint then: the scrub reference
  bool showStumpAnimation = false;         // the stumping's decision moment is to come
  bool isOut = false;                      // the stumping's decision was out

  void StartWicketKeeper();
  void spawnKeeper();
  void setCurrentStateTo(WICKET_KEEPER_STATES state);
  // Chooses how the keeper takes the ball.
  void setWicketKeeperState();
  void pickAndThrowBall();
  void rewind();
  // The installed handler is the stumping one (the ball holds back meanwhile).
  bool isStumping() const { return _currentState == &WicketKeeper::stumping; }
  CurrentState installedState() const { return _currentState; }

  void update() override;
  void onDestroy() override;

 private:
  void idle();
  void catchRight();
  void catchLeft();
  void diveRight();
  void diveLeft();
  void stumping();
  void getReady();
  void appeal();
  void RunTowardsStump();
  void catchJump();
  void catchBall(bool right);
  void dive();
  // Slides sideways toward the ball by a linear blend of factor rate x frame time.
  void slideTowardBall(float rate);
  // A ball dying short of him (off the pad or the edge) that nobody holds:
  // he steps up to it, and his reach takes it as it takes any other.
  bool stepUpToLooseBall(BallScript& ball);

  CurrentState _currentState = nullptr;
};
