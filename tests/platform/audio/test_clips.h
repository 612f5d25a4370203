#pragma once
// Clips made in code for the audio tests.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/resources/audio_clip.h"

namespace eng::testing {

// A sine tone `seconds` long.
inline std::shared_ptr<AudioClip> tone(std::string name, double seconds, int rate = 8000, int channels = 1) {
  const size_t frames = static_cast<size_t>(std::lround(seconds * rate));
  std::vector<int16_t> samples(frames * static_cast<size_t>(channels));
  for (size_t i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c)
      samples[i * static_cast<size_t>(channels) + static_cast<size_t>(c)] =
          static_cast<int16_t>(8000 * std::sin(static_cast<double>(i) * 0.2));
  return AudioClip::create(std::move(name), rate, channels, std::move(samples));
}

}  // namespace eng::testing
