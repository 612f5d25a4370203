/*
 * Runs one fielder as a state machine: setCurrentStateTo installs a handler with its clip and
 * speed, and update calls that handler each frame of play. A chase leads from idle through
 * moveTowardsBall, sometimes with a wait on the ball's line, to a throw at the keeper or to a
 * catch and its appeal; touching the ball can enter those states directly. A fielder with Bowler
 * set is the bowler's double and chases under conditions of his own. The flags on the shared ball
 * tell the other fielders when to stand down.
 */
#include "field/fielder.h"

#include <algorithm>
#include <cmath>

#include "field/ball_indicator_script.h"
#include "field/ball_script.h"
#include "field/batsman_script.h"
#include "field/bowler_script.h"
#include "field/camera_manager.h"
#include "field/clip_timings.h"
#include "field/effects.h"
#include "field/fielder_steps.h"
#include "field/ground_speeds.h"
#include "field/ingame_match.h"
#include "field/match_scene_tags.h"
#include "field/umpire.h"
#include "field/umpire_striker_out_flag.h"
#include "field/wicket_keeper.h"
#include "framework/game_states.h"
#include "platform/animation/animation.h"
#include "platform/animation/animation_clip.h"
#include "platform/core/log.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "shell/game_manager.h"
#include "shell/player_details.h"

using fielder_steps::clipPlaying;
using fielder_steps::faceYaw;
using fielder_steps::ground;

namespace {

constexpr float kChaseRunSpeed = ground_speeds::kFielderChase.groundSpeed;
constexpr float kChaseClipSpeed = ground_speeds::kFielderChase.clipSpeed;
constexpr float kCatchStartClipSpeed = 0.5f;  // until the catch's first frame
constexpr float kCatchClipSpeed = 1.1f;
constexpr float kHeadingAngle = 22;         // a ball heading within this of the fielder is his
constexpr float kTooHighToChase = 30;       // a ball this high above the fielder's frame is left
constexpr float kWaitHeight = 9;            // the chase waits only for a ball at most this high
constexpr float kArrived = 0.1f;
constexpr float kLostIntercept = 3.5f;      // waiting this far from the line, the chase resumes
constexpr float kSlowBall = 20;
constexpr float kPickUpReach = 30;          // a waiting fielder picks up a grounded ball this near
constexpr float kCatchReach = 10.5f;        // ... and catches a ball in the air this near
constexpr float kContactPickUpReach = 20;   // a grounded ball touching the fielder this near is picked up
constexpr float kUnderArmFrom = 170;        // keeper distance from which the throw is under-arm
constexpr float kOverArmFrom = 160;         // ... and from which overarm
constexpr float kPickUpSlideRate = 2;
constexpr float kCatchSoundLife = 5;        // seconds the catch sound's object lives

// The throws' parts the clip table does not hold: playback after the pick-up,
// whether the scrubbed pose is sampled at once, and the lob handed to the ball.
struct ThrowStyle {
  FIELDER_STATES state;
  float speedAfterPickUp;
  bool sample;
  float lobSpeed;
  float lobHeight;
};
constexpr ThrowStyle kThrowStyles[] = {
    {FIELDER_STATES::PICK_AND_THROW_TOWARD_WICKET_KEEPER, 1, false, 1, 11},
    {FIELDER_STATES::PICK_AND_THROW_TOWARD_WICKET_KEEPER_NEAR, 0.8f, true, 1.4f, 5},
    {FIELDER_STATES::UNDER_ARM_THROW, 1, true, 1, 15},
};

// Null for a state without a row in the table; throwBall answers that by going to IDLE.
const ThrowStyle* throwStyle(FIELDER_STATES s) {
  for (const auto& t : kThrowStyles)
    if (t.state == s) return &t;
  return nullptr;
}

// The throw for a fielder this far from the keeper.
FIELDER_STATES throwFor(float keeperDistance) {
  // Tested from the far end down: 175 gives the under-arm throw, 165 the overarm one and 90 the
  // near one.
  if (keeperDistance >= kUnderArmFrom) return FIELDER_STATES::UNDER_ARM_THROW;
  if (keeperDistance >= kOverArmFrom) return FIELDER_STATES::PICK_AND_THROW_TOWARD_WICKET_KEEPER;
  return FIELDER_STATES::PICK_AND_THROW_TOWARD_WICKET_KEEPER_NEAR;
}

enum class Verdict { NotOut, Out, NoBall };

// The appeal's decision for the ball just caught.
Verdict appealVerdict() {
  InGameMatch* ctl = InGameMatch::SharedInstance();
  BallScript* ball = BallScript::SharedInstance();
  BallIndicatorScript* indicator = BallIndicatorScript::SharedInstance();
  const bool ballMad = ctl && ctl->use_Power_BallMadUmpire;
  const bool batMad = ctl && ctl->use_Power_BatMadUmpire;
  const bool offBat = ball && ball->isHitToBat;
  const bool freeHit = ctl && ctl->isFreeHit;
  // The batting side's power wins over everything. Next, the bowling side's power makes the catch
  // out even on a free hit, on a no-ball or without a touch of the bat. With neither power, a free
  // hit or a ball that missed the bat is not out, and a no-ball gets its own verdict.
  if (((!offBat || freeHit) && !ballMad) || batMad) return Verdict::NotOut;
  if (!(indicator && indicator->isNoBall) || ballMad) return Verdict::Out;
  return Verdict::NoBall;
}

EFFECTS bannerFor(Verdict v) {
  switch (v) {
    case Verdict::NotOut: return EFFECTS::EFFECT_NOT_OUT;
    case Verdict::Out: return EFFECTS::EFFECT_OUT;
    // A catch off a no-ball shows the free hit banner, while appeal has the umpire signal NO_BALL.
    case Verdict::NoBall: break;
  }
  return EFFECTS::EFFECT_FREE_HITS;
}

void showCamera(CAMERA_TYPES type) {
  if (CameraManager* cam = CameraManager::SharedInstance()) cam->setCurrentCameraTypeTo(type);
}

float ballSpeed(BallScript* ball) {
  eng::Rigidbody* body = ball ? ball->body() : nullptr;
  // A ball without a body counts as standing still, which the waiting handler treats as a slow
  // ball to run to.
  return body ? body->velocity().magnitude() : 0;
}

// Hides the ball, stops it and makes its body kinematic: a fielder holds it.
void holdBall(BallScript* ball) {
  if (!ball) return;
  ball->setRendererOff();
  ball->setBallVelocitToZero();
  // Zero velocity alone would leave the ball open to gravity and other forces; a kinematic body
  // does not respond to them.
  if (eng::Rigidbody* body = ball->body()) body->setIsKinematic(true);
}

void clearRunDecision() {
  if (InGameMatch* ctl = InGameMatch::SharedInstance()) ctl->AIRunDecision = false;
}

}  // namespace

