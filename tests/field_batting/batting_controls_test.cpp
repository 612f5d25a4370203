// The on-screen batting controls: the shot buttons of button mode and
// hit-and-score, the side-step arrows, the joystick and its buttons.
#include <cmath>

#include "batting_fixture.h"
#include "field/batting_controls.h"
#include "platform/joystick/joystick.h"

namespace {
using S = BATSMAN_STATES;
constexpr float kDeg = 3.14159265f / 180;
float yawOf(const eng::Vec3& f) {
  float yaw = std::atan2(f.x, f.z) / kDeg;
  return yaw < 0 ? yaw + 360 : yaw;
}
}  // namespace

class BattingControlsTest : public BattingTest {
 protected:
  void SetUp() override {
    BattingTest::SetUp();
    addGui([this] { batsman->BatsManOnGUI(); });
    readyToPlay();
  }
  // Taps the middle of a shot button.
  void press(const ShotButton& b, bool lifted = true) {
    float y = lifted && b.lifted ? b.y - 60 : b.y;
    tap(b.x + 60, y + 55);
  }
};

TEST_F(BattingControlsTest, TheFrontViewRowsStandLiftedByTempX) {
  auto layout = ButtonModeShotLayout::layout(false, false);
  ASSERT_EQ(layout.size(), 6u);
  EXPECT_EQ(layout[0].y - 60, 125);
  EXPECT_EQ(layout[1].y - 60, 252);
  EXPECT_EQ(layout[2].y - 60, 380);
}

TEST_F(BattingControlsTest, ALateCutButtonPlaysTheUpperCutAgainstABouncer) {
  gm->isButtonMode = true;
  const ShotButton& lateCut = ButtonModeShotLayout::layout(false, false)[0];
  bowling->ballLenghtType = BALL_LENGTH_TYPES::BOUNCER;
  press(lateCut);
  EXPECT_EQ(batsman->currentState, S::UPPER_CUT);
  EXPECT_EQ(batsman->CurrenShotDirection, 5);
  // Aimed by its state into sector 4 (100..125 degrees): yaw 70 - r.
  float yaw = yawOf(batsman->shotDirection);
  EXPECT_GE(yaw, 305 - 0.01f);
  EXPECT_LE(yaw, 330 + 0.01f);

  readyToPlay();
  bowling->ballLenghtType = BALL_LENGTH_TYPES::GOOD_LENGTH;
  press(lateCut);
  EXPECT_EQ(batsman->currentState, S::LATE_CUT);
  EXPECT_EQ(batsman->CurrenShotDirection, 4);
}

TEST_F(BattingControlsTest, PressesCountOnlyFromTheStanceAndNotOnceTheBallIsHit) {
  gm->isButtonMode = true;
  const ShotButton& pull = ButtonModeShotLayout::layout(false, false)[4];
  batsman->setCurrentStateTo(S::COVER_DRIVE);  // in a stroke: the buttons stay but do nothing
  press(pull);
  EXPECT_EQ(batsman->currentState, S::COVER_DRIVE);
  readyToPlay();
  ball->isHitToBat = true;
  press(pull);
  EXPECT_EQ(batsman->currentState, S::IDLE_TAP);
  ball->isHitToBat = false;
  ctrl->currentState = INGAME_STATES::SHOW_PITCH;
  press(pull);
  EXPECT_EQ(batsman->currentState, S::IDLE_TAP);
  ctrl->currentState = INGAME_STATES::READY_TO_PLAY;
  press(pull);
  EXPECT_EQ(batsman->currentState, S::PULL);
}

TEST_F(BattingControlsTest, TheFortyPercentButtonsDrawFromZeroToNine) {
  const ShotButton& b = ButtonModeShotLayout::layout(false, false)[2];
  EXPECT_EQ(ButtonModeShotLayout::press(b, false, false, 3).shot, S::STRAIGHT_DRIVE);
  EXPECT_EQ(ButtonModeShotLayout::press(b, false, false, 4).shot, S::OFF_DRIVE);
  EXPECT_EQ(ButtonModeShotLayout::press(b, false, false, 4).dir, 6);
}

TEST_F(BattingControlsTest, HitAndScoresBackViewHasFourButtonsAndItsOwnSectors) {
  gm->isFunMode = true;
  gm->isButtonMode = true;  // as the match start sets hit-and-score
  gm->isBackview = true;
  const auto layout = ButtonModeShotLayout::layout(false, true);
  int drawn = 0;
  for (const auto& b : layout) drawn += b.hiddenInFunBack ? 0 : 1;
  EXPECT_EQ(drawn, 4);
  press(layout[0]);
  EXPECT_EQ(batsman->currentState, S::COVER_DRIVE);
  EXPECT_EQ(batsman->CurrenShotDirection, 0);
  // Hit-and-score aims by the button's sector, held between 140 and 220 degrees.
  EXPECT_NEAR(yawOf(batsman->shotDirection), 220, 0.05f);
  // The hidden scoop button does nothing there.
  readyToPlay();
  press(layout[2]);
  EXPECT_EQ(batsman->currentState, S::IDLE_TAP);
}

TEST_F(BattingControlsTest, SwipeModeDrawsNoShotButtons) {
  const ShotButton& pull = ButtonModeShotLayout::layout(false, false)[4];
  press(pull);
  EXPECT_NE(batsman->currentState, S::PULL);
}

