// Text layout (anchors, wrapping) on the real font, and skins built in code or loaded as resources.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "gui_fixture.h"
#include "platform/core/log.h"
#include "platform/gui/font_face.h"
#include "platform/gui/text_layout.h"
#include "platform/resources/font.h"
#include "platform/resources/image_io.h"
#include "platform/resources/paths.h"
#include "platform/resources/resources.h"

namespace eng::testing {
namespace {

// The test relies on TextAnchor values running left to right and then top to bottom, so that a % 3
// gives the column and a / 3 the row. Each label's own text is its anchor's name, which the
// failure messages then show.
TEST_F(GuiTest, LabelTextSitsAtEachOfTheNineAnchors) {
  const Rect r{100, 100, 300, 200};
  GuiStyle style;
  style.fontSize = 20;
  layer([&] {
    for (int a = 0; a < 9; ++a) {
      style.alignment = static_cast<TextAnchor>(a);
      Gui::label(r, textAnchorName(style.alignment), style);  // the shared style is mutated between calls
    }
  });
  frame();
  ASSERT_EQ(drawn().size(), 9u);
  for (int a = 0; a < 9; ++a) {
    const DrawCommand& c = drawn().commands[static_cast<size_t>(a)];
    ASSERT_NE(c.font, nullptr) << "the system font is measured, not estimated";
    EXPECT_EQ(c.alignment, static_cast<TextAnchor>(a));
    EXPECT_EQ(c.fontSize, 20);
    const Rect& t = c.textBounds;
    // The text has to be narrower than the rect: if it were as wide, its left edge, centre and
    // right edge would match all three columns at once and a wrong anchor would still pass.
    EXPECT_GT(t.width, 20);
    EXPECT_LT(t.width, r.width);
    const float wantX[] = {r.x, r.center().x, r.xMax()};
    const float gotX[] = {t.x, t.center().x, t.xMax()};
    const float wantY[] = {r.y, r.center().y, r.yMax()};
    const float gotY[] = {t.y, t.center().y, t.yMax()};
    // For a = 5, a % 3 = 2 compares right edges, wanted at 400, and a / 3 = 1 compares vertical
    // centres, wanted at 200.
    EXPECT_NEAR(gotX[a % 3], wantX[a % 3], 0.01f) << c.text;
    EXPECT_NEAR(gotY[a / 3], wantY[a / 3], 0.01f) << c.text;
  }
}

TEST_F(GuiTest, LabelBreaksLinesAtNewlinesAndWrapsWords) {
  const std::string text = "the quick brown fox jumps over the lazy dog";
  GuiStyle wrap, nowrap;
  wrap.fontSize = nowrap.fontSize = 20;
  wrap.wordWrap = true;
  layer([&] {
    // The checks below find these labels by index, so their order here matters: 0 wraps, 1 is the
    // same text unwrapped, 2 has a line break of its own.
    Gui::label({0, 0, 120, 300}, text, wrap);
    Gui::label({0, 0, 120, 300}, text, nowrap);
    Gui::label({0, 0, 120, 300}, "TOP\r\nSCORE", nowrap);
  });
  frame();
  ASSERT_EQ(drawn().size(), 3u);
  const DrawCommand& w = drawn().commands[0];
  EXPECT_GT(w.lineCount, 2u);
  std::string rejoined;
  // The space at a wrap belongs to neither line, so no part may start or end with one. Joining the
  // parts with single spaces must give the text back, which catches a word that is lost, repeated
  // or out of order. TextLine's begin and end are byte offsets into the command's text, with end
  // exclusive.
  for (const TextLine& line : drawn().linesOf(w)) {
    EXPECT_LE(line.width, 120.0f);
    const std::string part = w.text.substr(line.begin, line.end - line.begin);
    EXPECT_NE(part.front(), ' ');
    EXPECT_NE(part.back(), ' ');
    rejoined += (rejoined.empty() ? "" : " ") + part;
  }
  EXPECT_EQ(rejoined, text);
  EXPECT_EQ(drawn().commands[1].lineCount, 1u);
  EXPECT_GT(drawn().commands[1].textBounds.width, 120.0f) << "overflows when not wrapping";
  const DrawCommand& two = drawn().commands[2];
  // "\r\n" counts as one break, giving two lines rather than three, and the '\r' is left out of
  // the first line: "TOP" is bytes 0 to 3.
  ASSERT_EQ(two.lineCount, 2u);
  const TextLine first = drawn().linesOf(two)[0];
  EXPECT_EQ(two.text.substr(first.begin, first.end - first.begin), "TOP");
}

TEST(TextLayout, LongWordBreaksInsideWhenAloneTooWide) {
  // The font file is read whole and the lambda is called on the spot, so layoutText can be tested
  // on a real face without the GUI fixture.
  auto face = FontFace::create("sys", [] {
    std::ifstream in(defaultSystemFontPath(), std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }());
  ASSERT_NE(face, nullptr);
  std::vector<TextLine> lines;
  layoutText(face.get(), 20, "WWWWWWWWWW", {0, 0, 60, 100}, TextAnchor::UpperLeft, true, lines);
  ASSERT_GT(lines.size(), 1u);
  for (const TextLine& l : lines) {
    EXPECT_GT(l.end, l.begin) << "no empty line and no endless loop";
    EXPECT_LE(l.width, 60.0f);
  }
  lines.clear();
  // Neither letter fits in half a unit, so each gets a line of its own and the space between them
  // adds none: two lines in all.
  layoutText(face.get(), 20, "a b", {0, 0, 0.5f, 100}, TextAnchor::UpperLeft, true, lines);
  EXPECT_EQ(lines.size(), 2u) << "a rect narrower than one letter still places every character";
}

TEST(Utf8, DecodesAndRejectsBrokenSequences) {
  struct Case {
    std::string bytes;
    std::vector<char32_t> cps;
  };
  // A broken sequence costs one U+FFFD and decoding goes on at the first byte that cannot belong
  // to it: after \xE2 the '(' is still read as itself, and the stray \xA1 gives a second U+FFFD.
  // The literal "\xFF" "a" is split because the hex escape would otherwise take in the 'a'.
  const Case cases[] = {
      {"A\xC3\xA9", {U'A', 0xE9}},
      {"\xE2\x82\xAC", {0x20AC}},
      {"\xF0\x9F\x8F\x8F", {0x1F3CF}},
      {"\xC3", {0xFFFD}},         // cut short
      {"\xE2\x28\xA1", {0xFFFD, U'(', 0xFFFD}},
      {"\xFF" "a", {0xFFFD, U'a'}},
  };
  for (const Case& c : cases) {
    std::vector<char32_t> got;
    // The loop has no increment: decodeUtf8 moves i on by itself and must do so on bad bytes too,
    // or the loop would never end.
    for (size_t i = 0; i < c.bytes.size();) got.push_back(decodeUtf8(c.bytes.data(), c.bytes.size(), i));
    EXPECT_EQ(got, c.cps);
  }
  std::string out;
  // These four code points take 1, 2, 3 and 4 bytes, so every encoded length is covered, 10 bytes
  // in all.
  for (char32_t cp : {U'A', char32_t{0xE9}, char32_t{0x20AC}, char32_t{0x1F3CF}}) appendUtf8(out, cp);
  EXPECT_EQ(out, "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8F\x8F");
}

// Gives each test an empty temporary directory as asset root, so that skins, fonts and textures
// are loaded from files the test itself writes.
class GuiSkinTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    std::string pattern = (std::filesystem::temp_directory_path() / "eng_gui_XXXXXX").string();
    // mkdtemp replaces the six X's in place, so it needs the string's own writable buffer, and
    // pattern holds the real path only after the call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    Resources::resetForTests();
    GuiSkin::registerLoader();  // the reset puts the loaders back to the built-in ones
    Resources::setAssetRoot(dir_);
  }
  void TearDown() override {
    Resources::resetForTests();
    Resources::setAssetRoot("");
    std::error_code ec;
    // The error_code overload keeps a failed clean-up from throwing out of TearDown.
    std::filesystem::remove_all(dir_, ec);
    GuiTest::TearDown();
  }
  // Parent directories are made first because ofstream does not create them. The stream is a
  // temporary that closes at the end of its statement, so a load on the next line sees the whole
  // file.
  void write(const std::string& rel, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(dir_ + "/" + rel).parent_path());
    std::ofstream(dir_ + "/" + rel, std::ios::binary) << text;
  }
  std::string dir_;
};

