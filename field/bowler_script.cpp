/*
 * Runs the bowler as a state machine: setCurrentStateTo does a state's entry work, stores its tick
 * in _currentState and starts its clip, and update runs that tick while the game is INGAME. A
 * delivery goes from the run-up to the throw, where the ball is launched and booked. After the
 * follow-through the bowler's own object is switched off and a double stands in the field until
 * IDLE or a cheer brings him back. Two clip players work together: the one on this object moves
 * him along the run-up path, and the one on the first child plays the body's clips.
 */
#include "field/bowler_script.h"

#include <algorithm>

#include "field/ball_indicator_script.h"
#include "field/ball_script.h"
#include "field/batsman_script.h"
#include "field/camera_manager.h"
#include "field/clip_timings.h"
#include "field/ground_speeds.h"
#include "field/ingame_match.h"
#include "field/runner.h"
#include "field/umpire.h"
#include "framework/game_states.h"
#include "framework/my_sound.h"
#include "platform/animation/animation.h"
#include "platform/animation/animation_clip.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/render/renderer.h"
#include "shell/game_manager.h"
#include "shell/parts/match_setup.h"
#include "shell/parts/shell_settings.h"
#include "shell/parts/squad_state.h"
#include "shell/player_details.h"

namespace {

constexpr float kWalkSpeed = ground_speeds::kBowlerWalk.groundSpeed;  // units per second along his forward
constexpr float kWalkClipSpeed = ground_speeds::kBowlerWalk.clipSpeed;
constexpr float kReturnBackClipSpeed = 1.8f;
constexpr int kFieldSettings = 10;          // field settings 0..9


bool playerBats() {
  if (auto* igc = InGameMatch::SharedInstance()) return igc->isPlayerBatting;
  MatchSetup* setup = GameManager::SharedInstance();
  return setup && setup->isPlayerBatting;
}

void setRendererOf(eng::GameObject* go, bool on) {
  if (!go) return;
  if (auto* r = go->getComponent<eng::Renderer>()) r->setEnabled(on);
}

}  // namespace

BowlerScript* BowlerScript::SharedInstance() {
  if (!_instance) _instance = eng::findObjectOfType<BowlerScript>();
  return _instance.get();
}

float BowlerScript::releaseDelay(BOWLER_TYPE type) {
  return type == BOWLER_TYPE::SPIN_BOWLER ? clip_timings::kSpinReleaseDelay : clip_timings::kFastReleaseDelay;
}

// Spin clips stand five places after the pace ones, so a state valued 2 takes clip 2 for a fast
// bowler and 7 for a spinner. BOWLER_RETURN_BACK and BOWLER_CHEERING are shared by both types. The
// index is not checked here; playStateClip does that.
int BowlerScript::clipIndex(BOWLER_STATES state, BOWLER_TYPE type) {
  const int s = static_cast<int>(state);
  if (type == BOWLER_TYPE::SPIN_BOWLER && state != BOWLER_STATES::BOWLER_RETURN_BACK &&
      state != BOWLER_STATES::BOWLER_CHEERING)
    return s + 5;
  return s;
}

int BowlerScript::runUpClipIndex(BOWLER_TYPE type, bool leftSide) {
  return clip_timings::kBowlerPathFastLeft + (type == BOWLER_TYPE::SPIN_BOWLER ? 1 : 0) + (leftSide ? 0 : 2);
}

void BowlerScript::update() {
  if (GameStates::currentState != GAME_STATE::INGAME || !_currentState) return;
  // A tick may change the state and so replace itself while it runs.
  const CurrentState tick = _currentState;
  tick();
}

void BowlerScript::findAnimations() {
  if (!animation_Parent) {
    animation_Parent = getComponent<eng::Animation>();
    // The run-up path calls for the throw as the bowler reaches the crease.
    if (animation_Parent)
      animation_Parent->setEventHandler(std::string(clip_timings::kThrowBallFunction),
                                        [this](const eng::AnimationEvent& e) { onAnimationEvent(e.stringParameter); });
  }
  if (!animation_Child && transform().childCount() > 0)
    animation_Child = transform().getChild(0)->gameObject().getComponent<eng::Animation>();
}

