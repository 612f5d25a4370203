// Encodes a short tone with libvorbis so the Ogg path is checked on real data.
#include <gtest/gtest.h>
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdlib>

#include "platform/resources/audio_decode.h"

namespace eng {
namespace {

// Gives a whole Ogg Vorbis file holding a 440 Hz sine at half amplitude, the same in each channel,
// or an empty vector if the encoder refuses the settings.
std::vector<uint8_t> encodeTone(int rate, int channels, int frames) {
  std::vector<uint8_t> out;
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, channels, rate, 0.4f) != 0) return out;
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 1);
  ogg_page page;
  ogg_packet packet;
  // The page points into storage of the stream that the next libogg call may reuse, so its bytes
  // are copied at once.
  auto append = [&] {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
  };

  ogg_packet header, headerComment, headerCode;
  vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
  // A decoder expects these three packets first and in this order. The flush after them closes the
  // page, so sound data starts on a new one.
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &headerComment);
  ogg_stream_packetin(&stream, &headerCode);
  while (ogg_stream_flush(&stream, &page)) append();

  // The buffer belongs to the encoder and holds one float array per channel, not interleaved
  // samples.
  float** buffer = vorbis_analysis_buffer(&dsp, frames);
  for (int c = 0; c < channels; ++c)
    for (int i = 0; i < frames; ++i) buffer[c][i] = 0.5f * std::sin(6.2831853f * 440.0f * i / rate);
  vorbis_analysis_wrote(&dsp, frames);
  // A count of zero marks the end of the input; without it the last blocks would not come out.
  vorbis_analysis_wrote(&dsp, 0);
  while (vorbis_analysis_blockout(&dsp, &block) == 1) {
    vorbis_analysis(&block, nullptr);
    vorbis_bitrate_addblock(&block);
    while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
      ogg_stream_packetin(&stream, &packet);
      while (ogg_stream_pageout(&stream, &page)) append();
    }
  }
  while (ogg_stream_flush(&stream, &page)) append();

  // Torn down in reverse order of setup, the info last because the encoder state refers to it.
  // Pages and packets own no memory here.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

TEST(OggDecode, DecodesAnEncodedTone) {
  const auto ogg = encodeTone(22050, 2, 22050 / 2);
  ASSERT_FALSE(ogg.empty());
  auto clip = decodeOgg("tone", ogg);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->sampleRate(), 22050);
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_NEAR(clip->length(), 0.5f, 0.01f);
  // Vorbis is lossy, so the peak is checked instead of single samples: an amplitude of 0.5 should
  // reach about 16384.
  int16_t peak = 0;
  for (int16_t s : clip->samples()) peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(s)));
  EXPECT_GT(peak, 8000);  // about half of full scale, not silence
}

}  // namespace
}  // namespace eng
