/*
 * Turns WAV and Ogg Vorbis bytes into clips of interleaved 16-bit samples. The WAV path walks the
 * RIFF chunks itself, holds each chunk's length against the bytes that remain before using its
 * body, and returns at the first data chunk, which has to come after the format chunk. The Ogg
 * path leaves the decoding to stb_vorbis and copies the result. Both finish in AudioClip::create,
 * which can still refuse the format.
 */
#include "platform/resources/audio_decode.h"

#include <cstdlib>
#include <cstring>
#include <limits>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include "platform/core/log.h"

namespace eng {

namespace {

// Built from single bytes because WAV is little-endian and a field's address need not suit a wider
// read. The bytes 44 AC read as 0xAC44, which is 44100.
uint16_t u16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t u32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;
constexpr int kMaxChannels = 8;

// Lets a failed check log its reason and return null in one statement.
std::shared_ptr<AudioClip> fail(const std::string& name, const std::string& why) {
  log::error("WAV '" + name + "': " + why);
  return nullptr;
}

}  // namespace

std::shared_ptr<AudioClip> decodeWav(const std::string& name, const std::vector<uint8_t>& bytes) {
  const size_t size = bytes.size();
  const uint8_t* b = bytes.data();
  // The size test comes first so that memcmp stays inside a short buffer. The length stored in the
  // RIFF header is not used; the real byte count bounds the walk.
  if (size < 12 || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0)
    return fail(name, "not a RIFF/WAVE file");

  bool haveFormat = false;
  uint16_t channels = 0, bits = 0;
  uint32_t rate = 0;
  size_t pos = 12;
  while (pos + 8 <= size) {
    const uint8_t* chunk = b + pos;
    const uint32_t chunkSize = u32(chunk + 4);
    const size_t body = pos + 8;
    // Cannot wrap, since the loop condition ensures body <= size. Lengths are compared with this
    // value rather than added to pos first, which could overflow where size_t is 32 bits.
    const size_t available = size - body;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (chunkSize < 16 || chunkSize > available) return fail(name, "truncated format chunk");
      uint16_t format = u16(b + body);
      channels = u16(b + body + 2);
      rate = u32(b + body + 4);
      const uint16_t blockAlign = u16(b + body + 12);
      bits = u16(b + body + 14);
      if (format == kFormatExtensible) {
        // The subformat GUID starts with the real format tag.
        if (chunkSize < 40) return fail(name, "truncated extensible format chunk");
        format = u16(b + body + 24);
      }
      if (format != kFormatPcm) return fail(name, "unsupported encoding " + std::to_string(format));
      if (bits != 8 && bits != 16) return fail(name, "unsupported " + std::to_string(bits) + "-bit samples");
      if (channels < 1 || channels > kMaxChannels)
        return fail(name, "unsupported channel count " + std::to_string(channels));
      if (rate == 0 || rate > 1000000) return fail(name, "bad sample rate " + std::to_string(rate));
      // The sample loops assume tightly packed frames: 16-bit stereo must declare 2 * 2 = 4 bytes.
      if (blockAlign != channels * (bits / 8)) return fail(name, "inconsistent block alignment");
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!haveFormat) return fail(name, "data before format chunk");
      if (chunkSize > available) return fail(name, "truncated sample data");
      const size_t frameBytes = static_cast<size_t>(channels) * (bits / 8);
      // A partial frame at the end is dropped: 10 bytes of 16-bit stereo make 2 frames and leave 2
      // bytes unused. frameBytes is not zero here because the format checks have passed.
      const size_t frames = chunkSize / frameBytes;
      std::vector<int16_t> samples(frames * channels);
      const uint8_t* src = b + body;
      // Shifting widens 8-bit samples to the 16-bit range: 0 becomes -32768, 128 becomes 0 and 255
      // becomes 32512.
      if (bits == 8) {
        // 8-bit WAV is unsigned with 128 as silence.
        for (size_t i = 0; i < samples.size(); ++i)
          samples[i] = static_cast<int16_t>((static_cast<int>(src[i]) - 128) << 8);
      } else {
        for (size_t i = 0; i < samples.size(); ++i)
          samples[i] = static_cast<int16_t>(u16(src + 2 * i));
      }
      return AudioClip::create(name, static_cast<int>(rate), channels, std::move(samples));
    }
    // An overlong chunk of another kind ends the walk, and the log then names what had not been
    // found by that point.
    if (chunkSize > available) break;
    // Chunks are padded to an even size.
    pos = body + chunkSize + (chunkSize & 1u);
  }
  return fail(name, haveFormat ? "no sample data" : "no format chunk");
}

std::shared_ptr<AudioClip> decodeOgg(const std::string& name, const std::vector<uint8_t>& bytes) {
  // stb_vorbis takes the length as an int, so a larger buffer is turned away before the cast.
  if (bytes.empty() || bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
    log::error("OGG '" + name + "': no data");
    return nullptr;
  }
  int channels = 0, rate = 0;
  short* output = nullptr;
  const int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()),
                                              &channels, &rate, &output);
  if (frames < 0 || !output || channels <= 0) {
    std::free(output);
    log::error("OGG '" + name + "': not a readable Ogg Vorbis stream");
    return nullptr;
  }
  // frames counts samples per channel, hence the product; it is computed in size_t because it may
  // exceed an int.
  std::vector<int16_t> samples(output, output + static_cast<size_t>(frames) * static_cast<size_t>(channels));
  // The buffer came from malloc inside stb_vorbis and belongs to this function; the vector holds
  // its own copy.
  std::free(output);
  return AudioClip::create(name, rate, channels, std::move(samples));
}

}  // namespace eng
