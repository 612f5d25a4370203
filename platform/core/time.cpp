/*
 * Reads one shared State; while inFixed is set, time() and deltaTime() switch to the fixed clock,
 * but timeSinceLevelLoad() stays on game time.
 */
#include "platform/core/time.h"

namespace eng {

Time::State& Time::state() {
  static State s;
  return s;
}

float Time::time() { return static_cast<float>(state().inFixed ? state().fixedTime : state().gameTime); }
float Time::deltaTime() { return state().inFixed ? kFixedDeltaTime : state().delta; }
float Time::unscaledDeltaTime() { return state().unscaledDelta; }
float Time::timeSinceLevelLoad() { return static_cast<float>(state().gameTime - state().levelLoadTime); }
double Time::realtimeSinceStartup() { return state().realTime; }
float Time::timeScale() { return state().scale; }
// A negative scale is stored as 0, so -1 pauses game time.
void Time::setTimeScale(float scale) { state().scale = scale < 0 ? 0 : scale; }
long Time::frameCount() { return state().frame; }
bool Time::inFixedStep() { return state().inFixed; }

}  // namespace eng
