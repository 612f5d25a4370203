/*
 * Keeps the master volume and pause in one function-local record and, after each change, has the
 * current AudioSystem, if there is one, bring the voices in line at once.
 */
#include "platform/audio/audio_listener.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_system.h"

namespace eng {

namespace {
struct ListenerState {
  float volume = 1;
  bool paused = false;
};
ListenerState& state() {
  static ListenerState s;
  return s;
}
}  // namespace

float AudioListener::volume() { return state().volume; }

void AudioListener::setVolume(float volume) {
  // NaN is caught first because std::clamp would hand it back unchanged.
  state().volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  if (AudioSystem* s = AudioSystem::current()) s->syncAll();
}

bool AudioListener::paused() { return state().paused; }

void AudioListener::setPaused(bool paused) {
  state().paused = paused;
  if (AudioSystem* s = AudioSystem::current()) s->syncAll();
}

void AudioListener::resetForTests() {
  state() = ListenerState{};
  if (AudioSystem* s = AudioSystem::current()) s->syncAll();
}

}  // namespace eng
