// The input layer's latch of began and ended touches: kept across frames
// until taken, in order, with their positions; bounded when nobody takes it.
#include <gtest/gtest.h>

#include <vector>

#include "platform/input/input.h"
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
