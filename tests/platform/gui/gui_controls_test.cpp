// Controls, containers and the GUI matrix, driven through the real frame loop and input.
#include <cmath>
#include <string>
#include <vector>

#include "gui_fixture.h"
#include "platform/core/log.h"
#include "platform/math/quaternion.h"

namespace eng::testing {
namespace {

// The tolerance applies to each component separately. The checks are non-fatal, so one call
// reports all the components that differ.
void expectRectNear(const Rect& got, const Rect& want, float tol = 0.01f) {
  EXPECT_NEAR(got.x, want.x, tol);
  EXPECT_NEAR(got.y, want.y, tol);
  EXPECT_NEAR(got.width, want.width, tol);
  EXPECT_NEAR(got.height, want.height, tol);
}

// A click needs the press and the release on the same button; where the pointer went in between
// does not matter. The counters add up the returned bools, so a click reported in two passes would
// show as 2.
TEST_F(GuiTest, ButtonClicksOnReleaseOverTheControlThatTookThePress) {
  const Rect a{100, 100, 200, 100}, b{400, 100, 100, 100};
  int clicksA = 0, clicksB = 0;
  layer([&] {
    clicksA += Gui::button(a, "A");
    clicksB += Gui::button(b, "B");
  });
  // The pointer goes down at the first point, moves through the second and lifts at the third,
  // with a frame run after each step; a and b are the clicks expected on each button.
  struct Case {
    const char* what;
    Vec2 down, via, up;
    int a, b;
  };
  const Case cases[] = {
      {"press and release inside", {150, 150}, {160, 150}, {200, 150}, 1, 0},
      {"released outside", {150, 150}, {160, 150}, {50, 50}, 0, 0},
      {"pressed outside", {50, 50}, {60, 50}, {150, 150}, 0, 0},
      {"pressed on the other button", {450, 150}, {300, 150}, {150, 150}, 0, 0},
      {"dragged out and back in", {150, 150}, {700, 400}, {250, 180}, 1, 0},
  };
  for (const Case& c : cases) {
    clicksA = clicksB = 0;
    press(c.down.x, c.down.y);
    input.pointerMove(c.via.x, c.via.y);
    frame();
    release(c.up.x, c.up.y);
    // One idle frame more shows that a click is not reported again after the release frame.
    frame();
    EXPECT_EQ(clicksA, c.a) << c.what;
    EXPECT_EQ(clicksB, c.b) << c.what;
  }
}

TEST_F(GuiTest, PressedButtonDrawsItsActiveBackground) {
  GuiStyle style;
  style.normal.background = solidTexture("BTN_PLAY");
  style.active.background = solidTexture("BTN_PLAY_D");
  // Empty content leaves the background as the only draw command, so commands[0] is the button
  // itself.
  layer([&] { Gui::button({0, 0, 100, 50}, GuiContent::none(), style); });
  frame();
  ASSERT_EQ(drawn().size(), 1u);
  EXPECT_EQ(drawn().commands[0].texture, "BTN_PLAY");
  press(50, 25);
  EXPECT_EQ(drawn().commands[0].texture, "BTN_PLAY_D");
  EXPECT_EQ(drawn().commands[0].control, GuiControl::Button);
  // The pointer-up pass comes before the frame's Repaint, so the release frame already draws the
  // normal background.
  release(50, 25);
  EXPECT_EQ(drawn().commands[0].texture, "BTN_PLAY");
}

// A frame with one event has four passes (Layout, the event, Layout, Repaint) and an idle frame
// has two. The first Layout still sees the state from before the event, so the press gives 3
// trues, held idle frames 2, dragging off 1, dragging back 3, the release 1 and the last frame 0.
TEST_F(GuiTest, RepeatButtonIsTrueOnEveryPassWhileHeld) {
  int trues = 0;
  layer([&] { trues += Gui::repeatButton({0, 0, 100, 100}, "<"); });
  std::vector<int> perFrame;
  auto step = [&](auto act) {
    trues = 0;
    act();
    frame();
    perFrame.push_back(trues);
  };
  step([&] { input.pointerDown(50, 50); });  // Layout before the press: not yet
  step([] {});
  step([] {});
  step([&] { input.pointerMove(300, 300); });  // dragged off
  step([&] { input.pointerMove(60, 60); });    // Layout before the drag is still off
  step([&] { input.pointerUp(60, 60); });      // Layout before the release: still held
  step([] {});
  EXPECT_EQ(perFrame, (std::vector<int>{3, 2, 2, 1, 3, 1, 0}));
}

TEST_F(GuiTest, ToggleFlipsOncePerClickAndDrawsItsOnState) {
  GuiStyle style;
  style.normal.background = solidTexture("OFF");
  style.onNormal.background = solidTexture("ON");
  bool value = false;
  // The result is fed back as the next pass's input, so a flip reported in more than one pass
  // would undo itself or stick wrongly.
  layer([&] { value = Gui::toggle({0, 0, 80, 80}, value, GuiContent::none(), style); });
  tap(40, 40);
  EXPECT_TRUE(value);
  frame();
  EXPECT_EQ(drawn().commands.at(0).texture, "ON");
  EXPECT_EQ(drawn().commands.at(0).state, StyleStateKind::OnNormal);
  tap(40, 40);
  EXPECT_FALSE(value);
  tap(200, 200);
  EXPECT_FALSE(value);
}

// Group origins add up: 100 + 50 puts the inner origin at (150, 150), so a texture at (-20, 10)
// lands at (130, 160). The recorded rect is not cut down; the clip is recorded beside it.
TEST_F(GuiTest, NestedGroupsOffsetAndClipDrawingAndInput) {
  auto strip = solidTexture("STRIP");
  int inside = 0, clippedAway = 0;
  layer([&] {
    Gui::beginGroup({100, 100, 200, 200});
    Gui::beginGroup({50, 50, 100, 100});
    Gui::drawTexture({-20, 10, 60, 30}, strip);
    inside += Gui::button({0, 0, 40, 40}, "in");
    clippedAway += Gui::button({-40, 0, 40, 40}, "out");  // left of the inner group
    Gui::endGroup();
    Gui::endGroup();
    Gui::drawTexture({0, 0, 10, 10}, strip);  // back at the top level
  });
  frame();
  const auto textures = drawn().ofControl(GuiControl::DrawTexture);
  ASSERT_EQ(textures.size(), 2u);
  expectRectNear(textures[0]->rect, {130, 160, 60, 30});
  EXPECT_TRUE(textures[0]->clipped);
  expectRectNear(textures[0]->clip, {150, 150, 100, 100});
  expectRectNear(textures[1]->rect, {0, 0, 10, 10});
  EXPECT_FALSE(textures[1]->clipped);

  // On screen the "in" button covers 150 to 190 both ways, while "out" covers x 110 to 150, wholly
  // left of the clip that starts at 150.
  tap(160, 160);
  tap(130, 170);  // on the "out" button, but outside the clip
  EXPECT_EQ(inside, 1);
  EXPECT_EQ(clippedAway, 0);
}

TEST_F(GuiTest, UnbalancedGroupIsClosedAtTheEndOfTheCallback) {
  LogCapture cap;
  auto tex = solidTexture("T");
  // The group is left open on purpose. If it leaked into the other layer, the texture there would
  // be shifted to (100, 100) and clipped.
  layer([&] { Gui::beginGroup({100, 100, 50, 50}); });
  layer([&] { Gui::drawTexture({0, 0, 10, 10}, tex); });
  frame();
  EXPECT_TRUE(cap.contains("left 1 group"));
  ASSERT_EQ(drawn().size(), 1u);
  expectRectNear(drawn().commands[0].rect, {0, 0, 10, 10});
  EXPECT_FALSE(drawn().commands[0].clipped);
}

// A quarter turn about (200, 200) maps the button's 100 px width onto y 200 to 300 and its 40 px
// height onto x 160 to 200. The recorded rect is that screen box, with the angle kept separately.
TEST_F(GuiTest, RotatedButtonIsHitWhereItIsDrawn) {
  GuiStyle style;
  style.normal.background = solidTexture("NEEDLE");
  int clicks = 0;
  layer([&] {
    Gui::rotateAroundPivot(90, {200, 200});
    clicks += Gui::button({200, 200, 100, 40}, GuiContent::none(), style);
  });
  frame();
  ASSERT_EQ(drawn().size(), 1u);
  const DrawCommand& c = drawn().commands[0];
  // Clockwise on screen: the bar now hangs down from the pivot, to its left.
  expectRectNear(c.rect, {160, 200, 40, 100}, 0.05f);
  EXPECT_NEAR(c.rotation, 90, 0.01f);
  tap(250, 220);  // where it would be unrotated
  EXPECT_EQ(clicks, 0);
  tap(180, 280);
  EXPECT_EQ(clicks, 1);
}

// Under any matrix, a tap at the centre of the recorded rect clicks the button
// and a tap where it would be without the matrix does not.
TEST_F(GuiTest, DrawnRectAndHitTestAgreeUnderMatrices) {
  struct Case {
    const char* what;
    Mat4 m;
  };
  const Case cases[] = {
      {"canvas scale", Mat4::scale({2, 2, 0.1f})},
      {"translate and scale", Mat4::trs({300, 50, 0}, Quat::identity(), {0.5f, 1.5f, 1})},
      {"rotate and translate", Mat4::trs({400, 0, 0}, Quat::euler(0, 0, 30), {1, 1, 1})},
  };
  const Rect r{100, 100, 50, 50};
  Mat4 current;
  int clicks = 0;
  layer([&] {
    // The matrix is set again in every pass because each callback starts from identity; current is
    // captured by reference, so the loop below can change it between cases.
    Gui::setMatrix(current);
    clicks += Gui::button(r, "B");
  });
  for (const Case& c : cases) {
    current = c.m;
    clicks = 0;
    frame();
    const DrawCommand* bg = drawn().ofControl(GuiControl::Button).at(0);
    const Vec2 centre = bg->rect.center();
    // The taps prove something only if the two places differ. Under the canvas scale the centre
    // moves from (125, 125) to (250, 250), well outside r.
    ASSERT_FALSE(r.contains(centre)) << c.what;
    tap(125, 125);
    EXPECT_EQ(clicks, 0) << c.what;
    tap(centre.x, centre.y);
    EXPECT_EQ(clicks, 1) << c.what;
  }
}

TEST_F(GuiTest, DisabledControlsDrawButTakeNoInput) {
  GuiStyle style;
  style.normal.background = solidTexture("YES");
  style.active.background = solidTexture("YES_D");
  int disabledClicks = 0, laterClicks = 0;
  layer([&] {
    Gui::setEnabled(false);
    disabledClicks += Gui::button({0, 0, 100, 100}, GuiContent::none(), style);
  });
  layer([&] { laterClicks += Gui::button({200, 0, 100, 100}, "next"); });  // enabled again: reset per callback
  // The pointer is still held when the drawing is checked, so an enabled button would show YES_D
  // here.
  press(50, 50);
  const DrawCommand* c = drawn().findTexture("YES");
  ASSERT_NE(c, nullptr) << "drawn, and not in its pressed state";
  EXPECT_FALSE(c->enabled);
  // Disabled drawing halves the alpha: white at 1 is recorded as 0.5.
  EXPECT_FLOAT_EQ(c->color.a, 0.5f);
  release(50, 50);
  tap(250, 50);
  EXPECT_EQ(disabledClicks, 0);
  EXPECT_EQ(laterClicks, 1);
}

TEST_F(GuiTest, DrawTextureStretchesTintsAndMirrors) {
  auto wide = solidTexture("WIDE", 4, 2);
  std::shared_ptr<Texture> missing;
  layer([&] {
    Gui::setColor({1, 1, 1, 0.25f});
    Gui::drawTexture({10, 20, 30, 40}, wide);
    Gui::drawTexture({0, 640, 145, -128}, wide);  // drawn upwards
    Gui::drawTexture({0, 0, 100, 100}, wide, ScaleMode::ScaleToFit);
    // A null texture is skipped without a command, which is why four calls leave three commands.
    Gui::drawTexture({0, 0, 100, 100}, missing);
  });
  frame();
  ASSERT_EQ(drawn().size(), 3u);
  const auto& c = drawn().commands;
  expectRectNear(c[0].rect, {10, 20, 30, 40});
  EXPECT_EQ(c[0].color, (Color{1, 1, 1, 0.25f}));
  expectRectNear(c[0].uv, {0, 0, 1, 1});
  // A negative height extends upwards from y: 640 - 128 = 512. The rect is stored with a positive
  // height and the flip moves into the uv, which runs from 1 back to 0.
  expectRectNear(c[1].rect, {0, 512, 145, 128});
  expectRectNear(c[1].uv, {0, 1, 1, -1});
  // The 4 by 2 texture keeps its 2:1 shape: 100 wide gives 50 high, centred with (100 - 50) / 2 =
  // 25 above it.
  expectRectNear(c[2].rect, {0, 25, 100, 50});
}

TEST_F(GuiTest, ScrollViewClampsAndOffsetsItsContent) {
  auto row = solidTexture("ROW");
  const Rect view{100, 100, 200, 200}, content{0, 0, 150, 500};  // a vertical bar only; max scroll 300
  // The clamped result goes into its own variable, so each case starts from the raw request and
  // not from an earlier clamp.
  Vec2 asked, got;
  layer([&] {
    got = Gui::beginScrollView(view, asked, content);
    Gui::drawTexture({0, 0, 150, 50}, row);
    Gui::endScrollView();
  });
  struct Case {
    float ask, expect;
  };
  for (const Case c : {Case{-50, 0}, Case{100, 100}, Case{1000, 300}}) {
    asked = {0, c.ask};
    frame();
    EXPECT_FLOAT_EQ(got.y, c.expect) << c.ask;
    EXPECT_FLOAT_EQ(got.x, 0);
  }
  asked = {0, 100};
  frame();
  const DrawCommand* r = drawn().findTexture("ROW");
  ASSERT_NE(r, nullptr);
  // Scrolled by 100, the row moves from y 100 to 0, wholly above the view, and is still recorded.
  // The clip is 184 wide because the 16 px bar takes its share of 200.
  expectRectNear(r->rect, {100, 0, 150, 50});
  expectRectNear(r->clip, {100, 100, 184, 200});
}

TEST_F(GuiTest, ScrollBarThumbDrags) {
  const Rect view{100, 100, 200, 200}, content{0, 0, 150, 500};
  Vec2 pos;
  layer([&] {
    pos = Gui::beginScrollView(view, pos, content);
    Gui::endScrollView();
  });
  frame();
  const auto thumbs = drawn().ofControl(GuiControl::ScrollThumb);
  ASSERT_EQ(thumbs.size(), 1u);
  expectRectNear(thumbs[0]->rect, {284, 100, 16, 80});  // 200 * 200/500 long
  // The thumb is grabbed 20 px below its top. Only the movement after that counts, so 60 / 120 *
  // 300 gives 150 with no jump to the pointer.
  press(292, 120);
  input.pointerMove(292, 180);  // 60 of 120 px of travel: half of the 300 scroll range
  frame();
  EXPECT_FLOAT_EQ(pos.y, 150);
  release(292, 180);
  EXPECT_FLOAT_EQ(pos.y, 150);
}

TEST_F(GuiTest, WindowRunsItsCallbackInWindowCoordinatesAndClips) {
  auto tex = solidTexture("IN_WINDOW");
  int clicks = 0, calledWith = -1;
  Rect returned;
  layer([&] {
    returned = Gui::window(
        7, {100, 100, 300, 200},
        [&](int id) {
          calledWith = id;
          Gui::drawTexture({10, 30, 50, 50}, tex);
          // Window coordinates apply to input too: the button sits at (110, 200) on screen, so the
          // tap at (150, 220) hits it.
          clicks += Gui::button({10, 100, 80, 40}, "OK");
        },
        "Title");
  });
  frame();
  EXPECT_EQ(calledWith, 7);
  expectRectNear(returned, {100, 100, 300, 200});
  const DrawCommand* t = drawn().findTexture("IN_WINDOW");
  ASSERT_NE(t, nullptr);
  expectRectNear(t->rect, {110, 130, 50, 50});
  expectRectNear(t->clip, {100, 100, 300, 200});
  EXPECT_NE(drawn().findText("Title"), nullptr);
  tap(150, 220);
  EXPECT_EQ(clicks, 1);
}

TEST_F(GuiTest, PressOnAWindowIsUsedUpForDeeperLayers) {
  int below = 0;
  layer([&] { below += Gui::button({0, 0, 960, 640}, "under"); }, 10);
  // The window's callback is empty, so it is the window itself that uses up the press before the
  // deeper button sees it; a tap outside its rect still gets through.
  layer([&] { Gui::window(1, {100, 100, 300, 200}, [](int) {}, "Popup"); }, -10);
  tap(200, 200);
  EXPECT_EQ(below, 0);
  tap(600, 500);
  EXPECT_EQ(below, 1);
}

TEST_F(GuiTest, TextFieldTakesFocusOnPressAndEditsWithKeys) {
  std::string name, secret;
  layer([&] {
    name = Gui::textField({0, 0, 200, 30}, name, 3);
    secret = Gui::passwordField({0, 50, 200, 30}, secret, U'*');
  });
  input.textInput(U'x');  // nothing focused yet
  frame();
  EXPECT_EQ(name, "");
  tap(10, 10);
  // The limit of 3 counts characters and not bytes: the accented letter takes two bytes in UTF-8
  // and still fits, and the fourth character is dropped.
  for (char32_t ch : {U'a', U'b', U'\u00e9', U'd'}) input.textInput(ch);
  frame(4);
  EXPECT_EQ(name, "ab\u00e9") << "three characters at most";
  input.keyDown(Key::Backspace);
  frame();
  input.keyUp(Key::Backspace);
  frame();
  EXPECT_EQ(name, "ab") << "backspace removes a whole character";

  tap(10, 60);  // focus moves to the password field
  input.textInput(U'p');
  input.textInput(U'w');
  frame(2);
  EXPECT_EQ(secret, "pw");
  EXPECT_EQ(name, "ab");
  // The mask affects drawing only: the returned string stays "pw" while two stars are drawn, one
  // for each character.
  EXPECT_NE(drawn().findText("**"), nullptr);
  EXPECT_EQ(drawn().findText("pw"), nullptr);
}

}  // namespace
}  // namespace eng::testing
