#pragma once
// Fielder: one member of the fielding side on an object tagged
// "Fielder_Body", or the bowler's fielding double (Bowler bound). After the
// hit it chases the ball or runs to cut it off, picks it up and throws it to
// the keeper with one of three throws, or takes it in the air and appeals; the
// appeal hands its decision to the umpire. Its state handler runs once a
// frame while the screen is INGAME.
#include <string>

#include "field/fielder_states.h"
#include "field/ground_speeds.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/math/vector.h"

namespace eng {
class Animation;
class CharacterController;
class Collider;
struct Collision;
}  // namespace eng
class BallScript;

class Fielder : public eng::Behaviour {
 public:
  // A state handler, compared by identity ("is the installed handler X").
  using CurrentState = void (Fielder::*)();

  FIELDER_STATES currentState = FIELDER_STATES::IDLE;
  eng::Vec3 IdlePosition;                // this delivery's spot; zero until first placed
  std::string clipName;                  // the clip the animation holds now
  eng::Ref<eng::Animation> animaton;     // found on the object at the first restart when unset
  float animationSpeed = 1;
  float idleAnimationSpeed = 1;          // scene
  float moveAnimationspeed = 1;          // scene; not used
  float throwAnimationSpeed = 1;         // scene; not used
  float walkAnimationSpeed = ground_speeds::kFielderWalk.clipSpeed;  // scene
  float walkMovespeed = ground_speeds::kFielderWalk.groundSpeed;     // scene; units per second in WALK
  bool ballIsInView = false;
  eng::Ref<eng::GameObject> Bowler;      // scene; only on the bowler's fielding double
  bool activate = false;                 // this fielder is the chosen chaser
  // The hit ball is in play for the fielders.
  static inline bool fieldingActivated = false;
  // The bowler's fielding double shall run at the ball.
  static inline bool MoveBowlerTowardBall = false;
  eng::Ref<eng::GameObject> Swipe;            // scene; with the ball, gives the ball's line of travel
  eng::Ref<eng::GameObject> NearPointToBall;  // scene; the intercept-point marker
  eng::Ref<eng::GameObject> Ball;             // scene; the ball
  float RunSpeeed = ground_speeds::kFielderChase.groundSpeed;
  bool ballIsFront = false;
  bool NearHighAccuracy = false;
  float trajectoryHeight = 10;
  bool isRunningBack = false;
  float ballMagnitude = 20;  // ball speed at or below which the chase runs straight at it
  eng::Ref<eng::GameObject> DummyballPosition;  // scene; the ball held in the hand
  eng::Vec3 startPoint;      // the ball shadow's position when the pick-up began
  float dist = 0;            // hand to startPoint then: the scrub reference
  int runIndex = 0;
  eng::Vec3 relativePosition;  // the ball in the fielder's frame
  bool ballPick = false;       // picked up or caught
  bool followBall = false;

  // Restart for a new delivery (after the match controller wrote IdlePosition).
  void StartFielder();
  // Puts the fielder on its spot and clears the chase.
  void spawnFielder();
  void setCurrentStateTo(FIELDER_STATES state);
  // The appeal's banner step, repeating every 0.1 s by name.
  void EffectDelayWait();
  void setFielderDifficultyModeAccuracy();
  // The installed handler, for tests and for callers that ask which it is.
  CurrentState installedState() const { return _currentState; }

  void update() override;
  // The ball (or the boundary) entering the fielder's trigger.
  void onTriggerEnter(eng::Collider& other) override;
  // The fielder's controller touching the boundary.
  void onCollisionEnter(const eng::Collision& collision) override;

 private:
  void idle();
  void moveTowardsBall();
  void PickAndThrowBallTowardsWicketKeeper();
  void PickAndThrowBallTowardsWicketKeeperNear();
  void underArmThrow();
  void walk();
  void catchedMid();
  void catchedBowler();
  void appeal();
  void Dive();
  void waitForBallToComeclose();

  void throwBall();
  void catchBall(bool intoHand);
  void throwStart();
  void catchStart(const char* soundTemplate);
  // Removes the old state's clip, adds the new one from the shared array and plays it.
  void switchClip(FIELDER_STATES state);
  // The ball leaves the hand for the keeper on a lob.
  void release(BallScript& ball, float lobSpeed, float lobHeight);
  // A ball touching the fielder; false when the rules pass it over.
  bool ballContact(BallScript& ball);
  void leaveChase();
  void faceBatsman();
  void runTowards(const eng::Vec3& target, float speed);
  void showDummyBall(bool on);
  eng::GameObject* ballObject() const;
  eng::Vec3 ballPosition() const;
  float keeperDistance() const;
  // Where the ball's line of travel passes as far from the ball as the fielder is.
  eng::Vec3 interceptPoint() const;

  CurrentState _currentState = nullptr;
  eng::Ref<eng::CharacterController> _characterController;
};
