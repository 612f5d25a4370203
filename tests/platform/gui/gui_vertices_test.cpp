// The window renderer's vertex building, without a window: every visible
// glyph and image is one quad where the draw list put it, batches split where
// the texture or clip changes, and glyph quads are made once per cached
// layout. (That a steady frame allocates nothing is checked with the busy
// scene of tests/platform/render/steady_frame_alloc_test.cpp.)
#include <algorithm>
#include <cmath>
#include <string>

#include "gui_fixture.h"
#include "platform/gui/font_face.h"
#include "platform/gui/gui_vertices.h"
#include "platform/gui/text_glyphs.h"

namespace eng::testing {
namespace {

class GuiVerticesTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    gui.setRenderer(&built);
  }
  void TearDown() override {
    gui.setRenderer(nullptr);
    GuiTest::TearDown();
  }
  // Glyphs a text shows (its characters but spaces).
  static size_t inked(const std::string& text) {
    size_t n = 0;
    for (char ch : text) n += ch != ' ';
    return n;
  }
  GuiVertexBuilder built;
};

TEST_F(GuiVerticesTest, EveryGlyphIsOneQuadOnItsLineInTheTextColour) {
  GuiStyle style = Gui::skin().label;
  style.fontSize = 20;
  style.normal.textColor = Color(1, 0.5f, 0, 1);
  const std::string text = "Score 120\nfor 3";
  layer([&] { Gui::label({100, 50, 300, 100}, text, style); });
  frame();
  const DrawCommand* c = drawn().findText(text);
  ASSERT_NE(c, nullptr);
  ASSERT_EQ(built.quadCount(), inked(text) - 1);  // the line break draws nothing
  ASSERT_EQ(built.batches().size(), 1u);
  const GuiBatch& b = built.batches()[0];
  EXPECT_NE(b.glyphs, nullptr);
  EXPECT_EQ(b.image, nullptr);
  EXPECT_EQ(b.quadCount, built.quadCount());
  EXPECT_FALSE(b.clipped);
  const auto v = built.vertices();
  const uint8_t* rgba = reinterpret_cast<const uint8_t*>(&v[0].rgba);
  EXPECT_EQ(rgba[0], 255);
  EXPECT_EQ(rgba[1], 128);
  EXPECT_EQ(rgba[2], 0);
  EXPECT_EQ(rgba[3], 255);
  // Each quad lies in the text's bounds, on its own line, left to right.
  const auto lines = drawn().linesOf(*c);
  ASSERT_EQ(lines.size(), 2u);
  for (size_t q = 0; q < built.quadCount(); ++q) {
    const GuiVertex* quad = &v[q * 4];
    EXPECT_LT(quad[0].x, quad[1].x);
    EXPECT_LT(quad[0].y, quad[3].y);
    EXPECT_GE(quad[0].x, c->textBounds.x - 2);
    EXPECT_LE(quad[2].x, c->textBounds.xMax() + 2);
    const float lineTop = q < inked("Score 120") ? lines[0].y : lines[1].y;
    EXPECT_GE(quad[0].y, lineTop - 2);
    EXPECT_LE(quad[2].y, lineTop + c->font->lineHeight(20) + 2);
  }
}

TEST_F(GuiVerticesTest, BatchesSplitWhereTheTextureOrClipChanges) {
  auto red = solidTexture("Red"), blue = solidTexture("Blue");
  Vec2 scroll{0, 0};
  layer([&] {
    Gui::drawTexture({0, 0, 50, 50}, red);
    Gui::drawTexture({60, 0, 50, 50}, red);  // same texture: same batch
    Gui::drawTexture({120, 0, 50, 50}, blue);
    Gui::label({0, 100, 200, 30}, "Title");
    scroll = Gui::beginScrollView({300, 100, 200, 100}, scroll, {0, 0, 180, 600});
    for (int i = 0; i < 20; ++i) Gui::label({0, 30.0f * i, 180, 30}, "Row " + std::to_string(i));
    Gui::endScrollView();
  });
  frame();
  const auto& batches = built.batches();
  ASSERT_GE(batches.size(), 4u);
  EXPECT_EQ(batches[0].image, red.get());
  EXPECT_EQ(batches[0].quadCount, 2u);
  EXPECT_EQ(batches[1].image, blue.get());
  EXPECT_NE(batches[2].glyphs, nullptr);
  EXPECT_FALSE(batches[2].clipped);
  EXPECT_EQ(batches[2].quadCount, inked("Title"));
  // The rows are drawn clipped to the view; rows scrolled out make no quads.
  uint32_t rowQuads = 0, total = 0;
  for (const GuiBatch& b : batches) {
    total += b.quadCount;
    if (b.glyphs && b.clipped) {
      rowQuads += b.quadCount;
      EXPECT_FLOAT_EQ(b.clip[1], 100);
      EXPECT_FLOAT_EQ(b.clip[3], 200);
    }
  }
  EXPECT_EQ(total, built.quadCount());
  EXPECT_GT(rowQuads, 0u);
  EXPECT_LT(rowQuads, 8 * inked("Row 10"));  // about 4 rows show, not 20
}

