/*
 * Drives a component's coroutines and timed calls, tick by tick. RoutineSet owns the coroutine
 * frames: start() runs a routine to its first wait, the awaitable fills in its WaitState, and
 * tick() resumes it once that wait is over. Stopping sets a flag, and prune() destroys flagged
 * frames that are not running. A thread-local owner is set around each resume, so that co_await on
 * another Routine can start it on the same component.
 */
#include "platform/core/scheduler.h"

#include <algorithm>

#include "platform/core/object.h"
#include "platform/core/time.h"

namespace eng {

namespace {
thread_local Component* t_currentOwner = nullptr;

bool ready(const WaitState& w, long frame) {
  switch (w.kind) {
    case WaitKind::None: return true;
    case WaitKind::NextFrame: return frame > w.frame;
    // The frame test makes even a zero-second wait last until a later frame.
    case WaitKind::GameSeconds: return frame > w.frame && Time::time() >= w.until;
    case WaitKind::RealSeconds: return frame > w.frame && Time::realtimeSinceStartup() >= w.until;
    case WaitKind::Until: return frame > w.frame && (!w.condition || w.condition());
    // No frame test here, so a parent can go on in the tick in which its child ended, if the child
    // came first.
    case WaitKind::Routine: return !w.child || w.child->done || w.child->cancelled;
    case WaitKind::EndOfFrame: return false;
  }
  return true;
}
}  // namespace

namespace detail {
long currentFrame() { return Time::frameCount(); }
double currentGameTime() { return Time::time(); }
double currentRealTime() { return Time::realtimeSinceStartup(); }
Component* currentRoutineOwner() { return t_currentOwner; }
}  // namespace detail

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (state_ && state_->handle && !state_->done) state_->handle.destroy();
    state_ = std::move(o.state_);
  }
  return *this;
}

Routine::~Routine() {
  // Never started: nobody else owns the frame.
  if (state_ && state_->handle) {
    state_->handle.destroy();
    state_->handle = nullptr;
  }
}

bool Routine::suspendOnChild(WaitState& parentWait) {
  Component* owner = t_currentOwner;
  // False means the parent runs straight on without suspending; that happens here outside a resume
  // or for an empty Routine.
  if (!owner || !state_) return false;
  RoutineHandle child = owner->startRoutine(std::move(*this));
  if (child.done()) return false;  // finished synchronously: the parent goes on
  parentWait = WaitState{};
  parentWait.kind = WaitKind::Routine;
  parentWait.child = child.state();
  return true;
}

RoutineSet::~RoutineSet() {
  for (auto& e : entries_)
    if (e.state->handle) {
      e.state->handle.destroy();
      e.state->handle = nullptr;
    }
}

std::shared_ptr<RoutineState> RoutineSet::start(Component& owner, std::string name, std::shared_ptr<RoutineState> s) {
  entries_.push_back({std::move(name), s});
  resume(owner, *s);
  return s;
}

void RoutineSet::resume(Component& owner, RoutineState& s) {
  if (s.done || s.cancelled || s.running || !s.handle) return;
  // Resumes nest when a routine starts a child, so the outer owner is put back afterwards.
  Component* prev = t_currentOwner;
  t_currentOwner = &owner;
  s.running = true;
  s.wait = WaitState{};
  s.handle.resume();
  s.running = false;
  t_currentOwner = prev;
}

void RoutineSet::stop(std::string_view name) {
  for (auto& e : entries_)
    if (e.name == name) e.state->cancelled = true;
  prune();
}

void RoutineSet::stopAll() {
  for (auto& e : entries_) e.state->cancelled = true;
  prune();
}

int RoutineSet::count() const {
  int n = 0;
  for (auto& e : entries_)
    if (!e.state->done && !e.state->cancelled) ++n;
  return n;
}

void RoutineSet::prune() {
  // A running routine's frame is destroyed after it suspends, never while it runs.
  auto finished = [](const Entry& e) { return (e.state->done || e.state->cancelled) && !e.state->running; };
  for (auto& e : entries_)
    if (finished(e) && e.state->handle) {
      e.state->handle.destroy();
      // Handles may still share the state, and a null handle keeps the frame from being destroyed
      // twice.
      e.state->handle = nullptr;
    }
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), finished), entries_.end());
}

void RoutineSet::tick(Component& owner, bool endOfFrame) {
  const long frame = Time::frameCount();
  // Routines started while ticking wait for the next tick.
  std::vector<std::shared_ptr<RoutineState>> snap;
  snap.reserve(entries_.size());
  for (auto& e : entries_) snap.push_back(e.state);
  for (auto& s : snap) {
    // A routine resumed earlier in this loop may have stopped this one; the snapshot still keeps
    // its state readable.
    if (s->done || s->cancelled) continue;
    const bool due = endOfFrame ? s->wait.kind == WaitKind::EndOfFrame : ready(s->wait, frame);
    if (due) resume(owner, *s);
  }
  prune();
}

void InvokeSet::add(std::string name, double at, float period, bool repeating, std::function<void()> fn) {
  // Stamped with the current frame, so the call comes in a later frame even if its time has
  // passed.
  entries_.push_back(std::make_shared<Entry>(
      Entry{std::move(name), at, period, repeating, Time::frameCount(), false, std::move(fn)}));
}

void InvokeSet::cancel(std::string_view name) {
  // Only marked, since this may be called from inside tick(), which erases the entry at its end.
  for (auto& e : entries_)
    if (e->name == name) e->cancelled = true;
}

void InvokeSet::cancelAll() {
  for (auto& e : entries_) e->cancelled = true;
}

bool InvokeSet::has(std::string_view name) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](auto& e) { return !e->cancelled && e->name == name; });
}

bool InvokeSet::any() const {
  return std::any_of(entries_.begin(), entries_.end(), [](auto& e) { return !e->cancelled; });
}

void InvokeSet::tick() {
  const double now = Time::time();
  const long frame = Time::frameCount();
  auto snap = entries_;
  for (auto& e : snap) {
    if (e->cancelled || frame <= e->frame || now < e->at) continue;
    // Marked before the call, so has() no longer counts it inside the callback.
    if (!e->repeating) e->cancelled = true;
    auto fn = e->fn;  // the call may cancel or add invokes
    if (fn) fn();
    if (e->repeating && !e->cancelled) {
      // Counted from the due time, so late ticks cause no drift: due at 1.0 with period 0.5 and
      // run at 1.07, it is next due at 1.5.
      e->at += e->period > 0 ? e->period : Time::kFixedDeltaTime;
      e->frame = frame;
    }
  }
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](auto& e) { return e->cancelled; }),
                 entries_.end());
}

}  // namespace eng
