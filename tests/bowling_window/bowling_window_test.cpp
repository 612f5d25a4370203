// The player's bowling taps on the game's real window under a virtual
// display: a quick match (bowling only) is brought headless to the pitch
// marker, then a finger on the window, through the X server (XTest), taps the
// marker and stops the speed meter, the frames run as the game's loop runs
// them (poll, a frame as long as the time since the last, swap). The meter
// must stop at the first tap wherever it lands in the meter's area, at the
// value of the frame that read its release, as the game logs it. Everything
// waits on the game's own state, with deadlines for a loaded machine.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "field/ball_indicator_script.h"
#include "match/in_gamecontroller.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/device/window.h"
#include "platform/input/input.h"
#include "tests/whole_match/match_driver.h"
#include "tests/window_lab/x_pointer.h"

namespace {

using S = INGAME_STATES;
using Clock = std::chrono::steady_clock;

// Wall-clock deadlines: what the X server and a loaded machine may take.
constexpr double kReachDeadline = 30;  // for a press or a lift to reach the game
constexpr double kHold = 0.06;         // a quick tap: the finger's time on the glass
constexpr double kPause = 0.6;         // between two taps, so the second is a tap of its own

struct Spot {
  const char* name;
  float x, y;
  bool atOnce;  // right after the marker's tap, where it landed (its second tap)
};

// Where a player taps to stop the meter: anywhere below the score board.
constexpr Spot kSpots[] = {
    {"on the pitch", 480, 300, false},
    {"on the speed dial", 38, 460, false},
    {"on the left spin arrow's picture", 15, 596, false},
    {"on the bowl corner, under the bowling side's switch", 880, 600, false},
    {"at the marker's own spot, at once", 480, 330, true},
};

constexpr float kMarkerX = 480, kMarkerY = 330;  // on the pitch, where the driver taps the length

double since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

}  // namespace

class BowlingWindowTest : public WholeMatchTest {
 protected:
  void SetUp() override {
    WholeMatchTest::SetUp();
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (ctest runs this under a virtual one)";
    window_ = eng::Window::open({});
    ASSERT_TRUE(window_);
    pointer_ = window_lab::XPointer::open(window_->sdlWindow());
    ASSERT_TRUE(pointer_) << "no XTest extension on the display";
    pointer_->move(10, 10);  // on the window before the first tap
    log_ = std::make_unique<eng::LogCapture>();
  }
  void TearDown() override {
    log_.reset();
    pointer_.reset();
    window_.reset();
    SDL_Quit();
    WholeMatchTest::TearDown();
  }

  // One frame as the game's loop runs it in a window.
  void windowFrame() {
    window_->pollEvents(input_);
    const Clock::time_point now = Clock::now();
    eng::Engine::get().frame(std::chrono::duration<double>(now - last_).count());
    last_ = now;
    window_->swap();
  }
  void windowFor(double seconds) {
    const Clock::time_point start = Clock::now();
    while (since(start) < seconds) windowFrame();
  }
  // Frames until touch 0 is in `phase` (true), or the deadline passes.
  bool untilTouch(eng::TouchPhase phase) {
    const Clock::time_point start = Clock::now();
    while (since(start) < kReachDeadline) {
      windowFrame();
      if (eng::Input::touchCount() > 0 && eng::Input::getTouch(0).phase == phase) return true;
    }
    return false;
  }
  // A quick tap through the X server: the game reads the press, the finger
  // stays a moment, the game reads the lift. The game time of the frame that
  // read the lift, or -1 when the window never brought it.
  float tapWindow(float x, float y) {
    pointer_->press(x, y);
    if (!untilTouch(eng::TouchPhase::Began)) return -1;
    windowFor(kHold);
    pointer_->release(x, y);
    if (!untilTouch(eng::TouchPhase::Ended)) return -1;
    return eng::Time::time();
  }

  InGamecontroller* match() const { return InGamecontroller::SharedInstance(); }

  std::unique_ptr<eng::Window> window_;
  std::unique_ptr<window_lab::XPointer> pointer_;
  std::unique_ptr<eng::LogCapture> log_;
  Clock::time_point last_ = Clock::now();
};

TEST_F(BowlingWindowTest, TheMeterStopsAtTheFirstTapWhereverItLands) {
  launch(PlayMode::BowlOnly);
  ASSERT_FALSE(HasFatalFailure());
  for (const Spot& spot : kSpots) {
    SCOPED_TRACE(spot.name);
    ASSERT_TRUE(driveUntil([](InGamecontroller& m) { return m.currentState == S::SET_BALL_CURSOR; }, 600))
        << "the next delivery never came: " << where();
    ASSERT_FALSE(match()->isPlayerBatting);
    last_ = Clock::now();
    windowFor(kPause);

    // The marker's tap; on a loaded machine a frame may outlast its 0.3 s window: again.
    for (int tries = 0; tries < 5 && match()->currentState == S::SET_BALL_CURSOR; ++tries) {
      if (tries > 0) windowFor(kPause);
      ASSERT_GE(tapWindow(kMarkerX, kMarkerY), 0) << "the window never brought the marker's tap";
      windowFrame();
    }
    ASSERT_EQ(match()->currentState, S::SET_BOWLING_SPEED) << "the marker's tap never fixed the length";

    if (!spot.atOnce) windowFor(kPause);
    BallIndicatorScript* meter = BallIndicatorScript::SharedInstance();
    ASSERT_NE(meter, nullptr);
    const bool leftSide = match()->isLeftSideBowler;
    const int spin = meter->ballSpinDirection;
    log_->clear();
    const float liftedAt = tapWindow(spot.x, spot.y);
    ASSERT_GE(liftedAt, 0) << "the window never brought the meter's tap";
    for (int i = 0; i < 3; ++i) windowFrame();

    EXPECT_EQ(match()->isLeftSideBowler, leftSide) << "the tap also switched the bowling side";
    EXPECT_EQ(meter->ballSpinDirection, spin) << "the tap also turned the spin";
    const bool stopped = match()->currentState == S::SET_SPIN_DIR;
    EXPECT_TRUE(stopped) << "the meter ran on after the first tap";
    EXPECT_EQ(log_->count("Speed meter stopped at"), stopped ? 1u : 0u);
    if (stopped) {
      float logged = -1;
      for (const auto& line : log_->lines())
        if (line.text.rfind("Speed meter stopped at ", 0) == 0)
          std::sscanf(line.text.c_str(), "Speed meter stopped at %f", &logged);
      EXPECT_NEAR(logged, BallIndicatorScript::triangleWave(liftedAt), 6e-4)
          << "the meter stops at the value of the frame that read the lift";
      EXPECT_NEAR(meter->indicatorCurrentValue, logged, 6e-4);
      EXPECT_EQ(meter->isNoBall, meter->indicatorCurrentValue >= BallIndicatorScript::kNoBallMeter);
    } else {
      // Let the driver stop it and bowl, so the next spot gets a delivery of its own.
      ASSERT_TRUE(driveUntil([](InGamecontroller& m) { return m.currentState == S::SET_SPIN_DIR; }, 60)) << where();
    }
    windowFor(kPause);  // the driver's tap to bowl is then a tap of its own
  }
}