TEST_F(GuiVerticesTest, GlyphQuadsAreMadeOncePerLayoutAndFollowTheText) {
  float x = 10;
  std::string score = "Score 1";
  layer([&] { Gui::label({x, 10, 300, 40}, score); });
  frame();
  const uint64_t made = built.glyphRunsMade();
  EXPECT_EQ(made, 1u);
  const float firstX = built.vertices()[0].x;
  x = 50;  // moved: the same quads, placed anew
  frame();
  EXPECT_EQ(built.glyphRunsMade(), made);
  EXPECT_FLOAT_EQ(built.vertices()[0].x, firstX + 40);
  score = "Score 2";  // a new text: a new layout, new quads
  frame();
  EXPECT_EQ(built.glyphRunsMade(), made + 1);
  // Without the layout cache every text is made afresh, and drawn the same.
  const float cachedX = built.vertices()[0].x;
  gui.setTextLayoutCache(false);
  frame(2);
  EXPECT_EQ(built.glyphRunsMade(), made + 3);
  EXPECT_FLOAT_EQ(built.vertices()[0].x, cachedX);
}

TEST_F(GuiVerticesTest, TheGuiMatrixTurnsAndScalesTheQuads) {
  layer([&] {
    Gui::setMatrix(Mat4::trs({200, 200, 0}, Quat::euler({0, 0, 90}), {2, 2, 1}));
    Gui::drawTexture({0, 0, 10, 20}, solidTexture("T"));
  });
  frame();
  ASSERT_EQ(built.quadCount(), 1u);
  const auto v = built.vertices();
  const DrawCommand& c = drawn().commands[0];
  for (int k = 0; k < 4; ++k) {
    const Vec2 local[4] = {{0, 0}, {10, 0}, {10, 20}, {0, 20}};
    const Vec2 want = c.transform.apply(local[k]);
    EXPECT_NEAR(v[k].x, want.x, 1e-3f);
    EXPECT_NEAR(v[k].y, want.y, 1e-3f);
  }
  // Turned a quarter: the quad's top edge runs down the screen, twice as long.
  EXPECT_NEAR(std::fabs(v[1].y - v[0].y), 20, 1e-3f);
  EXPECT_NEAR(v[1].x, v[0].x, 1e-3f);
}

TEST_F(GuiVerticesTest, AFullAtlasPageGoesOnToTheNextAndStartsOverWhenTooMany) {
  // Hundreds of large glyphs: more than four pages' worth.
  std::string text;
  for (char32_t cp = 0x21; cp < 0x7F; ++cp) appendUtf8(text, cp);
  for (char32_t cp = 0xC0; cp < 0x24F; ++cp) appendUtf8(text, cp);
  for (char32_t cp = 0x391; cp < 0x3CA; ++cp) appendUtf8(text, cp);
  for (char32_t cp = 0x410; cp < 0x450; ++cp) appendUtf8(text, cp);
  GuiStyle big = Gui::skin().label;
  big.fontSize = 250;
  big.wordWrap = false;
  layer([&] { Gui::label({0, 0, 100000, 300}, text, big); });
  frame();
  std::vector<const GlyphPage*> pages;
  for (const GuiBatch& b : built.batches())
    if (std::find(pages.begin(), pages.end(), b.glyphs) == pages.end()) pages.push_back(b.glyphs);
  EXPECT_GE(pages.size(), GuiGlyphAtlas::kMaxPages);
  const uint64_t made = built.glyphRunsMade();
  const size_t quads = built.quadCount();
  // The next frame starts the atlas over (the text's quads are made again), on the same pages.
  frame();
  EXPECT_EQ(built.glyphRunsMade(), made + 1);
  EXPECT_EQ(built.quadCount(), quads);
  for (const GuiBatch& b : built.batches())
    EXPECT_NE(std::find(pages.begin(), pages.end(), b.glyphs), pages.end());
}

}  // namespace
}  // namespace eng::testing
