// The SDL2_mixer backend: one mixer channel per voice, channels allocated on
// demand. Clips are converted to the device's format once (per pitch) and the
// result is cached until the clip itself is released.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/core/log.h"
#include "platform/resources/audio_clip.h"

namespace eng {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kInitialMixerChannels = 16;

// SDL_mixer has one device; a second backend would share its channels.
bool g_mixerOpen = false;

// A clip in the device's sample format.
struct Converted {
  Uint8* data = nullptr;
  Uint32 bytes = 0;
  Converted() = default;
  Converted(const Converted&) = delete;
  Converted& operator=(const Converted&) = delete;
  ~Converted() { SDL_free(data); }
};

class MixerAudioBackend : public AudioBackend {
 public:
  // Opens the device; on failure says why in `why`.
  bool open(std::string& why);
  ~MixerAudioBackend() override;

  const char* name() const override { return "mixer"; }
  int start(const std::shared_ptr<AudioClip>& clip, double offsetSeconds, bool loop, float pitch, float volume,
            bool paused) override;
  void stop(int voice) override;
  void release(int voice) override;
  void setVolume(int voice, float volume) override;
  void setPaused(int voice, bool paused) override;
  void update() override;
  int voiceCount() const override { return static_cast<int>(voices_.size()); }
  int cachedClipCount() const override { return static_cast<int>(cache_.size()); }

 private:
  struct Voice {
    int channel = -1;
    std::shared_ptr<Converted> data;
    Mix_Chunk chunk{};  // from the start offset; SDL_mixer reads it while the channel plays
    Mix_Chunk whole{};  // the whole clip, for a loop that began part-way
    bool loop = false;
    bool loopTail = false;  // started part-way into a loop: the whole clip loops after it
    bool started = false;   // a voice created paused has not touched its channel yet
    bool paused = false;
    bool draining = false;
  };
  struct CacheEntry {
    std::weak_ptr<AudioClip> clip;
    const AudioClip* key = nullptr;
    int sourceRate = 0;
    std::shared_ptr<Converted> data;
  };

  std::shared_ptr<Converted> convert(const std::shared_ptr<AudioClip>& clip, float pitch);
  int freeChannel();
  void startChannel(Voice& v);
  void free(std::unordered_map<int, Voice>::iterator it);
  static int mixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

  bool opened_ = false;
  int frequency_ = kFrequency;
  Uint16 format_ = AUDIO_S16SYS;
  int channels_ = kChannels;
  int frameBytes_ = 4;
  int nextId_ = 1;
  std::vector<CacheEntry> cache_;
  // std::unordered_map keeps element addresses stable, as the mixer holds &chunk.
  std::unordered_map<int, Voice> voices_;
  std::vector<int> channelVoice_;  // voice id per mixer channel, 0 = free
};

bool MixerAudioBackend::open(std::string& why) {
  if (g_mixerOpen) {
    why = "the sound device is already open";
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    why = std::string("cannot start SDL audio: ") + SDL_GetError();
    return false;
  }
  if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kChannels, kBufferFrames) != 0) {
    why = std::string("cannot open the sound device: ") + Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  g_mixerOpen = opened_ = true;
  // The device may have granted another rate or layout than asked for.
  Mix_QuerySpec(&frequency_, &format_, &channels_);
  frameBytes_ = std::max(1, channels_ * static_cast<int>(SDL_AUDIO_BITSIZE(format_)) / 8);
  channelVoice_.assign(static_cast<size_t>(Mix_AllocateChannels(kInitialMixerChannels)), 0);
  const char* driver = SDL_GetCurrentAudioDriver();
  log::info("audio: " + std::string(driver ? driver : "?") + " device at " + std::to_string(frequency_) +
            " Hz, " + std::to_string(channels_) + " channels");
  return true;
}

MixerAudioBackend::~MixerAudioBackend() {
  if (!opened_) return;
  Mix_HaltChannel(-1);
  voices_.clear();
  cache_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_mixerOpen = false;
}

std::shared_ptr<Converted> MixerAudioBackend::convert(const std::shared_ptr<AudioClip>& clip, float pitch) {
  // Pitch is played by resampling: the clip is taken as recorded at rate * pitch.
  const int sourceRate = std::max(1, static_cast<int>(std::lround(clip->sampleRate() * static_cast<double>(pitch))));
  for (auto& e : cache_)
    if (e.key == clip.get() && e.sourceRate == sourceRate && e.clip.lock() == clip) return e.data;

  const auto& samples = clip->samples();
  if (samples.empty()) return nullptr;
  if (clip->channels() > 8) {
    log::warning("audio: clip '" + clip->name() + "' has " + std::to_string(clip->channels()) +
                 " channels; at most 8 can be played");
    return nullptr;
  }
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->channels()), sourceRate, format_,
                        static_cast<Uint8>(channels_), frequency_) < 0) {
    log::warning("audio: cannot convert clip '" + clip->name() + "': " + SDL_GetError());
    return nullptr;
  }
  const size_t bytes = samples.size() * sizeof(int16_t);
  if (cvt.len_mult <= 0 || bytes > static_cast<size_t>(INT_MAX / cvt.len_mult)) {
    log::warning("audio: clip '" + clip->name() + "' is too long to play");
    return nullptr;
  }
  auto out = std::make_shared<Converted>();
  out->data = static_cast<Uint8*>(SDL_malloc(bytes * static_cast<size_t>(cvt.len_mult)));
  if (!out->data) {
    log::warning("audio: out of memory converting clip '" + clip->name() + "'");
    return nullptr;
  }
  std::memcpy(out->data, samples.data(), bytes);
  cvt.buf = out->data;
  cvt.len = static_cast<int>(bytes);
  if (SDL_ConvertAudio(&cvt) != 0) {
    log::warning("audio: cannot convert clip '" + clip->name() + "': " + SDL_GetError());
    return nullptr;
  }
  out->bytes = static_cast<Uint32>(cvt.len_cvt) / static_cast<Uint32>(frameBytes_) * static_cast<Uint32>(frameBytes_);
  if (out->bytes == 0) return nullptr;

  // Entries of clips that died are dropped in update(); an address reused by
  // a new clip is told apart by the weak pointer.
  cache_.push_back({clip, clip.get(), sourceRate, out});
  return out;
}

