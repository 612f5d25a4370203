/*
 * Drives the keeper as a state machine: entering a state picks its per-frame handler, clip and
 * speed, and that handler runs while the game is in play. For an arriving ball a take is chosen
 * from the ball's flags, height, speed, path through the zone colliders and sideways offset. The
 * take then slides him, stops the ball and leads to a stumping, an umpire signal or the bowler's
 * return. The handlers share the current clip name, the start point and distance of a catch, and
 * one-shot flags that stop a decision being made again on the next frame.
 */
#include "field/wicket_keeper.h"

#include <algorithm>

#include "field/ball_indicator_script.h"
#include "field/ball_script.h"
#include "field/batsman_script.h"
#include "field/camera_manager.h"
#include "field/clip_timings.h"
#include "field/effects.h"
#include "field/fielder.h"
#include "field/fielder_steps.h"
#include "field/ingame_match.h"
#include "field/stumps.h"
#include "field/umpire.h"
#include "field/umpire_striker_out_flag.h"
#include "framework/game_states.h"
#include "framework/my_sound.h"
#include "platform/animation/animation.h"
#include "platform/animation/animation_clip.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "shell/game_manager.h"
#include "shell/player_details.h"

using fielder_steps::clipPlaying;
using fielder_steps::clipTime;
using fielder_steps::faceYaw;
using fielder_steps::ground;

