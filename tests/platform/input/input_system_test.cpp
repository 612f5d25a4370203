/*
 * Scripts raw pointer, finger, mouse button and key calls against InputSystem, then checks what it
 * reports once a frame has been run. The calls are queued, and one onInput call turns them into
 * touches, button and key states and frame events, so results are read after frame() rather than
 * straight after a call. Raw positions and frame events count y from the top, while touches and
 * mousePosition count it from the bottom. The fixture's frame counter is the clock, so delta times
 * and tap timing depend on how many frames a test runs. Touches, tap history and held keys carry
 * over between frames, which makes the order of calls within a test matter.
 */
#include "platform/input/input_system.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/device/screen.h"

namespace eng {
namespace {

// Frames at 60 Hz; screen 960x640 so a top-left y of Y reads 640 - Y.
class InputSystemTest : public ::testing::Test {
 protected:
  // Screen is static state that outlives a fixture, so it is put back before a test relies on the
  // 640-pixel height.
  void SetUp() override { Screen::reset(); }
  // The time is worked out from the frame number instead of being summed, so rounding errors do
  // not build up. The first frame runs at time 0.
  void frame() { in.onInput(frameNo++ / 60.0); }
  // Searches by id because index and id can differ once a finger has lifted. Null means that no
  // touch has id 0 in this frame.
  const Touch* touch0() const {
    for (const Touch& t : in.touches())
      if (t.fingerId == 0) return &t;
    return nullptr;
  }
  // A full tap at (x, y) held for `hold` extra frames; returns the tap count seen on each frame.
  std::vector<int> tap(float x, float y, int hold = 0) {
    std::vector<int> counts;
    in.pointerDown(x, y);
    frame();
    counts.push_back(touch0()->tapCount);
    for (int i = 0; i < hold; ++i) {
      frame();
      counts.push_back(touch0()->tapCount);
    }
    // The touch is still listed in its release frame, so its count can be read once more. A tap
    // therefore gives hold + 2 counts: a hold of 2 gives 4.
    in.pointerUp(x, y);
    frame();
    counts.push_back(touch0()->tapCount);
    return counts;
  }
  void idle(int frames) {
    for (int i = 0; i < frames; ++i) frame();
  }

