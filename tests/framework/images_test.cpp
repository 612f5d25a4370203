// The interface texture cache over a temporary asset folder.
#include "framework/images.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/resources/image_io.h"
#include "platform/resources/resources.h"

namespace {

// Runs Images::getTexture and Images::ReleaseAllImages against real PNG files in a temporary asset
// folder. Two caches are in play, the map inside Images and the one inside eng::Resources, and
// tests tell them apart by unloading from one, deleting files or watching a texture through a weak
// pointer. Both are global, so SetUp and TearDown clear them, and TearDown puts the earlier asset
// root back.
class ImagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "images_test_XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs the string's writable buffer, and
    // `pattern` holds the real folder name only afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    previousRoot_ = eng::Resources::assetRoot();
    eng::Resources::resetForTests();
    eng::Resources::setAssetRoot(root_);
    Images::imageCache().clear();
  }
  void TearDown() override {
    Images::imageCache().clear();
    eng::Resources::resetForTests();
    eng::Resources::setAssetRoot(previousRoot_);
    std::error_code ec;
    // With an error code passed in, a folder that cannot be removed is reported there instead of
    // thrown out of the tear-down.
    std::filesystem::remove_all(root_, ec);
  }

  // Writes TEXTURES/<name>.png, width x 1 pixels.
  void writeTexture(IMAGE_TYPE id, int width) {
    // Four bytes per pixel and one row, so width 3 needs 12 bytes. The width also lets a test
    // recognise which file was loaded.
    const std::vector<uint8_t> rgba(static_cast<size_t>(width) * 4, 200);
    ASSERT_TRUE(eng::writePng(root_ + "/" + Images::TextureResourcePath(id) + ".png", width, 1, rgba));
  }

  std::string root_;
  std::string previousRoot_;
};

TEST_F(ImagesTest, PathIsTheMemberName) {
  EXPECT_EQ(Images::TextureResourcePath(IMAGE_TYPE::BTN_PLAY_ACTIVE), "TEXTURES/BTN_PLAY_ACTIVE");
  EXPECT_EQ(Images::TextureResourcePath(IMAGE_TYPE::TEXT_NIDDLE), "TEXTURES/TEXT_NIDDLE");
  // The count is one past the last member, so it has no name and gives an empty path.
  EXPECT_EQ(Images::TextureResourcePath(static_cast<IMAGE_TYPE>(IMAGE_TYPE_COUNT)), "");
}

TEST_F(ImagesTest, MissingTextureIsLookedUpAgainUntilItAppears) {
  EXPECT_EQ(Images::getTexture(IMAGE_TYPE::BTN_PLAY_NORMAL), nullptr);
  EXPECT_EQ(Images::getTexture(IMAGE_TYPE::BTN_PLAY_NORMAL), nullptr);

  writeTexture(IMAGE_TYPE::BTN_PLAY_NORMAL, 3);
  auto texture = Images::getTexture(IMAGE_TYPE::BTN_PLAY_NORMAL);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 3);
  EXPECT_EQ(texture->name(), "BTN_PLAY_NORMAL");
  // A miss leaves an entry in the map too, so the later success has to replace it with the loaded
  // texture.
  EXPECT_EQ(Images::imageCache().at(IMAGE_TYPE::BTN_PLAY_NORMAL), texture);
}

TEST_F(ImagesTest, CachedTextureIsTheSameObjectWithoutAReload) {
  writeTexture(IMAGE_TYPE::TEX_GUIDE_1, 2);
  auto first = Images::getTexture(IMAGE_TYPE::TEX_GUIDE_1);
  ASSERT_NE(first, nullptr);

  // Out of the resource cache, so only our own cache can still give `first`.
  eng::Resources::unload(first);
  // With the file gone as well, a fresh load could not succeed, so getting `first` back proves the
  // cache hit.
  std::filesystem::remove(root_ + "/TEXTURES/TEX_GUIDE_1.png");
  EXPECT_EQ(Images::getTexture(IMAGE_TYPE::TEX_GUIDE_1), first);
  EXPECT_EQ(Images::imageCache().size(), 1u);
}

TEST_F(ImagesTest, ReleaseEmptiesTheCacheAndFreesWhatOnlyItHeld) {
  writeTexture(IMAGE_TYPE::TEX_BG_MENU, 2);
  writeTexture(IMAGE_TYPE::TEX_MENU_BG, 2);
  // The returned shared pointer dies at the end of this statement and a weak pointer owns nothing,
  // so from here only the caches keep the texture alive.
  std::weak_ptr<eng::Texture> onlyCached = Images::getTexture(IMAGE_TYPE::TEX_BG_MENU);
  auto heldByScreen = Images::getTexture(IMAGE_TYPE::TEX_MENU_BG);
  ASSERT_FALSE(onlyCached.expired());

  Images::ReleaseAllImages();
  EXPECT_TRUE(Images::imageCache().empty());
  EXPECT_TRUE(onlyCached.expired());
  EXPECT_EQ(heldByScreen->width(), 2);  // holders keep theirs

  // The next pass loads again.
  EXPECT_NE(Images::getTexture(IMAGE_TYPE::TEX_BG_MENU), nullptr);
}

TEST_F(ImagesTest, ReleaseOnAnEmptyCacheUnloadsNothing) {
  writeTexture(IMAGE_TYPE::TEX_BG_MENU, 2);
  writeTexture(IMAGE_TYPE::TEX_BG_LOADING, 2);
  Images::getTexture(IMAGE_TYPE::TEX_BG_MENU);
  Images::ReleaseAllImages();

  // Loaded past the cache and held by nobody: only an unload would free it.
  std::weak_ptr<eng::Texture> loose = eng::Resources::load<eng::Texture>("TEXTURES/TEX_BG_LOADING");
  ASSERT_FALSE(loose.expired());
  Images::ReleaseAllImages();
  EXPECT_FALSE(loose.expired());

  // An entry for a missing picture still counts as a cache with something in it.
  EXPECT_EQ(Images::getTexture(IMAGE_TYPE::TEX_LOCK), nullptr);
  // The map now has one entry, so this release does its full work, and its unload frees `loose`
  // although Images never held it.
  Images::ReleaseAllImages();
  EXPECT_TRUE(loose.expired());
}

TEST_F(ImagesTest, ValueOutsideTheEnumDrawsNothingAndLoadsNothing) {
  eng::LogCapture capture;
  // One value below the range, the first one past it and one well beyond.
  for (int32_t bad : {-1, IMAGE_TYPE_COUNT, IMAGE_TYPE_COUNT + 40}) {
    EXPECT_EQ(Images::getTexture(static_cast<IMAGE_TYPE>(bad)), nullptr) << bad;
  }
  // Unlike a missing picture inside the enum, a value outside it leaves no entry behind.
  EXPECT_TRUE(Images::imageCache().empty());
  EXPECT_FALSE(capture.contains("Resources:"));
}

}  // namespace