namespace {

constexpr float kZoneRayLength = 400;
constexpr float kJumpTakeHeight = 13;   // a ball this high above the keeper's frame is jumped for
constexpr float kDiveOffset = 12;       // beyond this sideways the keeper dives
// Slide rates are the share of the sideways gap closed per second: at 3.8 a frame of 0.02 s closes
// 0.076 of it, so he slows as he nears the ball.
constexpr float kCatchSlideRate = 3.8f;
constexpr float kJumpSlideRate = 1.4f;
constexpr float kPickThrowDelay = 0.12f;
constexpr float kReturnDelay = 0.4f;     // catch and dive ends: the match moves on this much later
constexpr float kLooseBallSpeed = 3;     // a grounded ball slower than this is dying
constexpr float kLooseBallReach = 8;     // ... and one this near him he steps up to
constexpr float kStepUpSpeed = 10;

// A ball rolling out along the ground, slower than kLooseBallSpeed.
bool dying(const BallScript& ball) {
  const eng::Rigidbody* body = ball.body();
  // A kinematic body is a ball already held, so its lack of speed must not count as dying.
  return ball.isBallGrounded && body && !body->isKinematic() && body->velocity().magnitude() < kLooseBallSpeed;
}

// Which take a zone collider named `name` gives; nullopt for a name outside the table.
std::optional<WICKET_KEEPER_STATES> zoneTake(const std::string& name, float x, bool wide) {
  using S = WICKET_KEEPER_STATES;
  // The plain off-side zones give a catch even for a wide, and the long zones give a dive even
  // without one. Only the front and leg zones look at wide.
  if (name == "WK_OFF_SIDE" || name == "OFF_SIDE") return S::CATCH_RIGHT;
  if (name == "WK_FRONT_SIDE" || name == "FRONT_SIDE") return x > 0 ? S::CATCH_RIGHT : (wide ? S::DIVE_RIGHT : S::CATCH_LEFT);
  if (name == "WK_LEG_SIDE" || name == "LEG_SIDE") return wide ? S::DIVE_LEFT : S::CATCH_LEFT;
  if (name == "WK_LONG_OFF_SIDE") return S::DIVE_RIGHT;
  if (name == "WK_LONG_LEG_SIDE") return S::DIVE_LEFT;
  return std::nullopt;
}

// The zones are named for a right-hander's off and leg sides. A
// left-hander's sides are the other way round: his take is read from the
// zone on the far side (and the offset mirrored) and then mirrored back, so
// the keeper still moves toward the ball and a wide down his leg side is a
// dive, as a right-hander's is.
std::string mirroredZoneName(const std::string& name) {
  std::string out = name;
  // Only the three letters change, so a prefix survives: WK_LONG_OFF_SIDE becomes
  // WK_LONG_LEG_SIDE. The second test has to be an else, or it would turn the new name straight
  // back. A front zone holds neither word and passes unchanged.
  if (const size_t at = out.find("OFF_SIDE"); at != std::string::npos) out.replace(at, 3, "LEG");
  else if (const size_t at2 = out.find("LEG_SIDE"); at2 != std::string::npos) out.replace(at2, 3, "OFF");
  return out;
}

WICKET_KEEPER_STATES mirroredTake(WICKET_KEEPER_STATES take) {
  using S = WICKET_KEEPER_STATES;
  switch (take) {
    case S::CATCH_RIGHT: return S::CATCH_LEFT;
    case S::CATCH_LEFT: return S::CATCH_RIGHT;
    case S::DIVE_RIGHT: return S::DIVE_LEFT;
    case S::DIVE_LEFT: return S::DIVE_RIGHT;
    default: return take;
  }
}

// The take by the ball's sideways offset when no zone was hit.
WICKET_KEEPER_STATES offsetTake(float x, bool wide) {
  using S = WICKET_KEEPER_STATES;
  // An offset of exactly 12 is still a catch unless the ball is wide, while -12 is a dive. A ball
  // dead in line, at 0, is taken to the left.
  if (x > kDiveOffset) return S::DIVE_RIGHT;
  if (x > 0) return wide ? S::DIVE_RIGHT : S::CATCH_RIGHT;
  if (x <= -kDiveOffset) return S::DIVE_LEFT;
  return wide ? S::DIVE_LEFT : S::CATCH_LEFT;
}

void showBanner(EFFECTS effect) {
  if (Effects* fx = Effects::SharedInstance()) fx->DisplayEffect(effect);
}

void showCamera(CAMERA_TYPES type) {
  if (CameraManager* cam = CameraManager::SharedInstance()) cam->setCurrentCameraTypeTo(type);
}

void signal(UMPIRE_DECISION decision) {
  if (Umpire* u = Umpire::SharedInstance()) u->setUmpireDecisionTo(decision);
}

// Takes the flag as a member pointer so one test serves every power. Without a running match each
// power reads as off.
bool powerOn(bool InGameMatch::*flag) {
  InGameMatch* ctl = InGameMatch::SharedInstance();
  return ctl && ctl->*flag;
}

// A kinematic body is no longer carried on by physics, so the ball stays where it was taken. It
// also makes dying() false for a held ball.
void stopAndHoldBall(BallScript* ball) {
  if (!ball) return;
  ball->setBallVelocitToZero();
  if (eng::Rigidbody* body = ball->body()) body->setIsKinematic(true);
}

}  // namespace

WicketKeeper* WicketKeeper::SharedInstance() {
  // The scene is searched again on each call until a keeper is found, and the found one is then
  // kept.
  if (!_instance) _instance = eng::findObjectOfType<WicketKeeper>();
  return _instance.get();
}

void WicketKeeper::onDestroy() {
  // Only the cached keeper clears the cache, so destroying another one does not drop the live one.
  if (_instance.get() == this) _instance.reset();
}

void WicketKeeper::update() {
  // A null handler means he holds his pose: PICK_THROWBALL and a finished stumping leave it null
  // until another state is entered.
  if (_currentState && GameStates::currentState == GAME_STATE::INGAME) (this->*_currentState)();
}

void WicketKeeper::StartWicketKeeper() {
  // The animation has to be in place before the state is set, because entering idle starts its
  // clip at once.
  if (!animaton) animaton = getComponent<eng::Animation>();
  setCurrentStateTo(WICKET_KEEPER_STATES::IDLE);
  spawnKeeper();
}