  InputSystem in;
  // Not touched by in.reset(), so time keeps rising from one case of a test to the next.
  int frameNo = 0;
};

// The steps run in a row on one system, so a step's delta is measured from where the previous one
// left the pointer. Moving from 100 to 90 in top-left y is a move up, which reads as 540 to 550
// and a delta of +10.
TEST_F(InputSystemTest, PhasesOverPressHoldMoveRelease) {
  struct Step {
    std::function<void(InputSystem&)> act;
    TouchPhase phase;
    Vec2 position;  // bottom-left
    Vec2 delta;
    bool held, down, up;
  };
  const Step steps[] = {
      {[](InputSystem& s) { s.pointerDown(100, 100); }, TouchPhase::Began, {100, 540}, {0, 0}, true, true, false},
      {[](InputSystem&) {}, TouchPhase::Stationary, {100, 540}, {0, 0}, true, false, false},
      {[](InputSystem& s) { s.pointerMove(110, 100); }, TouchPhase::Moved, {110, 540}, {10, 0}, true, false, false},
      {[](InputSystem& s) { s.pointerMove(110, 90); }, TouchPhase::Moved, {110, 550}, {0, 10}, true, false, false},
      // Moving away and back within one frame is no move.
      {[](InputSystem& s) { s.pointerMove(200, 200); s.pointerMove(110, 90); },
       TouchPhase::Stationary, {110, 550}, {0, 0}, true, false, false},
      {[](InputSystem& s) { s.pointerUp(120, 90); }, TouchPhase::Ended, {120, 550}, {10, 0}, false, false, true},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE("step " + std::to_string(i));
    steps[i].act(in);
    frame();
    // An assertion that stops the test, because indexing an empty list on the next line would be
    // undefined.
    ASSERT_EQ(in.touches().size(), 1u);
    const Touch& t = in.touches()[0];
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_EQ(t.phase, steps[i].phase);
    EXPECT_EQ(t.position, steps[i].position);
    EXPECT_EQ(t.deltaPosition, steps[i].delta);
    // A touch has no earlier sample in its first frame, so its delta time starts at 0.
    EXPECT_FLOAT_EQ(t.deltaTime, i == 0 ? 0.0f : 1.0f / 60.0f);
    EXPECT_EQ(in.getMouseButton(0), steps[i].held);
    EXPECT_EQ(in.getMouseButtonDown(0), steps[i].down);
    EXPECT_EQ(in.getMouseButtonUp(0), steps[i].up);
    EXPECT_EQ(in.mousePosition(), steps[i].position.toVec3());
  }
  // An ended touch is reported for one frame and is gone in the next, together with the button-up
  // flag.
  frame();
  EXPECT_TRUE(in.touches().empty());
  EXPECT_FALSE(in.getMouseButtonUp(0));
  EXPECT_EQ(in.mousePosition(), Vec3(120, 550, 0));  // the pointer stays where it was released
}

// A press raises the count when it follows a real tap soon enough and near enough. A gap of 5 idle
// frames puts 6 steps, 0.1 s, between release and press, while 40 puts 41 steps, about 0.68 s. The
// offset (10, 12) is about 15.6 pixels and still counts; 30 pixels does not.
TEST_F(InputSystemTest, TapCounts) {
  struct Case {
    const char* name;
    int firstHold;  // frames the first touch is held beyond its press frame
    int gap;        // idle frames between the taps
    Vec2 second;    // where the second tap lands (first is at 100, 100)
    int expected;
  };
  const Case cases[] = {
      {"double tap", 0, 5, {100, 100}, 2},
      {"double tap a little off", 2, 10, {110, 112}, 2},
      {"too slow", 0, 40, {100, 100}, 1},
      {"too far", 0, 5, {130, 100}, 1},
      {"first touch held too long is no tap", 40, 2, {100, 100}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the tap history of the previous case, so the first tap starts from 1 again.
    in.reset();
    EXPECT_EQ(tap(100, 100, c.firstHold).front(), 1);
    idle(c.gap);
    // The count is the same on every phase of the touch.
    for (int n : tap(c.second.x, c.second.y, 2)) EXPECT_EQ(n, c.expected);
  }
}

TEST_F(InputSystemTest, TripleTapAndMovedTouchIsNoTap) {
  tap(50, 50);
  tap(50, 50);
  EXPECT_EQ(tap(50, 50).back(), 3);

  // One second breaks the chain of three. The dragged touch then starts at 1 itself, so if it
  // passed as a tap the last press would read 2 instead of 1.
  idle(60);
  in.pointerDown(50, 50);
  frame();
  in.pointerMove(90, 50);  // dragged beyond the tap radius
  frame();
  in.pointerUp(50, 50);    // back where it started
  frame();
  EXPECT_EQ(tap(50, 50).back(), 1);
}

// Platform finger ids such as 1001 are mapped to small touch ids, and the touch with id 0 also
// acts as mouse button 0. Other fingers make touches but no pointer events.
TEST_F(InputSystemTest, FingersMakeTouchesAndTouchZeroDrivesThePointer) {
  in.fingerDown(1001, 100, 100);
  frame();
  ASSERT_EQ(in.touches().size(), 1u);
  EXPECT_EQ(in.touches()[0].fingerId, 0);
  EXPECT_TRUE(in.getMouseButtonDown(0));
  EXPECT_EQ(in.mousePosition(), Vec3(100, 540, 0));

  in.fingerDown(2002, 300, 300);
  // A move queued in the landing frame is folded into the Began touch: it starts at x 310 with y
  // 640 - 300 = 340, and no Moved phase is reported for it.
  in.fingerMove(2002, 310, 300);
  frame();
  ASSERT_EQ(in.touches().size(), 2u);
  EXPECT_EQ(in.touches()[1].fingerId, 1);
  EXPECT_EQ(in.touches()[1].phase, TouchPhase::Began);
  EXPECT_EQ(in.touches()[1].position, Vec2(310, 340));
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Stationary);
  EXPECT_EQ(in.mousePosition(), Vec3(100, 540, 0));  // the second finger does not move the pointer
  EXPECT_TRUE(in.frameEvents().empty());

  in.fingerMove(1001, 120, 100);
  frame();
  EXPECT_EQ(in.mousePosition(), Vec3(120, 540, 0));
  ASSERT_EQ(in.frameEvents().size(), 1u);
  EXPECT_EQ(in.frameEvents()[0].type, InputEventType::PointerDrag);

  in.fingerUp(1001, 120, 100);
  frame();
  EXPECT_TRUE(in.getMouseButtonUp(0));
  EXPECT_FALSE(in.getMouseButton(0));
  frame();
  ASSERT_EQ(in.touches().size(), 1u);
  // The remaining finger keeps id 1 although it now sits at index 0.
  EXPECT_EQ(in.touches()[0].fingerId, 1);

  // The freed id 0 goes to the next finger, which takes over the pointer.
  in.fingerDown(3003, 500, 100);
  frame();
  ASSERT_EQ(in.touches().size(), 2u);
  // New touches go behind the older ones, so here id 0 is at index 1.
  EXPECT_EQ(in.touches()[1].fingerId, 0);
  EXPECT_TRUE(in.getMouseButtonDown(0));
  EXPECT_EQ(in.mousePosition(), Vec3(500, 540, 0));
}

TEST_F(InputSystemTest, MultiTouchOffReportsOnlyTheFirstFinger) {
  in.setMultiTouchEnabled(false);
  in.fingerDown(1, 100, 100);
  in.fingerDown(2, 200, 200);
  frame();
  ASSERT_EQ(in.touches().size(), 1u);
  EXPECT_EQ(in.touches()[0].position, Vec2(100, 540));

  // The first finger's lift and the second's move fall in one frame. Lifting the first does not
  // promote the second, so the single touch is the ended one.
  in.fingerUp(1, 100, 100);
  in.fingerMove(2, 250, 200);
  frame();
  ASSERT_EQ(in.touches().size(), 1u);
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);