// ---- Helpers ---------------------------------------------------------------

eng::GameObject* Fielder::ballObject() const {
  if (Ball) return Ball.get();
  BallScript* ball = BallScript::SharedInstance();
  return ball ? &ball->gameObject() : nullptr;
}

eng::Vec3 Fielder::ballPosition() const {
  eng::GameObject* b = ballObject();
  // Without a ball the fielder's own position stands in, so distances to the ball come out as 0.
  return b ? b->transform().position() : transform().position();
}

float Fielder::keeperDistance() const {
  WicketKeeper* keeper = WicketKeeper::SharedInstance();
  // Without a keeper the distance is 0, which throwFor turns into the near throw.
  return keeper ? eng::Vec3::distance(transform().position(), keeper->transform().position()) : 0;
}

void Fielder::faceBatsman() {
  if (BatsmanScript* bat = BatsmanScript::SharedInstance()) faceYaw(transform(), bat->transform().position());
}

// Takes the ball's path as the ground line from Swipe through the ball, and picks the point as far
// ahead of the ball as the fielder is from it. With Swipe at the origin, the ball at (0, 0, 50)
// and the fielder at (40, 0, 80), that distance is 50 and the point is (0, 0, 100). It is worked
// out afresh each frame, so it follows a ball that changes direction.
eng::Vec3 Fielder::interceptPoint() const {
  const eng::Vec3 b = ground(ballPosition());
  const eng::Vec3 s = Swipe ? ground(Swipe->transform().position()) : b;
  const eng::Vec3 direction = (b - s).normalized();
  return b + direction * eng::Vec3::distance(b, transform().position());
}

void Fielder::runTowards(const eng::Vec3& target, float speed) {
  transform().setPosition(eng::Vec3::moveTowards(transform().position(), target, speed * eng::Time::deltaTime()));
}

void Fielder::showDummyBall(bool on) { fielder_steps::showRenderers(DummyballPosition.get(), on); }

// ---- Lifecycle ---------------------------------------------------------------

void Fielder::update() {
  // No handler is installed before the first setCurrentStateTo, and outside INGAME the fielder's
  // state is frozen where it was.
  if (_currentState && GameStates::currentState == GAME_STATE::INGAME) (this->*_currentState)();
}