TEST_F(BattingControlsTest, ASideStepMovesOncePerGuiPassWithinFiveOfTheMiddle) {
  batsman->isBattingPos = true;
  batsman->transform().setPosition({4.9f, 0, 0});
  input_.pointerDown(742 + 45, 290 + 45);  // the right arrow, held
  step(4);
  EXPECT_NEAR(batsman->transform().position().x, 5.2f, 1e-4f);
  input_.pointerUp(742 + 45, 290 + 45);
  step();
  // The back view turns the arrows round: the left arrow now moves right... from -5.
  gm->isBackview = true;
  batsman->transform().setPosition({0, 0, 0});
  input_.pointerDown(100 + 45, 290 + 45);
  step();
  const float afterOne = batsman->transform().position().x;
  step();
  // Each frame of a held arrow has two passes (layout and repaint).
  EXPECT_NEAR(batsman->transform().position().x - afterOne, 0.6f, 1e-4f);
  input_.pointerUp(100 + 45, 290 + 45);
  step();
}

class JoystickControlsTest : public BattingControlsTest {
 protected:
  void SetUp() override {
    BattingControlsTest::SetUp();
    gm->isJoyStickMode = true;
    stick = eng::GameObject::create("Joystick")->addComponent<eng::Joystick>();
    batsman->objSwipe->joystick = stick;
    batsman->minForceToHit = 0.3f;
    ctrl->isDisplayHud = true;
  }
  // Holds the knob toward a screen direction (degrees, 0 right, 90 up), by `force`.
  void hold(float a, float force) {
    const eng::Vec2 c = stick->center();
    input_.pointerDown(c.x, c.y);
    step();
    input_.pointerMove(c.x + std::cos(a * kDeg) * force * stick->radius(),
                       c.y - std::sin(a * kDeg) * force * stick->radius());
    step();
  }
  eng::Joystick* stick = nullptr;
};

TEST_F(JoystickControlsTest, TheStrokeIsReadFromTheKnobAndNeedsMoreThanTheMinimumForce) {
  EXPECT_TRUE(stick->isActive());
  hold(90, 1);  // straight up: forward
  batsman->joystickHandler();
  // Yaw 0 gives a = 80: sector 3.
  EXPECT_EQ(batsman->currentState, S::SCOOP);
  input_.pointerUp(0, 0);
  step(2);

  readyToPlay();
  stick->recenter();
  hold(0, 0.3f);  // to the right at exactly the minimum
  EXPECT_EQ(batsman->objSwipe->getJoyStickShot(90, 0.3f), S::SKIP_SHOT);
}

TEST_F(JoystickControlsTest, TheKnobSetThenTheStrokeButtonPlaysTheStroke) {
  // The batsman's joystick, as the scene hands it over at the first restart.
  batsman->objSwipe.reset();
  batsman->Shotjoystick = stick;
  batsman->StartBatsMan();
  readyToPlay();
  ctrl->showStrokeButton = true;
  hold(90, 1);  // up: a SCOOP
  input_.pointerUp(stick->center().x, stick->center().y - stick->radius());
  step(2);
  EXPECT_GT(stick->force(), 0.9f);  // let go, the knob stays
  tap(862 + 41, 552 + 42);
  EXPECT_EQ(batsman->currentState, S::SCOOP);
  EXPECT_TRUE(batsman->isJoystickShotPlayed);
  // The match re-centres it for the next ball.
  stick->recenter();
  EXPECT_EQ(stick->force(), 0);
}

TEST_F(JoystickControlsTest, TheJoystickIsHiddenOffTheMatchScreenAndOutsideJoystickMode) {
  batsman->Shotjoystick = stick;
  step();
  EXPECT_TRUE(stick->isActive());
  // Off the match screen the HUD does not draw the batting controls at all.
  auto* hud = eng::GameObject::find("Probe");
  hud->setActive(false);
  GameStates::currentState = GAME_STATE::BOWLER_SELECT_SCREEN;
  step();
  EXPECT_FALSE(stick->isActive());
  GameStates::currentState = GAME_STATE::INGAME;
  hud->setActive(true);
  step();
  EXPECT_TRUE(stick->isActive());
  hud->setActive(false);
  ctrl->isDisplayHud = false;  // the toss and the ground view: no HUD
  step();
  EXPECT_FALSE(stick->isActive());
  // A scene's joystick starts hidden unless it is wanted at once.
  ctrl->isDisplayHud = true;
  gm->isJoyStickMode = false;
  auto* fresh = eng::GameObject::create("FreshStick")->addComponent<eng::Joystick>();
  auto* rig = figure<BatsmanScript>("NextRig");
  rig->Shotjoystick = fresh;
  step();
  EXPECT_FALSE(fresh->isActive());
}

TEST_F(JoystickControlsTest, TheJoystickHidesOutsideThePlayersBattingAndDuringTheSignal) {
  step();
  EXPECT_TRUE(stick->isActive());
  ctrl->currentState = INGAME_STATES::UMPIRE_DECISION;
  step();
  EXPECT_FALSE(stick->isActive());
  ctrl->currentState = INGAME_STATES::READY_TO_PLAY;
  ctrl->isPlayerBatting = false;
  step();
  EXPECT_FALSE(stick->isActive());
}

TEST_F(JoystickControlsTest, TheLoftButtonNeedsCoinsOrAPowerUpAndOneStrokePerDelivery) {
  ctrl->showLaftButton = true;
  ctrl->showStrokeButton = true;
  gm->Total_Coins = 499;
  tap(790 + 41, 552 + 42);
  EXPECT_FALSE(ctrl->isLaftShot);
  gm->Total_PowerUp = 1;
  tap(790 + 41, 552 + 42);
  EXPECT_TRUE(ctrl->isLaftShot);
  EXPECT_TRUE(batsman->isJoystickShotPlayed);
  // A second press in the same delivery does nothing.
  ctrl->isLaftShot = false;
  tap(790 + 41, 552 + 42);
  tap(862 + 41, 552 + 42);
  EXPECT_FALSE(ctrl->isLaftShot);
  EXPECT_FALSE(batsman->isPlayJoyStickShot);
}
