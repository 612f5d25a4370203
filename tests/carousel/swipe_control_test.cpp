/*
 * Tests the swipe controls behind the carousels, from the release arithmetic up to whole drags
 * played through the input layer. smoothValue is the position in pages and may be fractional;
 * currentValue is the page it glides to. A press inside the swipe area sets a latch, a held drag
 * moves smoothValue and records it in prevSmoothValue, and the release picks the page and seeds
 * xVelocity for the glide. SwipeControl2 stands for the pointer path alone, while SwipeControl1
 * also runs a touch path after it, so one finger can be handled twice in a frame. SwipeControl3 is
 * used for its own enable and disable rules.
 */
#include "framework/swipe_control.h"

#include <cmath>
#include <string>

#include "carousel_fixture.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/math/mathf.h"

namespace {

// Opens the projection and history steps for direct checks.
struct ProbeControl : SwipeControl1 {
  using SwipeControlBase::flickProjection;
  using SwipeControlBase::VelocityRule;
};

// Each control is built by makeControl and then usually put at rest on a page by settle, so that
// what a test measures comes from its own input.
class SwipeControlTest : public CarouselTest {
 protected:
  // A control over the whole screen: 100 px per page, pages 0..4.
  template <class C>
  C* makeControl(float partWidth = 100, int maxValue = 4) {
    C* c = eng::GameObject::create("Pager")->addComponent<C>();
    // Set before the first frame, so the delayed automatic Setup does not run in the middle of a
    // test. Setup is called by hand once the width is known, because that is where partFactor
    // becomes 1 / partWidth.
    c->skipAutoSetup = true;
    c->partWidth = partWidth;
    c->maxValue = maxValue;
    c->SetMouseRect({0, 0, 960, 640});
    c->Setup();
    return c;
  }
  // Position and target agree and the velocity is zero, so frames without input leave the control
  // where it is.
  static void settle(SwipeControlBase* c, int page) {
    c->currentValue = page;
    c->smoothValue = static_cast<float>(page);
    c->xVelocity = 0;
  }
};

TEST_F(SwipeControlTest, FlickProjectionRoundsClampsAndReseeds) {
  // A marker that none of the expected velocities equals, so finding it afterwards shows that
  // xVelocity was not written.
  constexpr float kUnchanged = 99;
  struct Case {
    const char* name;
    float smooth, history;
    int current;
    ProbeControl::VelocityRule rule;
    int page;
    float velocity;
  };
  using R = ProbeControl::VelocityRule;
  // The projected position is smooth + (smooth - history). For 2.75 and 2.625 it is 2.875, which
  // is 0.875 from page 2 and rounds to 3. For 2.125 and 2.0625 it is 2.1875, only 0.1875 away, so
  // nothing changes. For 4.1 and 3.5 it is 4.7, which rounds to 5 and is clamped to 4. The pointer
  // rule then seeds smooth + 0.01 * history, the touch rule smooth - history.
  const Case cases[] = {
      {"a flick past 0.2 turns the page (pointer)", 2.75f, 2.625f, 2, R::Pointer, 3, 2.75f + 0.01f * 2.625f},
      {"a flick past 0.2 turns the page (touch)", 2.75f, 2.625f, 2, R::Touch, 3, 2.75f - 2.625f},
      {"within 0.2 the page and velocity stay", 2.125f, 2.0625f, 2, R::Pointer, 2, kUnchanged},
      {"within 0.2 on the touch path too", 2.125f, 2.0625f, 2, R::Touch, 2, kUnchanged},
      {"2.5 rounds to 2", 2.5f, 2.5f, 0, R::Touch, 2, 0},
      {"3.5 rounds to 4", 3.5f, 3.5f, 0, R::Touch, 4, 0},
      {"-0.5 rounds to 0", -0.5f, -0.5f, 2, R::Touch, 0, 0},
      {"above the last page clamps", 4.1f, 3.5f, 2, R::Touch, 4, 4.1f - 3.5f},
      {"below the first page clamps", -0.1f, 0.5f, 2, R::Pointer, 0, -0.1f + 0.005f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* ctrl = eng::GameObject::create("Probe")->addComponent<ProbeControl>();
    ctrl->maxValue = 4;
    ctrl->smoothValue = c.smooth;
    // With every entry the same, the history average is exactly this value.
    ctrl->FillArrayWithValue(ctrl->prevSmoothValue, c.history);
    ctrl->currentValue = c.current;
    ctrl->xVelocity = kUnchanged;
    ctrl->flickProjection(c.rule);
    EXPECT_EQ(ctrl->currentValue, c.page);
    EXPECT_NEAR(ctrl->xVelocity, c.velocity, 1e-5f);
  }
}

TEST_F(SwipeControlTest, DistanceOfExactlyTheOffsetDoesNotTurn) {
  auto* ctrl = eng::GameObject::create("Probe")->addComponent<ProbeControl>();
  ctrl->maxValue = 4;
  // 0.25 and 2.25 are exact in binary, which 0.2 is not, so the distance equals the offset exactly
  // and shows that the comparison is strict.
  ctrl->smoothDragOffset = 0.25f;
  ctrl->smoothValue = 2.25f;
  ctrl->FillArrayWithValue(ctrl->prevSmoothValue, 2.25f);
  ctrl->currentValue = 2;
  ctrl->flickProjection(ProbeControl::VelocityRule::Touch);
  EXPECT_EQ(ctrl->currentValue, 2);
}

// Pointer-only control, so each release is decided once.
TEST_F(SwipeControlTest, ReleaseIsATapBelow25SquarePixelsAndADragFrom25) {
  struct Case {
    const char* name;
    int page;
    float pressX, dx, dy;
    bool clickEdge;
    int expected;
  };
  // The release is judged by dx * dx + dy * dy: 4 px gives 16, a tap, while 5 px and the 3, 4 pair
  // both give 25, a drag. A tap left of the middle at 480 goes back a page and one to the right
  // goes on, within pages 0 to 4. A 5 px drag is 0.05 of a page, too little to turn it.
  const Case cases[] = {
      {"left tap at the first page stays", 0, 200, 4, 0, true, 0},
      {"right tap at the last page stays", 4, 700, 4, 0, true, 4},
      {"left tap goes back", 2, 200, 0, 4, true, 1},
      {"right tap goes on", 2, 700, 4, 0, true, 3},
      {"24 square pixels is a tap", 2, 200, std::sqrt(24.0f), 0, true, 1},
      {"25 square pixels is a drag", 2, 200, 5, 0, true, 2},
      {"3-4-5 is a drag", 2, 200, 3, 4, true, 2},
      {"taps do nothing with clickEdgeToSwitch clear", 2, 200, 0, 0, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* ctrl = makeControl<SwipeControl2>();
    ctrl->clickEdgeToSwitch = c.clickEdge;
    settle(ctrl, c.page);
    input.pointerDown(c.pressX, 300);
    step();
    // The whole displacement arrives with the release, with no held move before it.
    input.pointerUp(c.pressX + c.dx, 300 + c.dy);
    step();
    EXPECT_EQ(ctrl->currentValue, c.expected);
    EXPECT_EQ(ctrl->mouseStartArea, 0);
    // Removed at once, so that the next case's press meets only its own control.
    eng::destroyImmediate(&ctrl->gameObject());
    step();
  }
}

TEST_F(SwipeControlTest, HeldDragFollowsThePointerWithinTheOverDragBand) {
  auto* ctrl = makeControl<SwipeControl2>();
  settle(ctrl, 2);
  input.pointerDown(500, 300);
  step();
  input.pointerMove(450, 300);  // 50 px left: half a page on
  step();
  EXPECT_FLOAT_EQ(ctrl->smoothValue, 2.5f);
  EXPECT_EQ(ctrl->currentValue, 2) << "the page changes only on release";
  // Far beyond either end the position is held at 0.12 of a page past the last or first page: 4 +
  // 0.12 here and 0 - 0.12 below.
  input.pointerMove(-3000, 300);
  step();
  EXPECT_FLOAT_EQ(ctrl->smoothValue, 4.12f);
  input.pointerMove(3000, 300);
  step();
  EXPECT_FLOAT_EQ(ctrl->smoothValue, -0.12f);
}

TEST_F(SwipeControlTest, HistoryCopiesUpwardOnThePointerPath) {
  auto* ctrl = makeControl<SwipeControl2>();
  settle(ctrl, 2);
  input.pointerDown(500, 300);
  step();
  input.pointerMove(450, 300);
  step();
  input.pointerMove(400, 300);
  step();
  // The present position once, the previous frame's four times.
  EXPECT_FLOAT_EQ(ctrl->prevSmoothValue[0], 3.0f);
  // Copying from the low index upward overwrites each entry before it is read for the next, so the
  // old entry 0 spreads through the whole history. The average therefore weighs the present
  // position once and the previous frame four times.
  for (int i = 1; i < 5; ++i) EXPECT_FLOAT_EQ(ctrl->prevSmoothValue[i], 2.5f) << i;
}

TEST_F(SwipeControlTest, PointerReleaseReseedsWithTheWeightedSum) {
  auto* ctrl = makeControl<SwipeControl2>();
  settle(ctrl, 2);
  input.pointerDown(500, 300);
  step();
  input.pointerMove(450, 300);
  step();
  // The release frame adds no history entry. The history is still 2.5 and four times 2, average
  // 2.1; one more entry would make it 2.5 throughout, and the projection would round to page 2
  // instead of 3.
  input.pointerUp(450, 300);
  step();
  // s 2.5, history avg 2.1: projected 2.9.
  EXPECT_EQ(ctrl->currentValue, 3);
  // The seed can be read unchanged because the glide does not start in the release frame.
  EXPECT_NEAR(ctrl->xVelocity, 2.5f + 0.01f * 2.1f, 1e-5f);
}

TEST_F(SwipeControlTest, TouchReleaseReseedsWithTheDifference) {
  auto* ctrl = makeControl<SwipeControl1>();
  // The area ends at x = 800 and starts at y = 100, so a finger resting at 900, 50 is outside it
  // both ways.
  ctrl->SetMouseRect({0, 100, 800, 540});
  settle(ctrl, 2);
  // The first finger drives the pointer; it rests outside the swipe area so
  // only the second finger's touch path drags.
  input.fingerDown(1, 900, 50);
  step();
  input.fingerDown(2, 500, 300);
  step();
  input.fingerMove(2, 450, 300);
  step();
  input.fingerUp(2, 450, 300);
  step();
  EXPECT_EQ(ctrl->currentValue, 3);
  // The same drag as on the pointer path, with the same average of 2.1, but here the seed is the
  // difference, 0.4.
  EXPECT_NEAR(ctrl->xVelocity, 2.5f - 2.1f, 1e-5f);
  EXPECT_EQ(ctrl->mouseStartArea, 0);
}

TEST_F(SwipeControlTest, OneFingerDragIsSeenByBothPaths) {
  auto* ctrl = makeControl<SwipeControl1>();
  settle(ctrl, 2);
  input.pointerDown(500, 300);  // the pointer is also touch 0
  step();
  input.pointerMove(450, 300);
  step();
  EXPECT_FLOAT_EQ(ctrl->smoothValue, 2.5f);
  // The pointer path leaves 2.5 followed by four times 2; the touch path's copy in the same frame
  // then spreads that 2.5 over every entry.
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(ctrl->prevSmoothValue[i], 2.5f) << "after both history updates";
  input.pointerUp(450, 300);
  step();
  // The pointer path rounds 2.5 to page 2 and reseeds; the touch path then
  // decides again from the history the pointer path left: difference 0.
  EXPECT_EQ(ctrl->currentValue, 2);
  EXPECT_FLOAT_EQ(ctrl->xVelocity, 0.0f);
}

TEST_F(SwipeControlTest, EdgeTapOnTheDoublePathIsTakenBackByTheTouchPath) {
  // As the game has it: the pointer path steps the page, then the touch
  // path's projection of the unmoved finger rounds back to the old page.
  auto* ctrl = makeControl<SwipeControl1>();
  settle(ctrl, 2);
  input.pointerDown(700, 300);
  step();
  // The pointer path steps to page 3. The finger still projects to 2, a whole page from 3 and so
  // past the offset, and the touch path sets page 2 again.
  input.pointerUp(700, 300);
  step();
  EXPECT_EQ(ctrl->currentValue, 2);
}

TEST_F(SwipeControlTest, FingerIdsOutsideTheLatchTableAreIgnored) {
  auto* ctrl = makeControl<SwipeControl1>();
  settle(ctrl, 2);
  // The ids passed in run from 100 to 106, but the engine numbers the fingers itself, so the last
  // one is 6. All seven press inside the swipe area.
  for (int f = 0; f < 7; ++f) input.fingerDown(100 + f, 100 + 100 * static_cast<float>(f), 300);
  step();
  ASSERT_EQ(eng::Input::touchCount(), 7);
  EXPECT_EQ(eng::Input::touches().back().fingerId, 6);
  // Each slot is latched by its own finger, and the fingers beyond the table must neither write
  // past its end nor disturb it.
  for (int latch : ctrl->fingerStartArea) EXPECT_EQ(latch, 1);
  for (int f = 0; f < 7; ++f) input.fingerUp(100 + f, 100 + 100 * static_cast<float>(f), 300);
  step();
  for (int latch : ctrl->fingerStartArea) EXPECT_EQ(latch, 0);
  EXPECT_TRUE(std::isfinite(ctrl->smoothValue));
}

TEST_F(SwipeControlTest, ZeroPartWidthMakesTheControlNotDraggable) {
  auto* ctrl = makeControl<SwipeControl2>(0, 0);
  // A width of 0 gives a factor of 0 rather than a division by zero, so the 400 px drag below
  // moves the position by 0 pages and no infinity or NaN reaches the glide.
  EXPECT_EQ(ctrl->partFactor, 0.0f);
  input.pointerDown(500, 300);
  step();
  input.pointerMove(100, 300);
  step();
  input.pointerUp(100, 300);
  step(10);
  EXPECT_EQ(ctrl->smoothValue, 0.0f);
  EXPECT_EQ(ctrl->currentValue, 0);
  EXPECT_TRUE(std::isfinite(ctrl->xVelocity));
}

TEST_F(SwipeControlTest, StoreFlagsFreezeEvenAGlide) {
  GameManager* shell = standInShell();
  // The flags are members of StorePopups reached through GameManager, hence the pointer type. Each
  // is tried alone, so any one of them must freeze the control.
  bool StorePopups::*flags[] = {&GameManager::store_popup, &GameManager::store_popup_success,
                                &GameManager::store_popup_Not_Succesfull,
                                &GameManager::store_popup_insufficient_coins};
  for (bool StorePopups::*flag : flags) {
    auto* ctrl = makeControl<SwipeControl2>();
    settle(ctrl, 0);
    step();
    ctrl->currentValue = 4;
    step(3);  // gliding
    const float frozenAt = ctrl->smoothValue;
    // The time stamp must stay frozen as well, since the next smoothing step measures its elapsed
    // time from it.
    const float stamp = ctrl->realtimeStamp;
    ASSERT_GT(frozenAt, 0.0f);
    shell->*flag = true;
    step(30);
    EXPECT_EQ(ctrl->smoothValue, frozenAt);
    EXPECT_EQ(ctrl->realtimeStamp, stamp);
    shell->*flag = false;
    // Copied before the step, which changes the control's own velocity; smoothDamp then works on
    // this copy.
    float velocity = ctrl->xVelocity;
    step();
    // One smoothing step covers the whole frozen time.
    const float now = static_cast<float>(eng::Time::realtimeSinceStartup());
    // now - stamp spans the 30 frozen frames and the one just run, a little over half a second at
    // 60 frames a second.
    EXPECT_FLOAT_EQ(ctrl->smoothValue, eng::smoothDamp(frozenAt, 4, velocity, 0.3f, 20, now - stamp));
    eng::destroyImmediate(&ctrl->gameObject());
  }
}

TEST_F(SwipeControlTest, TouchDebounceDropsThePointerLatch) {
  GameManager* shell = standInShell();
  auto* ctrl = makeControl<SwipeControl2>();
  settle(ctrl, 2);
  input.pointerDown(500, 300);
  step();
  ASSERT_EQ(ctrl->mouseStartArea, 1);
  // While this flag is set the control gives up its latch, so the 100 px move is not applied.
  // Clearing the flag does not bring the latch back, although the pointer is still down.
  shell->isTouchedorNot = true;
  input.pointerMove(400, 300);
  step();
  EXPECT_EQ(ctrl->mouseStartArea, 0);
  EXPECT_EQ(ctrl->smoothValue, 2.0f);
  shell->isTouchedorNot = false;
  input.pointerMove(300, 300);
  step();
  EXPECT_EQ(ctrl->smoothValue, 2.0f) << "the drag stays dropped until the next press";
}

TEST_F(SwipeControlTest, SetupGlidesFromTheOldPage) {
  auto* ctrl = makeControl<SwipeControl2>();
  ctrl->currentValue = 3;
  ctrl->startValue = 0;
  // Setup first places smoothValue on the old currentValue, then makes startValue the current
  // page, so the change from 3 to 0 is shown as a glide and not a jump.
  ctrl->Setup();
  EXPECT_EQ(ctrl->smoothValue, 3.0f);
  EXPECT_EQ(ctrl->currentValue, 0);
  float previous = ctrl->smoothValue;
  // Two seconds of frames: every step must move toward page 0 or stand still, never past it.
  for (int i = 0; i < 120; ++i) {
    step();
    EXPECT_LE(ctrl->smoothValue, previous);
    EXPECT_GE(ctrl->smoothValue, 0.0f) << "no overshoot";
    previous = ctrl->smoothValue;
  }
  EXPECT_LT(ctrl->smoothValue, 0.01f);
}

TEST_F(SwipeControlTest, GlideRunsInRealTimeWhileTheGameIsPaused) {
  auto* ctrl = makeControl<SwipeControl2>();
  settle(ctrl, 0);
  step();
  // At scale 0 the game clock stands still, so the glide can progress only by real time; 60 frames
  // give it one second.
  eng::Time::setTimeScale(0);
  ctrl->currentValue = 3;
  step(60);
  EXPECT_GT(ctrl->smoothValue, 2.9f);
  eng::Time::setTimeScale(1);
}

TEST_F(SwipeControlTest, ClearedControlEnabledHoldsThePosition) {
  auto* ctrl = makeControl<SwipeControl2>();
  settle(ctrl, 1);
  // The target moves to page 4, yet the position must not follow. The help pager tests rely on
  // this to draw at a fixed fraction.
  ctrl->controlEnabled = false;
  ctrl->currentValue = 4;
  step(30);
  EXPECT_EQ(ctrl->smoothValue, 1.0f);
}

TEST_F(SwipeControlTest, EnableAndDisableResets) {
  // Gives each field a value other than 0, so that reading zeros later proves a reset took place.
  auto messUp = [](SwipeControlBase* c) {
    c->startValue = 2;
    c->currentValue = 3;
    c->smoothValue = 3;
    c->mouseStartArea = 1;
  };
  auto expectZeros = [](const SwipeControlBase* c) {
    EXPECT_EQ(c->startValue, 0);
    EXPECT_EQ(c->currentValue, 0);
    EXPECT_EQ(c->smoothValue, 0.0f);
    EXPECT_EQ(c->mouseStartArea, 0);
  };
  {
    SCOPED_TRACE("SwipeControl2");
    // SwipeControl2 resets on disable and on enable, drops its shared instance when disabled, and
    // runs Setup on enable: the new width of 50 gives 1 / 50 = 0.02.
    auto* c = makeControl<SwipeControl2>();
    ASSERT_EQ(SwipeControl2::SharedInstance(), c);
    messUp(c);
    c->setEnabled(false);
    expectZeros(c);
    EXPECT_FALSE(c->controlEnabled);
    EXPECT_FALSE(SwipeControl2::instance);
    messUp(c);
    c->partWidth = 50;
    c->setEnabled(true);
    expectZeros(c);
    EXPECT_TRUE(c->controlEnabled);
    EXPECT_FLOAT_EQ(c->partFactor, 0.02f) << "Setup runs on enable";
    input.pointerDown(500, 300);
    step();
    input.pointerMove(450, 300);
    step();
    // At the new width 50 px is a full page, which shows that dragging uses the recomputed factor.
    EXPECT_FLOAT_EQ(c->smoothValue, 1.0f) << "drags again, from page 0";
    input.pointerUp(450, 300);
    step();
    c->currentValue = 3;
    c->ResetValues();
    expectZeros(c);
    eng::destroyImmediate(&c->gameObject());
  }
  {
    SCOPED_TRACE("SwipeControl3");
    // SwipeControl3 makes the same resets but runs no Setup on enable, so the factor remains 1 /
    // 100 from makeControl despite the new width.
    auto* c = makeControl<SwipeControl3>();
    ASSERT_EQ(SwipeControl3::SharedInstance(), c);
    messUp(c);
    c->setEnabled(false);
    expectZeros(c);
    EXPECT_FALSE(c->controlEnabled);
    EXPECT_FALSE(SwipeControl3::instance);
    messUp(c);
    c->partWidth = 50;
    c->setEnabled(true);
    expectZeros(c);
    EXPECT_TRUE(c->controlEnabled);
    EXPECT_FLOAT_EQ(c->partFactor, 0.01f) << "no Setup on enable";
    eng::destroyImmediate(&c->gameObject());
  }
  {
    SCOPED_TRACE("SwipeControl1");
    // SwipeControl1 keeps its values on disable. Enabling runs Setup, which places the position on
    // old page 3 and makes startValue 1 the target.
    auto* c = makeControl<SwipeControl1>();
    c->currentValue = 3;
    c->startValue = 1;
    c->setEnabled(false);
    EXPECT_EQ(c->currentValue, 3) << "nothing on disable";
    c->setEnabled(true);
    EXPECT_EQ(c->smoothValue, 3.0f);
    EXPECT_EQ(c->currentValue, 1);
  }
}

TEST_F(SwipeControlTest, StartWarnsAndRunsSetupAfterAFifthOfASecond) {
  eng::LogCapture log;
  auto* quiet = eng::GameObject::create("NoInput")->addComponent<SwipeControl1>();
  // With input off this control gives no warning, so the count of 1 below belongs to the second
  // control alone.
  quiet->allowInput = false;
  auto* ctrl = eng::GameObject::create("Pager")->addComponent<SwipeControl1>();
  ctrl->partWidth = 100;
  ctrl->maxValue = 4;
  ctrl->currentValue = 3;
  ctrl->startValue = 1;
  step();
  EXPECT_TRUE(log.contains(SwipeControlBase::kClickEdgeWarning));
  EXPECT_EQ(log.count(SwipeControlBase::kClickEdgeWarning), 1u);
  // Ten frames in total are 0.17 s, before the delayed Setup; the six after them reach 0.27 s,
  // past it.
  step(9);
  EXPECT_EQ(ctrl->currentValue, 3);
  step(6);
  EXPECT_EQ(ctrl->currentValue, 1);
  EXPECT_FLOAT_EQ(ctrl->partFactor, 0.01f);
}

TEST_F(SwipeControlTest, SharedInstanceFindsTheLiveControlAgain) {
  auto* first = makeControl<SwipeControl1>();
  EXPECT_EQ(SwipeControl1::SharedInstance(), first);
  eng::destroyImmediate(&first->gameObject());
  // Destroying the control must not leave a stale pointer behind: with no live control the lookup
  // gives null, and it finds the next one made.
  EXPECT_EQ(SwipeControl1::SharedInstance(), nullptr);
  auto* second = makeControl<SwipeControl1>();
  EXPECT_EQ(SwipeControl1::SharedInstance(), second);
}

}  // namespace