void WicketKeeper::spawnKeeper() {
  BatsmanScript* bat = BatsmanScript::SharedInstance();
  // With no batter in the scene he takes the right-hander's spot. A spot that is not set leaves
  // him where he stands.
  const bool leftHanded = bat && bat->batsManType == BATSMAN_TYPE::LH_BATSMAN;
  if (eng::GameObject* stand = (leftHanded ? LeftSidePosition : RightSidePosition).get())
    transform().setPosition(stand->transform().position());
  if (IdlePosition) transform().setRotation(IdlePosition->transform().rotation());
  runFlag = false;
}

// Enters a state: handler, speed and entry effects first, then the clip, which is looked up by the
// state's value. Nothing checks for the state already being current, so entering it again repeats
// all its entry effects.
void WicketKeeper::setCurrentStateTo(WICKET_KEEPER_STATES state) {
  using S = WICKET_KEEPER_STATES;
  currentState = state;
  BallScript* ball = BallScript::SharedInstance();
  const bool thrown = ball && ball->isBallThrownAtWeeketKeeper;
  // A thrown ball is taken standing at the stumps, facing the thrower.
  auto takeThrowAtStumps = [&] {
    if (!thrown) return;
    if (StumpPosition) transform().setPosition(StumpPosition->transform().position());
    if (fielder) faceYaw(transform(), fielder->transform().position());
  };
  auto catchReference = [&] {
    if (!ball) return;
    // This start point and distance are the measure catchBall uses to wind the clip along with the
    // ball's flight.
    startPoint = ball->transform().position();
    dist = eng::Vec3::distance(transform().position(), startPoint);
  };

  switch (state) {
    case S::IDLE:
      _currentState = &WicketKeeper::idle;
      animationSpeed = idleAnimationSpeed;
      fielder_steps::showRenderers(BallPosition.get(), false);
      // Clearing this lets the next dive make its own decision; dive() sets it when it has made
      // one.
      isUmpireDecisionSet = false;
      isPlayingDive = false;
      ballIsInView = false;
      break;
    case S::CATCH_RIGHT:
      _currentState = &WicketKeeper::catchRight;
      animationSpeed = 1;
      // The move to the stumps must come before the distance is measured. Measured from his old
      // place, it would wind the clip at the wrong pace.
      takeThrowAtStumps();
      showCamera(CAMERA_TYPES::STEADY);
      catchReference();
      break;
    case S::CATCH_LEFT:
      _currentState = &WicketKeeper::catchLeft;
      animationSpeed = 1;
      showCamera(CAMERA_TYPES::STEADY);
      takeThrowAtStumps();
      catchReference();
      break;
    case S::DIVE_RIGHT:
    case S::DIVE_LEFT:
      _currentState = state == S::DIVE_RIGHT ? &WicketKeeper::diveRight : &WicketKeeper::diveLeft;
      animationSpeed = catchAnimationSpeed;
      isPlayingDive = true;
      break;
    case S::STUMP_RIGHT:
    case S::STUMP_LEFT: {
      _currentState = &WicketKeeper::stumping;
      animationSpeed = stumpingAnimationSpeed;
      if (eng::GameObject* spot = (state == S::STUMP_RIGHT ? RH_StumpingPosition : LH_StumpingPosition).get()) {
        transform().setPosition(spot->transform().position());
        transform().setRotation(spot->transform().rotation());
      }
      showCamera(CAMERA_TYPES::WK_STUMPING_CAMERA);
      // Armed on entry and dropped by stumping() at the decisive moment, so each entry breaks the
      // stumps and decides once.
      showStumpAnimation = true;
      break;
    }
    case S::PICK_THROWBALL:
      // There is nothing to do per frame: the delayed call below does the work 0.12 s later.
      _currentState = nullptr;
      animationSpeed = 1;
      invoke("pickAndThrowBall", kPickThrowDelay, [this] { pickAndThrowBall(); });
      showCamera(CAMERA_TYPES::WK_STUMPING_CAMERA);
      break;
    case S::GET_READY:
      _currentState = &WicketKeeper::getReady;
      animationSpeed = idleAnimationSpeed;
      break;
    case S::APPEAL:
      _currentState = &WicketKeeper::appeal;
      animationSpeed = idleAnimationSpeed;
      if (Umpire* u = Umpire::SharedInstance()) faceYaw(transform(), u->transform().position());
      break;
    case S::SIT_TO_STAND:
      // Only the clip changes here; the handler and speed of the state before stay in force.
      break;
    case S::RUN_TOWARDS_STUMP:
      _currentState = &WicketKeeper::RunTowardsStump;
      animationSpeed = RunAnimationSpeed;
      break;
    case S::CATCH_JUMP:
      _currentState = &WicketKeeper::catchJump;
      animationSpeed = idleAnimationSpeed;
      break;
  }

  const auto i = static_cast<size_t>(state);
  // The handler is already set at this point, so a state without a clip is logged but still runs.
  if (i >= animationClip.size() || !animationClip[i]) {
    eng::log::warning(std::string("WicketKeeper: no clip for ") + toString(state));
    return;
  }
  clipName = animationClip[i]->name();
  fielder_steps::playClip(animaton.get(), clipName, animationSpeed);
}

