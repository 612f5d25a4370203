#pragma once
// Interfaces through which the frame loop drives the platform services that
// live above core (input, physics, rendering, audio, GUI, prefs). Each service
// implements the hooks it needs and registers itself with the Engine.

namespace eng {

class Component;

class FrameSubsystem {
 public:
  // Leaves the Engine's list, so a service destroyed early is never called again.
  virtual ~FrameSubsystem();
  // Step 1: turn platform events (or scripted input) into this frame's input.
  virtual void onInput(double realTime) { (void)realTime; }
  // Step 2: once per fixed step, after the behaviours' fixedUpdate (physics step + contact dispatch).
  virtual void onFixedStep(float fixedDeltaTime) { (void)fixedDeltaTime; }
  // Between the timed steps (4) and late update (5): animation advances here.
  virtual void onAfterUpdate(float deltaTime) { (void)deltaTime; }
  // Step 6, before the GUI passes: draw the cameras.
  virtual void onRender() {}
  // After the GUI passes: present the frame.
  virtual void onPresent() {}
  // Step 7, after pending destroys and scene loads.
  virtual void onEndOfFrame() {}
  virtual void onApplicationPause(bool paused) { (void)paused; }
  // Runs after the behaviours' onApplicationQuit.
  virtual void onQuit() {}
};

// The GUI service; the frame loop runs every behaviour's onGUI once per pass.
class GuiDriver {
 public:
  virtual ~GuiDriver() = default;
  // Returns how many passes this frame has (2 when idle, 2 more per input event).
  virtual int beginFrame() = 0;
  // Starts pass `index`; returns true for an input pass (behaviours run lowest
  // depth first, since the top-most control takes input first) and false for
  // layout/repaint order (highest depth first, so the lowest is painted last).
  virtual bool beginPass(int index) = 0;
  // Around each behaviour's callback: resets matrix, colour, enabled; `depth`
  // is the behaviour's GUI depth, which the callback may change.
  virtual void beginCallback(Component& component, int& depth) = 0;
  virtual void endCallback() = 0;
  virtual void endPass() = 0;
  virtual void endFrame() = 0;
};

}  // namespace eng
