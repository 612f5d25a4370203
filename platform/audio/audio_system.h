#pragma once
// The audio service: advances every AudioSource's play positions once a frame
// and mirrors them onto a backend chosen at start.
//
// - createMixer(): SDL2_mixer on the sound device (44.1 kHz stereo, 16-bit).
//   When no device opens it logs a warning and runs as createNull() would.
// - createNull(): no device, the same play state; for headless runs and tests.
//
// Play positions count in real (unscaled) time, with both backends: sound
// goes on while the game's time scale is 0, and a clip ends after its length
// in seconds (over its pitch). Positions advance at the start of each frame
// (onInput), so a clip played during a frame counts from that frame.
// While the application is paused every source halts, listener or not.
//
// The newest live system is the current one that sources play through (when
// it goes, the one before takes over); the runner makes one and registers it
// with Engine::get().addSubsystem().
#include <memory>

#include "platform/core/subsystem.h"

namespace eng {

class AudioBackend;
class AudioSource;

class AudioSystem : public FrameSubsystem {
 public:
  static std::unique_ptr<AudioSystem> createMixer();
  static std::unique_ptr<AudioSystem> createNull();
  // Unregisters itself from the Engine and silences every voice.
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // The system sources play through; nullptr when there is none.
  static AudioSystem* current();

  bool isNull() const { return null_; }
  const char* backendName() const;
  // Voices the backend holds now (one per sounding main clip or one-shot).
  int voiceCount() const;
  // Clips converted for the device and cached (mixer only; freed with the clip).
  int cachedClipCount() const;

  void onInput(double realTime) override;
  void onApplicationPause(bool paused) override;
  void onQuit() override;

 private:
  friend class AudioSource;
  friend class AudioListener;
  AudioSystem(std::unique_ptr<AudioBackend> backend, bool null);

  void advance(AudioSource& source, double seconds);
  // Brings the backend's voices in line with the source's state.
  void sync(AudioSource& source);
  void syncAll();
  // Silences the source's voices (stopped, finished, disabled, destroyed).
  void silence(AudioSource& source);
  bool held(const AudioSource& source) const;
  void dropVoices();

  std::unique_ptr<AudioBackend> backend_;
  bool null_ = false;
  bool appPaused_ = false;
  double lastRealTime_ = 0;
};

}  // namespace eng