void Fielder::StartFielder() {
  // The double takes the bowler's place as his own, whatever position was stored before.
  if (Bowler) IdlePosition = Bowler->transform().position();
  if (!animaton) animaton = getComponent<eng::Animation>();
  // A zero IdlePosition means none was given: the place where the scene put the fielder becomes
  // his home. This has to be settled before spawnFielder, which moves him to IdlePosition.
  if (exactEquals(IdlePosition, eng::Vec3::zero()))
    IdlePosition = transform().position();
  else
    transform().setPosition(IdlePosition);
  spawnFielder();
  if (BallScript* ball = BallScript::SharedInstance()) ball->isBallInFielderHand = false;
  setCurrentStateTo(FIELDER_STATES::IDLE);
  ballPick = false;
  activate = false;
  if (!_characterController) _characterController = getComponent<eng::CharacterController>();
  if (_characterController) _characterController->setEnabled(true);
}

void Fielder::spawnFielder() {
  transform().setPosition(IdlePosition);
  activate = false;
  ballPick = false;
  fieldingActivated = false;
  ballIsInView = false;
  NearHighAccuracy = false;
  if (NearPointToBall) {
    // The marker is freed from its parent so that it stays at the world position the chase gives
    // it instead of being carried along.
    NearPointToBall->transform().setParent(nullptr);
    NearPointToBall->transform().setPosition(transform().position());
  }
  MoveBowlerTowardBall = false;
  showDummyBall(false);
  faceBatsman();
  if (Bowler) {
    // The bowler bowls; his double waits hidden until the follow-through.
    Bowler->setActive(true);
    gameObject().setActive(false);
  }
}

void Fielder::setFielderDifficultyModeAccuracy() {
  NearHighAccuracy = true;
  followBall = false;
}

// ---- State entry ---------------------------------------------------------------

void Fielder::setCurrentStateTo(FIELDER_STATES state) {
  using S = FIELDER_STATES;
  // Set before the entry steps, because catchStart reads it to tell CATCH_BOWLER from CATCH_MID.
  currentState = state;
  BallScript* ball = BallScript::SharedInstance();
  switch (state) {
    case S::IDLE:
      _currentState = &Fielder::idle;
      animationSpeed = idleAnimationSpeed;
      showDummyBall(false);
      break;
    case S::MOVE_TOWARDS_BALL:
      _currentState = &Fielder::moveTowardsBall;
      animationSpeed = kChaseClipSpeed;
      faceYaw(transform(), ballPosition());
      RunSpeeed = kChaseRunSpeed;
      // Chase entry also lowers the ball's waiting flag, which WAIT_FOR_BALL_TO_COME_CLOSE raises,
      // so a fielder who gives up waiting takes it back.
      ballIsInView = true;
      if (ball) ball->isFielderWaitingForBall = false;
      break;
    case S::PICK_AND_THROW_TOWARD_WICKET_KEEPER:
      _currentState = &Fielder::PickAndThrowBallTowardsWicketKeeper;
      animationSpeed = 1;
      throwStart();
      break;
    case S::PICK_AND_THROW_TOWARD_WICKET_KEEPER_NEAR:
      _currentState = &Fielder::PickAndThrowBallTowardsWicketKeeperNear;
      animationSpeed = 1;
      throwStart();
      break;
    case S::UNDER_ARM_THROW:
      _currentState = &Fielder::underArmThrow;
      animationSpeed = 1;
      throwStart();
      break;
    case S::WALK:
      _currentState = &Fielder::walk;
      animationSpeed = walkAnimationSpeed;
      break;
    case S::CATCH_MID:
      _currentState = &Fielder::catchedMid;
      animationSpeed = kCatchStartClipSpeed;
      catchStart("caughtsound");
      break;
    case S::CATCH_JUMP:
      break;
    case S::APPEAL:
      _currentState = &Fielder::appeal;
      animationSpeed = 1;
      if (Umpire* u = Umpire::SharedInstance()) faceYaw(transform(), u->transform().position());
      // A repeat left from an earlier appeal is cancelled first, so that two of them never run
      // side by side. The new one polls every 0.1 s for the clip to reach the banner's moment.
      cancelInvoke("EffectDelayWait");
      invokeRepeating("EffectDelayWait", 0, 0.1f, [this] { EffectDelayWait(); });
      break;
    case S::CATCH_BOWLER:
      _currentState = &Fielder::catchedBowler;
      animationSpeed = kCatchStartClipSpeed;
      catchStart("Prefabs/caughtsound");
      break;
    case S::DIVE_LEFT:
    case S::DIVE_RIGHT:
      _currentState = &Fielder::Dive;
      animationSpeed = 1;
      break;
    case S::WAIT_FOR_BALL_TO_COME_CLOSE:
      _currentState = &Fielder::waitForBallToComeclose;
      if (ball) ball->isFielderWaitingForBall = true;
      break;
  }
  // Comes last because it plays the clip at the animationSpeed chosen in the case above. The
  // waiting state sets none and keeps the speed of the state before it.
  switchClip(state);
}