// Chooses the response to an arriving ball, first match wins: a throw to him, a ball too high, a
// dying ball, the zone its path meets, and last its plain sideways offset.
void WicketKeeper::setWicketKeeperState() {
  using S = WICKET_KEEPER_STATES;
  // An appeal runs to its end; a ball arriving meanwhile does not cut it short.
  if (currentState == S::APPEAL) return;
  BallScript* ball = BallScript::SharedInstance();
  if (!ball) return;
  eng::Transform& b = ball->transform();
  // In his own frame x is the sideways offset, positive to his right, and y the height, so the
  // limits hold wherever he stands or faces.
  relativePosition = transform().inverseTransformPoint(b.position());

  if (ball->isBallThrownAtWeeketKeeper) {
    BatsmanScript* bat = BatsmanScript::SharedInstance();
    ballIsInView = true;
    // A throw is simply caught when the striker is home and becomes a stumping when he is not.
    // Having no batter counts as not home here, unlike in idle().
    if (bat && bat->insideCrease)
      setCurrentStateTo(S::CATCH_RIGHT);
    else
      setCurrentStateTo(stumpRightSide ? S::STUMP_RIGHT : S::STUMP_LEFT);
    return;
  }

  // Pitch and roll are dropped so the ray along the ball's forward runs level. A tumbling ball
  // would otherwise point it into the ground or over the zones.
  b.setEulerAngles({0, b.eulerAngles().y, 0});
  const bool rayHit = eng::Physics::raycast(eng::Ray::make(b.position(), b.forward()), kZoneRayLength, hit, layerMask);
  const std::string zoneName = rayHit && hit.collider ? hit.collider->name() : std::string();
  // The hit's pointers are not kept past this call.
  hit.collider = nullptr;
  hit.rigidbody = nullptr;
  hit.transform = nullptr;

  const bool wide = ball->isWideBall;
  // Only a ball that has touched neither bat, body nor stumps is jumped for, because the jump ends
  // in a no-ball call for height.
  if (relativePosition.y >= kJumpTakeHeight && !ball->ishitToStump && !ball->isHitToBat && !ball->isHitToBody) {
    setCurrentStateTo(S::CATCH_JUMP);
  } else if (dying(*ball)) {
    // A ball dying at his feet is gathered, whichever way it rolled: never dived for.
    setCurrentStateTo(offsetTake(relativePosition.x, false));
  } else if (rayHit) {
    BatsmanScript* bat = BatsmanScript::SharedInstance();
    const bool leftHanded = bat && bat->batsManType == BATSMAN_TYPE::LH_BATSMAN;
    // For a left-hander, a wide through OFF_SIDE at x = 5 is looked up as LEG_SIDE at -5, which
    // gives DIVE_LEFT, and is mirrored back to DIVE_RIGHT, toward the ball.
    const auto take = leftHanded ? zoneTake(mirroredZoneName(zoneName), -relativePosition.x, wide)
                                 : zoneTake(zoneName, relativePosition.x, wide);
    // A collider with a name outside the table leaves his state as it was; the offset is used only
    // when the ray hits nothing.
    if (take) {
      ballIsInView = true;
      setCurrentStateTo(leftHanded ? mirroredTake(*take) : *take);
    }
  } else {
    setCurrentStateTo(offsetTake(relativePosition.x, wide));
  }
}