// The clip names the wanted state as text. THROWBALL is accepted in IDLE_TO_RUN_POSE too, since
// the path clip starts there and RUNCYCLE follows only at the next tick; a second THROWBALL during
// the throw is dropped.
void BowlerScript::onAnimationEvent(const std::string& parameter) {
  const auto state = parseBOWLER_STATES(parameter);
  if (!state) {
    eng::log::warning("BowlerScript: clip event for an unknown state \"" + parameter + "\"");
    return;
  }
  // One throw per delivery, once the run-up is under way.
  if (*state == BOWLER_STATES::THROWBALL && currentState != BOWLER_STATES::RUNCYCLE &&
      currentState != BOWLER_STATES::IDLE_TO_RUN_POSE)
    return;
  setCurrentStateTo(*state);
}

void BowlerScript::StartBowler() {
  findAnimations();
  setCurrentStateTo(BOWLER_STATES::IDLE);
}

// Entering the present state again repeats all of its entry work. Listeners are told first, so one
// that reads currentState during the call still sees the old state.
void BowlerScript::setCurrentStateTo(BOWLER_STATES state) {
  if (!BowlerScriptOnStateChaged.empty()) BowlerScriptOnStateChaged.invoke(currentState, state);
  currentState = state;
  auto* igc = InGameMatch::SharedInstance();
  ShellSettings* settings = GameManager::SharedInstance();
  auto* batsman = BatsmanScript::SharedInstance();

  switch (state) {
    case BOWLER_STATES::IDLE:
      // Brought back without the double's place, because SetBowlerType moves him to his run-up
      // mark right after.
      comeBackFromDouble(false);
      SetBowlerType(bowlerType);
      _currentState = [this] { idle(); };
      animationSpeed = IdleAnimSpeed;
      if (Fielder) Fielder->setActive(false);
      break;
    case BOWLER_STATES::IDLE_TO_RUN_POSE: {
      _currentState = [this] { idleToRunPose(); };
      animationSpeed = idleToRunPoseAnimSpeed;
      const int path = runUpClipIndex(bowlerType, igc && igc->isLeftSideBowler);
      if (animation_Parent && path < static_cast<int>(animationClip.size()) && animationClip[path]) {
        const auto& clip = animationClip[path];
        if (!animation_Parent->hasClip(clip->name())) animation_Parent->addClip(clip);
        animation_Parent->setClip(clip);
        animation_Parent->stop();
        animation_Parent->play(clip->name());
      } else {
        eng::log::warning("BowlerScript: no run-up path clip " + std::to_string(path));
      }
      if (SkinMeshRenderer) SkinMeshRenderer->setEnabled(true);
      // The renderer at the release point goes on as the ball's own goes off; CreateBall turns the
      // first off again when the ball leaves.
      setRendererOf(BallReleasePosition.get(), true);
      if (auto* ballScript = BallScript::SharedInstance()) ballScript->setRendererOff();
      if (igc) igc->isSelectPowerUp = true;
      if (playerBats() && batsman) batsman->isBattingPos = true;
      break;
    }
    case BOWLER_STATES::RUNCYCLE:
      _currentState = [this] { runCycle(); };
      animationSpeed = RunCycleAnimationSpeed;
      if (!(playerBats() && settings && settings->isBackview))
        if (auto* cm = CameraManager::SharedInstance()) cm->setCurrentCameraTypeTo(CAMERA_TYPES::FOLLOW_BOWLER);
      if (igc) {
        igc->showLaftButton = true;
        if (igc->isFreeHit) igc->isResetFreeHitFlag = true;
      }
      MySound::playSound(SOUND_CLIP::CROWD_MEDIUM, &gameObject(), false);
      break;
    case BOWLER_STATES::THROWBALL:
      _currentState = [this] { throwBall(); };
      animationSpeed = BallThrowAnimationSpeed;
      // BatsManOnGUI takes a joystick stroke only in READY_TO_PLAY with isJoystickShotPlayed off,
      // so this line and the reset further down together open one stroke for the delivery.
      if (igc) igc->setCurrentInGameStateTo(INGAME_STATES::READY_TO_PLAY);
      if (auto* runner = Runner::SharedInstance()) runner->setCurrentStateTo(BATSMAN_STATES::RUNNER_RUNUP);
      if (igc) igc->showLaftButton = settings && settings->isJoyStickMode;
      // Two flags guard the release: this one arms it now, and the timer started below raises
      // ThrowBall. The throwBall tick acts only when both are up.
      releaseBall = true;
      ThrowBall = false;  // a stale release from an interrupted delivery must not fire now
      if (batsman) batsman->isJoystickShotPlayed = false;
      waitToThrowBall(releaseDelay(bowlerType));
      // Has to come before the release, as CreateBall reads isNoBall through releaseBooksNoBall.
      if (igc && (igc->use_Power_SpeedBall || igc->use_Power_BallMadUmpire))
        if (auto* indicator = BallIndicatorScript::SharedInstance()) indicator->isNoBall = false;
      if (igc) igc->isSelectPowerUp = false;
      if (batsman) batsman->isBattingPos = false;
      break;
    // Sets no animationSpeed, so the clip plays at the speed the former state left.
    case BOWLER_STATES::BODY_SETTLEMENT_1:
      _currentState = [this] { bodySettlement(); };
      break;
    case BOWLER_STATES::WALKCYCLE: {
      _currentState = [this] { walkCycle(); };
      animationSpeed = kWalkClipSpeed;
      // walkCycle moves him along his own forward, so this turn sets the way he walks.
      if (auto* back = returnBackPoint()) transform().setLocalRotation(back->transform().localRotation());
      break;
    }
    case BOWLER_STATES::FIELDER:
      _currentState = [this] { fielder(); };
      // The double must take over the pose before SetBowlerType runs, which moves the bowler to
      // his run-up mark; the other way round the double would appear there.
      if (Fielder) {
        Fielder->transform().setPosition(transform().position());
        Fielder->transform().setRotation(transform().rotation());
        Fielder->setActive(true);
      }
      SetBowlerType(bowlerType);
      gameObject().setActive(false);
      return;
    case BOWLER_STATES::BOWLER_RETURN_BACK: {
      _currentState = [this] { bowlerReturnBack(); };
      if (SkinMeshRenderer) SkinMeshRenderer->setEnabled(true);
      animationSpeed = kReturnBackClipSpeed;
      if (auto* back = returnBackPoint()) transform().setPosition(back->transform().position());
      break;
    }
    case BOWLER_STATES::BOWLER_CHEERING:
      _currentState = [this] { bowlerCheering(); };
      if (igc) igc->isDisplayHud = false;
      comeBackFromDouble(true);
      break;
    case BOWLER_STATES::BOWLER_FAST_RUN:
    case BOWLER_STATES::BOWLER_SPIN_RUN:
      break;
  }
  playStateClip(state);
}

