/*
 * Runs the play clock for all sources and mirrors their state onto one backend. Each frame onInput
 * advances positions by real time, then syncs voices; setters in the sources and the listener call
 * sync between frames as well. The sources hold the voice ids, which mean something only to the
 * current system's backend, so a change of system drops the old voices and starts new ones from
 * the stored positions. Systems that are not current leave sources and backends alone.
 */
#include "platform/audio/audio_system.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include <exception>

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/resources/audio_clip.h"

namespace eng {

namespace {
// Live systems, oldest first; the last one is current.
std::vector<AudioSystem*>& liveSystems() {
  static std::vector<AudioSystem*> systems;
  return systems;
}
AudioSystem* g_current = nullptr;
}  // namespace

// Never returns null for want of a device: a null backend and a thrown std::exception both end in
// the silent system, with the reason logged.
std::unique_ptr<AudioSystem> AudioSystem::createMixer() {
  std::unique_ptr<AudioBackend> backend;
  std::string why;
  try {
    backend = AudioBackend::makeMixer(why);
  } catch (const std::exception& e) {
    why = std::string("the mixer failed to start: ") + e.what();
  }
  // Said once: the player learns there is no sound and why.
  if (!backend) {
    log::warning("audio: no sound device (" + why + "), running without sound");
    return std::unique_ptr<AudioSystem>(new AudioSystem(AudioBackend::makeNull(), true));
  }
  return std::unique_ptr<AudioSystem>(new AudioSystem(std::move(backend), false));
}

std::unique_ptr<AudioSystem> AudioSystem::createNull() {
  return std::unique_ptr<AudioSystem>(new AudioSystem(AudioBackend::makeNull(), true));
}

// The old system must drop its voices before g_current changes, because dropVoices ignores a
// system that is not current. The closing syncAll then starts the sounds on the new backend where
// they had got to.
AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend, bool null)
    : backend_(std::move(backend)), null_(null), lastRealTime_(Time::realtimeSinceStartup()) {
  // Voice ids belong to one backend: the system replaced lets go of its voices.
  if (g_current) g_current->dropVoices();
  liveSystems().push_back(this);
  g_current = this;
  syncAll();
}

AudioSystem::~AudioSystem() {
  // The engine lets go of it in ~FrameSubsystem.
  dropVoices();
  auto& live = liveSystems();
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
  if (g_current == this) {
    // The one made before takes over again.
    g_current = live.empty() ? nullptr : live.back();
    if (g_current) g_current->syncAll();
  }
}

AudioSystem* AudioSystem::current() { return g_current; }

const char* AudioSystem::backendName() const { return backend_->name(); }
int AudioSystem::voiceCount() const { return backend_->voiceCount(); }
int AudioSystem::cachedClipCount() const { return backend_->cachedClipCount(); }

// Only voices go; positions and play states stay, so the next system can carry on from them.
void AudioSystem::dropVoices() {
  if (g_current != this) return;  // only the current system's ids are in the sources
  for (AudioSource* s : AudioSource::registry()) silence(*s);
}

bool AudioSystem::held(const AudioSource& s) const {
  return appPaused_ || s.state_ == AudioSource::State::Paused ||
         (AudioListener::paused() && !s.ignoreListenerPause_);
}

void AudioSystem::silence(AudioSource& s) {
  if (s.main_.voice) backend_->stop(s.main_.voice);
  s.main_.voice = 0;
  for (auto& shot : s.shots_) {
    if (shot.voice) backend_->stop(shot.voice);
    shot.voice = 0;
  }
}

