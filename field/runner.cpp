/*
 * Runs a small state machine: setCurrentStateTo picks the tick method, places and turns the model
 * and starts the clip, and RunnerUpdate then calls that tick. StartRunner comes first, since it
 * finds the animation and sets the run speed. The lane is held as currentRunIndex, an index into
 * the controller's RunPositons that depends on the bowler's side. While running, the position is
 * derived from the striker, so the index serves for placing and facing, not for measuring
 * progress.
 */
#include "field/runner.h"

#include "field/batsman_script.h"
#include "field/batsman_script_context.h"
#include "platform/animation/animation.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"

namespace {

constexpr float kQueuedFade = 0.1f;

bool leftSideBowler() {
  auto* c = batting::controller();
  return c && c->isLeftSideBowler;
}

}  // namespace

Runner* Runner::SharedInstance() {
  if (auto* r = _instance.get()) return r;
  _instance = eng::findObjectOfType<Runner>();
  return _instance.get();
}

void Runner::onEnable() { _instance.reset(); }

void Runner::onDisable() {
  // Only the cached runner clears the cache here, so disabling another one leaves it alone.
  if (_instance == this) _instance.reset();
}

void Runner::onDestroy() { _instance.reset(); }

int Runner::laneStart() const { return leftSideBowler() ? 3 : 2; }

void Runner::placeAt(int runIndex) {
  auto* c = batting::controller();
  // With no controller, an index outside RunPositons or an empty slot, the runner stays where he
  // is.
  if (!c || runIndex < 0 || static_cast<size_t>(runIndex) >= c->RunPositons.size()) return;
  if (auto* p = c->RunPositons[static_cast<size_t>(runIndex)].get()) transform().setPosition(p->transform().position());
}

void Runner::StartRunner() {
  if (!animation_Parent) animation_Parent = getComponent<eng::Animation>();
  if (!animation_Child && transform().childCount() > 0)
    animation_Child = transform().getChild(0)->gameObject().getComponent<eng::Animation>();
  currentRunIndex = -1;
  spawnRunner();
  // Follows spawnRunner because the walk-in state replaces the lane position and angles just set.
  setCurrentStateTo(batting::matchState() == INGAME_STATES::BATSMAN_ENTERING_GROUND
                        ? BATSMAN_STATES::BATSMAN_ENTER_GROUND_TYPE_2
                        : BATSMAN_STATES::RUNNER_STAND);
  runMoveSpeed = batting::isPlayerBatting() ? kPlayerRunSpeed : kComputerRunSpeed;
  for (auto* c : gameObject().getComponents<eng::Collider>()) c->setEnabled(true);
}

void Runner::spawnRunner() {
  currentRunIndex = laneStart();
  placeAt(currentRunIndex);
  setproperMesh();
}

void Runner::setproperMesh() {
  auto* smr = skinnedMeshRenderer.get();
  if (leftSideBowler()) {
    if (smr) smr->setSharedMesh(NormalMesh);
    transform().setLocalScale(eng::Vec3::one());
    transform().setEulerAngles(NormalAngle);
  } else {
    // Mesh, z scale and angles form one stance and change together; RUN later restores the normal
    // mesh and scale.
    if (smr) smr->setSharedMesh(FlipMesh);
    transform().setLocalScale({1, 1, -1});
    transform().setEulerAngles(FlipAngle);
  }
}