void Fielder::switchClip(FIELDER_STATES state) {
  eng::Animation* anim = animaton.get();
  if (!anim) return;
  // The previous state's clip is taken off, so clips do not pile up on the component as the states
  // change.
  if (anim->hasClip(clipName)) anim->removeClip(clipName);
  InGameMatch* ctl = InGameMatch::SharedInstance();
  // The state's value is the index into the match's clip list, so that list must keep the enum's
  // order.
  const auto i = static_cast<size_t>(state);
  if (!ctl || i >= ctl->FieldersAnimationClips.size() || !ctl->FieldersAnimationClips[i]) {
    eng::log::warning(std::string("Fielder: no clip for ") + toString(state));
    // The state change stands even without a clip. The empty name tells the handlers that nothing
    // is playing, and throwBall has a branch of its own for that.
    clipName.clear();
    return;
  }
  const auto& clip = ctl->FieldersAnimationClips[i];
  clipName = clip->name();
  if (!anim->hasClip(clipName)) anim->addClip(clip, clipName);
  fielder_steps::playClip(anim, clipName, animationSpeed);
}

void Fielder::throwStart() {
  BallScript* ball = BallScript::SharedInstance();
  if (WicketKeeper* keeper = WicketKeeper::SharedInstance()) keeper->fielder = &gameObject();
  activate = false;
  // The ball's shadow at the start of the pick-up. throwBall measures from here how far the shadow
  // has come since.
  startPoint = ball && ball->ballShadow ? ball->ballShadow->transform().position() : ballPosition();
  const eng::Vec3 hand = DummyballPosition ? DummyballPosition->transform().position() : transform().position();
  // The way the ball has to cover to the hand, kept as the divisor for the pick-up's progress in
  // throwBall.
  dist = eng::Vec3::distance(hand, startPoint);
  // Raised before the hand has reached the ball, so that the other fielders' idle and chase
  // handlers stop going for it during the pick-up.
  if (ball) ball->isBallInFielderHand = true;
  MoveBowlerTowardBall = false;
  if (WicketKeeper* keeper = WicketKeeper::SharedInstance()) transform().lookAt(keeper->transform().position());
}

void Fielder::catchStart(const char* soundTemplate) {
  const GameManager* gm = GameManager::SharedInstance();
  InGameMatch* ctl = InGameMatch::SharedInstance();
  BallScript* ball = BallScript::SharedInstance();
  BallIndicatorScript* indicator = BallIndicatorScript::SharedInstance();
  showDummyBall(true);
  faceBatsman();
  activate = false;
  clearRunDecision();
  if (ball) ball->isBallInFielderHand = true;
  ballPick = true;

  const bool ballMad = ctl && ctl->use_Power_BallMadUmpire;
  const bool batMad = ctl && ctl->use_Power_BatMadUmpire;
  const bool noBall = indicator && indicator->isNoBall;
  const bool freeHit = ctl && ctl->isFreeHit;
  // CATCH_BOWLER is heard only at commentraryCount 1; CATCH_MID has no such condition.
  const bool commentaryOk = currentState != FIELDER_STATES::CATCH_BOWLER || (gm ? gm->commentraryCount : 0) == 1;
  // The sound is meant for a catch that can count. The bowling side's power is enough by itself;
  // otherwise the other power, a no-ball or a free hit silences it.
  if (ballMad || (!batMad && !noBall && !freeHit && commentaryOk)) {
    if (eng::Templates::has(soundTemplate)) {
      if (eng::GameObject* sound = eng::Templates::instantiate(soundTemplate, transform().position()))
        eng::destroy(sound, kCatchSoundLife);
    }
  }
}

// ---- Handlers ---------------------------------------------------------------

