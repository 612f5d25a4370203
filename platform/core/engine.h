#pragma once
// The frame loop. One frame:
//   1 input, 2 fixed steps (fixedUpdate, physics), 3 update, 4 timed steps,
//   (animation), 5 late update, 6 cameras then GUI passes, 7 end of frame
//   (end-of-frame waits, destroys, scene loads).
#include <cstdint>
#include <vector>

#include "platform/core/subsystem.h"

namespace eng {

class Component;

class Engine {
 public:
  static Engine& get();
  ~Engine();

  void addSubsystem(FrameSubsystem* s);
  void removeSubsystem(FrameSubsystem* s);
  void setGuiDriver(GuiDriver* d) { gui_ = d; }
  GuiDriver* guiDriver() const { return gui_; }

  // Runs one frame that advances real time by `realDeltaSeconds`.
  void frame(double realDeltaSeconds);
  // Runs frames of `frameSeconds` until `seconds` of real time have passed.
  void runFor(double seconds, double frameSeconds = 1.0 / 60.0);

  void setApplicationPaused(bool paused);
  bool applicationPaused() const { return paused_; }
  // Quit hooks, then the services' quit (the store saves), then every destroy hook.
  void shutdown();

  // Drops every object, scene, template and timer (tests; keeps subsystems).
  void resetForTests();

 private:
  void runPhase(unsigned hook);
  void runGuiPasses();
  void tickTimedSteps(bool endOfFrame);
  std::vector<FrameSubsystem*> subsystems_;
  GuiDriver* gui_ = nullptr;
  std::vector<Component*> scratch_;
  std::vector<Component*> guiScratch_;
  std::vector<Component*> guiCandidates_;  // with a GUI callback, active and enabled at guiStamp_
  uint64_t guiStamp_ = 0;
  bool paused_ = false;
  bool shutDown_ = false;
};

}  // namespace eng
