#pragma once
// Internal to core: the routines and invokes of one component, and the
// per-frame resume of both.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/routine.h"

namespace eng {

class Component;

class RoutineSet {
 public:
  ~RoutineSet();
  struct Entry {
    std::string name;
    std::shared_ptr<RoutineState> state;
  };
  // Takes over the routine and runs it up to its first wait.
  std::shared_ptr<RoutineState> start(Component& owner, std::string name, std::shared_ptr<RoutineState> s);
  void stop(std::string_view name);
  void stopAll();
  // Resumes every routine whose wait is over; `endOfFrame` selects the end-of-frame waits.
  void tick(Component& owner, bool endOfFrame);
  int count() const;

 private:
  void resume(Component& owner, RoutineState& s);
  void prune();
  std::vector<Entry> entries_;
};

class InvokeSet {
 public:
  void add(std::string name, double at, float period, bool repeating, std::function<void()> fn);
  void cancel(std::string_view name);
  void cancelAll();
  bool has(std::string_view name) const;
  bool any() const;
  void tick();

 private:
  struct Entry {
    std::string name;
    double at;
    float period;
    bool repeating;
    long frame;
    bool cancelled;
    std::function<void()> fn;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace eng
