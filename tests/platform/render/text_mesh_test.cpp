#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/render/glyph_atlas.h"
#include "platform/render/text_mesh.h"
#include "platform/resources/paths.h"
#include "platform/resources/texture.h"
#include "render_fixture.h"

namespace eng {
namespace {

class TextMeshTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    text_ = GameObject::create("Value")->addComponent<TextMesh>();
    if (!text_->atlas()) GTEST_SKIP() << "no system font installed";
  }
  // Bounds of all glyph quads.
  Rect bounds() const {
    auto quads = text_->layout();
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (const auto& q : quads) {
      lo = min(lo, q.min);
      hi = max(hi, q.max);
    }
    return Rect::minMaxRect(lo.x, lo.y, hi.x, hi.y);
  }
  TextMesh* text_ = nullptr;
};

TEST_F(TextMeshTest, AnchorPlacesTheBlockAroundTheOrigin) {
  text_->setText("Hello\nWorld");
  text_->setAnchor(TextAnchor::UpperLeft);
  const Rect ul = bounds();
  EXPECT_GE(ul.xMin(), -0.05f);
  EXPECT_LE(ul.yMax(), 0.01f);
  text_->setAnchor(TextAnchor::MiddleCenter);
  const Rect mc = bounds();
  EXPECT_NEAR(mc.center().x, 0, 0.1f);
  EXPECT_NEAR(mc.center().y, 0, 0.25f);
  text_->setAnchor(TextAnchor::LowerRight);
  const Rect lr = bounds();
  EXPECT_LE(lr.xMax(), 0.05f);
  EXPECT_GE(lr.yMin(), -0.01f);
}

TEST_F(TextMeshTest, CharacterSizeScalesAndSpacesMakeNoQuads) {
  text_->setText("A B");
  EXPECT_EQ(text_->layout().size(), 2u);
  const float w1 = bounds().width;
  text_->setCharacterSize(2);
  EXPECT_NEAR(bounds().width, 2 * w1, 1e-4f);
  text_->setText("");
  EXPECT_TRUE(text_->layout().empty());
}

// On an atlas of its own: the shared system atlas outlives the test, so a
// character added by an earlier run (or test) would already be there.
TEST_F(TextMeshTest, NewCharactersGrowTheAtlasTexture) {
  std::ifstream in(defaultSystemFontPath(), std::ios::binary);
  auto atlas = GlyphAtlas::create({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
  ASSERT_TRUE(atlas) << "the system font was read for the shared atlas";
  const unsigned v = atlas->texture()->version();
  EXPECT_TRUE(atlas->glyph('A').visible);
  EXPECT_EQ(atlas->texture()->version(), v);  // ASCII is there from the start
  EXPECT_TRUE(atlas->glyph(U'é').visible);
  EXPECT_GT(atlas->texture()->version(), v);
  const unsigned grown = atlas->texture()->version();
  EXPECT_TRUE(atlas->glyph(U'é').visible);
  EXPECT_EQ(atlas->texture()->version(), grown);  // a character is added once
}

}  // namespace
}  // namespace eng
