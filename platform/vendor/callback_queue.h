#pragma once
// Calls queued by a vendor stand-in and run later on the main thread, so that
// its events never fire inside the call that caused them (as with the real
// SDKs, which answer asynchronously). Posting is safe from any thread.
#include <functional>
#include <mutex>
#include <vector>

#include "platform/core/subsystem.h"

namespace eng {

class CallbackQueue {
 public:
  void post(std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    queued_.push_back(std::move(fn));
  }
  // Runs what was queued before this call; calls queued meanwhile wait for the next.
  int deliver() {
    std::vector<std::function<void()>> now;
    {
      std::lock_guard lock(mutex_);
      now.swap(queued_);
    }
    for (auto& fn : now) fn();
    return static_cast<int>(now.size());
  }
  size_t size() const {
    std::lock_guard lock(mutex_);
    return queued_.size();
  }
  void clear() {
    std::lock_guard lock(mutex_);
    queued_.clear();
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> queued_;
};

// A frame hook that runs a function at the start of each frame (after input).
// Stand-ins expose one as frameHook() for the runner or a test to register.
class FrameHook : public FrameSubsystem {
 public:
  explicit FrameHook(std::function<void()> fn) : fn_(std::move(fn)) {}
  void onInput(double) override { fn_(); }

 private:
  std::function<void()> fn_;
};

}  // namespace eng
