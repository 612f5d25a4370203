#pragma once
// Routines: C++20 coroutines owned by a component, resumed by the frame loop.
//
//   eng::Routine Bowler::runUp() {
//     co_await eng::WaitForSeconds{0.72f};   // game time; stands still at time scale 0
//     release();
//   }
//   startRoutine("runUp", runUp());
//
// A started routine runs at once up to its first wait. Waits: WaitForSeconds (game
// time), WaitForSecondsRealtime, NextFrame, WaitUntil / WaitWhile (polled once a
// frame), WaitForEndOfFrame, another Routine (started as a child and awaited),
// a RoutineHandle, or an AsyncOperation.
#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

namespace eng {

class AsyncOperation;

enum class WaitKind { None, NextFrame, GameSeconds, RealSeconds, Until, EndOfFrame, Routine };

struct RoutineState;

// What a suspended routine waits for; filled in by the awaitables.
struct WaitState {
  WaitKind kind = WaitKind::None;
  double until = 0;                  // game or real time to resume at
  long frame = 0;                    // frame in which it suspended
  std::function<bool()> condition;   // Until
  std::shared_ptr<RoutineState> child;
};

// Shared between the routine's frame, its scheduler entry and any handles.
struct RoutineState {
  std::coroutine_handle<> handle;
  WaitState wait;
  bool done = false;
  bool cancelled = false;
  bool running = false;
};

class Routine {
 public:
  struct promise_type {
    std::shared_ptr<RoutineState> state = std::make_shared<RoutineState>();
    Routine get_return_object() {
      state->handle = std::coroutine_handle<promise_type>::from_promise(*this);
      return Routine(state);
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
      state->done = true;
      return {};
    }
    void return_void() {}
    void unhandled_exception() { state->done = true; }
  };

  Routine() = default;
  explicit Routine(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
  Routine(Routine&& o) noexcept : state_(std::move(o.state_)) {}
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();  // destroys a frame that was never started

  bool valid() const { return state_ != nullptr; }
  std::shared_ptr<RoutineState> release() { return std::move(state_); }

  // co_await on a Routine starts it as a child of the same owner and waits for it.
  bool await_ready() const noexcept { return false; }
  template <class P>
  bool await_suspend(std::coroutine_handle<P> parent) {
    return suspendOnChild(parent.promise().state->wait);
  }
  void await_resume() const noexcept {}

 private:
  bool suspendOnChild(WaitState& parentWait);
  std::shared_ptr<RoutineState> state_;
};

// A weak view of a started routine.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool done() const { return !state_ || state_->done || state_->cancelled; }
  explicit operator bool() const { return state_ != nullptr; }
  const std::shared_ptr<RoutineState>& state() const { return state_; }

  bool await_ready() const noexcept { return done(); }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) const {
    auto& w = h.promise().state->wait;
    w = WaitState{};
    w.kind = WaitKind::Routine;
    w.child = state_;
  }
  void await_resume() const noexcept {}

 private:
  std::shared_ptr<RoutineState> state_;
};

namespace detail {
long currentFrame();
double currentGameTime();
double currentRealTime();
}  // namespace detail

// Shared by the waits below: never ready at once, nothing to return.
struct WaitBase {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}

 protected:
  // The suspending routine's wait, cleared and stamped with this frame.
  template <class P>
  static WaitState& waitOf(std::coroutine_handle<P> h, WaitKind kind) {
    auto& w = h.promise().state->wait;
    w = WaitState{};
    w.kind = kind;
    w.frame = detail::currentFrame();
    return w;
  }
};

struct WaitForSeconds : WaitBase {
  float seconds;
  explicit WaitForSeconds(float s) : seconds(s) {}
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) const {
    waitOf(h, WaitKind::GameSeconds).until = detail::currentGameTime() + seconds;
  }
};

struct WaitForSecondsRealtime : WaitBase {
  float seconds;
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) const {
    waitOf(h, WaitKind::RealSeconds).until = detail::currentRealTime() + seconds;
  }
};

struct NextFrame : WaitBase {
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) const {
    waitOf(h, WaitKind::NextFrame);
  }
};

struct WaitForEndOfFrame : WaitBase {
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) const {
    waitOf(h, WaitKind::EndOfFrame);
  }
};

// g++ 12 destroys the temporaries of a co_await expression twice when the
// routine is destroyed while suspended there (stopped, or its owner destroyed).
// So the conditions below must be trivially destructible: capture `this`,
// pointers and plain values, and keep owned things (a shared_ptr, a string) in
// the routine's own locals or parameters, captured by pointer.
template <class F>
constexpr void checkConditionCapture() {
  static_assert(std::is_trivially_destructible_v<std::decay_t<F>>,
                "a wait condition may capture only pointers and plain values (see routine.h)");
}

// Resumes in the first frame (after this one) in which the condition holds.
template <class F>
struct WaitUntil : WaitBase {
  F condition;
  explicit WaitUntil(F c) : condition(c) { checkConditionCapture<F>(); }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) const {
    waitOf(h, WaitKind::Until).condition = condition;
  }
};

template <class F>
struct WaitWhile : WaitBase {
  F condition;
  explicit WaitWhile(F c) : condition(c) { checkConditionCapture<F>(); }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) const {
    waitOf(h, WaitKind::Until).condition = [c = condition] { return !c(); };
  }
};

}  // namespace eng