void BowlerScript::comeBackFromDouble(bool atDoublesPlace) {
  // After the follow-through the bowler's object is off and his double
  // fields; an inactive bowler never ticks (no run-up, no end to his cheer).
  if (gameObject().activeSelf()) return;
  if (Fielder && atDoublesPlace) {
    transform().setPosition(Fielder->transform().position());
    transform().setRotation(Fielder->transform().rotation());
  }
  if (Fielder) Fielder->setActive(false);
  gameObject().setActive(true);
  if (SkinMeshRenderer) SkinMeshRenderer->setEnabled(true);
}

eng::GameObject* BowlerScript::returnBackPoint() const {
  auto* igc = InGameMatch::SharedInstance();
  return (igc && igc->isLeftSideBowler) ? ReturnBackLeftPosition.get() : ReturnBackRightPosition.get();
}

void BowlerScript::playStateClip(BOWLER_STATES state) {
  const int index = clipIndex(state, bowlerType);
  if (!animation_Child || index < 0 || index >= static_cast<int>(animationClip.size()) || !animationClip[index]) {
    eng::log::warning(std::string("BowlerScript: no clip for ") + toString(state));
    return;
  }
  const auto& clip = animationClip[index];
  if (!animation_Child->hasClip(clip->name())) animation_Child->addClip(clip);
  animation_Child->stop();
  if (auto* s = animation_Child->state(clip->name())) s->setSpeed(animationSpeed);
  animation_Child->setClip(clip);
  animation_Child->crossFade(clip->name());
}

void BowlerScript::waitToThrowBall(float sec) { startRoutine("waitToThrowBall", waitToThrowBallRoutine(sec)); }

// Only raises the flag; the ball itself leaves on a later throwBall tick, and only if releaseBall
// is still armed.
eng::Routine BowlerScript::waitToThrowBallRoutine(float sec) {
  co_await eng::WaitForSeconds{sec};
  ThrowBall = true;
}

