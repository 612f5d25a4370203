// The player's taps through a delivery's set-up, made in the match's pass
// order: the state's step, then the dial, then the HUD's bowling-side switch
// (which the HUD shows while the marker and the meter wait, and which takes
// its tap by a released-tap test). The marker's tap fixes the length and does
// not stop the meter; the meter's first tap stops it wherever it lands in the
// meter's area, and nothing else acts on that tap.
#include "ball_fixture.h"
#include "field/ball_cursor.h"
#include "field/tap_control.h"
#include "framework/gui.h"

class BowlerTapsTest : public BallFieldTest {
 protected:
  void SetUp() override {
    BallFieldTest::SetUp();
    auto* cursor = marker->addComponent<BallCursor>();
    cursor->xLimit = 1.5f;
    cursor->yLimit = 10;
    object("TapControl", {})->addComponent<TapControl>();
    ctl->isPlayerBatting = false;
    addGui([this] {
      setUpPass();
      if (ctl->currentState == INGAME_STATES::SET_BALL_CURSOR || ctl->currentState == INGAME_STATES::SET_BOWLING_SPEED)
        ctl->isLeftSideBowler = gui::ToggleButton(795, 560, 341, 80, IMAGE_TYPE::BTN_RIGHT_SIDE_ACTIVE,
                                                  IMAGE_TYPE::BTN_LEFT_SIDE_ACTIVE, ctl->isLeftSideBowler, nullptr);
    });
    step();
  }
};

TEST_F(BowlerTapsTest, TheMetersFirstTapStopsItWhereverItLands) {
  struct Spot {
    const char* name;
    float x, y;
    bool atOnce;  // straight after the marker's tap, where it landed: its second tap
  } spots[] = {
      {"on the pitch", 480, 300, false},
      {"on the speed dial", 38, 460, false},
      {"on the left spin arrow's picture", 15, 596, false},
      {"on the bowl corner, under the bowling side's switch", 880, 600, false},
      {"at the marker's own spot, at once", 480, 450, true},
  };
  for (const Spot& s : spots) {
    SCOPED_TRACE(s.name);
    ctl->currentState = INGAME_STATES::SET_BALL_CURSOR;
    indicator->ballSpinDirection = 0;
    seconds(0.6);  // a tap of its own, not the second of the last one
    tap(480, 450);
    ASSERT_EQ(ctl->currentState, INGAME_STATES::SET_BOWLING_SPEED) << "the marker's tap fixes the length only";
    if (!s.atOnce) seconds(0.6);
    const bool side = ctl->isLeftSideBowler;
    tap(s.x, s.y);
    EXPECT_EQ(ctl->currentState, INGAME_STATES::SET_SPIN_DIR) << "the meter ran on";
    EXPECT_EQ(ctl->isLeftSideBowler, side) << "the tap also switched the bowling side";
    EXPECT_EQ(indicator->ballSpinDirection, 0) << "the tap also turned the spin";
  }
}
