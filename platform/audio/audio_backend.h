#pragma once
// What the AudioSystem plays sound through: voices, each one clip played from
// an offset. Backends only render; play positions, finishing, the listener and
// pauses are worked out by the AudioSystem, identically for every backend.
#include <memory>
#include <string>

namespace eng {

class AudioClip;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* name() const = 0;

  // Starts `clip` at `offsetSeconds`; a paused voice makes no sound until
  // setPaused(false). Returns a voice id > 0, or 0 when it cannot be played.
  virtual int start(const std::shared_ptr<AudioClip>& clip, double offsetSeconds, bool loop, float pitch,
                    float volume, bool paused) = 0;
  // Silences the voice now.
  virtual void stop(int voice) = 0;
  // The clip has run out by the system's clock: let the voice play what is
  // left in the device's buffer rather than cut it off.
  virtual void release(int voice) = 0;
  virtual void setVolume(int voice, float volume) = 0;
  virtual void setPaused(int voice, bool paused) = 0;
  // Once a frame: housekeeping (loop tails, finished voices, freed clips).
  virtual void update() {}

  // Voices sounding or held (released ones count until they have drained).
  virtual int voiceCount() const = 0;
  // Clips converted for the device and kept for reuse.
  virtual int cachedClipCount() const { return 0; }

  static std::unique_ptr<AudioBackend> makeNull();
  // nullptr when no device can be opened, with the reason in `why`.
  static std::unique_ptr<AudioBackend> makeMixer(std::string& why);
};

}  // namespace eng
