#pragma once
// Decoded sound: 16-bit samples, channels interleaved (L R L R ... for stereo).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/resources/asset.h"

namespace eng {

class AudioClip : public Asset {
 public:
  // nullptr (and a logged error) when the rate or channel count is not
  // positive or the samples are not a whole number of frames.
  static std::shared_ptr<AudioClip> create(std::string name, int sampleRate, int channels,
                                           std::vector<int16_t> samples);

  int sampleRate() const { return sampleRate_; }
  int channels() const { return channels_; }
  const std::vector<int16_t>& samples() const { return samples_; }
  // Samples per channel.
  size_t frames() const { return samples_.size() / static_cast<size_t>(channels_); }
  // Seconds.
  float length() const {
    return static_cast<float>(static_cast<double>(frames()) / sampleRate_);
  }

 private:
  AudioClip() = default;
  int sampleRate_ = 1;
  int channels_ = 1;
  std::vector<int16_t> samples_;
};

}  // namespace eng