void WicketKeeper::getReady() {
  BallScript* ball = BallScript::SharedInstance();
  // Once the ball is struck or the field is moving he goes back to idle, the state that follows
  // the ball and starts the run to the stumps.
  if ((ball && (ball->isHitToBat || ball->isHitToBody)) || Fielder::fieldingActivated ||
      Fielder::MoveBowlerTowardBall)
    setCurrentStateTo(WICKET_KEEPER_STATES::IDLE);
}

void WicketKeeper::idle() {
  const GameManager* gm = GameManager::SharedInstance();
  // In fun mode an idle keeper starts no run, step or take of his own.
  if (gm && gm->isFunMode) return;
  BallScript* ball = BallScript::SharedInstance();
  BatsmanScript* bat = BatsmanScript::SharedInstance();
  if (!ball) return;
  // With no batter the striker counts as home, so idle never starts a stumping without one.
  const bool strikerIn = !bat || bat->insideCrease;
  const bool chase = Fielder::fieldingActivated || Fielder::MoveBowlerTowardBall;

  // The flag is used up by the run, so he goes once. He goes when the striker leaves his ground or
  // the field gives chase, but not after the stumps are hit.
  if (runFlag && !ball->ishitToStump && (!strikerIn || chase)) {
    runFlag = false;
    setCurrentStateTo(WICKET_KEEPER_STATES::RUN_TOWARDS_STUMP);
    return;
  }
  if (stepUpToLooseBall(*ball)) return;
  if (ball->isBallThrownAtWeeketKeeper) {
    if (fielder) faceYaw(transform(), fielder->transform().position());
    // While a throw is coming he is put on his spot by the stumps every frame, so the take starts
    // from there.
    if (StumpPosition) transform().setPosition(ground(StumpPosition->transform().position()));
  } else if (Fielder::fieldingActivated && !ball->isBallAtWicketKeeper) {
    faceYaw(transform(), ball->transform().position());
  }
  if (ball->isBallAtWicketKeeper) {
    if (!strikerIn) {
      setCurrentStateTo(stumpRightSide ? WICKET_KEEPER_STATES::STUMP_RIGHT : WICKET_KEEPER_STATES::STUMP_LEFT);
    } else {
      eng::Rigidbody* body = ball->body();
      // A kinematic ball is already in his hands. Without this test a finished catch, which ends
      // in idle, would start again on the next frame.
      if (body && !body->isKinematic() && ball->isBallThrownAtWeeketKeeper)
        setCurrentStateTo(WICKET_KEEPER_STATES::CATCH_RIGHT);
    }
  }
}

// Returns true when he has spent the frame on the ball, which ends idle's work for that frame. Any
// sign that the ball is thrown, held, dead or being fielded by others makes him leave it.
bool WicketKeeper::stepUpToLooseBall(BallScript& ball) {
  if (ball.isBallAtWicketKeeper || ball.isBallThrownAtWeeketKeeper || ball.isBallInFielderHand || ball.ishitToStump ||
      ball.isHitToBoundaryLine || Fielder::fieldingActivated || !dying(ball))
    return false;
  const eng::Vec3 at = ground(ball.transform().position());
  if (eng::Vec3::distance(ground(transform().position()), at) > kLooseBallReach) return false;
  // Only behind the stumps, on his side of them: in front lies the striker's
  // ground. And he comes no nearer the stumps than his spot there, which
  // clears a striker following his stroke through.
  eng::Vec3 to = at;
  const Stumps* stumps = Stumps::SharedInstance();
  if (stumps && IdlePosition) {
    const float s = stumps->transform().position().z;
    // The product is positive only when the ball and his idle place lie on the same side of the
    // stumps. With the stumps at 100 and his place at 90, a ball at 96 gives 40 and passes, one at
    // 103 gives -30 and is left; a ball level with the stumps gives 0 and is left too.
    if ((at.z - s) * (IdlePosition->transform().position().z - s) <= 0) return false;
    if (StumpPosition) {
      const float spot = StumpPosition->transform().position().z - s;
      // Multiplying by the signed distance makes one test serve both sides. With his spot at -6
      // from the stumps, a ball at -4 gives 24, less than 36, so he stops at -6; a ball at -8
      // gives 48 and he goes all the way to it.
      if ((to.z - s) * spot < spot * spot) to.z = s + spot;
    }
  }
  faceYaw(transform(), at);
  transform().setPosition(eng::Vec3::moveTowards(transform().position(), to, kStepUpSpeed * eng::Time::deltaTime()));
  return true;
}