TEST_F(GuiSkinTest, SkinLoadsAsAResourceAndStylesTheSkinLabel) {
  std::filesystem::create_directories(dir_ + "/Font");
  std::filesystem::copy_file(defaultSystemFontPath(), dir_ + "/Font/Game.ttf");
  // 2 x 2 pixels of 4 bytes each make the 16 bytes.
  ASSERT_TRUE(writePng(dir_ + "/TEXTURES/BTN.png", 2, 2, std::vector<uint8_t>(16, 200)));
  write("FontSkin/FontSkin.json", R"({
    "font": "Font/Game", "fontSize": 18,
    "label": {"fontSize": 24, "textColor": [1, 0.5, 0, 1], "alignment": "MiddleCenter", "wordWrap": true},
    "button": {"normal": {"background": "TEXTURES/BTN", "textColor": [0, 0, 1]}}
  })");
  auto skin = Resources::load<GuiSkin>("FontSkin/FontSkin");
  ASSERT_NE(skin, nullptr);
  EXPECT_EQ(skin->name(), "FontSkin");
  ASSERT_NE(skin->font, nullptr);
  EXPECT_EQ(skin->font->name(), "Game");
  EXPECT_EQ(skin->label.fontSize, 24);
  EXPECT_EQ(skin->label.alignment, TextAnchor::MiddleCenter);
  EXPECT_TRUE(skin->label.wordWrap);
  EXPECT_EQ(skin->label.normal.textColor, (Color{1, 0.5f, 0, 1}));
  // The JSON gives three components here, and alpha is then 1.
  EXPECT_EQ(skin->button.normal.textColor, (Color{0, 0, 1, 1}));
  ASSERT_NE(skin->box.normal.background, nullptr) << "styles left out keep the built-in look";

  layer([&] {
    Gui::setSkin(skin);
    Gui::skin().label.normal.textColor = Color::white();  // mutated in place, as the game does
    Gui::label({0, 0, 200, 50}, "Runs");
    Gui::button({0, 100, 200, 50}, "Go");
    Gui::setSkin(nullptr);
  });
  frame();
  const DrawCommand* label = drawn().findText("Runs");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->fontSize, 24);
  // The file says orange, so white shows that the change made through Gui::skin() reached the
  // draw.
  EXPECT_EQ(label->color, Color::white());
  EXPECT_EQ(label->font->name(), "Game");
  EXPECT_EQ(drawn().findText("Go")->fontSize, 18) << "a style without a size takes the skin's";
  EXPECT_NE(drawn().findTexture("BTN"), nullptr);
}

