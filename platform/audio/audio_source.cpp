/*
 * Keeps the play state of one source and pushes each change to the current AudioSystem. Setters
 * first update the fields, then call changed(), whose sync compares them with what each voice was
 * last given. Voice ids sit in the sounds themselves, so a voice must be stopped before its Sound
 * is cleared. With no system the fields still change, and a system made later picks them up.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_system.h"
#include "platform/core/log.h"
#include "platform/resources/audio_clip.h"

namespace eng {

namespace {
float clampVolume(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }
}  // namespace

// Raw pointers are safe here: a source is in the list exactly while it exists.
std::vector<AudioSource*>& AudioSource::registry() {
  static std::vector<AudioSource*> sources;
  return sources;
}

AudioSource::AudioSource() { registry().push_back(this); }

AudioSource::~AudioSource() {
  stopAll();
  auto& r = registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

bool AudioSource::canPlay() const { return isActiveAndEnabled(); }

void AudioSource::changed() {
  if (AudioSystem* s = AudioSystem::current()) s->sync(*this);
}

// Silencing comes first: clearing main_ and shots_ discards the voice ids, and the backend would
// play on with nobody able to stop it.
void AudioSource::stopAll() {
  if (AudioSystem* s = AudioSystem::current()) s->silence(*this);
  state_ = State::Stopped;
  main_ = Sound{};
  shots_.clear();
}

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
  if (clip == clip_) return;
  // Only the main clip stops (sync stops its voice); one-shots go on.
  state_ = State::Stopped;
  // Runs while main_ still holds the old voice id; resetting main_ first would leave that voice
  // sounding.
  changed();
  main_ = Sound{};
  clip_ = std::move(clip);
}

void AudioSource::play() {
  if (!canPlay()) {
    log::debug("AudioSource::play on a disabled source: " + describe());
    return;
  }
  if (!clip_) return;
  // After setTime(2) on a stopped source, play() begins at 2 s; a second play() finds it Playing
  // and begins at 0.
  const double from = state_ == State::Stopped ? main_.position : 0.0;
  // sync stops the old voice and starts a new one from `from`.
  main_.clip = clip_;
  main_.position = from;
  main_.restart = true;
  main_.failed = false;
  state_ = State::Playing;
  changed();
}

void AudioSource::stop() { stopAll(); }

void AudioSource::pause() {
  // Does nothing unless the main clip is playing, so one-shots on a stopped source cannot be
  // paused this way.
  if (state_ != State::Playing) return;
  state_ = State::Paused;
  changed();
}

void AudioSource::unPause() {
  if (state_ != State::Paused) return;
  state_ = State::Playing;
  changed();
}

void AudioSource::playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!canPlay()) {
    log::debug("AudioSource::playOneShot on a disabled source: " + describe());
    return;
  }
  if (!clip) return;
  Sound shot;
  shot.clip = std::move(clip);
  // Scales above 1 are kept, since sync caps only the product: volume 0.4 with scale 2 plays at
  // 0.8.
  shot.volumeScale = std::isnan(volumeScale) ? 0.0f : std::max(0.0f, volumeScale);
  shots_.push_back(std::move(shot));
  changed();
}

void AudioSource::setLoop(bool loop) {
  if (loop == loop_) return;
  loop_ = loop;
  changed();
}

void AudioSource::setVolume(float volume) {
  volume_ = clampVolume(volume);
  changed();
}

void AudioSource::setMute(bool mute) {
  mute_ = mute;
  changed();
}

void AudioSource::setPitch(float pitch) {
  pitch_ = std::isnan(pitch) ? 1.0f : std::clamp(pitch, kMinPitch, kMaxPitch);
  changed();
}

void AudioSource::setTime(float seconds) {
  if (!clip_) return;
  // At most the start of the last sample frame.
  const double last = clip_->frames() > 0 ? static_cast<double>(clip_->frames() - 1) / clip_->sampleRate() : 0.0;
  const double t = std::isnan(seconds) ? 0.0 : std::clamp(static_cast<double>(seconds), 0.0, last);
  main_.position = t;
  // A sounding voice cannot follow a new position, so sync replaces it; when stopped, play() sets
  // the flag itself.
  if (state_ != State::Stopped) main_.restart = true;
  changed();
}

void AudioSource::setIgnoreListenerPause(bool ignore) {
  ignoreListenerPause_ = ignore;
  changed();
}

void AudioSource::setIgnoreListenerVolume(bool ignore) {
  ignoreListenerVolume_ = ignore;
  changed();
}

float AudioSource::effectiveVolume() const {
  if (mute_) return 0.0f;
  return volume_ * (ignoreListenerVolume_ ? 1.0f : AudioListener::volume());
}

void AudioSource::onEnable() {
  if (playOnAwake_) play();
}

void AudioSource::onDisable() { stopAll(); }

}  // namespace eng