void WicketKeeper::RunTowardsStump() {
  if (!StumpPosition) {
    setCurrentStateTo(WICKET_KEEPER_STATES::IDLE);
    return;
  }
  // The spot's ground point: a spot placed above the ground still counts as reached.
  const eng::Vec3 spot = ground(StumpPosition->transform().position());
  // moveTowards lands on the target itself once a step can reach it, which is what lets the
  // equality test below end the run.
  const eng::Vec3 p = eng::Vec3::moveTowards(transform().position(), spot, RunSpeeed * eng::Time::deltaTime());
  transform().setPosition(p);
  if (p == spot) setCurrentStateTo(WICKET_KEEPER_STATES::IDLE);
}

// Serves both catches. While the ball is in flight the clip is wound to match it, then the clip
// runs on with the ball held, and its end decides between a stumping and the bowler's return. A
// right-hand catch stops winding for a thrown ball or one that has reached him.
void WicketKeeper::catchBall(bool right) {
  BallScript* ball = BallScript::SharedInstance();
  BatsmanScript* bat = BatsmanScript::SharedInstance();
  if (!ball) {
    setCurrentStateTo(WICKET_KEEPER_STATES::IDLE);
    return;
  }
  eng::AnimationState* clip = fielder_steps::clipState(animaton.get(), clipName);
  if (clip) {
    const bool thrown = ball->isBallThrownAtWeeketKeeper;
    // A distance of 0 would be divided by below, so such a take goes straight to holding the ball.
    const bool scrub = clip->normalizedTime() <= clip_timings::kKeeperScrubLimit && dist != 0 &&
                       (!right || (!thrown && !ball->isBallAtWicketKeeper));
    if (scrub) {
      const float travelled = eng::Vec3::distance(ball->transform().position(), startPoint);
      // With dist 20 and the ball 5 along, the clip stands at a quarter of kKeeperScrubScale. The
      // max keeps it from running backwards if the ball turns back toward its start.
      clip->setNormalizedTime(std::max(clip->normalizedTime(), clip_timings::kKeeperScrubScale * travelled / dist));
      // For a throw he already stands at the stumps, so only other takes slide him across.
      if (!thrown) slideTowardBall(kCatchSlideRate);
    } else {
      clip->setNormalizedSpeed(1);
      stopAndHoldBall(ball);
    }
    const bool ended =
        clip->normalizedTime() > clip_timings::kKeeperCatchEnd || (right && !clipPlaying(animaton.get(), clipName));
    if (!ended) return;
  } else {
    // Without its clip the take is over at once, and ends as a finished one
    // does: the ball held, and the match asked to bring the bowler back.
    eng::log::warning("WicketKeeper: no clip for " + std::string(toString(currentState)) + "; the take ends at once");
    stopAndHoldBall(ball);
  }
  // The stumping brings its own umpire signal, so the bowler's return is asked for only on the
  // other path.
  if (ball->isBallAtWicketKeeper && bat && !bat->insideCrease) {
    setCurrentStateTo(stumpRightSide ? WICKET_KEEPER_STATES::STUMP_RIGHT : WICKET_KEEPER_STATES::STUMP_LEFT);
  } else {
    setCurrentStateTo(WICKET_KEEPER_STATES::IDLE);
    ball->setInGameState(kReturnDelay, INGAME_STATES::BOWLER_RETURN_BACK);
  }
}