int MixerAudioBackend::freeChannel() {
  for (size_t i = 0; i < channelVoice_.size(); ++i)
    if (channelVoice_[i] == 0) return static_cast<int>(i);
  const int have = static_cast<int>(channelVoice_.size());
  const int got = Mix_AllocateChannels(std::max(kInitialMixerChannels, have * 2));
  if (got <= have) return -1;
  channelVoice_.resize(static_cast<size_t>(got), 0);
  return have;
}

void MixerAudioBackend::startChannel(Voice& v) {
  v.started = true;
  const bool offset = v.chunk.abuf != v.whole.abuf;
  v.loopTail = v.loop && offset;
  if (Mix_PlayChannel(v.channel, &v.chunk, v.loop && !offset ? -1 : 0) < 0)
    log::warning(std::string("audio: cannot play on a mixer channel: ") + Mix_GetError());
}

int MixerAudioBackend::start(const std::shared_ptr<AudioClip>& clip, double offsetSeconds, bool loop, float pitch,
                             float volume, bool paused) {
  if (!clip) return 0;
  auto data = convert(clip, pitch);
  if (!data) return 0;
  const int channel = freeChannel();
  if (channel < 0) {
    log::warning("audio: no mixer channel free");
    return 0;
  }
  const Uint32 frames = data->bytes / static_cast<Uint32>(frameBytes_);
  const double length = clip->length();
  Uint32 first = 0;
  if (length > 0 && offsetSeconds > 0)
    first = std::min<Uint32>(frames - 1, static_cast<Uint32>(offsetSeconds / length * frames));

  const int id = nextId_++;
  Voice& v = voices_[id];
  v.channel = channel;
  v.data = data;
  v.loop = loop;
  v.paused = paused;
  v.whole.allocated = 0;
  v.whole.abuf = data->data;
  v.whole.alen = data->bytes;
  v.whole.volume = MIX_MAX_VOLUME;
  v.chunk = v.whole;
  v.chunk.abuf += static_cast<size_t>(first) * static_cast<size_t>(frameBytes_);
  v.chunk.alen -= first * static_cast<Uint32>(frameBytes_);
  channelVoice_[static_cast<size_t>(channel)] = id;
  Mix_Volume(channel, mixVolume(volume));
  if (!paused) startChannel(v);
  return id;
}

void MixerAudioBackend::free(std::unordered_map<int, Voice>::iterator it) {
  Voice& v = it->second;
  // Halting takes the mixer's lock: once it returns the chunk is not read any more.
  if (v.started) Mix_HaltChannel(v.channel);
  channelVoice_[static_cast<size_t>(v.channel)] = 0;
  voices_.erase(it);
}

void MixerAudioBackend::stop(int voice) {
  if (auto it = voices_.find(voice); it != voices_.end()) free(it);
}

void MixerAudioBackend::release(int voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  Voice& v = it->second;
  // Never started, or paused: nothing is left to hear.
  if (!v.started || v.paused) {
    free(it);
    return;
  }
  v.draining = true;
  v.loopTail = false;
  if (v.loop) Mix_HaltChannel(v.channel);  // the system ended a loop: it must not go round again
}

void MixerAudioBackend::setVolume(int voice, float volume) {
  if (auto it = voices_.find(voice); it != voices_.end()) Mix_Volume(it->second.channel, mixVolume(volume));
}

void MixerAudioBackend::setPaused(int voice, bool paused) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  Voice& v = it->second;
  if (v.paused == paused) return;
  v.paused = paused;
  if (!v.started) {
    if (!paused) startChannel(v);
    return;
  }
  if (paused)
    Mix_Pause(v.channel);
  else
    Mix_Resume(v.channel);
}

void MixerAudioBackend::update() {
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& v = it->second;
    const bool sounding = v.started && Mix_Playing(v.channel);
    if (v.draining && !sounding) {
      channelVoice_[static_cast<size_t>(v.channel)] = 0;
      it = voices_.erase(it);
      continue;
    }
    // A loop that began part-way has played its first round: loop the whole clip.
    if (v.loopTail && v.started && !v.paused && !sounding) {
      v.loopTail = false;
      if (Mix_PlayChannel(v.channel, &v.whole, -1) < 0)
        log::warning(std::string("audio: cannot play on a mixer channel: ") + Mix_GetError());
    }
    ++it;
  }
  cache_.erase(std::remove_if(cache_.begin(), cache_.end(), [](const CacheEntry& e) { return e.clip.expired(); }),
               cache_.end());
}

}  // namespace

std::unique_ptr<AudioBackend> AudioBackend::makeMixer(std::string& why) {
  auto backend = std::make_unique<MixerAudioBackend>();
  if (!backend->open(why)) return nullptr;
  return backend;
}

}  // namespace eng