void Runner::setCurrentStateTo(BATSMAN_STATES state) {
  using S = BATSMAN_STATES;
  // A rejected state leaves the current tick, clip and position untouched.
  if (state == S::NONE || static_cast<int32_t>(state) < 0 || static_cast<int32_t>(state) >= BATSMAN_STATES_COUNT)
    return;
  currentState = state;
  auto* anim = animation_Child.get();
  auto* ctrl = batting::controller();
  auto clipName = [ctrl](S s) -> std::string {
    auto i = static_cast<size_t>(s);
    if (ctrl && i < ctrl->BatsmanAnimationClips.size() && ctrl->BatsmanAnimationClips[i] &&
        !ctrl->BatsmanAnimationClips[i]->name().empty())
      return ctrl->BatsmanAnimationClips[i]->name();
    // Without a named clip the enum name serves, so lookup and playback still share one key.
    return toString(s);
  };
  auto ensureClip = [ctrl, anim, &clipName](S s) {
    auto i = static_cast<size_t>(s);
    if (anim && ctrl && i < ctrl->BatsmanAnimationClips.size() && ctrl->BatsmanAnimationClips[i] &&
        !anim->hasClip(clipName(s)))
      anim->addClip(ctrl->BatsmanAnimationClips[i], clipName(s));
  };
  S queued = S::NONE;
  switch (state) {
    case S::RUNNER_STAND:
      _currentState = &Runner::runnerStand;
      animationShotSpeed = idleAnimationSpeed;
      // Standing sends him back to the lane start only while the pitch is shown; otherwise he
      // stays where his run ended.
      if (batting::matchState() == INGAME_STATES::SHOW_PITCH) {
        currentRunIndex = laneStart();
        placeAt(currentRunIndex);
        setproperMesh();
      }
      if (anim) anim->stop();
      break;
    case S::RUNNER_RUNUP:
      _currentState = &Runner::runUp;
      animationShotSpeed = kRunUpClipSpeed;
      break;
    case S::CANCEL_RUN:
      _currentState = &Runner::cancelRun;
      animationShotSpeed = cancelAnimationSpeed;
      break;
    case S::RUN: {
      _currentState = &Runner::run;
      animationShotSpeed = runClipSpeed();
      bool left = leftSideBowler();
      if (currentRunIndex == -1) {
        currentRunIndex = laneStart();
        placeAt(currentRunIndex);
      }
      // Swaps the two ends of the lane: 3 and 1 for a left-side bowler (4 - 3 = 1), 2 and 0 for a
      // right-side one. An unset index of -1 must be replaced first, or the left case would give
      // 5.
      currentRunIndex = (left ? 4 : 2) - currentRunIndex;
      if (ctrl && currentRunIndex >= 0 && static_cast<size_t>(currentRunIndex) < ctrl->RunPositons.size())
        if (auto* p = ctrl->RunPositons[static_cast<size_t>(currentRunIndex)].get())
          transform().lookAt(p->transform().position());
      if (auto* smr = skinnedMeshRenderer.get()) smr->setSharedMesh(NormalMesh);
      transform().setLocalScale(eng::Vec3::one());
      break;
    }
    case S::CREASE_BAT: _currentState = &Runner::creaseBatAction; break;
    case S::BATSMAN_ENTER_GROUND_TYPE_1:
    case S::BATSMAN_ENTER_GROUND_TYPE_2:
      _currentState = &Runner::EnterGround;
      animationShotSpeed = 1;
      if (auto* smr = skinnedMeshRenderer.get()) smr->setSharedMesh(NormalMesh);
      transform().setLocalScale(eng::Vec3::one());
      if (ctrl && ctrl->RunnerEnterPosition) {
        transform().setPosition(ctrl->RunnerEnterPosition->transform().position());
        transform().setEulerAngles(ctrl->RunnerEnterPosition->transform().eulerAngles());
      }
      queued = state == S::BATSMAN_ENTER_GROUND_TYPE_1 ? S::BATSMAN_ENTER_GROUND_TYPE_2
                                                       : S::BATSMAN_ENTER_GROUND_TYPE_1;
      break;
    // The other states change the clip but keep the previous tick and speed.
    default: break;
  }
  if (!anim) return;
  if (queued != S::NONE) {
    ensureClip(queued);
    anim->crossFadeQueued(clipName(queued), kQueuedFade, eng::QueueMode::CompleteOthers);
  }
  ensureClip(currentState);
  if (auto* st = anim->state(clipName(currentState))) st->setSpeed(animationShotSpeed);
  anim->crossFade(clipName(currentState));
  if (queued != S::NONE) anim->crossFadeQueued(clipName(queued), kQueuedFade, eng::QueueMode::CompleteOthers);
}

void Runner::RunnerUpdate() {
  if (_currentState) (this->*_currentState)();
}

void Runner::runnerStand() {
  auto* c = batting::controller();
  // Respawns on every tick while showSideSelectionBtn is set, so lane and stance follow a change
  // of the bowler's side.
  if (c && c->showSideSelectionBtn) spawnRunner();
}

void Runner::runUp() {}

// CANCEL_RUN lasts until the next tick; entering RUN again flips the target, so a runner heading
// for 0 turns back toward 2.
void Runner::cancelRun() { setCurrentStateTo(BATSMAN_STATES::RUN); }

void Runner::run() {
  auto* striker = BatsmanScript::SharedInstance();
  if (!striker) return;
  eng::Vec3 p = transform().position();
  // Mirrors z only: a striker at z 30 puts the runner at -30, while x keeps him in his own lane.
  transform().setPosition({p.x, 0, -striker->transform().position().z});
}

void Runner::creaseBatAction() { run(); }

void Runner::EnterGround() {
  // The walk-in pauses while the bowler select screen is open.
  if (GameStates::currentState != GAME_STATE::BOWLER_SELECT_SCREEN)
    transform().translate({0, 0, kWalkInSpeed * eng::Time::deltaTime()});
}