// The bound ball is launched again for every delivery; a new object is made only when none is
// bound. Launching and booking are separate: with no match object the ball still flies but nothing
// is counted.
void BowlerScript::CreateBall() {
  const GameManager* gm = GameManager::SharedInstance();
  auto* igc = InGameMatch::SharedInstance();
  ShellSettings* settings = GameManager::SharedInstance();
  const bool fun = (gm && gm->isFunMode);
  if (!fun && !(settings && settings->isButtonMode))
    if (auto* batsman = BatsmanScript::SharedInstance()) batsman->isEnableSwipeHandler = true;
  setRendererOf(BallReleasePosition.get(), false);

  eng::Transform* release = BallReleasePosition ? &BallReleasePosition->transform() : nullptr;
  if (!ball) {
    // Without a bound ball only a copy is made; it does not fly.
    if (BallToThrow)
      ball = BallToThrow.instantiate(release ? release->position() : transform().position());
    else
      eng::log::error("BowlerScript: no ball to release");
  } else if (auto* ballScript = ball->getComponent<BallScript>()) {
    ballScript->launchFrom(release);
  } else {
    eng::log::error("BowlerScript: the bound ball has no BallScript");
  }

  if (!igc) return;
  ++igc->NoOfBallsThrown;
  if (!releaseBooksNoBall()) {
    igc->BallsTypeList.push_back(BALL_TYPE::GOOD_BALL);
  } else {
    igc->BallsTypeList.push_back(BALL_TYPE::NO_BALL);
    // One run is booked in four places: with 47 runs and a partnership of 12, the match goes to 48
    // and 13 while both counts of extras rise by one. BowlerObject may be unset, and then the
    // bowler's share is skipped.
    if (BowlerObject) ++BowlerObject->BowlerExtras;
    ++igc->TotalGameExtras;
    ++igc->CurrentMatchRuns;
    ++igc->MatchPartnerShip;
    igc->SaveIngameMatchPrefs();
  }
  if (fun) ++igc->no_FunBallsPlayed;
}

// With ShoulderNoBall set on the umpire the release is listed as a GOOD_BALL and no run is added
// at this point.
bool BowlerScript::releaseBooksNoBall() {
  const auto* indicator = BallIndicatorScript::SharedInstance();
  const auto* umpire = Umpire::SharedInstance();
  return indicator && indicator->isNoBall && !(umpire && umpire->ShoulderNoBall);
}

void BowlerScript::SetBowlerDetailsObject() {
  const GameManager* gm = GameManager::SharedInstance();
  SquadState* squads = GameManager::SharedInstance();
  auto* igc = InGameMatch::SharedInstance();
  if (!squads) return;
  const bool batting = playerBats();
  const Squad& squad = batting ? squads->OpponentTeam : squads->PlayerTeam;
  // A restored match may carry an index past the squad.
  if (squads->BowlerIndex < 0 || squads->BowlerIndex >= static_cast<int>(squad.size()) || !squad[squads->BowlerIndex]) {
    eng::log::warning("BowlerScript: bowler index " + std::to_string(squads->BowlerIndex) + " is not in the squad");
    // BowlerObject and OverChange keep their old values on this way out.
    return;
  }
  BowlerObject = squad[squads->BowlerIndex];
  SetBowlerType(BowlerObject->BowlerBowlingType);
  if (igc) {
    // Totals are stored rather than reset: with 47 kept here and 61 on the board later, 14 runs
    // have come since.
    igc->RunsAtStartOfOver = igc->CurrentMatchRuns;
    if (batting) {
      igc->fourHitCount_serialHitter = igc->fourHitCount_BoundaryBlaster = 0;
      igc->sixHitCount_POWER_HITTER = igc->sixHitCount_ThunderBlade = 0;
      igc->Achievement_RunsAtStartOfOver_20 = igc->Achievement_RunsAtStartOfOver_30 = igc->CurrentMatchRuns;
      igc->InitialMatchRuns = igc->CurrentMatchRuns;
      igc->WicketsAtStartOfOver = igc->WicketCount;
      igc->Check_BALL_BLASTER = igc->Check_GOLDEN_OVER_BAT = true;
    } else {
      igc->THE_DESOLATOR_overWicketCount = igc->THE_WRECKING_BALL_overWicketCount = 0;
      igc->Check_BATSMEN_DILEMMA = igc->Check_BATSMEN_NIGHTMARE = true;
    }
  }
  bowlerRunsAtStartOfOver = BowlerObject->BowlerRuns;
  if (batting && igc) {
    // Hit-and-score uses setting 0, otherwise one of 0 to 9 is drawn. The index is set before
    // spawnFielders so that it is in place when the fielders are made.
    igc->FieldingIndex = (gm && gm->isFunMode) ? 0 : eng::Random::range(0, kFieldSettings);
    igc->spawnFielders();
  }
  BowlerObject->goodBallsThrown = 0;
  squads->OverChange = false;
  setBowlerHandType(BowlerObject->BowlerHandType);
}

