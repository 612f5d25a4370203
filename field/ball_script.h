#pragma once
// BallScript: the one cricket ball of a match scene, re-used for every
// delivery. Between balls it waits hidden and kinematic at the release point;
// the release flies it straight to the pitch marker (phase 1), the first
// contact there pitches it (phase 0) and the next physics step bounces it by
// length, spin and bowler kind; from then on (phase -1) physics moves it and
// its contacts and zones decide the delivery. Its public flags
// (BallDeliveryFlags) are the shared state of one delivery: the batsman,
// fielders, keeper and umpire read and write them directly. The ball is in
// play from its release to the delivery's end (the reset at SHOW_PITCH, or
// at whichever other step ends the delivery): out of play it meets nothing
// and nobody takes it.
//
// Flight, bounce, lob and reset: ball_script.cpp. Contacts, zones, boundary,
// wide and the timed steps: ball_contacts.cpp. Bat contact and the hit:
// ball_hit.cpp.
#include <memory>
#include <string>
#include <vector>

#include "field/delivery_log.h"
#include "field/shot_accuracy.h"
#include "field/umpire_decision.h"
#include "framework/sound_clip.h"
#include "field/ingame_states.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/math/vector.h"

namespace eng {
class Collider;
class Rigidbody;
class TrailRenderer;
class Transform;
struct Collision;
}  // namespace eng
class Player_Details;

// What one delivery has met and who has the ball: the flags the batsman,
// fielders, keeper and umpire read and write directly. Each release starts
// from these defaults and the delivery's end restores them
// (BallScript::clearDeliveryFlags), so a flag added here cannot outlive the
// delivery it belongs to.
struct BallDeliveryFlags {
  bool isInAccuracyZone = false;  // the shot window is open
  bool isBallGrounded = false;    // touched the ground since the bounce or the last bat hit
  // On the ground now (from the contact's enter to its exit with a ground
  // collider other than the pitch's, which goes off at the bounce). A ball
  // that pitches and rolls on gets no new touch of the ground after the
  // bounce clears isBallGrounded. Off from the release and the bat's take.
  bool isTouchingGround = false;
  bool moveAccuracyBall = false;  // the accuracy marker follows the ball
  bool isWideBall = false;
  bool isActivateBowlerAsFielder = false;  // the bowler's fielding double was sent
  int runIndex = 1;  // hit-and-score runs of the current hit (2, 3 after the run zones)
  float shotPowerPercent = 0;  // power of the current hit
  bool isBallAtWicketKeeper = false;
  bool throwBallOnStump = false;  // the keeper threw at the stumps
  bool ishitToStump = false;
  bool isBallInFielderHand = false;
  bool isFielderWaitingForBall = false;
  bool isHitToBat = false;
  bool isHitToBody = false;
  bool isHitToBoundaryLine = false;
  bool isBallThrownAtWeeketKeeper = false;  // a fielder's throw is on its way to the keeper
  // Hit-and-score: this hit's runs are booked (the stop rule and a fielder's
  // gather both ask; only the first books).
  bool isHitRunsBooked = false;

  friend bool operator==(const BallDeliveryFlags&, const BallDeliveryFlags&) = default;
};

class BallScript : public eng::Behaviour, public BallDeliveryFlags {
 public:
  // ---- Scene references (bound by the scene builder) ----------------------
  eng::Ref<eng::GameObject> Batsman_SlowMotionObj;  // not used
  eng::Ref<eng::GameObject> BallCursor;  // the pitch marker (tag "Ball_Cursor"), found at start
  eng::Ref<eng::GameObject> target;      // where the straight flight aims: the pitch marker
  eng::Ref<eng::GameObject> ballShadow;     // kept under the ball at its own height
  eng::Ref<eng::GameObject> Accuracy_Ball;  // its depth follows the ball; grades the stroke timing
  eng::Ref<eng::GameObject> PitchCollider;  // its collider ends the straight flight
  eng::Ref<eng::GameObject> ballPartical;         // not used
  eng::Ref<eng::GameObject> ballPartical_object;  // cleared on ground contact
  eng::Ref<eng::GameObject> FireBallHitPoint;     // "FireBallHitPoint", looked up at each fire-ball bounce
  std::vector<eng::Ref<eng::GameObject>> shotAccuracyTypes;  // markers by SHOT_ACCURACY, named after the grades
  eng::Ref<eng::GameObject> WicketKeeperGlovesPosition;  // where a throw to the keeper lands

