// The press core every pressable control shares, the control-sequence check,
// and the GUI's programmer-error asserts.
#include <string>
#include <vector>

#include "gui_fixture.h"
#include "platform/core/check.h"
#include "platform/core/log.h"

namespace eng::testing {
namespace {

enum class Kind { Button, Repeat, ToggleOff, ToggleOn };
const char* kindName(Kind k) {
  switch (k) {
    case Kind::Button: return "button";
    case Kind::Repeat: return "repeat button";
    case Kind::ToggleOff: return "toggle (off)";
    case Kind::ToggleOn: return "toggle (on)";
  }
  return "?";
}

GuiStyle everyStateStyle() {
  GuiStyle s;
  s.normal.background = solidTexture("N");
  s.hover.background = solidTexture("H");
  s.active.background = solidTexture("A");
  s.onNormal.background = solidTexture("ON");
  s.onHover.background = solidTexture("OH");
  s.onActive.background = solidTexture("OA");
  return s;
}

// The state drawn for control A after each way of reaching it is the same rule
// for every kind of pressable control (On* states for a toggle that is on).
TEST_F(GuiTest, EveryPressableControlDrawsItsStateByOneRule) {
  const GuiStyle style = everyStateStyle();
  const Rect a{0, 0, 100, 100}, b{200, 0, 100, 100};
  Kind kind = Kind::Button;
  bool enabled = true;
  layer([&] {
    Gui::setEnabled(enabled);
    switch (kind) {
      case Kind::Button: Gui::button(a, GuiContent::none(), style); break;
      case Kind::Repeat: Gui::repeatButton(a, GuiContent::none(), style); break;
      case Kind::ToggleOff: Gui::toggle(a, false, GuiContent::none(), style); break;
      case Kind::ToggleOn: Gui::toggle(a, true, GuiContent::none(), style); break;
    }
    Gui::setEnabled(true);
    Gui::button(b, GuiContent::none(), style);
  });
  enum class Drawn { Normal, Hover, Active };
  struct Case {
    const char* what;
    bool enabled;
    std::function<void()> act;
    Drawn want;
  };
  const Case cases[] = {
      {"pointer never over", true, [] {}, Drawn::Normal},
      {"held over it", true, [&] { press(50, 50); }, Drawn::Active},
      {"held, dragged off", true, [&] { press(50, 50); input.pointerMove(400, 300); frame(); }, Drawn::Normal},
      {"held, dragged off and back", true,
       [&] { press(50, 50); input.pointerMove(400, 300); frame(); input.pointerMove(60, 60); frame(); }, Drawn::Active},
      {"released over it", true, [&] { tap(50, 50); }, Drawn::Hover},
      {"another control held, pointer over it", true, [&] { press(250, 50); input.pointerMove(50, 50); frame(); },
       Drawn::Normal},
      {"disabled, pointer over it", false, [&] { tap(50, 50); }, Drawn::Normal},
      {"disabled, pressed", false, [&] { press(50, 50); }, Drawn::Normal},
  };
  for (Kind k : {Kind::Button, Kind::Repeat, Kind::ToggleOff, Kind::ToggleOn}) {
    for (const Case& c : cases) {
      kind = k;
      enabled = c.enabled;
      release(900, 600);  // let go of anything held, pointer far away
      frame();
      c.act();
      const bool on = k == Kind::ToggleOn;
      const StyleStateKind want = c.want == Drawn::Active ? (on ? StyleStateKind::OnActive : StyleStateKind::Active)
                                  : c.want == Drawn::Hover ? (on ? StyleStateKind::OnHover : StyleStateKind::Hover)
                                                           : (on ? StyleStateKind::OnNormal : StyleStateKind::Normal);
      ASSERT_GE(drawn().size(), 1u) << kindName(k) << ": " << c.what;
      EXPECT_EQ(drawn().commands[0].state, want) << kindName(k) << ": " << c.what;
    }
  }
}

// What each pressable control answers on the passes of a tap over it: a
// click on the release pass (one per tap), or true on every pass while held.
TEST_F(GuiTest, PressCoreAnswersPerControlOnTheTapsPasses) {
  Kind kind = Kind::Button;
  std::vector<std::string> passes;
  layer([&] {
    bool v = false;
    switch (kind) {
      case Kind::Button: v = Gui::button({0, 0, 100, 100}, "x"); break;
      case Kind::Repeat: v = Gui::repeatButton({0, 0, 100, 100}, "x"); break;
      case Kind::ToggleOff: v = Gui::toggle({0, 0, 100, 100}, false, "x"); break;
      case Kind::ToggleOn: v = !Gui::toggle({0, 0, 100, 100}, true, "x"); break;
    }
    if (v) passes.push_back(guiEventTypeName(Gui::eventType()));
  });
  struct Case {
    Kind kind;
    std::vector<std::string> onPress, onRelease;
  };
  // A control that used the event sees it as Used for the rest of its pass.
  const Case cases[] = {
      {Kind::Button, {}, {"Used"}},
      {Kind::ToggleOff, {}, {"Used"}},
      {Kind::ToggleOn, {}, {"Used"}},
      {Kind::Repeat, {"Used", "Layout", "Repaint"}, {"Layout"}},
  };
  for (const Case& c : cases) {
    kind = c.kind;
    release(900, 600);
    frame();
    passes.clear();
    press(50, 50);
    EXPECT_EQ(passes, c.onPress) << kindName(c.kind);
    passes.clear();
    release(50, 50);
    EXPECT_EQ(passes, c.onRelease) << kindName(c.kind);
  }
}

TEST_F(GuiTest, ControlSequenceCheckLogsOnceWhenAnEventPassMakesOtherControls) {
  if (!kChecksOn) GTEST_SKIP() << "built without ENG_CHECKS";
  bool skipOnRelease = false;
  layer([&] {
    Gui::button({0, 0, 100, 100}, "steady");
    Gui::button({0, 200, 100, 100}, "steady too");
  });
  layer([&] {
    // A state change read in the middle of the frame hides a control in the
    // release pass only: every id after it shifts.
    if (!(skipOnRelease && Gui::eventType() == GuiEventType::PointerUp)) Gui::button({200, 0, 100, 100}, "gone");
    Gui::button({200, 200, 100, 100}, "shifted");
  });
  LogCapture cap;
  tap(50, 50);
  frame();
  EXPECT_EQ(gui.controlSequenceMismatches(), 0u) << "same controls in every pass";
  skipOnRelease = true;
  tap(250, 250);
  EXPECT_EQ(gui.controlSequenceMismatches(), 1u) << "only the release pass of the second layer differs";
  tap(250, 250);
  EXPECT_EQ(gui.controlSequenceMismatches(), 2u);
  EXPECT_EQ(cap.count("made 2 control(s) in the Layout pass and 1 in the PointerUp pass"), 1u) << "logged once";
}

TEST_F(GuiTest, EndOfAGroupWithNoBeginAsserts) {
  if (!kChecksOn) GTEST_SKIP() << "built without ENG_CHECKS";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  layer([] { Gui::endGroup(); });
  EXPECT_DEATH(frame(), "end of a GUI group or scroll view with no begin");
}

}  // namespace
}  // namespace eng::testing