  // The ignored finger stays ignored until it lifts and lands again.
  in.fingerMove(2, 260, 200);
  frame();
  EXPECT_TRUE(in.touches().empty());
  in.fingerUp(2, 260, 200);
  frame();
  EXPECT_TRUE(in.touches().empty());
  in.fingerDown(2, 300, 300);
  frame();
  EXPECT_EQ(in.touches().size(), 1u);
}

// A release queued behind its press waits for the next frame, because otherwise the press would be
// over before game code could see it. Later events of the same pointer wait with it.
TEST_F(InputSystemTest, PressAndReleaseInOneFrameAreBothSeen) {
  in.pointerDown(10, 10);
  in.pointerUp(10, 10);
  in.keyDown(Key::Space);  // another source is not held back
  frame();
  ASSERT_EQ(in.touches().size(), 1u);
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Began);
  EXPECT_TRUE(in.getMouseButtonDown(0));
  EXPECT_TRUE(in.getKeyDown(Key::Space));
  frame();
  ASSERT_EQ(in.touches().size(), 1u);
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
  EXPECT_TRUE(in.getMouseButtonUp(0));
  frame();
  EXPECT_TRUE(in.touches().empty());

  // Two whole clicks queued at once play out over four frames as a double tap.
  in.pointerDown(10, 10);
  in.pointerUp(10, 10);
  in.pointerDown(10, 10);
  in.pointerUp(10, 10);
  // The next press comes two frames after the lone click's release and at the same spot, so it
  // counts as 2 and the one after it as 3.
  const TouchPhase expected[] = {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended};
  const int counts[] = {2, 2, 3, 3};  // continuing the tap above
  for (int i = 0; i < 4; ++i) {
    frame();
    ASSERT_EQ(in.touches().size(), 1u) << "frame " << i;
    EXPECT_EQ(in.touches()[0].phase, expected[i]) << "frame " << i;
    EXPECT_EQ(in.touches()[0].tapCount, counts[i]) << "frame " << i;
  }

  // Holding back works per key: Space's release and Escape's press show in the same frame, while
  // Escape's own release waits for the next and Escape reads as held until then.
  in.keyUp(Key::Space);
  in.keyDown(Key::Escape);
  in.keyUp(Key::Escape);
  frame();
  EXPECT_TRUE(in.getKeyUp(Key::Space));
  EXPECT_TRUE(in.getKeyDown(Key::Escape));
  EXPECT_TRUE(in.getKey(Key::Escape));
  frame();
  EXPECT_TRUE(in.getKeyUp(Key::Escape));
  EXPECT_FALSE(in.getKey(Key::Escape));
  EXPECT_FALSE(in.getKeyDown(Key::Escape));
}