  // ---- Delivery state --------------------------------------------------------
  // Guard read by the slow-motion replay; cleared at SHOW_PITCH; never set true.
  static inline bool isHittedOnSlow = false;
  int bowlingSpeed = 0;   // speed factor of the bounce and the hit; set once at start
  int useTranslate = -1;  // flight phase: 1 straight flight, 0 pitched (bounce due), -1 free
  // The stroke's timing grade, set as the stroke starts (which may be before
  // the release); cleared at the delivery's end.
  SHOT_ACCURACY shotAccuracyType = SHOT_ACCURACY::NONE;
  std::string shotAccuracyLabel;
  bool isUsedBatPos = false;  // the hit first moves the ball to the bat point (set by the batsman's states)
  int FourCommentryIndex = 0;  // rotating boundary commentary, shared by fours and sixes
  float speed = 1;              // lob speed (1/speed seconds a lob)
  float trajectoryHeight = 10;  // lob arc height
  DeliveryLog deliveryLog;  // this delivery's log line

  // ---- Singleton -------------------------------------------------------------
  // The cached ball while it lives, else the first live BallScript; nullptr when none.
  static BallScript* SharedInstance();

  // ---- Lifecycle -------------------------------------------------------------
  void start() override;
  void fixedUpdate() override;
  void onCollisionEnter(const eng::Collision& collision) override;
  void onCollisionExit(const eng::Collision& collision) override;
  void onTriggerEnter(eng::Collider& other) override;
  void onTriggerExit(eng::Collider& other) override;
  void onEnable() override;
  void onDisable() override;

  // ---- Flight, lob, reset (ball_script.cpp) ----------------------------------
  eng::Transform& getBallTransform();
  // The delivery's end, called at SHOW_PITCH when the ball is free and at any
  // other step that ends a delivery: out of play, its flags and timed steps
  // cleared, hidden and held at the release point.
  void resetBallVariables();
  // Bowled and not yet reset: only then do its contacts and zones count, and
  // only then may a fielder or the keeper take it.
  bool isBallInPlay() const { return inPlay_; }
  // One step of the lob of a throw from objectTrans toward target.
  void LobTrajectory(eng::Transform& objectTrans, eng::Transform& target);
  void setNearLobTrajectoryVariables(float Speed, float TrajectoryHeight);
  void shadowUpdate();
  void HandleTrail();
  void setRendererON();
  void setRendererOff();
  // Zero velocity unless the body is kinematic.
  void setBallVelocitToZero();
  // The release: in play with every flag of the last delivery cleared, shown
  // at the release point, flying straight at target.
  // Called by the bowler; `releasePoint` may be null (then the ball stays put).
  void launchFrom(eng::Transform* releasePoint);
  // The ball's physics body; nullptr when the object has none.
  eng::Rigidbody* body() const;

  // ---- Bat contact and the hit (ball_hit.cpp) --------------------------------
  void OnBatHit();
  void setShortPercentForNormalMode();
  void setShortPercentFoFunMode();
  void SetBatsmanSlowMotionShot();
  // Records the grade of the marker nearest the accuracy marker; called at a stroke's start.
  void setShotAccuracyType();
  // Hit-and-score: books 1, 2, 3, 4 or 6 runs with its banner; anything else books nothing.
  void showRunsEffect(int runIndex);

