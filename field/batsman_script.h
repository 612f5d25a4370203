#pragma once
// BatsmanScript: the striking batsman of a match scene. A state machine over
// BATSMAN_STATES: setCurrentStateTo stores the state, runs its entry, installs
// its tick and cross-fades the model to the state's clip; the tick runs once
// per physics step while the match screen is up. The stroke (scrubbed to the
// ball, with its bat collider), the computer's stroke choice, the on-screen
// batting controls and the striker's part of running live in their own
// .cpp files beside this one.
#include <array>
#include <memory>

#include "field/batsman_states.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/math/vector.h"
#include "shell/batsman_type.h"

namespace eng {
class Animation;
class AnimationState;
class Collider;
class Joystick;
class Mesh;
class SkinnedMeshRenderer;
}  // namespace eng
class Player_Details;
class SwipeControl;

class BatsmanScript : public eng::Behaviour {
 public:
  // A state's tick, compared by identity ("the installed tick is idle").
  using CurrentState = void (BatsmanScript::*)();

  BatsmanScript();
  ~BatsmanScript() override;

  // ---- Fields -----------------------------------------------------------
  eng::Ref<eng::GameObject> batsManIdlePos;  // stance point of the current hand
  BATSMAN_STATES currentState = BATSMAN_STATES::NONE;
  BATSMAN_TYPE batsManType = BATSMAN_TYPE::RH_BATSMAN;
  CurrentState _currentState = nullptr;  // empty until the first entry
  eng::Ref<eng::Animation> animation_Child;   // on the model's first child: every clip plays here
  eng::Ref<eng::Animation> animation_Parent;  // on the own object; cached, not played
  float animationShotSpeed = 0;
  float idleAnimationSpeed = 1;  // scene
  // The batting input and hit aimer, made at the first StartBatsMan.
  std::unique_ptr<SwipeControl> objSwipe;
  eng::Vec3 shotDirection;  // the hit direction, re-aimed at every entry
  // Bat colliders by state value; an empty slot when the scene has none.
  std::array<eng::Ref<eng::GameObject>, kBatsmanClipCount> shotColliders{};
  int currentRunIndex = -1;  // RunPositons index of the end being run to
  bool isBatsmanAtKeeperEnd = false;
  bool isBatsManOut = false;
  std::shared_ptr<Player_Details> BatsmanObject;  // the striker's record
  std::shared_ptr<Player_Details> RunnerObject;   // the non-striker's record
  int RunningRuns = 0;  // runs completed by running on this delivery
  static inline eng::Ref<BatsmanScript> _instance;
  eng::Ref<eng::GameObject> JoystickControlObj;  // "Controllers_MJ"
  eng::Ref<eng::GameObject> Batsman_SlowMotionObj;  // not used
  eng::Ref<eng::Joystick> Shotjoystick;  // scene; handed to objSwipe
  int myOldScore = 0;  // striker's runs at the last milestone test
  int Tempangle = 90;
  float sideStepsspeed = 0.3f;
  int CurrenShotDirection = 0;  // hit sector chosen by a shot button
  bool isShotButtonVisible = false;
  bool isJoystickShotPlayed = false;
  int tempX = 60;
  bool isBattingPos = false;  // the side-step arrows are offered
  bool queuesReverseShot = false;  // the state being entered is a stroke
  std::shared_ptr<eng::Mesh> FlipMesh, NormalMesh;  // scene
  eng::Ref<eng::SkinnedMeshRenderer> skinnedMeshRenderer;  // scene
  BATSMAN_STATES TempState = BATSMAN_STATES::NONE;  // never set
  bool isEnableSwipeHandler = false;
  float minForceToHit = 0;  // scene; joystick force needed for a stroke
  bool isAIShotColliderEnable = false;  // the computer's stroke connects
  bool isPlayJoyStickShot = false;
  bool isReturnAnimSet = true;  // the follow-through is scheduled
  bool isShowSlowMotionShot = false;
  bool runCancel = false;
  bool setShotSpeed = false;  // the stroke's clip is scrubbed to the ball
  bool isPlayWithNormalSpeed = false;  // the player's stroke started outside the shot window
  eng::Vec3 startPoint;  // ball position at the stroke's start
  float animationLength = 0;  // normalised time of the contact
  float batOffLength = 0;     // a contact before this does not count
  eng::Ref<eng::GameObject> BallCursor;  // the pitch marker ("Ball_Cursor")
  bool isAdjustPosition = false;  // slide toward the ball during the swing
  float dist = 0;  // startPoint to the stroke's bat collider
  eng::Ref<eng::GameObject> pos;  // scene; the bat point
  bool insideCrease = true;
  eng::Ref<eng::GameObject> CreaseLineAtWK, CreaseLineAtUmpire;  // scene
  bool isStrikeChanged = false;  // a strike change is pending
  bool isBatsmanAtCreaseEndLine = false;
  bool isLastBallRunComplete = false;

