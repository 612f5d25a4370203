/*
 * Gives resource tests files on disk and WAV data in memory. TempDir owns a folder for one test's
 * lifetime, and writeText goes through writeBytes to fill it. WavBuilder gathers chunks in body,
 * with the calls chained in file order, and bytes() puts the RIFF header in front at the end.
 * pcm16Wav is the short path to a well-formed 16-bit file.
 */
#pragma once
// Small helpers for the resource tests: a temporary asset folder and a WAV builder.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace eng::testing {

// A fresh folder under the system temp dir, removed again at the end.
class TempDir {
 public:
  // mkdtemp rewrites the XXXXXX in place, so the pattern must be a writable string. On failure it
  // returns null and path_ stays empty.
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "eng_res_XXXXXX").string();
    if (char* made = mkdtemp(pattern.data())) path_ = made;
  }
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  ~TempDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  // A copy would remove the same folder a second time, perhaps while the other object still uses
  // it.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

inline void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline void writeText(const std::string& path, const std::string& text) {
  writeBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

// Builds RIFF/WAVE files chunk by chunk so tests can also make broken ones.
struct WavBuilder {
  std::vector<uint8_t> body;  // everything after "WAVE"

  // Low byte first, as RIFF wants: 0x1234 becomes 34 12. Bits above the low 16 are dropped.
  static void put16(std::vector<uint8_t>& v, uint32_t x) {
    v.push_back(static_cast<uint8_t>(x));
    v.push_back(static_cast<uint8_t>(x >> 8));
  }
  static void put32(std::vector<uint8_t>& v, uint32_t x) {
    put16(v, x & 0xFFFF);
    put16(v, x >> 16);
  }
  // declaredSize is written as given, so a test can make it disagree with the data. The pad byte
  // keeps chunks on even offsets and is not counted in it.
  WavBuilder& chunk(const char id[4], const std::vector<uint8_t>& data, uint32_t declaredSize,
                    bool pad = true) {
    body.insert(body.end(), id, id + 4);
    put32(body, declaredSize);
    body.insert(body.end(), data.begin(), data.end());
    if (pad && (data.size() & 1)) body.push_back(0);
    return *this;
  }
  WavBuilder& chunk(const char id[4], const std::vector<uint8_t>& data) {
    return chunk(id, data, static_cast<uint32_t>(data.size()));
  }
  WavBuilder& fmt(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits,
                  int blockAlign = -1) {
    std::vector<uint8_t> f;
    // With 2 channels of 16 bits this gives 4, so a rate of 8000 yields 32000 bytes per second.
    const uint16_t align =
        blockAlign < 0 ? static_cast<uint16_t>(channels * bits / 8) : static_cast<uint16_t>(blockAlign);
    put16(f, format);
    put16(f, channels);
    put32(f, rate);
    put32(f, rate * align);
    put16(f, align);
    put16(f, bits);
    // The extension adds 2 + 2 + 4 + 2 + 14 = 24 bytes, taking the chunk from 16 to 40.
    if (format == 0xFFFE) {
      put16(f, 22);        // extension size
      put16(f, bits);      // valid bits
      put32(f, 0);         // channel mask
      put16(f, 1);         // subformat GUID begins with the PCM tag
      f.resize(f.size() + 14, 0);
    }
    return chunk("fmt ", f);
  }
  WavBuilder& data16(const std::vector<int16_t>& samples) {
    std::vector<uint8_t> d;
    for (int16_t s : samples) put16(d, static_cast<uint16_t>(s));
    return chunk("data", d);
  }
  std::vector<uint8_t> bytes() const {
    std::vector<uint8_t> out = {'R', 'I', 'F', 'F'};
    // The size covers "WAVE" and the body, but not the 8 bytes before them.
    put32(out, static_cast<uint32_t>(body.size() + 4));
    out.insert(out.end(), {'W', 'A', 'V', 'E'});
    out.insert(out.end(), body.begin(), body.end());
    return out;
  }
};

inline std::vector<uint8_t> pcm16Wav(uint32_t rate, uint16_t channels, const std::vector<int16_t>& samples) {
  return WavBuilder().fmt(1, channels, rate, 16).data16(samples).bytes();
}

}  // namespace eng::testing
