// The toolkit: image-button accept rules, the virtual back click, the one
// tap one pass rule, hit-test edges, labels and the canvas scale.
#include <string>

#include "framework/gui.h"
#include "platform/audio/audio_source.h"
#include "platform/gui/gui.h"
#include "tests/framework/framework_fixture.h"

namespace {

// Registers small GUI callbacks with addGui, plays taps and presses against them, and counts how
// often the toolkit reports an accept. A callback runs in several passes per frame, so exact
// counts catch doubled accepts as well as missed ones. Most tests turn on gui::isBackKeyPressed,
// which blocks or hides some buttons and acts as a click on others, or on the difference between
// an ordinary click and a released tap. Loops that reset the engine must register their callback
// again, and create a new MySound where they check the click sound.
constexpr float kX = 100, kY = 100, kW = 200, kH = 100;  // the button under test

// perform() plays these at fixed points: (150, 150) lies inside the button, while (350, 150) is
// past its right edge at 100 + 200 = 300.
enum class Gesture { None, Tap, LongPress, TapOutside };

}  // namespace

class GuiToolkitTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    addClip("BUTTON_CLICK");
    eng::GameObject::create("Sound")->addComponent<MySound>();
  }

  void perform(Gesture g) {
    switch (g) {
      case Gesture::None:
        step(2);
        break;
      case Gesture::Tap:
        tap(150, 150);
        // A further frame after the tap, so an accept that repeats in later passes would be
        // counted.
        step();
        break;
      case Gesture::LongPress:  // a click that is no tap: held past the tap time
        input_.pointerDown(150, 150);
        step(45);
        input_.pointerUp(150, 150);
        step(2);
        break;
      case Gesture::TapOutside:
        tap(350, 150);
        step();
        break;
    }
  }
};

