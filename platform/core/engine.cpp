/*
 * Advances the game one frame at a time and calls components and registered subsystems in a fixed
 * order. frame() moves the clocks in Time::state() first, alternates component phases with
 * subsystem hooks, and leaves destroys, scene loads and the release of dead objects to the end.
 * Component passes walk raw pointers in the shared scratch_, so a callback must not start another
 * pass that refills it.
 */
#include "platform/core/engine.h"

#include <algorithm>

#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/core/scheduler.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/core/world.h"

namespace eng {

namespace {
// Longest real frame counted; a stall must not turn into hundreds of fixed steps.
constexpr double kMaxFrameSeconds = 0.25;
}  // namespace

namespace {
// A plain bool stays readable after the static Engine is destroyed, so a subsystem that dies later
// skips removeSubsystem instead of reaching a dead engine.
bool g_engineAlive = false;
}  // namespace

Engine& Engine::get() {
  static Engine e;
  g_engineAlive = true;
  return e;
}

Engine::~Engine() { g_engineAlive = false; }

FrameSubsystem::~FrameSubsystem() {
  if (g_engineAlive) Engine::get().removeSubsystem(this);
}

void Engine::addSubsystem(FrameSubsystem* s) {
  if (std::find(subsystems_.begin(), subsystems_.end(), s) == subsystems_.end()) subsystems_.push_back(s);
}

void Engine::removeSubsystem(FrameSubsystem* s) {
  subsystems_.erase(std::remove(subsystems_.begin(), subsystems_.end(), s), subsystems_.end());
}

// Takes exactly one hook bit: a combined mask would pass the filter but match no case. Conditions
// are tested at each component's turn, so one disabled by an earlier callback is skipped.
void Engine::runPhase(unsigned hook) {
  ObjectWorld::get().snapshot(scratch_);
  for (Component* c : scratch_) {
    if (!(c->hooks_ & hook) || !c->started_ || !c->isActiveAndEnabled()) continue;
    switch (hook) {
      case Component::kFixedUpdate: c->fixedUpdate(); break;
      case Component::kUpdate: c->update(); break;
      case Component::kLateUpdate: c->lateUpdate(); break;
      default: break;
    }
  }
}

void Engine::tickTimedSteps(bool endOfFrame) {
  ObjectWorld::get().snapshot(scratch_);
  for (Component* c : scratch_) {
    // Most components never start a routine or an invoke: those are passed over first.
    if (!c->routines_ && (endOfFrame || !c->invokes_)) continue;
    // Being enabled is not required here, unlike in runPhase.
    if (!c->alive() || c->destroying_) continue;
    if (c->routines_) c->routines_->tick(*c, endOfFrame);
    // invokes_ is read again after the routines ran, so an invoke list first made by a routine is
    // ticked in this same pass.
    if (!endOfFrame && c->invokes_) c->invokes_->tick();
  }
}

void Engine::runGuiPasses() {
  if (!gui_) return;
  const int passes = gui_->beginFrame();
  auto& list = guiScratch_;
  for (int i = 0; i < passes; ++i) {
    const bool inputOrder = gui_->beginPass(i);
    auto& world = ObjectWorld::get();
    // The candidates are raw pointers kept across frames, so the stamp must change whenever a
    // component is enabled, disabled or released.
    if (guiStamp_ != world.activityStamp()) {
      guiStamp_ = world.activityStamp();
      guiCandidates_.clear();
      for (Component* c : world.components())
        if ((c->hooks_ & Component::kGui) && c->isActiveAndEnabled()) guiCandidates_.push_back(c);
    }
    // Since the count, members may only have dropped out (disabled, destroyed, no callback after all).
    list.clear();
    for (Component* c : guiCandidates_)
      if ((c->hooks_ & Component::kGui) && c->isActiveAndEnabled()) list.push_back(c);
    // Lower depth is on top: it takes input first and is painted last.
    std::stable_sort(list.begin(), list.end(), [inputOrder](Component* a, Component* b) {
      // With depths 0 and 5, input visits 0 then 5, while painting visits 5 then 0, leaving 0 on
      // top.
      return inputOrder ? a->guiDepth_ < b->guiDepth_ : a->guiDepth_ > b->guiDepth_;
    });
    for (Component* c : list) {
      // An earlier onGUI in this pass may have disabled this one.
      if (!c->isActiveAndEnabled()) continue;
      gui_->beginCallback(*c, c->guiDepth_);
      c->onGUI();
      gui_->endCallback();
    }
    gui_->endPass();
  }
  gui_->endFrame();
}

void Engine::frame(double realDeltaSeconds) {
  auto& t = Time::state();
  // A 0.4 s stall counts as 0.25 s, and a negative delta as 0.
  const double realDt = std::clamp(realDeltaSeconds, 0.0, kMaxFrameSeconds);
  ++t.frame;
  t.realTime += realDt;
  t.unscaledDelta = static_cast<float>(realDt);
  t.delta = static_cast<float>(realDt * t.scale);
  t.gameTime += t.delta;
  auto& world = ObjectWorld::get();

  // 1. Input.
  for (auto* s : subsystems_) s->onInput(t.realTime);
  // runPhase passes over components not yet started, so starts come before the phases.
  world.runPendingStarts();

  // 2. Fixed steps, as many as game time has advanced.
  while (t.fixedTime + Time::kFixedDeltaTime <= t.gameTime + 1e-9) {
    // Advanced before the callbacks, so they see the time at the step's end; game time short of a
    // full step carries over to the next frame.
    t.fixedTime += Time::kFixedDeltaTime;
    t.inFixed = true;
    runPhase(Component::kFixedUpdate);
    for (auto* s : subsystems_) s->onFixedStep(Time::kFixedDeltaTime);
    t.inFixed = false;
  }
  world.runPendingStarts();

  // 3. Update.
  runPhase(Component::kUpdate);

  // 4. Timed steps.
  tickTimedSteps(false);
  world.runDelayedDestroys(t.gameTime);
  for (auto* s : subsystems_) s->onAfterUpdate(t.delta);

  // 5. Late update.
  runPhase(Component::kLateUpdate);

  // 6. Rendering, then the GUI on top.
  for (auto* s : subsystems_) s->onRender();
  runGuiPasses();
  for (auto* s : subsystems_) s->onPresent();

  // 7. End of frame.
  tickTimedSteps(true);
  world.flushDestroys();
  SceneManager::applyPendingLoads();
  world.releaseDead();
  for (auto* s : subsystems_) s->onEndOfFrame();
}

void Engine::runFor(double seconds, double frameSeconds) {
  // The small slack keeps rounding from adding a frame: 1 s at 0.25 s takes four. frameSeconds
  // must be positive, or the loop never ends.
  const double end = Time::realtimeSinceStartup() + seconds - 1e-9;
  while (Time::realtimeSinceStartup() < end) frame(frameSeconds);
}

void Engine::setApplicationPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  ObjectWorld::get().snapshot(scratch_);
  for (Component* c : scratch_)
    if (c->alive() && c->awoken_ && !c->destroying_) c->onApplicationPause(paused);
  for (auto* s : subsystems_) s->onApplicationPause(paused);
}

void Engine::shutdown() {
  if (shutDown_) return;
  // Set before the hooks, so a quit hook that calls shutdown() again returns at once.
  shutDown_ = true;
  ObjectWorld::get().snapshot(scratch_);
  for (Component* c : scratch_)
    if (c->alive() && c->awoken_ && !c->destroying_) c->onApplicationQuit();
  for (auto* s : subsystems_) s->onQuit();
  ObjectWorld::get().destroyScene(nullptr);
  ObjectWorld::get().releaseDead();
}

void Engine::resetForTests() {
  ObjectWorld::get().resetForTests();
  SceneManager::resetForTests();
  Templates::resetForTests();
  Time::state() = Time::State{};
  paused_ = false;
  shutDown_ = false;
}

}  // namespace eng