void Fielder::idle() {
  const GameManager* gm = GameManager::SharedInstance();
  // In fun mode no chase starts from here: the fielders hold their places and act when the ball
  // touches them.
  if (gm && gm->isFunMode) {
    if (!fieldingActivated) faceBatsman();
    return;
  }
  if (fieldingActivated)
    faceYaw(transform(), ballPosition());
  else
    faceBatsman();
  // In the fielder's own frame y is the ball's height above him and x its offset to the side.
  relativePosition = transform().inverseTransformPoint(ballPosition());

  BallScript* ball = BallScript::SharedInstance();
  // A ball over the rope is dead: nobody runs after it (a chaser under a six
  // would carry it on his head for ever, and the six waits for it to land).
  const bool overTheRope = ball && ball->isHitToBoundaryLine;
  if (fieldingActivated && !ballPick && !Bowler && !overTheRope && relativePosition.y <= kTooHighToChase) {
    // The ball is already held or on its way to the keeper, so this fielder stays where he is.
    if (!ball || ball->isBallInFielderHand || ball->isBallThrownAtWeeketKeeper) return;
    const eng::Vec3 swipe = Swipe ? ground(Swipe->transform().position()) : ground(ballPosition());
    // Points from the ball back towards Swipe. The fielder has just turned to face the ball, so a
    // small angle between this line and his forward means the ball is coming at him: 0 degrees is
    // straight at him, 90 is across his front, and below 22 he goes. With activate already set,
    // the angle does not matter.
    const eng::Vec3 backLine = swipe - ground(ballPosition());
    const bool headingAtMe = eng::Vec3::angle(backLine, transform().forward()) < kHeadingAngle;
    if (headingAtMe || activate) {
      if (!activate) NearHighAccuracy = true;
      activate = true;
      setCurrentStateTo(FIELDER_STATES::MOVE_TOWARDS_BALL);
    }
  } else if (MoveBowlerTowardBall && Bowler && !overTheRope) {
    // The double skips the angle and height tests: MoveBowlerTowardBall alone sends him, unless
    // the ball is over the rope.
    setCurrentStateTo(FIELDER_STATES::MOVE_TOWARDS_BALL);
  }
}

void Fielder::moveTowardsBall() {
  BallScript* ball = BallScript::SharedInstance();
  // The two kinds of chase exclude each other. The double runs on MoveBowlerTowardBall while
  // fieldingActivated is off; another fielder needs activate and fieldingActivated with
  // MoveBowlerTowardBall off.
  const bool chasing = Bowler ? (MoveBowlerTowardBall && !fieldingActivated)
                              : (!MoveBowlerTowardBall && activate && fieldingActivated);
  // Tested every frame, so the chase breaks off as soon as another fielder has the ball.
  if (!ball || ball->isBallInFielderHand || ballPick || !chasing || ball->isHitToBoundaryLine) {
    setCurrentStateTo(FIELDER_STATES::IDLE);
    return;
  }
  // A slow ball, one off the body, or any ball for the double is run at directly. Cutting off the
  // line is kept for a ball faster than ballMagnitude, which would outrun a fielder heading for
  // where it is now.
  if (Bowler || ballSpeed(ball) <= ballMagnitude || ball->isHitToBody) {
    if (Bowler) followBall = true;
    faceYaw(transform(), ballPosition());
    runTowards(ground(ballPosition()), RunSpeeed);
    return;
  }
  relativePosition = transform().inverseTransformPoint(ballPosition());
  faceYaw(transform(), ballPosition());
  const eng::Vec3 intercept = interceptPoint();
  if (NearPointToBall) NearPointToBall->transform().setPosition(intercept);
  runTowards(ground(intercept), RunSpeeed);

  const eng::Vec3 p = transform().position();
  // He stops within 0.1 of the intercept or of the ball, but not under a ball more than 9 above
  // him: then he keeps moving with the intercept until it drops.
  if (relativePosition.y <= kWaitHeight &&
      (eng::Vec3::distance(p, intercept) <= kArrived || eng::Vec3::distance(p, ballPosition()) <= kArrived))
    setCurrentStateTo(FIELDER_STATES::WAIT_FOR_BALL_TO_COME_CLOSE);
}

void Fielder::waitForBallToComeclose() {
  BallScript* ball = BallScript::SharedInstance();
  if (!ball) return;
  const eng::Vec3 intercept = interceptPoint();
  if (NearPointToBall) NearPointToBall->transform().setPosition(intercept);
  const eng::Vec3 p = transform().position();
  const float ballDistance = eng::Vec3::distance(p, ballPosition());
  // The wait is given up before a pick-up or catch is considered: when the ball's line has moved
  // 3.5 or more away, when the ball has slowed to 20 and might not arrive, or when it came off the
  // body.
  if (eng::Vec3::distance(p, intercept) >= kLostIntercept || ballSpeed(ball) <= kSlowBall || ball->isHitToBody) {
    setCurrentStateTo(FIELDER_STATES::MOVE_TOWARDS_BALL);
  } else if (ball->isBallGrounded && ballDistance <= kPickUpReach) {
    setCurrentStateTo(throwFor(keeperDistance()));
  } else if (ballDistance <= kCatchReach) {
    setCurrentStateTo(FIELDER_STATES::CATCH_BOWLER);
  }
}