// Also moves him: each call puts him on the mark of his type, so code that needs his present place
// must read it first. Hit-and-score turns any type into spin. If the mark is not bound he stays
// where he is.
void BowlerScript::SetBowlerType(BOWLER_TYPE Type) {
  const GameManager* gm = GameManager::SharedInstance();
  if (gm && gm->isFunMode) Type = BOWLER_TYPE::SPIN_BOWLER;
  bowlerType = Type;
  if ((Type == BOWLER_TYPE::FAST_BOWLER || Type == BOWLER_TYPE::MEDIUM_FAST_BOWLER) && FastBowlerPos)
    transform().setPosition(FastBowlerPos->transform().position());
  else if (Type == BOWLER_TYPE::SPIN_BOWLER && SpinBowlerPos)
    transform().setPosition(SpinBowlerPos->transform().position());
}

void BowlerScript::setBowlerHandType(BOWLER_HAND_TYPE type) {
  if (transform().childCount() == 0) return;
  eng::Transform& model = *transform().getChild(0);
  if (type == BOWLER_HAND_TYPE::LH_BOWLER) {
    // A mirror image that still faces forward: the scale takes a model point (1, 0, 2) to (1, 0,
    // -2), and the half turn about y takes that to (-1, 0, 2), so only x has changed sides.
    model.setLocalScale({1, 1, -1});
    model.setLocalEulerAngles({0, 180, 0});
  } else if (type == BOWLER_HAND_TYPE::RH_BOWLER) {
    model.setLocalScale({1, 1, 1});
    model.setLocalEulerAngles({0, 0, 0});
  }
}

void BowlerScript::SpawnBowler() { SetBowlerType(bowlerType); }

// ---- Ticks ----------------------------------------------------------------------

void BowlerScript::idle() {}

// The pose lasts a single tick; the run-up path begun on entry goes on playing through RUNCYCLE.
void BowlerScript::idleToRunPose() { setCurrentStateTo(BOWLER_STATES::RUNCYCLE); }

// Nothing ends the run from here; the THROWBALL event of the path clip does.
void BowlerScript::runCycle() {}

void BowlerScript::throwBall() {
  if (releaseBall && ThrowBall) {
    CreateBall();
    releaseBall = false;
    ThrowBall = false;
  }
  // An armed releaseBall holds the state even if the throw clip ends before the timer, so the ball
  // is out before he moves on.
  if (!(animation_Child && animation_Child->isPlaying()) && !releaseBall)
    setCurrentStateTo(BOWLER_STATES::BODY_SETTLEMENT_1);
}

void BowlerScript::bodySettlement() {
  const GameManager* gm = GameManager::SharedInstance();
  auto* igc = InGameMatch::SharedInstance();
  if (animation_Parent && animation_Parent->isPlaying()) return;
  // In hit-and-score he stays in this state, and during UMPIRE_DECISION he waits, since the tick
  // is tried again each frame.
  if ((gm && gm->isFunMode) || (igc && igc->currentState == INGAME_STATES::UMPIRE_DECISION)) return;
  setCurrentStateTo(BOWLER_STATES::FIELDER);
}

void BowlerScript::walkCycle() { transform().translate(eng::Vec3::forward() * (kWalkSpeed * eng::Time::deltaTime())); }

void BowlerScript::fielder() {
  if (SkinMeshRenderer) SkinMeshRenderer->setEnabled(false);
}

void BowlerScript::bowlerReturnBack() {}

void BowlerScript::bowlerCheering() {
  const GameManager* gm = GameManager::SharedInstance();
  if (animation_Child && animation_Child->isPlaying()) return;
  // FIELDER switches this object off, but the function runs on and still moves the match along:
  // RESET_FUN_MODE in hit-and-score, BATSMAN_EXIT_GROUND otherwise.
  setCurrentStateTo(BOWLER_STATES::FIELDER);
  if (auto* igc = InGameMatch::SharedInstance())
    igc->setCurrentInGameStateTo((gm && gm->isFunMode) ? INGAME_STATES::RESET_FUN_MODE : INGAME_STATES::BATSMAN_EXIT_GROUND);
}