TEST_F(GuiToolkitTest, ImageButtonAcceptRules) {
  struct Case {
    const char* name;
    IMAGE_TYPE normal;
    // Adds the released-tap test to the ordinary click. The tap test still works with the GUI
    // disabled or a back press pending, where the click alone gives 0 for this face.
    bool touchEnable;
    bool backPending;
    bool guiEnabled;
    Gesture gesture;
    // The exact total over all passes. A tap on a touch-enabled button meets both the click and
    // the tap test, yet may be accepted only once.
    int accepts;
    bool backPendingAfter;
  };
  // The rows are easiest to read in groups. A pending back press blocks a plain click, except on
  // the YES and NO faces. BTN_BACK_NORMAL and BTN_BACK_RIGHT_NORMAL accept it without any gesture
  // and clear it. A touch accept on a face that is not a back button leaves it pending.
  const Case cases[] = {
      {"click", IMAGE_TYPE::BTN_PLAY_NORMAL, false, false, true, Gesture::Tap, 1, false},
      {"click while back is pending", IMAGE_TYPE::BTN_PLAY_NORMAL, false, true, true, Gesture::Tap, 0, true},
      {"YES while back is pending", IMAGE_TYPE::BTN_YES_NORMAL, false, true, true, Gesture::Tap, 1, true},
      {"NO while back is pending", IMAGE_TYPE::BTN_NO_NORMAL, false, true, true, Gesture::Tap, 1, true},
      {"virtual back click", IMAGE_TYPE::BTN_BACK_NORMAL, false, true, true, Gesture::None, 1, false},
      {"virtual back click, right", IMAGE_TYPE::BTN_BACK_RIGHT_NORMAL, false, true, true, Gesture::None, 1, false},
      {"other back faces do not", IMAGE_TYPE::BTN_BACK_HELP_NORMAL, false, true, true, Gesture::None, 0, true},
      {"touch path while back is pending", IMAGE_TYPE::BTN_PLAY_NORMAL, true, true, true, Gesture::Tap, 1, true},
      {"touch path on a back face clears", IMAGE_TYPE::BTN_BACK_NORMAL, true, false, true, Gesture::Tap, 1, false},
      {"touch path with the GUI disabled", IMAGE_TYPE::BTN_PLAY_NORMAL, true, false, false, Gesture::Tap, 1, false},
      {"click with the GUI disabled", IMAGE_TYPE::BTN_PLAY_NORMAL, false, false, false, Gesture::Tap, 0, false},
      {"long press clicks, no tap", IMAGE_TYPE::BTN_PLAY_NORMAL, true, false, true, Gesture::LongPress, 1, false},
      {"tap outside", IMAGE_TYPE::BTN_PLAY_NORMAL, true, false, true, Gesture::TapOutside, 0, false},
      {"no input", IMAGE_TYPE::BTN_PLAY_NORMAL, true, false, true, Gesture::None, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::Engine::get().resetForTests();
    input_.reset();
    eng::GameObject::create("Sound")->addComponent<MySound>();
    eng::GameObject* speaker = eng::GameObject::create("Speaker");
    int accepts = 0;
    gui::isBackKeyPressed = c.backPending;
    addGui([&] {
      gui::setGUIScale();
      // Set inside the callback, just before the button, so the button sees this value in each
      // pass.
      eng::Gui::setEnabled(c.guiEnabled);
      if (gui::Button(kX, kY, kW, kH, c.normal, IMAGE_TYPE::BTN_PLAY_ACTIVE, c.touchEnable, speaker, "")) ++accepts;
    });
    perform(c.gesture);
    EXPECT_EQ(accepts, c.accepts);
    EXPECT_EQ(gui::isBackKeyPressed, c.backPendingAfter);
    auto* source = speaker->getComponent<eng::AudioSource>();
    // The speaker is new for each row, so a source with a clip on it means that this row's accept
    // played the click there. A refused row must leave none.
    EXPECT_EQ(source != nullptr && source->clip() != nullptr, c.accepts > 0) << "click sound on the given object";
    gui::isBackKeyPressed = false;
  }
}

TEST_F(GuiToolkitTest, OnlyTheFirstBackButtonOfAPassTakesTheBackPress) {
  int first = 0, second = 0;
  addGui([&] {
    if (gui::Button(10, 10, 50, 50, IMAGE_TYPE::BTN_BACK_NORMAL, IMAGE_TYPE::BTN_BACK_ACTIVE, false, nullptr, ""))
      ++first;
    if (gui::Button(70, 10, 50, 50, IMAGE_TYPE::BTN_BACK_RIGHT_NORMAL, IMAGE_TYPE::BTN_BACK_RIGHT_ACTIVE, false,
                    nullptr, ""))
      ++second;
  });
  // Either face would take the press if it stood alone. The button called first clears the flag,
  // so the second finds nothing, and three frames show that the first does not take it twice. Call
  // order decides who wins.
  gui::isBackKeyPressed = true;
  step(3);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_FALSE(gui::isBackKeyPressed);
}

TEST_F(GuiToolkitTest, OneTapFiresOneButtonOnceAndDoesNotClickThroughToTheNextScreen) {
  for (bool nextUsesTouch : {false, true}) {
    SCOPED_TRACE(nextUsesTouch ? "next screen's button uses the touch test" : "next screen's button clicks");
    eng::Engine::get().resetForTests();
    input_.reset();
    int screen = 0, firstFired = 0, nextFired = 0;
    addGui([&] {
      if (screen == 0) {
        if (gui::Button(kX, kY, kW, kH, IMAGE_TYPE::BTN_PLAY_NORMAL, IMAGE_TYPE::BTN_PLAY_ACTIVE, true, nullptr, "")) {
          ++firstFired;
          // The screen changes inside the pass that took the tap. Later passes may still carry the
          // same input, and the next button has the same rectangle, so without protection it would
          // fire too.
          screen = 1;
        }
      } else if (gui::Button(kX, kY, kW, kH, IMAGE_TYPE::BTN_CONTINUE_NORMAL, IMAGE_TYPE::BTN_CONTINUE_ACTIVE,
                             nextUsesTouch, nullptr, "")) {
        ++nextFired;
      }
    });
    tap(150, 150);
    step(3);
    EXPECT_EQ(firstFired, 1);
    EXPECT_EQ(nextFired, 0);
    // Waits out the double-tap window. Otherwise the next tap would be the second of a pair and
    // fail the released-tap test that the first screen's kind of button uses.
    step(40);
    tap(150, 150);  // a new tap works on the new screen
    EXPECT_EQ(nextFired, 1);
  }
}

TEST_F(GuiToolkitTest, ReleasedTapTestEdgesAndTapCount) {
  struct Case {
    float x, y;
    bool hit;
  };
  // Rect (100, 100, 200, 100): left and top edges in, right and bottom out.
  const Case cases[] = {{100, 100, true}, {299, 199, true}, {300, 150, false}, {150, 200, false},
                        {99, 150, false}, {200, 150, true}};
  int hits = 0;
  addGui([&] {
    if (gui::Contains(kX, kY, kW, kH)) ++hits;
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    hits = 0;
    // Only a released tap counts here, and each row allows one hit at most, however many passes
    // the frame has.
    tap(c.x, c.y);
    step(40);  // past the double-tap window
    EXPECT_EQ(hits, c.hit ? 1 : 0);
  }

  // The second tap of a double tap fails every released-tap test.
  hits = 0;
  tap(150, 150);
  tap(150, 150);
  EXPECT_EQ(hits, 1);
}

TEST_F(GuiToolkitTest, ContainsPosHoldsForAnyTouchInside) {
  int frames = 0;
  addGui([&] {
    // Counting in Repaint alone turns a count of passes into a count of frames. Unlike Contains,
    // this test needs no release.
    if (eng::Gui::eventType() == eng::GuiEventType::Repaint && gui::Contains_POS(kX, kY, kW, kH)) ++frames;
  });
  input_.pointerDown(150, 150);
  step(3);
  input_.pointerMove(400, 150);
  step();
  input_.pointerUp(400, 150);
  step();
  EXPECT_EQ(frames, 3);  // held inside for three frames; outside once moved
}

TEST_F(GuiToolkitTest, TextButtonsAreHiddenWhileBackIsPending) {
  int clicks = 0;
  addGui([&] {
    if (gui::Button(kX, kY, kW, kH, "On")) ++clicks;
  });
  step();
  EXPECT_TRUE(drewText("On"));
  gui::isBackKeyPressed = true;
  // The tap lands where the button would be. While the flag is set the button is neither drawn nor
  // clickable; once it is cleared, the same tap counts.
  tap(150, 150);
  EXPECT_FALSE(drewText("On"));
  EXPECT_EQ(clicks, 0);
  gui::isBackKeyPressed = false;
  tap(150, 150);
  EXPECT_EQ(clicks, 1);
}

TEST_F(GuiToolkitTest, ToggleFlipsOncePerTapAndShowsItsFace) {
  addTexture("BTN_SOUND_ON");
  addTexture("BTN_SOUND_OFF");
  bool on = false;
  int flips = 0;
  eng::GameObject* speaker = eng::GameObject::create("Speaker");
  addGui([&] {
    // ToggleButton returns the new value and leaves storing it to the caller. It differs from `on`
    // only in the pass that flips it, so writing it back below keeps one tap from counting twice.
    const bool v = gui::ToggleButton(kX, kY, kW, kH, IMAGE_TYPE::BTN_SOUND_OFF, IMAGE_TYPE::BTN_SOUND_ON, on, speaker);
    if (v != on) ++flips;
    on = v;
  });
  step();
  EXPECT_TRUE(drewTexture("BTN_SOUND_OFF"));
  tap(150, 150);
  step();
  EXPECT_EQ(flips, 1);
  EXPECT_TRUE(on);
  EXPECT_TRUE(drewTexture("BTN_SOUND_ON"));
  ASSERT_TRUE(speaker->getComponent<eng::AudioSource>());
  EXPECT_TRUE(speaker->getComponent<eng::AudioSource>()->isPlaying());
}

TEST_F(GuiToolkitTest, ToggleKeepsItsValueWhileTheGuiIsDisabledButStillClicks) {
  addTexture("BTN_SOUND_ON");
  addTexture("BTN_SOUND_OFF");
  for (bool imageForm : {true, false}) {
    for (bool enabled : {true, false}) {
      SCOPED_TRACE(std::string(imageForm ? "image form" : "text form") + (enabled ? ", enabled" : ", disabled"));
      eng::Engine::get().resetForTests();
      input_.reset();
      eng::GameObject::create("Sound")->addComponent<MySound>();
      eng::GameObject* speaker = eng::GameObject::create("Speaker");
      bool on = false;
      addGui([&] {
        eng::Gui::setEnabled(enabled);
        on = imageForm ? gui::ToggleButton(kX, kY, kW, kH, IMAGE_TYPE::BTN_SOUND_OFF, IMAGE_TYPE::BTN_SOUND_ON, on,
                                           speaker)
                       : gui::ToggleButton(kX, kY, kW, kH, "On", "Off", on, speaker);
      });
      tap(150, 150);
      step();
      // Starting from false, one tap gives true with the GUI enabled and leaves false with it
      // disabled, so the result must equal `enabled`.
      EXPECT_EQ(on, enabled);
      auto* source = speaker->getComponent<eng::AudioSource>();
      ASSERT_TRUE(source);
      EXPECT_TRUE(source->isPlaying()) << "the click plays on a released tap either way";
    }
  }
}

TEST_F(GuiToolkitTest, LabelSettingsCarryOverThroughTheSharedSkin) {
  eng::Resources::registerBuiltin<eng::GuiSkin>("FontSkin/FontSkin", [] {
    auto skin = std::make_shared<eng::GuiSkin>();
    skin->label.wordWrap = true;  // marks the game's skin
    return skin;
  });
  // The order of the calls is the test. A sets size 30 and centring; B names neither and gets 30,
  // but upper-left and white. C sets 24 and yellow; D gets 24 and is white again. Size carries
  // over, while colour and alignment do not.
  addGui([&] {
    gui::Label(0, 0, 300, 50, "A", 30, eng::Color::red(), eng::TextAnchor::MiddleCenter);
    gui::Label(0, 50, 300, 50, "B");
    gui::Label(0, 100, 300, 50, "C", 24, eng::Color::yellow());
    gui::Label(0, 150, 300, 50, "D");
  });
  step();
  const eng::DrawCommand* a = draws().findText("A");
  const eng::DrawCommand* b = draws().findText("B");
  const eng::DrawCommand* c = draws().findText("C");
  const eng::DrawCommand* d = draws().findText("D");
  ASSERT_TRUE(a && b && c && d);
  EXPECT_EQ(a->fontSize, 30);
  EXPECT_EQ(a->alignment, eng::TextAnchor::MiddleCenter);
  EXPECT_TRUE(a->wordWrap);
  // The text-only form keeps the size, and is white and upper-left.
  EXPECT_EQ(b->fontSize, 30);
  EXPECT_EQ(b->alignment, eng::TextAnchor::UpperLeft);
  // A's red has no green or blue, so 1 in both channels shows that B did not inherit the colour.
  EXPECT_FLOAT_EQ(b->color.g, 1.0f);
  EXPECT_FLOAT_EQ(b->color.b, 1.0f);
  EXPECT_EQ(c->fontSize, 24);
  EXPECT_EQ(c->alignment, eng::TextAnchor::UpperLeft);
  EXPECT_EQ(d->fontSize, 24);
  EXPECT_FLOAT_EQ(d->color.b, 1.0f);
}

TEST_F(GuiToolkitTest, DrawingKeepsTheFirstScaleWhileHitTestsFollowTheScreen) {
  addTexture("TEX_BG_MENU");
  addGui([] {
    gui::setGUIScale();
    gui::DrawTexture(0, 0, 960, 640, IMAGE_TYPE::TEX_BG_MENU);
    gui::DrawTexture(0, 0, 10, 10, IMAGE_TYPE::TEX_LOCK);  // missing: draws nothing
  });
  step();
  ASSERT_TRUE(drewTexture("TEX_BG_MENU"));
  EXPECT_FLOAT_EQ(draws().findTexture("TEX_BG_MENU")->rect.width, 960);
  EXPECT_FALSE(drewTexture("TEX_LOCK"));

  // Twice the 960 x 640 canvas in both directions. setGUIScale still runs in each pass, yet
  // drawing must keep the scale it took first.
  eng::Screen::setSize(1920, 1280);
  step();
  EXPECT_FLOAT_EQ(draws().findTexture("TEX_BG_MENU")->rect.width, 960);
  const eng::Rect r = gui::ScaleRect(100, 100, 200, 100);
  // Hit-test rectangles use the current screen, a factor of 2: x goes from 100 to 200 and width
  // from 200 to 400.
  EXPECT_FLOAT_EQ(r.x, 200);
  EXPECT_FLOAT_EQ(r.width, 400);
  // ScaleRect also leaves its result in gui::scalerect, where the height of 100 has become 200.
  EXPECT_FLOAT_EQ(gui::scalerect.height, 200);
}
