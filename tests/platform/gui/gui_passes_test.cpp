// Pass structure, events, depth order, per-callback resets and the one-tap rule.
#include <algorithm>
#include <string>
#include <vector>

#include "gui_fixture.h"

namespace eng::testing {
namespace {

std::vector<GuiEventType> passTypes(GuiSystem& gui, const std::vector<InputEvent>& events) {
  std::vector<GuiEventType> types;
  const int n = gui.beginFrame(events, {});
  for (int i = 0; i < n; ++i) {
    gui.beginPass(i);
    types.push_back(gui.passType());
    gui.endPass();
  }
  gui.endFrame();
  return types;
}

TEST(GuiPasses, EachEventAddsALayoutAndItsOwnPassBeforeLayoutAndRepaint) {
  using T = GuiEventType;
  const InputEvent down{InputEventType::PointerDown, {1, 1}};
  const InputEvent drag{InputEventType::PointerDrag, {2, 2}};
  const InputEvent up{InputEventType::PointerUp, {2, 2}};
  const InputEvent key{InputEventType::KeyDown, {}, 0, Key::A};
  struct Case {
    std::vector<InputEvent> events;
    std::vector<T> passes;
  };
  const Case cases[] = {
      {{}, {T::Layout, T::Repaint}},
      {{down}, {T::Layout, T::PointerDown, T::Layout, T::Repaint}},
      {{down, drag, up},
       {T::Layout, T::PointerDown, T::Layout, T::PointerDrag, T::Layout, T::PointerUp, T::Layout, T::Repaint}},
      {{key}, {T::Layout, T::KeyDown, T::Layout, T::Repaint}},
  };
  GuiSystem gui;
  for (const Case& c : cases) EXPECT_EQ(passTypes(gui, c.events), c.passes) << c.events.size() << " events";
}

TEST_F(GuiTest, FrameLoopRunsEveryCallbackOncePerPass) {
  std::vector<GuiEventType> seen;
  layer([&] { seen.push_back(Gui::currentEvent().type); });
  frame();
  EXPECT_EQ(seen.size(), 2u) << "an idle frame has exactly two passes";
  seen.clear();
  press(10, 10);
  EXPECT_EQ(seen, (std::vector<GuiEventType>{GuiEventType::Layout, GuiEventType::PointerDown, GuiEventType::Layout,
                                             GuiEventType::Repaint}));
  seen.clear();
  input.keyDown(Key::A);
  input.textInput(U'a');
  frame();
  EXPECT_EQ(seen.size(), 6u) << "a key and its typed character are two events";
}

TEST_F(GuiTest, OnlyRepaintDraws) {
  layer([] { Gui::label({0, 0, 100, 20}, "score"); });
  press(5, 5);
  int labels = 0;
  for (const DrawCommand& c : drawn().commands) labels += c.text == "score";
  EXPECT_EQ(labels, 1);
}

TEST_F(GuiTest, CallbackStartsWithIdentityMatrixWhiteColourAndEnabled) {
  std::vector<bool> clean;
  auto check = [&] {
    clean.push_back(Gui::matrix().isIdentity() && Gui::color() == Color::white() && Gui::enabled());
    Gui::setMatrix(Mat4::scale({2, 2, 1}));
    Gui::setColor({1, 0, 0, 0.5f});
    Gui::setEnabled(false);
  };
  layer(check);
  layer(check);
  frame();
  EXPECT_EQ(clean, (std::vector<bool>{true, true, true, true}));
}

TEST_F(GuiTest, DepthWrittenInACallbackStaysWithItsBehaviour) {
  GuiLayer* l = layer([] { Gui::setDepth(-90); });
  frame();
  EXPECT_EQ(l->guiDepth(), -90);
}

// A popup (lower depth) over a button: the popup takes the click and paints last.
TEST_F(GuiTest, LowerDepthTakesInputFirstAndPaintsLast) {
  auto base = solidTexture("BASE"), popup = solidTexture("POPUP");
  GuiStyle baseStyle, popupStyle;
  baseStyle.normal.background = base;
  popupStyle.normal.background = popup;
  int baseClicks = 0, popupClicks = 0;
  GuiEventType baseSawDown = GuiEventType::Layout;
  layer(
      [&] {
        if (Gui::currentEvent().type != GuiEventType::Layout && Gui::currentEvent().type != GuiEventType::Repaint &&
            baseSawDown == GuiEventType::Layout)
          baseSawDown = Gui::currentEvent().type;
        baseClicks += Gui::button({100, 100, 200, 100}, GuiContent::none(), baseStyle);
      },
      0);
  layer([&] { popupClicks += Gui::button({150, 120, 100, 60}, GuiContent::none(), popupStyle); }, -120);
  tap(200, 150);
  EXPECT_EQ(popupClicks, 1);
  EXPECT_EQ(baseClicks, 0);
  EXPECT_EQ(baseSawDown, GuiEventType::Used) << "the pointer-down reaches the deeper layer already used";
  const DrawCommand* b = drawn().findTexture("BASE");
  const DrawCommand* p = drawn().findTexture("POPUP");
  ASSERT_TRUE(b && p);
  EXPECT_LT(drawn().indexOf(b), drawn().indexOf(p));
  EXPECT_EQ(b->depth, 0);
  EXPECT_EQ(p->depth, -120);
}

// The game's image button also accepts a released single tap inside its rect
// (a poll of touch 0), which stays "ended" for every pass of its frame.
struct TapButton {
  Rect rect;
  int fired = 0;
  std::vector<int> firedInPass;
  void onGUI(GuiSystem& gui) {
    bool tapped = false;
    if (Gui::releasedTapAvailable() && Input::touchCount() > 0) {
      const Vec2 p = Input::getTouch(0).position;
      if (rect.contains(Vec2{p.x, static_cast<float>(Screen::height()) - p.y})) {
        Gui::acceptReleasedTap();
        tapped = true;
      }
    }
    if (Gui::button(rect, "OK") || tapped) {
      ++fired;
      firedInPass.push_back(gui.passIndex());
    }
  }
};

TEST_F(GuiTest, OneTapFiresAButtonOnceAcrossAllPassesOfItsFrame) {
  TapButton b;
  b.rect = {100, 100, 200, 80};
  layer([&] { b.onGUI(gui); });
  tap(150, 130);
  EXPECT_EQ(b.fired, 1);
  ASSERT_EQ(b.firedInPass.size(), 1u);
  EXPECT_EQ(b.firedInPass[0], 0) << "the tap test in the release frame's first pass accepts it";
  frame(3);
  EXPECT_EQ(b.fired, 1);
}

TEST_F(GuiTest, PlainButtonClickAcceptsTheTapForLaterPasses) {
  std::vector<bool> availableAfterClick;
  bool clicked = false;
  layer([&] {
    if (Gui::button({0, 0, 100, 100}, "A")) clicked = true;
    else if (clicked) availableAfterClick.push_back(Gui::releasedTapAvailable());
  });
  tap(50, 50);
  EXPECT_TRUE(clicked);
  EXPECT_EQ(availableAfterClick, (std::vector<bool>{false, false})) << "the Layout and Repaint after the click";
}

// A frame's first pass is a Layout pass, before the pass of its pointer-up:
// a button pressed and lifted over itself still gets the tap there, before a
// released-tap test drawn after it or below it (the meter's whole-screen
// button and the HUD's tapped switches over it), and the tap acts once.
TEST_F(GuiTest, APressedButtonTakesItsTapBeforeTheTapTestsOfItsFrame) {
  struct Case {
    const char* name;
    bool testFirst;    // the tap test comes before the button in the callback
    int testDepth;     // its callback's depth (the button's is 0)
    float pressX;      // where the press goes down (it lifts at 150, 130)
    bool buttonClicks;
  } cases[] = {
      {"a test after the button, in the same callback", false, 0, 150, true},
      {"a test in a callback below", false, 10, 150, true},
      {"a test before the button, in the same callback", true, 0, 150, false},
      {"a test in a callback on top", false, -10, 150, false},
      {"a press that went down beside the button", false, 0, 350, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int clicks = 0, taps = 0;
    auto test = [&] {
      if (Gui::releasedTapAvailable()) {
        Gui::acceptReleasedTap();
        ++taps;
      }
    };
    GuiLayer* screen = layer([&] {
      if (c.testFirst) test();
      if (Gui::button({100, 100, 200, 80}, "OK")) ++clicks;
      if (!c.testFirst && c.testDepth == 0) test();
    });
    GuiLayer* other = c.testDepth != 0 ? layer(test, c.testDepth) : nullptr;
    input.pointerDown(c.pressX, 130);
    frame();
    input.pointerMove(150, 130);
    frame();
    input.pointerUp(150, 130);
    frame();
    EXPECT_EQ(clicks, c.buttonClicks ? 1 : 0);
    EXPECT_EQ(taps + clicks, 1) << "the tap acts once";
    destroyImmediate(&screen->gameObject());
    if (other) destroyImmediate(&other->gameObject());
    frame(40);  // the next tap is one of its own
  }
}

TEST_F(GuiTest, ReleasedTapIsOnlyForSingleTapsEndingThisFrame) {
  std::vector<bool> seen;
  layer([&] { seen.push_back(Gui::releasedTapAvailable()); });
  press(10, 10);
  EXPECT_EQ(seen, std::vector<bool>(4, false)) << "held, not released";
  seen.clear();
  release(10, 10);
  EXPECT_EQ(seen, std::vector<bool>(4, true)) << "nobody accepted it, so every pass sees it";
  seen.clear();
  frame();
  EXPECT_EQ(seen, std::vector<bool>(2, false));
  seen.clear();
  tap(10, 10);  // second tap at the same place: tap count 2
  EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 0);
}

TEST_F(GuiTest, UsedEventAndEventPositionInGroupSpace) {
  std::vector<GuiEventType> after;
  Vec2 posInGroup;
  layer([&] {
    Gui::beginGroup({100, 50, 300, 300});
    Gui::button({0, 0, 100, 100}, "X");
    if (Gui::currentEvent().type != GuiEventType::Layout && Gui::currentEvent().type != GuiEventType::Repaint)
      after.push_back(Gui::currentEvent().type);
    posInGroup = Gui::eventPosition();
    Gui::endGroup();
  });
  press(120, 60);
  EXPECT_EQ(after, (std::vector<GuiEventType>{GuiEventType::Used}));
  EXPECT_EQ(posInGroup, (Vec2{20, 10}));
}

TEST_F(GuiTest, AModalOverlayTakesTheTapAndNothingBelowSeesIt) {
  int overlayClicks = 0, buttonClicks = 0, tapsBelow = 0;
  bool modal = true;
  layer([&] {  // a screen button and a released-tap test under the overlay
    if (Gui::button({0, 0, 200, 200}, "PLAY")) ++buttonClicks;
    if (Gui::releasedTapAvailable()) ++tapsBelow;
  });
  layer(
      [&] {
        if (!modal) return;
        Gui::setModal();
        if (Gui::button({0, 0, 960, 640}, GuiContent::none(), GuiStyle::none())) {
          ++overlayClicks;
          modal = false;  // the card closes on this tap
        }
      },
      -1000);
  tap(100, 100);
  EXPECT_EQ(overlayClicks, 1);
  EXPECT_EQ(buttonClicks, 0);
  EXPECT_EQ(tapsBelow, 0) << "the tap that closed the overlay fell through";
  tap(100, 100);  // with the overlay gone the screen takes taps again
  EXPECT_EQ(buttonClicks, 1);
}

}  // namespace
}  // namespace eng::testing