void AudioSystem::sync(AudioSource& s) {
  if (g_current != this) return;
  const bool heldNow = held(s);
  const float volume = s.effectiveVolume();
  auto syncSound = [&](AudioSource::Sound& sound, bool loop, float soundVolume) {
    // Loop and pitch can only be given to start(), so changing either replaces the voice, which
    // goes on from the stored position.
    if (sound.voice && (sound.restart || sound.appliedLoop != loop || sound.appliedPitch != s.pitch_)) {
      backend_->stop(sound.voice);
      sound.voice = 0;
    }
    // A failed sound stays silent until play() or setTime() asks for a restart; a new volume or
    // pitch alone does not retry it.
    if (sound.restart) sound.failed = false;
    sound.restart = false;
    if (!sound.voice) {
      if (sound.failed) return;
      try {
        // A held sound still gets its voice now, created paused, and a later sync lets it go.
        sound.voice = backend_->start(sound.clip, sound.position, loop, s.pitch_, soundVolume, heldNow);
      } catch (const std::exception& e) {
        log::warning(std::string("audio: cannot start a voice: ") + e.what());
        sound.voice = 0;
      }
      // Not retried every frame: the position still advances, silently.
      sound.failed = sound.voice == 0;
      sound.appliedLoop = loop;
      sound.appliedPitch = s.pitch_;
      sound.appliedVolume = soundVolume;
      sound.appliedHeld = heldNow;
      return;
    }
    if (sound.appliedVolume != soundVolume) {
      backend_->setVolume(sound.voice, soundVolume);
      sound.appliedVolume = soundVolume;
    }
    if (sound.appliedHeld != heldNow) {
      backend_->setPaused(sound.voice, heldNow);
      sound.appliedHeld = heldNow;
    }
  };

  // A stopped main clip does not end the one-shots, which are synced below in any state.
  if (s.state_ == AudioSource::State::Stopped) {
    if (s.main_.voice) backend_->stop(s.main_.voice);
    s.main_.voice = 0;
  } else {
    syncSound(s.main_, s.loop_, volume);
  }
  // With volume 0.5 and scale 3 the product 1.5 is capped to 1.
  for (auto& shot : s.shots_) syncSound(shot, false, std::min(1.0f, volume * shot.volumeScale));
}

void AudioSystem::syncAll() {
  for (AudioSource* s : AudioSource::registry())
    if (s->alive()) sync(*s);
}

void AudioSystem::advance(AudioSource& s, double seconds) {
  if (seconds <= 0 || held(s)) return;
  // At pitch 2, half a real second moves the position by one second of clip.
  const double step = seconds * s.pitch_;
  if (s.state_ == AudioSource::State::Playing && s.main_.clip) {
    auto& m = s.main_;
    const double length = m.clip->length();
    m.position += step;
    if (m.position >= length) {
      if (s.loop_ && length > 0) {
        // Carries the overshoot into the next round: in a 2 s clip, 1.9 + 0.25 = 2.15 becomes
        // 0.15. The voice is left alone, as the backend does its own looping.
        m.position = std::fmod(m.position, length);
      } else if (!s.loop_) {
        // Released rather than stopped, so the buffered end is still heard; zeroing the id keeps
        // the following sync from cutting it off.
        if (m.voice) backend_->release(m.voice);
        m.voice = 0;
        m.position = 0;
        s.state_ = AudioSource::State::Stopped;
      } else {
        m.position = 0;  // an empty looping clip stays at its start
      }
    }
  }
  for (size_t i = 0; i < s.shots_.size();) {
    auto& shot = s.shots_[i];
    shot.position += step;
    if (shot.position >= shot.clip->length()) {
      if (shot.voice) backend_->release(shot.voice);
      // The next shot moves into slot i, so i advances only when nothing was erased.
      s.shots_.erase(s.shots_.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
}

void AudioSystem::onInput(double realTime) {
  // A clock that went back was restarted from 0 (tests reset it).
  const double dt = realTime >= lastRealTime_ ? realTime - lastRealTime_ : realTime;
  // Updated even when another system is current, so that taking over again does not advance the
  // sources by all the time in between.
  lastRealTime_ = realTime;
  if (g_current != this) return;
  for (AudioSource* s : AudioSource::registry()) {
    if (!s->alive()) continue;
    // Advancing first lets finished sounds be released before sync looks at their voices.
    advance(*s, dt);
    sync(*s);
  }
  backend_->update();
}

void AudioSystem::onApplicationPause(bool paused) {
  // A system that is not current just remembers the flag; held() applies it once that system takes
  // over.
  appPaused_ = paused;
  syncAll();
}

void AudioSystem::onQuit() {
  // stopAll does not change the registry, so the loop can walk it directly.
  for (AudioSource* s : AudioSource::registry()) s->stopAll();
}

}  // namespace eng
