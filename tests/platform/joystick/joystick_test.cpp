// The on-screen joystick driven by scripted touches.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/device/screen.h"
#include "platform/gui/gui_system.h"
#include "platform/input/input_system.h"
#include "platform/joystick/joystick.h"
#include "platform/resources/texture.h"

namespace eng {
namespace {

// Runs the stick inside real engine frames, so a queued finger event reaches it at the next
// frame(). Engine is a singleton shared between tests, which is why it is reset both before and
// after.
class JoystickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::get().resetForTests();
    Screen::reset();
    Engine::get().addSubsystem(&input);
    Engine::get().setGuiDriver(&gui);
    gui.makeCurrent();
    stick = GameObject::create("Stick")->addComponent<Joystick>();
    stick->setCenter({100, 500});  // GUI pixels, top-left origin
    stick->setRadius(50);
    frame();
  }
  // The engine was handed pointers to input and gui, so both are detached while these members
  // still exist.
  void TearDown() override {
    Engine::get().removeSubsystem(&input);
    Engine::get().setGuiDriver(nullptr);
    Engine::get().resetForTests();
  }
  void frame() { Engine::get().frame(1.0 / 60); }

  InputSystem input;
  GuiSystem gui;
  Joystick* stick = nullptr;
};

// Force is the distance from the centre divided by the radius of 50: 40 pixels give 0.8 and 30
// give 0.6, and 300 is cut to 1. Direction keeps unit length whatever the force.
TEST_F(JoystickTest, DragGivesDirectionAndForceAndReleaseRecentres) {
  input.fingerDown(1, 100, 500);
  frame();
  EXPECT_TRUE(stick->isHeld());
  // A touch on the exact centre has no direction, so the result is zero instead of a division by
  // zero length.
  EXPECT_TRUE(stick->direction() == Vec2::zero());
  EXPECT_EQ(stick->force(), 0);

  struct Step {
    Vec2 to;  // screen pixels from the top-left, as input arrives
    Vec2 direction;
    float force;
  };
  const Step steps[] = {
      {{140, 500}, {1, 0}, 0.8f},
      {{100, 470}, {0, 1}, 0.6f},    // screen up is joystick up
      {{60, 500}, {-1, 0}, 0.8f},
      {{400, 500}, {1, 0}, 1.0f},    // clamped to the rim, still held outside the base
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.to.toString());
    input.fingerMove(1, s.to.x, s.to.y);
    frame();
    EXPECT_TRUE(stick->direction() == s.direction);
    EXPECT_NEAR(stick->force(), s.force, 1e-4f);
  }
  EXPECT_NEAR(stick->horizontal(), 1, 1e-4f);
  EXPECT_NEAR(stick->vertical(), 0, 1e-4f);
  // The knob stops on the rim at 100 + 50 = 150 although the finger is at 400.
  EXPECT_TRUE(stick->knobPosition() == Vec2(150, 500));

  input.fingerUp(1, 400, 500);
  frame();
  EXPECT_FALSE(stick->isHeld());
  EXPECT_TRUE(stick->direction() == Vec2::zero());
  EXPECT_EQ(stick->force(), 0);
  EXPECT_TRUE(stick->knobPosition() == Vec2(100, 500));
}

// The finger ends 40 pixels above the centre, so direction (0, 1) and force 40 / 50 = 0.8 outlive
// the release while isHeld turns false.
TEST_F(JoystickTest, HoldingOnReleaseKeepsTheKnobUntilRecentred) {
  stick->setHoldsOnRelease(true);
  input.fingerDown(1, 100, 500);
  frame();
  input.fingerMove(1, 100, 460);
  frame();
  input.fingerUp(1, 100, 460);
  frame();
  EXPECT_FALSE(stick->isHeld());
  EXPECT_TRUE(stick->direction() == Vec2(0, 1));
  EXPECT_NEAR(stick->force(), 0.8f, 1e-4f);
  // A new touch takes the knob again; re-centring clears it.
  input.fingerDown(2, 140, 500);
  frame();
  // Landing 40 pixels right of the centre sets the direction at once, with no move needed.
  EXPECT_TRUE(stick->direction() == Vec2(1, 0));
  stick->recenter();
  EXPECT_EQ(stick->force(), 0);
}

// A touch is taken by where it begins, not by where it goes later.
TEST_F(JoystickTest, TouchStartingOutsideIsIgnored) {
  input.fingerDown(1, 300, 300);
  frame();
  input.fingerMove(1, 120, 500);  // dragged into the base afterwards
  frame();
  EXPECT_FALSE(stick->isHeld());
  EXPECT_EQ(stick->force(), 0);

  // A second finger that does begin inside takes it.
  input.fingerDown(2, 110, 500);
  frame();
  input.fingerMove(2, 100, 540);
  frame();
  EXPECT_TRUE(stick->direction() == Vec2(0, -1));
  EXPECT_NEAR(stick->force(), 0.8f, 1e-4f);
}

TEST_F(JoystickTest, SwitchedOffItIsHiddenAndDeaf) {
  frame();
  EXPECT_EQ(gui.lastFrame().ofControl(GuiControl::Box).size(), 2u);  // base and knob

  input.fingerDown(1, 100, 500);
  input.fingerMove(1, 140, 500);
  frame();
  stick->setActive(false);
  // Switching off clears the force immediately, before another frame runs.
  EXPECT_EQ(stick->force(), 0);
  frame();
  EXPECT_TRUE(gui.lastFrame().ofControl(GuiControl::Box).empty());
  input.fingerUp(1, 140, 500);
  input.fingerDown(2, 100, 500);
  input.fingerMove(2, 140, 500);
  frame();
  frame();
  EXPECT_EQ(stick->force(), 0);

  stick->setActive(true);
  // 2 x 2 pixels of 4 bytes make the 16 bytes.
  auto tex = Texture::create("JOY_BASE", 2, 2, std::vector<uint8_t>(16, 255));
  stick->setTextures(tex, nullptr);
  input.fingerUp(2, 140, 500);
  // A fresh landing is used, because a touch that began while the stick was off is not what this
  // part checks.
  input.fingerDown(3, 100, 500);
  frame();
  input.fingerMove(3, 100, 460);
  frame();
  EXPECT_NEAR(stick->vertical(), 0.8f, 1e-4f);
  EXPECT_NE(gui.lastFrame().findTexture("JOY_BASE"), nullptr);
  // Finger 3 is still down, yet re-centring lets go of it.
  stick->recenter();
  EXPECT_FALSE(stick->isHeld());
  EXPECT_EQ(stick->force(), 0);
}

}  // namespace
}  // namespace eng