void WicketKeeper::catchRight() { catchBall(true); }
void WicketKeeper::catchLeft() { catchBall(false); }

void WicketKeeper::slideTowardBall(float rate) {
  BallScript* ball = BallScript::SharedInstance();
  if (!ball) return;
  relativePosition = transform().inverseTransformPoint(ball->transform().position());
  const eng::Vec3 p = transform().position();
  // His local offset is taken off world x, and height and depth stay as they are. At x = 10 with
  // the ball 5 to his right the target is 5, and a 0.02 s frame at 3.8 moves him to 9.62.
  transform().setPosition(eng::Vec3::lerp(p, {p.x - relativePosition.x, p.y, p.z}, rate * eng::Time::deltaTime()));
}

void WicketKeeper::catchJump() {
  slideTowardBall(kJumpSlideRate);
  if (clipPlaying(animaton.get(), clipName)) return;
  if (powerOn(&InGameMatch::use_Power_BallMadUmpire) || powerOn(&InGameMatch::use_Power_SpeedBall)) return;
  setCurrentStateTo(WICKET_KEEPER_STATES::IDLE);
  showBanner(EFFECTS::EFFECT_NO_BALL);
  BallIndicatorScript* indicator = BallIndicatorScript::SharedInstance();
  // Marks a no-ball that had not been called already, so the height of the ball is the cause. It
  // is set before the signal, which books the score at once.
  if (!(indicator && indicator->isNoBall))
    if (Umpire* u = Umpire::SharedInstance()) u->ShoulderNoBall = true;
  signal(UMPIRE_DECISION::NO_BALL);
}

void WicketKeeper::dive() {
  BallScript* ball = BallScript::SharedInstance();
  // Waits until the ball has reached him and the clip is over. Most endings below leave him in the
  // dive state, so without the flag the same signal would be given again each frame.
  if (!ball || !ball->isBallAtWicketKeeper || clipPlaying(animaton.get(), clipName) || isUmpireDecisionSet) return;
  isUmpireDecisionSet = true;
  BallIndicatorScript* indicator = BallIndicatorScript::SharedInstance();
  // A no-ball comes before both umpire powers. After that BatMadUmpire makes any dive a wide, even
  // with BallMadUmpire on, which by itself only suppresses a real wide.
  const bool batMad = powerOn(&InGameMatch::use_Power_BatMadUmpire);
  if (indicator && indicator->isNoBall) {
    showBanner(EFFECTS::EFFECT_FREE_HITS);
    signal(UMPIRE_DECISION::NO_BALL);
  } else if ((ball->isWideBall && !powerOn(&InGameMatch::use_Power_BallMadUmpire)) || batMad) {
    signal(UMPIRE_DECISION::WIDE);
  } else if (BatsmanScript* bat = BatsmanScript::SharedInstance(); bat && !bat->insideCrease) {
    // As at a catch's end: the return waits for a striker who is home, so a
    // striker out of his ground is stumped, or the ball would never end.
    setCurrentStateTo(stumpRightSide ? WICKET_KEEPER_STATES::STUMP_RIGHT : WICKET_KEEPER_STATES::STUMP_LEFT);
  } else {
    ball->setInGameState(kReturnDelay, INGAME_STATES::BOWLER_RETURN_BACK);
  }
}

void WicketKeeper::diveRight() { dive(); }
void WicketKeeper::diveLeft() { dive(); }

