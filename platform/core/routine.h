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

struct WaitForSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) const {
    auto& w = h.promise().state->wait;
    w = WaitState{};
    w.kind = WaitKind::GameSeconds;
    w.until = detail::currentGameTime() + seconds;
    w.frame = detail::currentFrame();
  }
  void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
  float seconds;
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) const {
    auto& w = h.promise().state->wait;
    w = WaitState{};
    w.kind = WaitKind::RealSeconds;
    w.until = detail::currentRealTime() + seconds;
    w.frame = detail::currentFrame();
  }
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) const {
    auto& w = h.promise().state->wait;
    w = WaitState{};
    w.kind = WaitKind::NextFrame;
    w.frame = detail::currentFrame();
  }
  void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) const {
    auto& w = h.promise().state->wait;
    w = WaitState{};
    w.kind = WaitKind::EndOfFrame;
    w.frame = detail::currentFrame();
  }
  void await_resume() const noexcept {}
};

// Resumes in the first frame (after this one) in which the condition holds.
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) const {
    auto& w = h.promise().state->wait;
    w = WaitState{};
    w.kind = WaitKind::Until;
    w.condition = condition;
    w.frame = detail::currentFrame();
  }
  void await_resume() const noexcept {}
};

struct WaitWhile {
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) const {
    auto& w = h.promise().state->wait;
    w = WaitState{};
    w.kind = WaitKind::Until;
    auto c = condition;
    w.condition = [c] { return !c(); };
    w.frame = detail::currentFrame();
  }
  void await_resume() const noexcept {}
};

}  // namespace eng
