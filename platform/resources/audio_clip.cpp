/*
 * Checks a sound's format before a clip exists, so frames() and length() can divide by the channel
 * count and rate without testing them.
 */
#include "platform/resources/audio_clip.h"

#include "platform/core/log.h"

namespace eng {

std::shared_ptr<AudioClip> AudioClip::create(std::string name, int sampleRate, int channels,
                                             std::vector<int16_t> samples) {
  // The channel test must precede the modulo, which would divide by zero. Seven samples in two
  // channels are refused; no samples at all pass.
  if (sampleRate <= 0 || channels <= 0 || samples.size() % static_cast<size_t>(channels) != 0) {
    log::error("AudioClip::create '" + name + "': bad format (rate " +
               std::to_string(sampleRate) + ", channels " + std::to_string(channels) + ", " +
               std::to_string(samples.size()) + " samples)");
    return nullptr;
  }
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->setName(std::move(name));
  clip->sampleRate_ = sampleRate;
  clip->channels_ = channels;
  clip->samples_ = std::move(samples);
  return clip;
}

}  // namespace eng