// Moves within a frame merge into one drag that keeps the place of the first move in the order but
// takes the position of the last. In the second block the drag therefore comes before the B key
// yet reports (50, 50), while the key reports (30, 30).
TEST_F(InputSystemTest, FrameEventsInOrderWithOneDragPerFrame) {
  struct Expected {
    InputEventType type;
    Vec2 position;  // top-left
    Key key;
  };
  auto check = [&](std::vector<Expected> want) {
    const auto& got = in.frameEvents();
    // A wrong size leaves just this lambda, before the loop can index past the end; the test
    // itself goes on.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
      EXPECT_EQ(got[i].type, want[i].type) << i;
      EXPECT_EQ(got[i].position, want[i].position) << i;
      EXPECT_EQ(got[i].key, want[i].key) << i;
    }
  };

  // No pointer input has arrived yet, so this key event carries the starting position (0, 0).
  in.keyDown(Key::A);
  in.pointerDown(10, 20);
  in.pointerMove(15, 20);
  in.pointerMove(20, 25);
  frame();
  check({{InputEventType::KeyDown, {0, 0}, Key::A},
         {InputEventType::PointerDown, {10, 20}, Key::None},
         {InputEventType::PointerDrag, {20, 25}, Key::None}});

  in.pointerMove(30, 30);
  in.keyDown(Key::B);
  in.pointerMove(50, 50);
  in.pointerUp(55, 55);
  frame();
  check({{InputEventType::PointerDrag, {50, 50}, Key::None},
         {InputEventType::KeyDown, {30, 30}, Key::B},  // where the pointer was when the key went down
         {InputEventType::PointerUp, {55, 55}, Key::None}});

  in.pointerMove(70, 70);  // not held: no drag
  in.keyRepeat(Key::B);
  in.textInput(U'é');
  frame();
  // Typed text arrives as a KeyDown with Key::None and the character set, apart from the event of
  // the key itself.
  check({{InputEventType::KeyDown, {70, 70}, Key::B}, {InputEventType::KeyDown, {70, 70}, Key::None}});
  EXPECT_EQ(in.frameEvents()[1].character, U'é');
  EXPECT_FALSE(in.getKeyDown(Key::B));  // a repeat is no new press

  frame();
  check({});
}

// Canceling drops the held state without a button-up or a PointerUp event, so code that acts on
// release does not take it for a click.
TEST_F(InputSystemTest, CanceledTouchReleasesWithoutAClick) {
  in.pointerDown(10, 10);
  frame();
  in.cancelTouches();
  frame();
  ASSERT_EQ(in.touches().size(), 1u);
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Canceled);
  EXPECT_FALSE(in.getMouseButton(0));
  EXPECT_FALSE(in.getMouseButtonUp(0));
  EXPECT_TRUE(in.frameEvents().empty());
  in.pointerUp(10, 10);  // the late release of the canceled press is ignored
  frame();
  EXPECT_TRUE(in.touches().empty());
  EXPECT_TRUE(in.frameEvents().empty());
}

// The static Input functions read from the most recently constructed InputSystem.
TEST_F(InputSystemTest, FacadeReadsTheCurrentSystem) {
  in.pointerDown(1, 2);
  in.keyDown(Key::Right);
  in.mouseButtonPress(1);
  frame();
  EXPECT_EQ(Input::system(), &in);
  EXPECT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::getTouch(0).position, Vec2(1, 638));
  EXPECT_TRUE(Input::getMouseButtonDown(0));
  EXPECT_TRUE(Input::getMouseButtonDown(1));
  EXPECT_FLOAT_EQ(Input::getAxis("Horizontal"), 1.0f);
  EXPECT_FLOAT_EQ(Input::getAxis("Vertical"), 0.0f);
  // The two events are the pointer press and the key press; mouse button 1 adds neither an event
  // nor a touch.
  EXPECT_EQ(Input::frameEvents().size(), 2u);
  EXPECT_EQ(Input::getTouch(5).fingerId, 0);  // out of range: a default touch, no crash
  {
    InputSystem other;
    EXPECT_EQ(Input::system(), &other);
  }
  // Destroying the current system leaves none: the older one is not put back, and reads then give
  // zero or false.
  EXPECT_EQ(Input::system(), nullptr);
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::getKey(Key::Right));
}

// The loop leaves out value 0. Two keys sharing a name would fail here, since the lookup can
// return just one of them.
TEST(KeyNames, RoundTrip) {
  for (int i = 1; i < kKeyCount; ++i) {
    auto k = static_cast<Key>(i);
    EXPECT_EQ(keyFromName(keyName(k)), k) << keyName(k);
  }
  EXPECT_EQ(keyFromName("escape"), Key::Escape);
  EXPECT_EQ(keyFromName("7"), Key::Num7);
  EXPECT_EQ(keyFromName("Enter"), Key::Return);
  EXPECT_FALSE(keyFromName("None"));
  EXPECT_FALSE(keyFromName("Hyper"));
}

}  // namespace
}  // namespace eng