  // ---- Singleton and lifecycle -------------------------------------------
  // The cached batsman, else the live one in the scene; nullptr when none.
  static BatsmanScript* SharedInstance();
  void start() override;
  void onEnable() override;
  void onDisable() override;  // a hidden batsman (the other side's rig) is no longer the one
  void onDestroy() override;
  // The physics step: the tick (only on the match screen), then the runner's.
  void fixedUpdate() override;
  // Keeps the batting joystick hidden off the match screen and its HUD.
  void update() override;
  // The crease zones.
  void onTriggerEnter(eng::Collider& other) override;

  // ---- State machine, restart, records (field/batsman_script.cpp) -------
  void StartBatsMan();
  void setCurrentStateTo(BATSMAN_STATES state);
  void setBatsManDetailsObject();
  void setOutStatus();
  void setBatsManType(BATSMAN_TYPE type);
  void StrikeChange();
  // Waits sec seconds, then enters state. Nothing in the match calls it.
  void setCurrentStateAfter(BATSMAN_STATES state, float sec);
  // Enters TempState while a stroke is scrubbed and cancels its own repetition.
  void setCurrentStateAfter();

  // ---- Strokes (field/batsman_script_shots.cpp) --------------------------
  void loadShotColliders();
  void enableShotCollider(BATSMAN_STATES state);
  void disableShotColliders();
  void disableShotCollidersOnIdle();
  void SetShotspeed();
  eng::Routine playReturnAnimationAfter(float sec);
  void SwipeHandler();
  void joystickHandler();
  void ArcadeModeControls(BATSMAN_STATES state);

  // ---- The computer's stroke (field/computer_batting.cpp) ---------------
  void setopponentState();
  void setAIAccuracyMode();

  // ---- Batting controls, one GUI pass (field/batting_controls.cpp) ------
  void BatsManOnGUI();

  // ---- Running (field/batsman_script_running.cpp) -------------------------
  void RunComplete();
  void creaseDeley();
  void removeRuns();

  // ---- Ticks --------------------------------------------------------------
  void idle();
  void century();
  void dissapointMent();
  void ExitGround();
  void EnterGround();
  void hook();
  void legGlance();
  void byeArea();
  void scoop();
  void lateCut();
  void squareCut();
  void frontFootCoverDrive();
  void coverDrive();
  void frontFootOffDrive();
  void offDrive();
  void straightDrive();
  void onDrive();
  void bigShot();
  void pull();
  void hookBounce();
  void pullBounce();
  void legGlanceBounce();
  void squareCutBounce();
  void lateCutBounce();
  void upperCut();
  void skipShot();
  void run();
  void cancelRun();
  void creaseBatAction();
  void runnerStand();

  // The tick a state installs; nullptr for states that keep the previous one.
  static CurrentState tickOf(BATSMAN_STATES state);

 private:
  // Step 4 of an entry: the state's clip, added when missing, cross-faded.
  void playStateClip();
  // The stroke's start (timing grade, connect draw, startPoint, dist).
  void startShot();
  // The shared body of the 20 stroke ticks.
  void shotTick();
  // The striker's part of a RUN / CANCEL_RUN entry; false when refused.
  bool enterRun();
  bool enterCancelRun();
  eng::Routine stateAfter(BATSMAN_STATES state, float sec);
  // Whether the batting joystick may show now: joystick mode, the player
  // batting on the match screen with its HUD up, no umpire's signal.
  bool joystickWanted() const;
  // Step 3 of the idle tick: the swipe poll of the player's stroke.
  void swipePoll();
  // A touch released in this step inside one of the HUD's own areas.
  bool releasedInHudArea() const;
  // The play state of the current state's clip on the model, or nullptr.
  eng::AnimationState* currentClipState() const;
  // The stroke has its collider at a distance from the ball: it may be
  // scrubbed and may connect. False makes it swing through by time.
  bool shotCanConnect_ = false;
  // The stroke's swing plays on by time (past its scrub), from the next step.
  bool playsOn_ = false;
};
