/*
 * Checks the in-memory rules of textures and audio clips, and the hook that frees a texture's GL
 * copy. No real GL is needed: the tests set glHandle and uploadedVersion by hand, as an uploader
 * would. The release hook is shared by all textures, so the test that installs it also clears it.
 */
#include "platform/resources/texture.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/resources/audio_clip.h"

namespace eng {
namespace {

TEST(Texture, CreateChecksThatPixelsFitTheSize) {
  struct Case {
    int w, h;
    size_t bytes;
    bool ok;
  };
  // 2 x 3 pixels at 4 bytes each need 24. The last two cases catch bad arithmetic: -1 * -4 * 4 is
  // a positive 16, and 65536 * 65536 * 4 wraps to 0 in 32 bits.
  const Case cases[] = {{2, 3, 24, true}, {0, 0, 0, true}, {2, 3, 23, false}, {2, 3, 25, false},
                        {-1, -4, 16, false}, {65536, 65536, 0, false}};
  LogCapture cap;
  for (const auto& c : cases) {
    auto t = Texture::create("t", c.w, c.h, std::vector<uint8_t>(c.bytes));
    EXPECT_EQ(t != nullptr, c.ok) << c.w << "x" << c.h << " with " << c.bytes;
  }
}

TEST(Texture, PixelIsReadFromTheTopRow) {
  std::vector<uint8_t> rgba(2 * 2 * 4, 0);
  // The byte offset is 4 * (y * width + x) + channel.
  rgba[4 * 1 + 0] = 255;  // (1, 0): top row, right
  rgba[4 * 2 + 3] = 9;    // (0, 1): bottom row, left
  auto t = Texture::create("t", 2, 2, rgba);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->pixel(1, 0)[0], 255);
  EXPECT_EQ(t->pixel(0, 1)[3], 9);
  EXPECT_EQ(t->pixel(2, 0), (std::array<uint8_t, 4>{0, 0, 0, 0}));
  EXPECT_EQ(t->pixel(0, -1), (std::array<uint8_t, 4>{0, 0, 0, 0}));
}

TEST(Texture, SetPixelsBumpsVersionAndAsksForUpload) {
  auto t = Texture::create("t", 1, 1, {1, 2, 3, 4});
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(t->needsUpload());
  // Handle and version together play a finished upload.
  t->glHandle = 7;
  t->uploadedVersion = t->version();
  EXPECT_FALSE(t->needsUpload());

  const unsigned before = t->version();
  ASSERT_TRUE(t->setPixels(1, 2, {0, 0, 0, 0, 9, 9, 9, 9}));
  EXPECT_EQ(t->version(), before + 1);
  EXPECT_EQ(t->height(), 2);
  EXPECT_TRUE(t->needsUpload());

  LogCapture cap;
  EXPECT_FALSE(t->setPixels({1, 2, 3}));  // wrong size: kept as it was
  EXPECT_EQ(t->version(), before + 1);
  EXPECT_EQ(t->pixel(0, 1)[0], 9);
}

TEST(AudioClip, CreateRejectsBadFormats) {
  LogCapture cap;
  EXPECT_EQ(AudioClip::create("a", 0, 1, {}), nullptr);
  EXPECT_EQ(AudioClip::create("a", 8000, 0, {}), nullptr);
  // Three samples cannot be shared out evenly between two channels.
  EXPECT_EQ(AudioClip::create("a", 8000, 2, {1, 2, 3}), nullptr);
  auto clip = AudioClip::create("a", 4, 2, {1, 2, 3, 4});
  ASSERT_NE(clip, nullptr);
  // 4 samples over 2 channels are 2 frames, which last half a second at 4 Hz.
  EXPECT_FLOAT_EQ(clip->length(), 0.5f);
}

}  // namespace
}  // namespace eng

namespace {
// At namespace scope because the release callback captures nothing.
std::vector<unsigned> g_released;
}  // namespace

TEST(TextureGpuRelease, ADyingTextureFreesItsGlCopyOnlyWhileAContextIsThere) {
  g_released.clear();
  eng::Texture::setGpuRelease([](unsigned handle) { g_released.push_back(handle); });
  {
    auto uploaded = eng::Texture::create("a", 1, 1, std::vector<uint8_t>(4, 255));
    auto never = eng::Texture::create("b", 1, 1, std::vector<uint8_t>(4, 255));
    uploaded->glHandle = 7;
  }
  // The texture that never got a handle adds no entry.
  EXPECT_EQ(g_released, (std::vector<unsigned>{7}));
  eng::Texture::setGpuRelease(nullptr);
  {
    auto late = eng::Texture::create("c", 1, 1, std::vector<uint8_t>(4, 255));
    late->glHandle = 9;  // the context is gone: nothing to call
  }
  EXPECT_EQ(g_released, (std::vector<unsigned>{7}));
}