void Fielder::PickAndThrowBallTowardsWicketKeeper() { throwBall(); }
void Fielder::PickAndThrowBallTowardsWicketKeeperNear() { throwBall(); }
void Fielder::underArmThrow() { throwBall(); }

// Shared by the three throw states, which differ in the timing and style looked up by
// currentState. Each frame it moves the pick-up on, then shows or releases the ball, then checks
// whether the clip has ended.
void Fielder::throwBall() {
  BallScript* ball = BallScript::SharedInstance();
  const clip_timings::FielderThrow* timing = clip_timings::fielderThrow(static_cast<int>(currentState));
  const ThrowStyle* style = throwStyle(currentState);
  eng::AnimationState* clip = fielder_steps::clipState(animaton.get(), clipName);
  if (!ball || !timing || !style) {
    setCurrentStateTo(FIELDER_STATES::IDLE);
    return;
  }
  if (!clip) {
    // Nothing to play the throw with: the ball goes to the keeper at once.
    if (!ball->isBallThrownAtWeeketKeeper) release(*ball, style->lobSpeed, style->lobHeight);
    setCurrentStateTo(FIELDER_STATES::IDLE);
    return;
  }

  // 1. The pick-up, scrubbed so the hand meets the arriving ball.
  if (!ballPick && clip->normalizedTime() <= timing->pickUpEnd) {
    // A ball that starts at the hand leaves no distance to divide by; the clip then runs at its
    // own pace.
    if (dist > eng::kEpsilon) {
      const eng::Vec3 shadow = ball->ballShadow ? ball->ballShadow->transform().position() : ballPosition();
      // The clip's position follows the share of the way the shadow has covered. With a scale of
      // 0.4 and a dist of 10, a shadow that has moved 5 puts the clip at 0.2. The max below keeps
      // the clip from running backwards.
      const float scrubbed = timing->scrubScale * eng::Vec3::distance(shadow, startPoint) / dist;
      clip->setNormalizedTime(std::max(clip->normalizedTime(), scrubbed));
      if (style->sample && animaton) animaton->sample();
    }
    relativePosition = transform().inverseTransformPoint(ballPosition());
    const eng::Vec3 p = transform().position();
    // The blend factor is 2 times the frame time, 0.04 at 0.02 s, so the fielder slides along z in
    // small steps and does not jump.
    transform().setPosition(
        eng::Vec3::lerp(p, {p.x, p.y, p.z - relativePosition.x}, kPickUpSlideRate * eng::Time::deltaTime()));
  } else {
    clip->setSpeed(style->speedAfterPickUp);
    // Once set, this keeps the pick-up branch closed for the rest of the throw, wherever the
    // clip's time stands.
    ballPick = true;
  }

  // 2. The ball in the hand, then the release.
  const float t = clip->normalizedTime();
  // The ball's thrown flag, set in release, makes this happen once. From scrubScale up to
  // releaseAt the dummy ball is seen in the hand and the real one stays hidden and still.
  if (!ball->isBallThrownAtWeeketKeeper && t >= timing->releaseAt) {
    release(*ball, style->lobSpeed, style->lobHeight);
  } else if (t >= timing->scrubScale && t < timing->releaseAt) {
    showDummyBall(true);
    ball->setBallVelocitToZero();
    ball->setRendererOff();
  } else {
    showDummyBall(false);
  }

  // 3. The throw is over; a clip that ended before its release still lets the ball go.
  if (!clipPlaying(animaton.get(), clipName)) {
    if (!ball->isBallThrownAtWeeketKeeper) release(*ball, style->lobSpeed, style->lobHeight);
    setCurrentStateTo(FIELDER_STATES::IDLE);
  }
}

void Fielder::release(BallScript& ball, float lobSpeed, float lobHeight) {
  showDummyBall(false);
  // The hidden ball is moved to the hand before it is shown again, so it appears where the dummy
  // ball was.
  if (DummyballPosition) ball.transform().setPosition(DummyballPosition->transform().position());
  // Besides blocking a second release, the flag makes onTriggerEnter ignore touches while the
  // throw is on its way.
  ball.isBallThrownAtWeeketKeeper = true;
  if (WicketKeeper* keeper = WicketKeeper::SharedInstance()) keeper->fielder = &gameObject();
  ball.setRendererON();
  ball.setNearLobTrajectoryVariables(lobSpeed, lobHeight);
  showCamera(CAMERA_TYPES::SMOOTH_FOLLOW_BALL);
}

