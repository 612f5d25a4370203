#pragma once
// Decoders from file bytes to AudioClip. Bad, truncated or unsupported data
// gives nullptr and a logged reason (prefixed with the clip's name).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/resources/audio_clip.h"

namespace eng {

// RIFF/WAVE, integer PCM 8 or 16 bit (also WAVE_FORMAT_EXTENSIBLE with a PCM
// subformat), any channel count up to 8.
std::shared_ptr<AudioClip> decodeWav(const std::string& name, const std::vector<uint8_t>& bytes);

// Ogg Vorbis through stb_vorbis.
std::shared_ptr<AudioClip> decodeOgg(const std::string& name, const std::vector<uint8_t>& bytes);

}  // namespace eng
