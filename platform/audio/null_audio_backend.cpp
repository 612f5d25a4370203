// The backend without a device: voices are only counted, so headless runs and
// tests keep exactly the play state a real device would have.
#include <unordered_map>

#include "platform/audio/audio_backend.h"

namespace eng {

namespace {

class NullAudioBackend : public AudioBackend {
 public:
  const char* name() const override { return "null"; }
  int start(const std::shared_ptr<AudioClip>& clip, double, bool, float, float, bool) override {
    if (!clip) return 0;
    const int id = nextId_++;
    voices_[id] = clip;
    return id;
  }
  void stop(int voice) override { voices_.erase(voice); }
  void release(int voice) override { voices_.erase(voice); }
  void setVolume(int, float) override {}
  void setPaused(int, bool) override {}
  int voiceCount() const override { return static_cast<int>(voices_.size()); }

 private:
  int nextId_ = 1;
  std::unordered_map<int, std::shared_ptr<AudioClip>> voices_;
};

}  // namespace

std::unique_ptr<AudioBackend> AudioBackend::makeNull() { return std::make_unique<NullAudioBackend>(); }

}  // namespace eng