void Fielder::walk() {
  faceYaw(transform(), ballPosition());
  runTowards(ground(ballPosition()), walkMovespeed);
}

// Runs each frame of the catch until the clip stops, then goes to the appeal. The first call
// raises the clip from its slow start of 0.5 to 1.1. With intoHand the hidden ball also follows
// the hand.
void Fielder::catchBall(bool intoHand) {
  BallScript* ball = BallScript::SharedInstance();
  MoveBowlerTowardBall = false;
  if (eng::AnimationState* clip = fielder_steps::clipState(animaton.get(), clipName)) clip->setSpeed(kCatchClipSpeed);
  holdBall(ball);
  if (intoHand && ball && DummyballPosition)
    ball->transform().setPosition(DummyballPosition->transform().position());
  if (!clipPlaying(animaton.get(), clipName)) setCurrentStateTo(FIELDER_STATES::APPEAL);
}

void Fielder::catchedBowler() { catchBall(true); }
void Fielder::catchedMid() { catchBall(false); }

void Fielder::appeal() {
  if (animaton && animaton->isPlaying()) return;
  // Leaving APPEAL before the verdict keeps this from running again next frame, which would count
  // the wicket twice. It also lets EffectDelayWait show a banner that is still pending.
  setCurrentStateTo(FIELDER_STATES::IDLE);
  Umpire* umpire = Umpire::SharedInstance();
  switch (appealVerdict()) {
    case Verdict::NotOut:
      if (umpire) umpire->setUmpireDecisionTo(UMPIRE_DECISION::NODDING);
      break;
    case Verdict::Out: {
      InGameMatch* ctl = InGameMatch::SharedInstance();
      BatsmanScript* bat = BatsmanScript::SharedInstance();
      BowlerScript* bowler = BowlerScript::SharedInstance();
      Player_Details* striker = bat ? bat->BatsmanObject.get() : nullptr;
      if (striker) {
        striker->outStatus = "Caught out";
        striker->isOut = true;
      }
      if (ctl) ctl->WicketCount += 1;
      if (bowler && bowler->BowlerObject) bowler->BowlerObject->Wickets += 1;
      // A caught ball scores nothing: the runs run on it come off.
      const int run = bat ? bat->RunningRuns : 0;
      if (ctl) {
        // With 2 runs taken before the catch, a total of 54 goes back to 52, and the partnership
        // and the striker's own runs each lose the same 2.
        ctl->CurrentMatchRuns -= run;
        ctl->MatchPartnerShip -= run;
      }
      if (striker) striker->BatsmanRuns -= run;
      // From here on onTriggerEnter ignores contacts, so the dismissed batsman's ball cannot be
      // fielded again.
      if (bat) bat->isBatsManOut = true;
      StrikerOutFlag::Write();
      if (umpire) umpire->setUmpireDecisionTo(UMPIRE_DECISION::OUT);
      break;
    }
    case Verdict::NoBall:
      if (umpire) umpire->setUmpireDecisionTo(UMPIRE_DECISION::NO_BALL);
      break;
  }
}

// Called every 0.1 s from the entry into APPEAL. It shows the banner at the clip's set moment and
// then cancels its own repeat, so one appeal gives one banner.
void Fielder::EffectDelayWait() {
  // A clip that never reaches the moment still gets its banner once the appeal is over.
  if (fielder_steps::clipTime(animaton.get(), clipName) < clip_timings::kFielderAppealBannerAt &&
      currentState == FIELDER_STATES::APPEAL)
    return;
  if (Effects* fx = Effects::SharedInstance()) fx->DisplayEffect(bannerFor(appealVerdict()));
  cancelInvoke("EffectDelayWait");
}

void Fielder::Dive() {
  if (!(animaton && animaton->isPlaying())) setCurrentStateTo(FIELDER_STATES::IDLE);
}

// ---- Contacts ---------------------------------------------------------------

