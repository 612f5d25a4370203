/*
 * Writes tiny pictures as PNG and decodes them again, comparing the RGBA bytes. The sample has no
 * two equal pixels, so a swapped row or channel shows up. Tests that touch the disk work in a
 * temporary folder of their own, and the failing cases must give false, an empty result or no
 * image.
 */
#include "platform/resources/image_io.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <iterator>

#include "platform/core/files.h"
#include "platform/core/log.h"
#include "test_files.h"

namespace eng {
namespace {

// A file that cannot be opened gives an empty vector, which decodeImage refuses, so a missing
// picture shows up as a failed decode.
std::vector<uint8_t> readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// 2 wide, 3 high; every pixel different, alpha included.
std::vector<uint8_t> sample() {
  std::vector<uint8_t> rgba;
  // No value passes 255, so the casts lose nothing: pixel 5, the right one of the last row, is
  // {50, 105, 195, 200}.
  for (int i = 0; i < 6; ++i) rgba.insert(rgba.end(), {uint8_t(10 * i), uint8_t(100 + i), uint8_t(200 - i), uint8_t(40 * i)});
  return rgba;
}

TEST(ImageIo, PngRoundTripKeepsPixelsAndRowOrder) {
  testing::TempDir dir;
  const std::string path = dir.path() + "/new/folder/shot.png";  // parents are created
  ASSERT_TRUE(writePng(path, 2, 3, sample()));
  auto image = decodeImage(readAll(path));
  ASSERT_TRUE(image.has_value());
  EXPECT_EQ(image->width, 2);
  EXPECT_EQ(image->height, 3);
  EXPECT_EQ(image->rgba, sample());

  auto inMemory = decodeImage(encodePng(2, 3, sample()));
  ASSERT_TRUE(inMemory.has_value());
  EXPECT_EQ(inMemory->rgba, sample());
}

TEST(ImageIo, BottomRowFirstIsFlippedOnWrite) {
  testing::TempDir dir;
  const std::string path = dir.path() + "/flip.png";
  ASSERT_TRUE(writePng(path, 2, 3, sample(), /*bottomRowFirst=*/true));
  auto image = decodeImage(readAll(path));
  ASSERT_TRUE(image.has_value());
  // A row is 2 pixels of 4 bytes, 8 in all: decoded row 0 must equal input bytes 16 to 23, and row
  // 2 bytes 0 to 7.
  const auto in = sample();
  for (int y = 0; y < 3; ++y)
    EXPECT_TRUE(std::equal(in.begin() + (2 - y) * 8, in.begin() + (3 - y) * 8, image->rgba.begin() + y * 8))
        << "row " << y;
}

TEST(ImageIo, RejectsBadSizesAndUnwritablePaths) {
  testing::TempDir dir;
  LogCapture cap;
  // 2 x 3 pixels take 24 bytes, so this buffer is one short.
  EXPECT_FALSE(writePng(dir.path() + "/a.png", 2, 3, std::vector<uint8_t>(23)));
  EXPECT_FALSE(writePng(dir.path() + "/b.png", 0, 0, {}));
  // The product of two negative sizes is positive and fits the 24 bytes, so the signs need a check
  // of their own.
  EXPECT_FALSE(writePng(dir.path() + "/c.png", -2, -3, std::vector<uint8_t>(24)));
  EXPECT_TRUE(encodePng(3, 3, sample()).empty());
  testing::writeText(dir.path() + "/file", "x");
  EXPECT_FALSE(writePng(dir.path() + "/file/under_a_file.png", 2, 3, sample()));
}

TEST(ImageIo, AFullDiskKeepsTheOldPicture) {
  testing::TempDir dir;
  const std::string path = dir.path() + "/shot.png";
  ASSERT_TRUE(writePng(path, 2, 3, sample()));
  const auto before = readAll(path);
  // The hook answers for each step of a write: an errno value makes that step fail, 0 lets it go
  // on. Here only the write itself meets a full disk.
  setWriteFaultForTests([](WriteStep step, const std::string&) { return step == WriteStep::Write ? ENOSPC : 0; });
  LogCapture cap;
  EXPECT_FALSE(writePng(path, 2, 3, std::vector<uint8_t>(24, 7)));
  // The hook is global and would make later tests fail to write.
  setWriteFaultForTests(nullptr);
  EXPECT_EQ(readAll(path), before);
  EXPECT_TRUE(cap.contains("The picture not saved"));
}

TEST(ImageIo, GarbageAndTruncatedDataGiveNothing) {
  LogCapture cap;
  EXPECT_FALSE(decodeImage({}).has_value());
  EXPECT_FALSE(decodeImage({'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'}).has_value());
  const auto png = encodePng(2, 3, sample());
  // With an empty result the loop below would run zero times and pass without checking anything.
  ASSERT_FALSE(png.empty());
  // Cut anywhere before the end of the pixel data (the 12-byte end marker is optional to the decoder).
  for (size_t n = 0; n + 12 < png.size(); ++n)
    EXPECT_FALSE(decodeImage(std::vector<uint8_t>(png.begin(), png.begin() + static_cast<long>(n))).has_value())
        << "length " << n;
}

}  // namespace
}  // namespace eng