  // ---- Contacts, zones and timed steps (ball_contacts.cpp) -------------------
  void setBallAtWKeeper();
  void waitForBallToGround_Four();
  void waitForBallToGround_Six();
  // After sec seconds, in READY_TO_PLAY with the striker home and no stumping
  // or throw at the stumps: NO_BALL on a no-ball, else the match to state.
  void setInGameState(float sec, INGAME_STATES state);
  // Clears the computer's run decision, and sets it again 0.7 s later while the ball is loose.
  void AIRunDelay();
  // 1.2 s later sends the bowler's fielding double after a loose ball.
  void ActivateBowlerAsFielder();

  // ---- The delivery's log line (ball_delivery_log.cpp) -------------------------
  // Opens the record at the release: over and ball, bowler kind, length, spin, batting side.
  void openDeliveryLog();
  // Books the line for an umpire's signal (FOUR, SIX, OUT, WIDE, NO_BALL; the
  // others leave it to the delivery's end). Called before the signal books.
  void bookDeliverySignal(UMPIRE_DECISION decision);
  // Books a delivery that ended without a signal: DOT, RUNS, BYES or NO_BALL.
  void bookDeliveryEnd();
  // What the delivery has met, from the flags.
  DeliveryLog::Contacts deliveryContacts() const;

  // ---- The ball faced, on the striker's card (ball_contacts.cpp) ------------
  // Counts this delivery as faced by the striker, once, as its straight
  // flight ends (on the pitch, the body, or the bat before it pitches).
  void countBallFaced();
  // Takes the ball faced back from the one it was counted to (a wide or a
  // no-ball is no ball faced), whoever is on strike by then.
  void takeBackBallFaced();

  // The boundary commentary for a four or a six at FourCommentryIndex (four
  // clips of fours, three of sixes); the index then moves on and wraps.
  SOUND_CLIP nextBoundaryCommentary(bool six);

 private:
  static inline eng::Ref<BallScript> _instance;
  eng::Ref<eng::TrailRenderer> mTrail;
  eng::Ref<eng::Rigidbody> rb;
  eng::Vec3 shadowPosition;
  bool inPlay_ = false;
  int hitRunsBooked_ = 0;  // hit-and-score runs booked on this delivery
  bool ballFacedCounted_ = false;
  std::weak_ptr<Player_Details> ballFacedBy_;  // whose card this delivery's ball faced is on
  float sixAt_ = 0;        // game time the ball reached the rope in the air
  float transLateSpeed[5] = {120, 120, 120, 120, 120};
  float BounceSpeed[5] = {0.7f, 0.65f, 0.6f, 0.6f, 0.6f};
  float spinOffset[6] = {2, 2.5f, 3, 3, 3, 3};
  float tempSpeed = 1;
  eng::Vec3 startPos;
  float lerpPos = 0;

  void fillTables();
  // The match's step changed: a delivery that ends there is booked, and the
  // ball of one that ends other than by SHOW_PITCH is reset (out of play).
  void onMatchState(INGAME_STATES next);
  // Every flag back to its default and the last delivery's timed steps
  // stopped: the one reset of the release and of the delivery's end.
  void clearDeliveryFlags();
  int bowlerTypeIndex() const;  // the bowler's kind clamped to the tables
  eng::Vec3 aimPoint() const;   // where the straight flight heads
  void bounce();
  void funModeStopRule();
  // Contact and zone cases.
  void onGroundContact();
  void onStumpsContact();
  void onBatsManContact();
  void onBatZone();
  void onBoundaryZone();
  void onWideZone();
  void signalBoundary(bool six);  // the umpire's four or six (a no-ball with its flag)
  void setMatchState(INGAME_STATES state);
  eng::Routine setInGameStateRoutine(float sec, INGAME_STATES state);
  eng::Routine AIRunDelayRoutine();
  eng::Routine ActivateBowlerAsFielderRoutine();
};