void Fielder::onTriggerEnter(eng::Collider& other) {
  InGameMatch* ctl = InGameMatch::SharedInstance();
  BallScript* ball = BallScript::SharedInstance();
  BatsmanScript* bat = BatsmanScript::SharedInstance();
  const INGAME_STATES state = ctl ? ctl->currentState : INGAME_STATES::NONE;
  // During the toss and the view of the whole ground no match ball is being fielded, so touches
  // mean nothing.
  if (state == INGAME_STATES::TOSS_SCREEN || state == INGAME_STATES::SHOW_ENTIRE_GROUND_VIEW) return;
  if ((bat && bat->isBatsManOut) || (ball && ball->isBallThrownAtWeeketKeeper)) return;
  if (ctl && ctl->use_Power_VampireBatsMan) return;

  // A ball between deliveries, resting at the release point, is nobody's.
  if (other.compareTag(MatchSceneTags::Ball) && ball && ball->isBallInPlay() && !ball->isHitToBoundaryLine) {
    if (ballContact(*ball)) return;
  }
  if (other.compareTag(MatchSceneTags::StadiumBoundary)) leaveChase();
}

// Returns true when the touch was dealt with, false when the ball is already held or thrown and
// the touch is not this fielder's business.
bool Fielder::ballContact(BallScript& ball) {
  const GameManager* gm = GameManager::SharedInstance();
  if (gm && gm->isFunMode) {
    clearRunDecision();
    holdBall(&ball);
    showCamera(CAMERA_TYPES::STEADY);
    ballPick = true;
    ball.isBallInFielderHand = true;
    relativePosition = transform().inverseTransformPoint(ballPosition());
    const eng::Vec3 r = relativePosition;
    // Sorted by the ball's place in the fielder's frame: x 3, y 1 is a dive to the right; x 0.5, y
    // 6 is a catch; x 1.5, y 3 is neither, and the runs are booked at once.
    if (std::fabs(r.x) >= 2 && r.y < 2) {
      setCurrentStateTo(r.x > 0 ? FIELDER_STATES::DIVE_RIGHT : FIELDER_STATES::DIVE_LEFT);
    } else if (r.y >= 5 && std::fabs(r.x) < 1) {
      setCurrentStateTo(FIELDER_STATES::CATCH_BOWLER);
    } else {
      // The fielder books this hit; the ball must not book it again.
      ball.showRunsEffect(ball.runIndex);
      ball.isHitToBat = false;
      setCurrentStateTo(FIELDER_STATES::IDLE);
    }
    return true;
  }

  showCamera(CAMERA_TYPES::STEADY);
  ball.setBallVelocitToZero();
  if (Bowler) {
    ballPick = true;  // the double's throw skips the pick-up
    clearRunDecision();
    holdBall(&ball);
    relativePosition = transform().inverseTransformPoint(ballPosition());
    // A ball below 3 or one that has bounced is thrown in: the near throw up to 170 from the
    // keeper, the overarm one beyond. A ball still in the air at 3 or higher is a catch.
    if (relativePosition.y < 3 || ball.isBallGrounded)
      setCurrentStateTo(keeperDistance() <= kUnderArmFrom ? FIELDER_STATES::PICK_AND_THROW_TOWARD_WICKET_KEEPER_NEAR
                                                          : FIELDER_STATES::PICK_AND_THROW_TOWARD_WICKET_KEEPER);
    else
      setCurrentStateTo(FIELDER_STATES::CATCH_BOWLER);
    return true;
  }
  if (ball.isBallInFielderHand || ball.isBallThrownAtWeeketKeeper) return false;
  ball.setRendererOff();
  ball.isFielderWaitingForBall = true;
  const float near = eng::Vec3::distance(ballPosition(), transform().position());
  if (ball.isBallGrounded && near <= kContactPickUpReach)
    setCurrentStateTo(throwFor(keeperDistance()));
  else if (!ball.isBallGrounded)
    setCurrentStateTo(FIELDER_STATES::CATCH_BOWLER);
  return true;
}

void Fielder::leaveChase() {
  // The rope ends a chase, not a pick-up, a throw or a catch under way: sent
  // to IDLE with the ball in his hand, a fielder who reached it by the rope
  // never threw it, and the match stood still.
  using S = FIELDER_STATES;
  if (currentState != S::IDLE && currentState != S::MOVE_TOWARDS_BALL && currentState != S::WAIT_FOR_BALL_TO_COME_CLOSE &&
      currentState != S::WALK)
    return;
  setCurrentStateTo(S::IDLE);
  // With activate off, idle has to find the ball heading at him again before he starts another
  // chase.
  activate = false;
}

void Fielder::onCollisionEnter(const eng::Collision& collision) {
  // The rope can be met as a solid collider as well as a trigger; both end the chase in the same
  // way.
  if (collision.collider && collision.collider->compareTag(MatchSceneTags::StadiumBoundary)) leaveChase();
}
