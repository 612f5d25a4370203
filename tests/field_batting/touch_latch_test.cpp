// The input layer's latch of began and ended touches: kept across frames
// until taken, in order, with where and when they happened; bounded when
// nobody takes it.
#include <gtest/gtest.h>

#include <vector>

#include "platform/input/input.h"
#include "platform/core/time.h"
#include "platform/input/input_system.h"

TEST(TouchLatch, KeepsEveryBeganAndEndedReportUntilTaken) {
  eng::InputSystem input;
  eng::Input::setSystem(&input);
  input.pointerDown(100, 600);  // top-left pixels: 40 up from the bottom of a 640 screen
  input.onInput(0.0);
  input.pointerMove(150, 500);
  input.onInput(0.1);
  input.pointerUp(200, 400);
  input.onInput(0.2);
  input.onInput(0.3);  // a frame with nothing new
  std::vector<eng::LatchedTouch> reports;
  eng::Input::takeLatchedTouches(reports);
  ASSERT_EQ(reports.size(), 2u);  // the move is not latched
  EXPECT_EQ(reports[0].touch.phase, eng::TouchPhase::Began);
  EXPECT_EQ(reports[0].touch.position.x, 100);
  EXPECT_EQ(reports[1].touch.phase, eng::TouchPhase::Ended);
  EXPECT_EQ(reports[1].touch.position.x, 200);
  EXPECT_EQ(reports[1].touchCount, 1);
  // Taken once: the next take is empty.
  eng::Input::takeLatchedTouches(reports);
  EXPECT_TRUE(reports.empty());
  eng::Input::setSystem(nullptr);
}

TEST(TouchLatch, KeepsTheNewestReportsWhenNobodyTakesThem) {
  eng::InputSystem input;
  eng::Input::setSystem(&input);
  double t = 0;
  for (int i = 0; i < 40; ++i) {
    input.pointerDown(10.0f * i, 100);
    input.onInput(t += 1);
    input.pointerUp(10.0f * i, 100);
    input.onInput(t += 1);
  }
  std::vector<eng::LatchedTouch> reports;
  eng::Input::takeLatchedTouches(reports);
  ASSERT_EQ(reports.size(), eng::InputSystem::kLatchCapacity);
  EXPECT_EQ(reports.back().touch.phase, eng::TouchPhase::Ended);
  EXPECT_EQ(reports.back().touch.position.x, 390);
  input.reset();
  eng::Input::takeLatchedTouches(reports);
  EXPECT_TRUE(reports.empty());
  eng::Input::setSystem(nullptr);
}

TEST(TouchLatch, ReportsWhereAndWhenATouchWentDownAndLifted) {
  eng::Time::setTimeScale(1);
  eng::InputSystem input;
  eng::Input::setSystem(&input);
  input.onInput(1.0);
  // Down, drawn across and held within one slow frame; lifted during the next.
  input.pointerDown(100, 600, 1.01);
  input.pointerMove(150, 550);
  input.pointerMove(200, 500);
  input.onInput(1.05);
  input.pointerUp(260, 440, 1.08);
  input.onInput(1.10);
  // A touch of no known moment counts from the frame before the one that read it.
  input.pointerDown(300, 300);
  input.onInput(1.20);
  std::vector<eng::LatchedTouch> reports;
  eng::Input::takeLatchedTouches(reports);
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_EQ(reports[0].touch.phase, eng::TouchPhase::Began);
  EXPECT_EQ(reports[0].touch.position.x, 100);  // where it went down, not where the frame found it
  EXPECT_EQ(reports[0].touch.position.y, 40);
  EXPECT_EQ(reports[1].touch.position.x, 260);
  // Each report keeps its moment (game time, here standing still, less how long ago it happened).
  const float now = eng::Time::time();
  EXPECT_NEAR(reports[0].time, now - 0.04f, 1e-4f);
  EXPECT_NEAR(reports[1].time, now - 0.02f, 1e-4f);
  EXPECT_NEAR(reports[2].time, now - 0.10f, 1e-4f);
  eng::Input::setSystem(nullptr);
}