// Works in two steps: at the decisive moment of the clip the stumps break and the verdict is
// fixed, and after the clip ends the verdict is booked and signalled.
void WicketKeeper::stumping() {
  InGameMatch* ctl = InGameMatch::SharedInstance();
  BatsmanScript* bat = BatsmanScript::SharedInstance();
  const bool batMad = powerOn(&InGameMatch::use_Power_BatMadUmpire);
  const bool ballMad = powerOn(&InGameMatch::use_Power_BallMadUmpire);

  // A clip that stops (or is missing) before the moment still gets its decision.
  const bool moment = clipTime(animaton.get(), clipName) >= clip_timings::kKeeperStumpingDecisionAt ||
                      !clipPlaying(animaton.get(), clipName);
  if (showStumpAnimation && moment) {
    showStumpAnimation = false;
    const int r = eng::Random::range(0, 100);
    // A roll of 40 gives the first animation, 41 to 70 the second and 71 upward the third.
    const int band = r <= 40 ? 0 : (r <= 70 ? 1 : 2);
    // Adding the band to the first value relies on the three animations of each side having
    // consecutive enum values.
    const STUMPS_ANIMATION first = stumpRightSide ? STUMPS_ANIMATION::STUMPING_LEFT_1 : STUMPS_ANIMATION::STUMPING_RIGHT_1;
    if (Stumps* stumps = Stumps::SharedInstance())
      stumps->play(static_cast<STUMPS_ANIMATION>(static_cast<int>(first) + band));
    // BallMadUmpire gives him out whatever else holds; otherwise BatMadUmpire saves him, and
    // without either the crease decides. The result is kept until the clip ends, so a striker who
    // gets home after this moment is still out.
    isOut = (!batMad && bat && !bat->insideCrease) || ballMad;
    if (isOut) {
      if (bat) bat->isBatsManOut = true;
      // The mark is stored as soon as the verdict falls, so a match left while the clip still
      // plays already has it.
      StrikerOutFlag::Write();
      showBanner(EFFECTS::EFFECT_OUT);
    } else {
      showBanner(EFFECTS::EFFECT_NOT_OUT);
    }
  }

  // From here on the verdict has been made; the booking waits for the clip to end.
  if (showStumpAnimation || clipPlaying(animaton.get(), clipName)) return;
  if (isOut) {
    // With three or more running runs one is taken back from the match, the partnership and the
    // batter: 3 becomes 2 in effect, while 2 stay 2. This must come before the strike change,
    // after which the striker's record belongs to the other batter.
    if (bat && bat->RunningRuns > 2) {
      if (ctl) {
        ctl->CurrentMatchRuns -= 1;
        ctl->MatchPartnerShip -= 1;
      }
      if (bat->BatsmanObject) bat->BatsmanObject->BatsmanRuns -= 1;
    }
    // The batter run out is the one heading for the keeper's end: after a strike
    // change the striker's record is his.
    if (bat && !bat->isBatsmanAtKeeperEnd) bat->StrikeChange();
    if (bat && bat->BatsmanObject) {
      bat->BatsmanObject->outStatus = "Run out";
      bat->BatsmanObject->isOut = true;
    }
    if (bat) bat->isBatsManOut = true;
    StrikerOutFlag::Write();
    // The wicket is counted before the signal, because the signal is what moves the match on.
    if (ctl) ctl->WicketCount += 1;
    MySound::playCommentary(SOUND_CLIP::COMMENTARY_UMPIRE_OUT, &gameObject(), false);
    signal(UMPIRE_DECISION::OUT);
  } else {
    signal(UMPIRE_DECISION::NODDING);
  }
  // Cleared so that this verdict cannot carry over into the next stumping.
  isOut = false;
  _currentState = nullptr;  // holds its last pose until the next restart
}

void WicketKeeper::appeal() {
  // Without an animation the appeal counts as finished, so he cannot be stuck in a state that
  // setWicketKeeperState refuses to leave.
  if (!(animaton && animaton->isPlaying())) setCurrentStateTo(WICKET_KEEPER_STATES::IDLE);
}

void WicketKeeper::rewind() {
  if (!(animaton && animaton->isPlaying())) setCurrentStateTo(WICKET_KEEPER_STATES::IDLE);
}

void WicketKeeper::pickAndThrowBall() {
  // Moves nothing itself: it only raises the flag on the ball, and does nothing when there is no
  // ball.
  if (BallScript* ball = BallScript::SharedInstance()) ball->throwBallOnStump = true;
}
