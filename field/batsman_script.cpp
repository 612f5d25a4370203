/*
 * Carries the striking batsman through a match: who he is, which state he is in and what runs on
 * every physics step. StartBatsMan readies colliders, input and animation, then enters a resting
 * state or the walk to the crease. Entries go through setCurrentStateTo, which installs a tick in
 * _currentState; fixedUpdate calls that tick, and several ticks enter the next state themselves
 * once their clip has ended. currentState is the state's value and _currentState the member
 * function run for it, and the two can differ, because some states keep the previous tick. The
 * records of striker and non-striker must stay paired with the squad indices, so StrikeChange
 * swaps both together.
 */
#include "field/batsman_script.h"

#include "field/batsman_script_context.h"
#include "field/ground_speeds.h"
#include "field/runner.h"
#include "field/shot_timing_table.h"
#include "field/swipe_control.h"
#include "platform/animation/animation.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/joystick/joystick.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"
#include "shell/game_manager.h"
#include "shell/parts/shell_settings.h"
#include "shell/parts/squad_state.h"
#include "shell/player_details.h"

namespace {

constexpr float kExitWalkSpeed = ground_speeds::kExitWalk.groundSpeed;
constexpr float kEnterWalkSpeed = 7;
constexpr int kFifty = 50;
constexpr int kHundred = 100;
const eng::Vec3 kStanceFacing{0, 270, 0};

// An empty renderer reference is ignored, so scenes without a model can run the same entries.
void setMesh(const eng::Ref<eng::SkinnedMeshRenderer>& renderer, const std::shared_ptr<eng::Mesh>& mesh) {
  if (auto* r = renderer.get()) r->setSharedMesh(mesh);
}

// The squad entry at index, or nullptr (logged) when a restored index is out of range.
std::shared_ptr<Player_Details> squadEntry(const Squad& squad, int index, const char* what) {
  // The sign is tested first, so the cast to size_t sees no negative value. With a squad of 11,
  // index 10 passes and 11 is refused.
  if (index < 0 || static_cast<size_t>(index) >= squad.size()) {
    eng::log::error(std::string("Batsman: ") + what + " index " + std::to_string(index) + " outside a squad of " +
                    std::to_string(squad.size()));
    return nullptr;
  }
  return squad[static_cast<size_t>(index)];
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// SwipeControl, and the unique_ptr holding it needs the complete type to destroy it.
BatsmanScript::BatsmanScript() = default;
BatsmanScript::~BatsmanScript() = default;

BatsmanScript* BatsmanScript::SharedInstance() {
  // The scene search runs only while the cached reference is empty; a search that finds nothing
  // leaves it empty, so the next call searches again.
  if (auto* b = _instance.get()) return b;
  _instance = eng::findObjectOfType<BatsmanScript>();
  return _instance.get();
}

void BatsmanScript::start() {
  _instance.reset();
  isStrikeChanged = false;
  insideCrease = true;
  JoystickControlObj = eng::GameObject::find("Controllers_MJ");
  // Moved by its transform, the batsman meets the crease zones only as a
  // controller (or a body); a body would also hand him his bat colliders' zones.
  if (auto* stick = Shotjoystick.get(); stick && !joystickWanted()) stick->setActive(false);
  if (!getComponent<eng::CharacterController>() && !getComponent<eng::Rigidbody>())
    eng::log::warning("Batsman: no CharacterController on " + describe() + "; the crease zones will not see him");
}

// Dropping the cache makes the next SharedInstance call search the scene again instead of
// returning a batsman cached earlier.
void BatsmanScript::onEnable() { _instance.reset(); }

bool BatsmanScript::joystickWanted() const {
  const GameManager* gm = GameManager::SharedInstance();
  auto* ctrl = batting::controller();
  return gm && !gm->isFunMode && gm->isJoyStickMode && GameStates::currentState == GAME_STATE::INGAME &&
         ctrl && ctrl->isPlayerBatting && ctrl->isDisplayHud && ctrl->currentState != INGAME_STATES::UMPIRE_DECISION;
}

void BatsmanScript::update() {
  // The GUI passes switch it on while it is wanted; nothing else hides it.
  if (auto* stick = Shotjoystick.get(); stick && stick->isActive() && !joystickWanted()) stick->setActive(false);
}

void BatsmanScript::onDisable() {
  // The cache is cleared only if it points at this object, so hiding one batsman does not drop
  // another that has already been cached.
  if (_instance == this) _instance.reset();
}

void BatsmanScript::onDestroy() { _instance.reset(); }

void BatsmanScript::fixedUpdate() {
  // The latch is taken every step, so the poll only ever sees this step's reports.
  if (objSwipe) {
    objSwipe->takeReports();
  } else {
    // Before the first StartBatsMan there is no objSwipe, yet the latch must still be emptied, or
    // old touches would be waiting when the swipe control first polls. The vector is static so
    // that its storage is reused between steps.
    static std::vector<eng::LatchedTouch> discarded;
    eng::Input::takeLatchedTouches(discarded);
  }
  // This test comes after the latch is emptied, so touches made on another screen do not pile up
  // for the match.
  if (!_currentState || GameStates::currentState != GAME_STATE::INGAME) return;
  (this->*_currentState)();
  // The runner is updated after the batsman's tick and therefore sees any state change that tick
  // has just made.
  if (auto* runner = Runner::SharedInstance()) runner->RunnerUpdate();
}

// The three resting states share one tick, so comparing _currentState with idle covers them
// together. A nullptr result tells setCurrentStateTo to leave the installed tick alone.
BatsmanScript::CurrentState BatsmanScript::tickOf(BATSMAN_STATES state) {
  using S = BATSMAN_STATES;
  switch (state) {
    case S::HOOK: return &BatsmanScript::hook;
    case S::LEG_GLANCE: return &BatsmanScript::legGlance;
    case S::BYE_AREA: return &BatsmanScript::byeArea;
    case S::SCOOP: return &BatsmanScript::scoop;
    case S::LATE_CUT: return &BatsmanScript::lateCut;
    case S::SQUARE_CUT: return &BatsmanScript::squareCut;
    case S::FRONTFOOT_COVER_DRIVE: return &BatsmanScript::frontFootCoverDrive;
    case S::COVER_DRIVE: return &BatsmanScript::coverDrive;
    case S::FRONTFOOT_OFF_DRIVE: return &BatsmanScript::frontFootOffDrive;
    case S::OFF_DRIVE: return &BatsmanScript::offDrive;
    case S::STRAIGHT_DRIVE: return &BatsmanScript::straightDrive;
    case S::ON_DRIVE: return &BatsmanScript::onDrive;
    case S::BIG_SHOT: return &BatsmanScript::bigShot;
    case S::PULL: return &BatsmanScript::pull;
    case S::HOOK_BOUNCE: return &BatsmanScript::hookBounce;
    case S::PULL_BOUNCE: return &BatsmanScript::pullBounce;
    case S::LEG_GLANCE_BOUNCE: return &BatsmanScript::legGlanceBounce;
    case S::SQUARE_CUT_BOUNCE: return &BatsmanScript::squareCutBounce;
    case S::LATE_CUT_BOUNCE: return &BatsmanScript::lateCutBounce;
    case S::UPPER_CUT: return &BatsmanScript::upperCut;
    case S::IDLE_TAP:
    case S::IDLE_STAND:
    case S::IDLE_STAND_TO_TAP: return &BatsmanScript::idle;
    case S::RUN: return &BatsmanScript::run;
    case S::SKIP_SHOT: return &BatsmanScript::skipShot;
    case S::RUNNER_STAND: return &BatsmanScript::runnerStand;
    case S::CANCEL_RUN: return &BatsmanScript::cancelRun;
    case S::CREASE_BAT: return &BatsmanScript::creaseBatAction;
    case S::DISSAPOINTMENT: return &BatsmanScript::dissapointMent;
    case S::EXIT_GROUND: return &BatsmanScript::ExitGround;
    case S::BATSMAN_ENTER_GROUND_TYPE_1:
    case S::BATSMAN_ENTER_GROUND_TYPE_2: return &BatsmanScript::EnterGround;
    case S::CENTURY: return &BatsmanScript::century;
    default: return nullptr;  // RUNNER_RUNUP and the follow-throughs keep the tick
  }
}

// The numbered steps depend on their order: the remapped stroke selects the timing row, the entry
// sets the speed the clip is given, and startShot decides shotCanConnect_ before the collider step
// reads it. Entries can nest, as some call the runner's own setCurrentStateTo.
void BatsmanScript::setCurrentStateTo(BATSMAN_STATES state) {
  using S = BATSMAN_STATES;
  // A refused value returns before anything is written, so the running state goes on untouched.
  if (state == S::NONE || static_cast<int32_t>(state) < 0 || static_cast<int32_t>(state) >= BATSMAN_STATES_COUNT) {
    eng::log::warning("Batsman: no state to enter");
    return;
  }
  // 1. The flags every entry resets, a refused one too.
  isShotButtonVisible = false;
  // Stored before a RUN or CANCEL_RUN entry can refuse. After a refusal currentState names the
  // requested state while the earlier tick and clip carry on.
  currentState = state;
  queuesReverseShot = false;
  if (auto* b = batting::ball()) b->isUsedBatPos = true;
  // Ends the scrub of an earlier stroke; startShot sets it again if this entry is a stroke.
  setShotSpeed = false;

  // 2. The player's stroke becomes its variant for the length the marker is nearest.
  if (batting::isPlayerBatting()) {
    int length = -1;
    if (auto* indicator = BallIndicatorScript::SharedInstance())
      length = static_cast<int>(indicator->GetBallLengthType());
    currentState = remapShotForLength(state, length);
  }
  // Logged after the remap, so the delivery log holds the variant that is really played.
  if (isShotState(currentState) || currentState == S::SKIP_SHOT)
    if (auto* b = batting::ball()) b->deliveryLog.noteStroke(currentState);

  // 3. The state's own entry.
  auto* runner = Runner::SharedInstance();
  auto* ctrl = batting::controller();
  // A row in the timing table is what makes a state a stroke here. The clip speed is zero because
  // SetShotspeed places the clip by normalised time instead of letting it run.
  if (const ShotTiming* row = ShotTimingTable::find(currentState)) {
    animationShotSpeed = 0;
    animationLength = row->animationLength;
    batOffLength = row->batOffLength;
    if (objSwipe) objSwipe->laftPower = row->laftPower;
    // A row can only switch this on; the entries of IDLE_TAP and IDLE_STAND_TO_TAP switch it off
    // again.
    if (row->isAdjustPosition) isAdjustPosition = true;
    queuesReverseShot = true;
  } else {
    switch (currentState) {
      case S::IDLE_TAP:
      case S::IDLE_STAND_TO_TAP:
        animationShotSpeed = idleAnimationSpeed;
        // With -1 the next RUN counts as the first of a delivery and puts him on a starting run
        // position.
        currentRunIndex = -1;
        isBatsmanAtCreaseEndLine = true;
        insideCrease = true;
        if (runner) runner->setCurrentStateTo(S::RUNNER_STAND);
        isEnableSwipeHandler = false;
        isShotButtonVisible = true;
        isAdjustPosition = false;
        disableShotCollidersOnIdle();
        break;
      case S::IDLE_STAND:
        animationShotSpeed = idleAnimationSpeed;
        // The swap comes before the hand is set, so that the type is read from the new striker.
        // For a batsman who is out the change stays pending until setBatsManDetailsObject has
        // loaded his replacement.
        if (isStrikeChanged && !isBatsManOut) StrikeChange();
        if (BatsmanObject) setBatsManType(BatsmanObject->batsManType);
        // Undoes the rotation that a run's lookAt leaves behind.
        transform().setEulerAngles(kStanceFacing);
        disableShotCollidersOnIdle();
        break;
      case S::RUN:
        // A refusal returns from the whole entry, so the clip, the aim and the bat collider are
        // left as they were.
        if (!enterRun()) return;
        break;
      case S::CANCEL_RUN:
        if (!enterCancelRun()) return;
        break;
      case S::SKIP_SHOT: animationShotSpeed = 1; break;
      case S::RUNNER_STAND:
        animationShotSpeed = runner ? runner->idleAnimationSpeed : 1;
        if (runner) runner->setCurrentStateTo(S::RUNNER_STAND);
        break;
      case S::CREASE_BAT:
        if (runner) runner->setCurrentStateTo(S::CREASE_BAT);
        break;
      case S::DISSAPOINTMENT:
        animationShotSpeed = 1;
        if (BatsmanObject) setBatsManType(BatsmanObject->batsManType);
        if (runner) runner->StartRunner();
        break;
      case S::EXIT_GROUND:
        animationShotSpeed = 1;
        // The mesh and scale go back to the unmirrored pair, which undoes a left-hander's setting
        // before he walks off.
        setMesh(skinnedMeshRenderer, NormalMesh);
        transform().setLocalScale(eng::Vec3::one());
        if (ctrl && ctrl->ExitPosition) {
          transform().setPosition(ctrl->ExitPosition->transform().position());
          transform().setRotation(ctrl->ExitPosition->transform().rotation());
        }
        if (runner) runner->StartRunner();
        if (SquadState* squads = GameManager::SharedInstance()) squads->selectBatsman = true;
        break;
      case S::BATSMAN_ENTER_GROUND_TYPE_1:
      case S::BATSMAN_ENTER_GROUND_TYPE_2:
        animationShotSpeed = 1;
        // Must come before the position, mesh and scale below: it calls setBatsManType, which
        // moves him to his stance point and may mirror him. In the other order he would start at
        // the stance instead of the entry point.
        setBatsManDetailsObject();
        if (ctrl && ctrl->BatsManEnterPosition) {
          transform().setPosition(ctrl->BatsManEnterPosition->transform().position());
          transform().setEulerAngles(ctrl->BatsManEnterPosition->transform().eulerAngles());
        }
        setMesh(skinnedMeshRenderer, NormalMesh);
        transform().setLocalScale(eng::Vec3::one());
        if (objSwipe && objSwipe->joystick) {
          objSwipe->joystick->setActive(false);
        } else if (Shotjoystick) {
          Shotjoystick->setActive(false);
        }
        break;
      default: break;  // CENTURY, RUNNER_RUNUP, follow-throughs: clip only
    }
  }
  // RUNNER_RUNUP and the follow-throughs have no tick of their own, so the null result must not
  // overwrite the installed one.
  if (CurrentState tick = tickOf(currentState)) _currentState = tick;

  // 4. The clip.
  playStateClip();
  // 5. Every entry re-aims the hit.
  if (objSwipe) shotDirection = objSwipe->getSwipeDirection();
  // 6. A stroke starts.
  if (queuesReverseShot) startShot();
  // 7. The bat collider goes on only when the stroke may connect.
  isPlayWithNormalSpeed = true;
  if (_currentState != &BatsmanScript::idle && (!queuesReverseShot || shotCanConnect_)) {
    bool player = batting::isPlayerBatting();
    auto* b = batting::ball();
    if ((!player && isAIShotColliderEnable) || (player && b && b->isInAccuracyZone)) {
      if (player) isPlayWithNormalSpeed = false;
      enableShotCollider(currentState);
    }
  }
}

void BatsmanScript::playStateClip() {
  auto* ctrl = batting::controller();
  auto* anim = animation_Child.get();
  if (!ctrl || !anim) return;
  auto index = static_cast<size_t>(currentState);
  // Clips are looked up by state value, so the order of BatsmanAnimationClips must follow
  // BATSMAN_STATES. A missing clip leaves the previous one in place, while the state itself has
  // been entered.
  if (index >= ctrl->BatsmanAnimationClips.size() || !ctrl->BatsmanAnimationClips[index]) {
    eng::log::warning(std::string("Batsman: no clip for ") + toString(currentState));
    return;
  }
  const auto& clip = ctrl->BatsmanAnimationClips[index];
  // An unnamed clip is registered under the state's name. currentClipState falls back in the same
  // way, and the two must agree or a stroke's clip would not be found for scrubbing.
  const std::string& name = clip->name().empty() ? std::string(toString(currentState)) : clip->name();
  if (!anim->hasClip(name)) anim->addClip(clip, name);
  anim->stop();
  // The speed belongs to this clip's state and is set before the fade begins: zero for a stroke,
  // the entry's own speed otherwise.
  if (auto* st = anim->state(name)) st->setSpeed(animationShotSpeed);
  anim->crossFade(name);
}

// May be called again for later balls: the input control and animation references are made once
// and kept, while the bat colliders are looked up and switched off on each call.
void BatsmanScript::StartBatsMan() {
  const GameManager* gm = GameManager::SharedInstance();
  loadShotColliders();
  if (!JoystickControlObj) JoystickControlObj = eng::GameObject::find("Controllers_MJ");
  if (!objSwipe) objSwipe = std::make_unique<SwipeControl>(false, Shotjoystick.get());
  if (!animation_Parent) animation_Parent = getComponent<eng::Animation>();
  if (!animation_Child && transform().childCount() > 0)
    animation_Child = transform().getChild(0)->gameObject().getComponent<eng::Animation>();

  using S = BATSMAN_STATES;
  INGAME_STATES match = batting::matchState();
  bool fun = (gm && gm->isFunMode);
  if (match == INGAME_STATES::BATSMAN_ENTERING_GROUND) {
    setCurrentStateTo(S::BATSMAN_ENTER_GROUND_TYPE_1);
  } else {
    S idleOfMode = fun ? S::IDLE_TAP : S::IDLE_STAND;
    bool matchGoesOn = match != INGAME_STATES::MATCH_END && match != INGAME_STATES::INNING_END &&
                       match != INGAME_STATES::START_BATSMAN_SELECT_SCREEN;
    // A running CENTURY is not cut short, and a batsman already in the mode's resting state is not
    // entered again. In both cases myOldScore stays as it was, so the milestone test waits for a
    // later call.
    if ((fun || matchGoesOn) && currentState != S::CENTURY && currentState != idleOfMode) {
      bool milestone = false;
      if (!fun && BatsmanObject) {
        int runs = BatsmanObject->BatsmanRuns;
        // Compares the score at the last test with the present one. From 48 to 52 crosses 50 and
        // celebrates; from 52 to 58 crosses nothing; from 98 to 102 crosses 100.
        milestone = (myOldScore < kFifty && runs >= kFifty) ||
                    (myOldScore >= kFifty && myOldScore < kHundred && runs >= kHundred);
      }
      setCurrentStateTo(milestone ? S::CENTURY : idleOfMode);
      // The count belongs to the striking position, so a change of strike can
      // celebrate one batsman's milestone twice.
      if (!fun && BatsmanObject) myOldScore = BatsmanObject->BatsmanRuns;
    }
  }
  if (!BallCursor) BallCursor = eng::GameObject::findWithTag("Ball_Cursor");
  currentRunIndex = -1;
  // A run the last ball's end cut short (a boundary, a run-out) left the
  // button at CANCEL; a new ball offers RUN.
  if (auto* ctrl = batting::controller()) ctrl->toggleRunButton = true;
}

void BatsmanScript::setBatsManType(BATSMAN_TYPE type) {
  const GameManager* gm = GameManager::SharedInstance();
  // Fun mode is right-handed whatever the record says, so the type stored in batsManType can
  // differ from the argument.
  if (gm && gm->isFunMode) type = BATSMAN_TYPE::RH_BATSMAN;
  batsManType = type;
  if (type == BATSMAN_TYPE::RH_BATSMAN) {
    transform().setLocalScale(eng::Vec3::one());
    batsManIdlePos = eng::GameObject::findWithTag("RH_BatsMan_idle_Pos");
    setMesh(skinnedMeshRenderer, NormalMesh);
  } else if (type == BATSMAN_TYPE::LH_BATSMAN) {
    // A left-hander is the same model mirrored along z, paired with FlipMesh. Scale and mesh have
    // to change together.
    transform().setLocalScale({1, 1, -1});
    batsManIdlePos = eng::GameObject::findWithTag("LH_BatsMan_idle_Pos");
    setMesh(skinnedMeshRenderer, FlipMesh);
  }
  if (batsManIdlePos) transform().setPosition(batsManIdlePos->transform().position());
  // Runs on every call, even when the type is unchanged, so setting the hand also respawns the
  // fielders.
  if (auto* ctrl = batting::controller()) ctrl->spawnFielders();
}

void BatsmanScript::setBatsManDetailsObject() {
  isBatsManOut = false;
  SquadState* squads = GameManager::SharedInstance();
  if (!squads) return;
  const Squad& squad = batting::isPlayerBatting() ? squads->PlayerTeam : squads->OpponentTeam;
  // The first call fills both records. Later ones replace just the striker, since the non-striker
  // stays in and his record already moves with RunnerIndex in StrikeChange. A bad index leaves the
  // old striker in place.
  if (!BatsmanObject) {
    BatsmanObject = squadEntry(squad, squads->BatsManIndex, "striker");
    RunnerObject = squadEntry(squad, squads->RunnerIndex, "non-striker");
  } else {
    if (auto striker = squadEntry(squad, squads->BatsManIndex, "striker")) BatsmanObject = striker;
  }
  setOutStatus();
  if (BatsmanObject) setBatsManType(BatsmanObject->batsManType);
  // Applies a change left pending by IDLE_STAND when the previous striker was out, now that the
  // new record is loaded.
  if (isStrikeChanged) StrikeChange();
}

void BatsmanScript::setOutStatus() {
  SquadState* squads = GameManager::SharedInstance();
  if (!squads) return;
  const Squad& squad = batting::isPlayerBatting() ? squads->PlayerTeam : squads->OpponentTeam;
  for (const auto& record : {BatsmanObject, RunnerObject}) {
    if (!record) continue;
    // PlayerId serves as an index into the batting side's squad, so the status is written to the
    // squad's entry and not merely to the record held here.
    if (auto entry = squadEntry(squad, record->PlayerId, "player")) {
      entry->outStatus = "Not out";
      entry->isAvailable = false;
    }
  }
}

// Records and squad indices are swapped as a pair; swapping one alone would make the next
// setBatsManDetailsObject load the wrong striker. Clearing the flag keeps the same change from
// being applied twice.
void BatsmanScript::StrikeChange() {
  isStrikeChanged = false;
  isLastBallRunComplete = false;
  std::swap(BatsmanObject, RunnerObject);
  if (SquadState* squads = GameManager::SharedInstance()) std::swap(squads->BatsManIndex, squads->RunnerIndex);
}

void BatsmanScript::setCurrentStateAfter(BATSMAN_STATES state, float sec) {
  startRoutine(stateAfter(state, sec));
}

// The arguments are taken by value because the coroutine resumes after its caller has returned.
eng::Routine BatsmanScript::stateAfter(BATSMAN_STATES state, float sec) {
  co_await eng::WaitForSeconds{sec};
  setCurrentStateTo(state);
}

void BatsmanScript::setCurrentStateAfter() {
  if (setShotSpeed) setCurrentStateTo(TempState);
  cancelInvoke("setCurrentStateAfter");
}

// ---- Ticks ----------------------------------------------------------------

void BatsmanScript::idle() {
  const GameManager* gm = GameManager::SharedInstance();
  using S = BATSMAN_STATES;
  auto* ctrl = batting::controller();
  if (currentState == S::IDLE_TAP) {
    ShellSettings* settings = GameManager::SharedInstance();
    if ((gm && gm->isFunMode) && !isBatsManOut && ctrl && ctrl->currentState == INGAME_STATES::SHOW_PITCH &&
        ctrl->isStartPlayingFunMode && settings && settings->moveOut < 0) {
      // Passing the current type again changes no hand; it puts him back on his stance point and
      // respawns the fielders before play is set up.
      setBatsManType(batsManType);
      ctrl->setCurrentInGameStateTo(INGAME_STATES::SET_GAMEPLAY);
    }
    if (ctrl) ctrl->AIRunDecision = false;
    // Cleared while he waits in IDLE_TAP, so the next delivery counts its runs from zero and the
    // limit in enterRun starts afresh.
    RunningRuns = 0;
  }
  // A missing model counts as a finished clip, here and in the ticks below, so the state machine
  // cannot hang in scenes without one.
  if (currentState == S::IDLE_STAND_TO_TAP && !(animation_Child && animation_Child->isPlaying()))
    setCurrentStateTo(S::IDLE_TAP);
  swipePoll();
  isShotButtonVisible = true;
}

void BatsmanScript::century() {
  // Going through IDLE_STAND also applies a strike change that was held back while he celebrated.
  if (!(animation_Child && animation_Child->isPlaying())) setCurrentStateTo(BATSMAN_STATES::IDLE_STAND);
}

void BatsmanScript::dissapointMent() {
  if (!(animation_Child && animation_Child->isPlaying()))
    batting::setMatchState(INGAME_STATES::BATSMAN_EXIT_GROUND);
}

void BatsmanScript::ExitGround() { transform().translate({0, 0, kExitWalkSpeed * eng::Time::deltaTime()}); }

void BatsmanScript::EnterGround() {
  if (GameStates::currentState != GAME_STATE::BOWLER_SELECT_SCREEN)
    transform().translate({0, 0, kEnterWalkSpeed * eng::Time::deltaTime()});
  if (!(animation_Child && animation_Child->isPlaying())) {
    // fixedUpdate runs ticks only on the INGAME screen, so leaving that screen also ends this
    // walk.
    GameStates::SetCurrent_State_TO(GAME_STATE::BOWLER_SELECT_SCREEN);
    batting::setMatchState(INGAME_STATES::BOWLER_SELECT_SCREEN);
  }
}
