// Text broken into lines once and kept across passes and frames: it draws
// exactly as laid out afresh, and a layout goes when its text, font size or
// wrap width changes.
#include <string>

#include "gui_fixture.h"

namespace eng::testing {
namespace {

// A screen with text of every kind: anchors, wrapping, line breaks, a
// caption, and rows of a scroll view.
void busyScreen() {
  GuiStyle wrapped = Gui::skin().label;
  wrapped.wordWrap = true;
  wrapped.fontSize = 18;
  GuiStyle right = Gui::skin().label;
  right.alignment = TextAnchor::LowerRight;
  right.fontSize = 30;
  Gui::label({10, 10, 300, 40}, "Score 120 for 3");
  Gui::label({10, 60, 120, 200}, "a long line that wraps in a narrow column of text", wrapped);
  Gui::label({400, 10, 300, 120}, "two\nlines", right);
  Gui::button({10, 300, 200, 50}, "Play");
  static Vec2 scroll{0, 130};
  scroll = Gui::beginScrollView({500, 200, 300, 200}, scroll, {0, 0, 280, 50 * 30});
  for (int i = 0; i < 30; ++i) Gui::label({0, 50.0f * i, 280, 50}, "Row " + std::to_string(i));
  Gui::endScrollView();
}

struct Snapshot {
  std::vector<DrawCommand> commands;
  std::vector<std::vector<TextLine>> lines;
};

Snapshot snapshot(const DrawList& list) {
  Snapshot s;
  s.commands = list.commands;
  for (const DrawCommand& c : list.commands) {
    auto span = list.linesOf(c);
    s.lines.emplace_back(span.begin(), span.end());
  }
  return s;
}

void expectSame(const Snapshot& a, const Snapshot& b) {
  ASSERT_EQ(a.commands.size(), b.commands.size());
  for (size_t i = 0; i < a.commands.size(); ++i) {
    SCOPED_TRACE(a.commands[i].text);
    const DrawCommand &x = a.commands[i], &y = b.commands[i];
    EXPECT_EQ(x.kind, y.kind);
    EXPECT_EQ(x.text, y.text);
    EXPECT_EQ(x.texture, y.texture);
    EXPECT_EQ(x.rect, y.rect);
    EXPECT_EQ(x.textBounds, y.textBounds);
    ASSERT_EQ(a.lines[i].size(), b.lines[i].size());
    for (size_t k = 0; k < a.lines[i].size(); ++k) {
      const TextLine &p = a.lines[i][k], &q = b.lines[i][k];
      EXPECT_EQ(p.begin, q.begin);
      EXPECT_EQ(p.end, q.end);
      EXPECT_EQ(p.x, q.x);
      EXPECT_EQ(p.y, q.y);
      EXPECT_EQ(p.width, q.width);
    }
  }
}

TEST_F(GuiTest, CachedTextDrawsExactlyAsLaidOutAfresh) {
  layer(busyScreen);
  gui.setTextLayoutCache(false);
  frame();
  const Snapshot fresh = snapshot(drawn());
  EXPECT_GT(drawn().lines.size(), 10u);
  gui.setTextLayoutCache(true);
  frame();  // fills the cache
  expectSame(fresh, snapshot(drawn()));
  const uint64_t made = gui.textLayoutsMade();
  press(900, 600);  // input frames: four passes each
  release(900, 600);
  frame();
  EXPECT_EQ(gui.textLayoutsMade(), made);  // all from the cache
  expectSame(fresh, snapshot(drawn()));
}

TEST_F(GuiTest, TextLayoutIsKeptWhileItsTextStyleAndSizeStay) {
  std::string text = "Overs 12.3";
  GuiStyle style = Gui::skin().label;
  style.fontSize = 20;
  style.wordWrap = false;
  float width = 400;
  layer([&] {
    Gui::label({0, 0, width, 40}, text, style);
    Gui::label({0, 50, width, 40}, text, style);  // the same again: the same layout
  });
  frame();
  EXPECT_EQ(gui.textLayoutsMade(), 1u);
  EXPECT_EQ(gui.textLayoutsCached(), 1u);
  frame(5);
  EXPECT_EQ(gui.textLayoutsMade(), 1u);

  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  const Change changes[] = {
      {"text", [&] { text = "Overs 12.4"; }},
      {"size", [&] { style.fontSize = 24; }},
      {"wrap on", [&] { style.wordWrap = true; }},
      {"wrap width", [&] { width = 120; }},
  };
  uint64_t made = gui.textLayoutsMade();
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    c.apply();
    frame();
    EXPECT_EQ(gui.textLayoutsMade(), made + 1);
    EXPECT_EQ(gui.textLayoutsCached(), 1u);  // the old layout went
    made = gui.textLayoutsMade();
  }
  // Without wrapping the rect's width does not matter.
  style.wordWrap = false;
  frame();
  made = gui.textLayoutsMade();
  width = 300;
  frame();
  EXPECT_EQ(gui.textLayoutsMade(), made);
}

TEST_F(GuiTest, RowsScrolledOutOfViewAreRecordedButNotLaidOut) {
  Vec2 scroll{0, 130};  // rows 2 to 6 show in a view 200 high
  layer([&] {
    scroll = Gui::beginScrollView({500, 200, 300, 200}, scroll, {0, 0, 280, 50 * 30});
    for (int i = 0; i < 30; ++i) Gui::label({0, 50.0f * i, 280, 50}, "Row " + std::to_string(i));
    Gui::endScrollView();
  });
  frame();
  EXPECT_EQ(gui.textLayoutsMade(), 5u);
  for (int i = 0; i < 30; ++i) {
    SCOPED_TRACE(i);
    const DrawCommand* row = drawn().findText("Row " + std::to_string(i));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->lineCount > 0, i >= 2 && i <= 6);
  }
}

}  // namespace
}  // namespace eng::testing
