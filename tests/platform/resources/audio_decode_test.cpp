/*
 * Feeds WAV and Ogg bytes built in memory to the decoders, so no sound file is needed on disk.
 * WavBuilder chains chunks into a file image, and the decoder turns that image into a clip or into
 * null. Good files are compared by rate, channels, samples and length; broken ones must give null,
 * in most tests with a log line naming the format and the clip.
 */
#include "platform/resources/audio_decode.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "test_files.h"

namespace eng {
namespace {

using testing::WavBuilder;

TEST(WavDecode, ReadsPcmLayouts) {
  struct Case {
    const char* label;
    std::vector<uint8_t> file;
    int rate;
    int channels;
    // Interleaved, one value per channel in turn, so the count is frames times channels.
    std::vector<int16_t> samples;
  };
  // The 8-bit case shows the widening to 16 bits: 255 becomes (255 - 128) << 8 = 32512, and 192
  // becomes 64 << 8 = 16384.
  const std::vector<Case> cases = {
      {"mono 16-bit", testing::pcm16Wav(22050, 1, {0, 1000, -1000, 32767, -32768}), 22050, 1,
       {0, 1000, -1000, 32767, -32768}},
      {"stereo 16-bit", testing::pcm16Wav(44100, 2, {1, -1, 2, -2}), 44100, 2, {1, -1, 2, -2}},
      // Unsigned 8-bit: 128 is silence, 0 the lowest value.
      {"mono 8-bit", WavBuilder().fmt(1, 1, 8000, 8).chunk("data", {128, 255, 0, 192}).bytes(), 8000, 1,
       {0, 127 << 8, -32768, 64 << 8}},
      {"extensible 16-bit", WavBuilder().fmt(0xFFFE, 2, 48000, 16).data16({5, 6}).bytes(), 48000, 2, {5, 6}},
      // An odd-sized chunk before the samples is padded to an even length.
      {"odd chunk before data",
       WavBuilder().fmt(1, 1, 11025, 16).chunk("LIST", {'a', 'b', 'c'}).data16({7, 8}).bytes(), 11025, 1,
       {7, 8}},
      {"no samples", testing::pcm16Wav(8000, 1, {}), 8000, 1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    auto clip = decodeWav("clip", c.file);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->sampleRate(), c.rate);
    EXPECT_EQ(clip->channels(), c.channels);
    EXPECT_EQ(clip->samples(), c.samples);
    // The division of the counts is a whole-number one and gives frames: 4 samples in 2 channels
    // are 2 frames, lasting 2 / 44100 s.
    EXPECT_FLOAT_EQ(clip->length(), static_cast<float>(c.samples.size() / c.channels) / c.rate);
  }
}

TEST(WavDecode, LengthIsFramesOverRate) {
  auto clip = decodeWav("clip", testing::pcm16Wav(100, 2, std::vector<int16_t>(300)));
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->frames(), 150u);
  EXPECT_FLOAT_EQ(clip->length(), 1.5f);
}

TEST(WavDecode, RejectsBrokenAndUnsupportedFiles) {
  // Kept as a builder and copied for each case that needs a good format, so a chunk added to one
  // copy does not reach the others.
  const auto fmt16 = WavBuilder().fmt(1, 1, 8000, 16);
  std::vector<uint8_t> fmtOnly = WavBuilder(fmt16).bytes();
  std::vector<uint8_t> notWave = testing::pcm16Wav(8000, 1, {1});
  // Byte 8 follows the "RIFF" tag and the 4-byte size, so this turns "WAVE" into "XAVE".
  notWave[8] = 'X';
  struct Case {
    const char* label;
    std::vector<uint8_t> file;
  };
  const std::vector<Case> cases = {
      {"empty", {}},
      {"header only", {'R', 'I', 'F', 'F'}},
      {"not WAVE", notWave},
      {"no chunks", WavBuilder().bytes()},
      {"format only", fmtOnly},
      {"data before format", WavBuilder().data16({1}).fmt(1, 1, 8000, 16).bytes()},
      {"format chunk too short", WavBuilder().chunk("fmt ", {1, 0, 1, 0}).data16({1}).bytes()},
      {"data longer than file", WavBuilder(fmt16).chunk("data", {1, 2}, 4000).bytes()},
      {"huge chunk size", WavBuilder(fmt16).chunk("data", {1, 2}, 0xFFFFFFFFu).bytes()},
      {"24-bit", WavBuilder().fmt(1, 1, 8000, 24).chunk("data", {1, 2, 3}).bytes()},
      {"float", WavBuilder().fmt(3, 1, 8000, 32).chunk("data", {0, 0, 0, 0}).bytes()},
      {"zero channels", WavBuilder().fmt(1, 0, 8000, 16, 2).data16({1}).bytes()},
      {"zero rate", WavBuilder().fmt(1, 1, 0, 16).data16({1}).bytes()},
      {"bad block align", WavBuilder().fmt(1, 2, 8000, 16, 3).data16({1, 2}).bytes()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    LogCapture cap;
    EXPECT_EQ(decodeWav("broken", c.file), nullptr);
    EXPECT_TRUE(cap.contains("WAV 'broken'"));
  }
}

TEST(WavDecode, EveryTruncationFailsCleanly) {
  // Cut a good file at every length: never a crash or a read past the end.
  const auto full = WavBuilder().fmt(1, 2, 8000, 16).chunk("LIST", {'x'}).data16({1, 2, 3, 4, 5, 6}).bytes();
  // The samples come last, so every shorter length loses something the decoder needs. The one-byte
  // LIST chunk also puts a cut at its padding byte.
  LogCapture cap;
  for (size_t n = 0; n < full.size(); ++n) {
    std::vector<uint8_t> cut(full.begin(), full.begin() + static_cast<long>(n));
    EXPECT_EQ(decodeWav("cut", cut), nullptr) << "length " << n;
  }
  EXPECT_NE(decodeWav("whole", full), nullptr);
}

TEST(OggDecode, GarbageGivesNull) {
  LogCapture cap;
  EXPECT_EQ(decodeOgg("noise", {}), nullptr);
  // Starts like a real Ogg page but ends inside the page header, so matching the first four bytes
  // is not enough.
  EXPECT_EQ(decodeOgg("noise", {'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0}), nullptr);
  EXPECT_TRUE(cap.contains("OGG 'noise'"));
}

}  // namespace
}  // namespace eng