TEST_F(GuiSkinTest, BadSkinsLoadEmptyOrFallBack) {
  LogCapture cap;
  write("Skins/Broken.json", "{ not json");
  EXPECT_EQ(Resources::load<GuiSkin>("Skins/Broken"), nullptr);
  EXPECT_TRUE(cap.contains("not a JSON object"));

  // This is valid JSON with bad values, so unlike Broken.json it still gives a skin: the missing
  // font stays null and the alignment stays at the default skin's.
  write("Skins/Odd.json", R"({"font": "Font/Missing", "label": {"alignment": "Sideways", "textColor": "red", "fontSize": "big"}})");
  auto odd = Resources::load<GuiSkin>("Skins/Odd");
  ASSERT_NE(odd, nullptr) << "bad values are skipped, not fatal";
  EXPECT_EQ(odd->font, nullptr);
  EXPECT_EQ(odd->label.alignment, GuiSkin::createDefault()->label.alignment);
  EXPECT_TRUE(cap.contains("alignment is not an anchor name"));

  // The font is named here by the system font's file path instead of a resource name. The name
  // check below holds only where that default font is DejaVuSans.
  write("Skins/Sys.json", R"({"font": ")" + defaultSystemFontPath() + R"("})");
  auto sys = Resources::load<GuiSkin>("Skins/Sys");
  ASSERT_NE(sys, nullptr);
  ASSERT_NE(sys->font, nullptr);
  EXPECT_EQ(sys->font->name(), "DejaVuSans");
}

TEST_F(GuiTest, UnreadableFontFallsBackToTheSystemFont) {
  LogCapture cap;
  GuiStyle style;
  // Four bytes are no font, yet the Font object is still made. The label must be drawn all the
  // same, with the face named "system", and the log must name the font that failed.
  style.font = Font::create("Junk", {1, 2, 3, 4});
  layer([&] { Gui::label({0, 0, 100, 20}, "x", style); });
  frame();
  ASSERT_EQ(drawn().size(), 1u);
  ASSERT_NE(drawn().commands[0].font, nullptr);
  EXPECT_EQ(drawn().commands[0].font->name(), "system");
  EXPECT_TRUE(cap.contains("'Junk' is unreadable"));
}

}  // namespace
}  // namespace eng::testing
