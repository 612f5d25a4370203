/*
 * Tests small scene components one at a time: the frame rate display, the touch scroll list, text
 * helpers, the game state singleton and the joystick-driven characters. Most tests build an
 * object, add the component, feed input or time through the fixture, step frames and then read the
 * component or the drawn frame. The pure helpers are called directly with tables of cases.
 * GameStateManager, MoveAround and RightJoystick keep state in static members that outlive their
 * objects, so the tests using them set that state first and put much of it back at the end.
 */
#include <cmath>
#include <string>

#include "carousel_fixture.h"
#include "framework/fps_hud.h"
#include "framework/game_state_manager.h"
#include "framework/gui_touch_scroll.h"
#include "framework/joystick_characters.h"
#include "framework/string_extention.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/gui/draw_list.h"
#include "platform/render/renderer.h"
#include "platform/render/text_mesh.h"

namespace {

using SceneComponentsTest = CarouselTest;

TEST_F(SceneComponentsTest, FrameCounterColours) {
  struct Case {
    float fps;
    const char* text;
    eng::Color color;
  };
  // The cases sit around the limits: below 10 is red, 10 up to but not including 30 is yellow, and
  // 30 or more is green. Each limit belongs to the faster colour.
  const Case cases[] = {{0, "0.00 FPS", eng::Color::red()},        {9.99f, "9.99 FPS", eng::Color::red()},
                        {10, "10.00 FPS", eng::Color::yellow()},   {29.5f, "29.50 FPS", eng::Color::yellow()},
                        {30, "30.00 FPS", eng::Color::green()},    {60, "60.00 FPS", eng::Color::green()}};
  for (const Case& c : cases) {
    EXPECT_EQ(FPSHUD::FormatRate(c.fps), c.text);
    const eng::Color got = FPSHUD::RateColor(c.fps);
    // Red and green alone tell these three colours apart, so blue and alpha are not compared.
    EXPECT_EQ(got.r, c.color.r) << c.fps;
    EXPECT_EQ(got.g, c.color.g) << c.fps;
  }
}

TEST_F(SceneComponentsTest, FrameCounterReadsTheRateTwiceASecond) {
  struct Case {
    double frameSeconds;
    float timeScale;
    const char* text;
  };
  // The displayed rate follows the time scale, so a paused game reads 0.00 although frames still
  // run at 60 a second.
  const Case cases[] = {{1.0 / 60, 1, "60.00 FPS"}, {1.0 / 60, 0, "0.00 FPS"}, {1.0 / 20, 1, "20.00 FPS"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Each case starts from an empty scene, so the previous case's Hud neither counts frames nor
    // holds text.
    eng::Engine::get().resetForTests();
    auto* go = eng::GameObject::create("Hud");
    auto* text = go->addComponent<eng::TextMesh>();
    go->addComponent<FPSHUD>();
    eng::Time::setTimeScale(c.timeScale);
    // 0.75 seconds of frames, about 45 at 1/60 s or 15 at 1/20 s, is enough for the half-second
    // reading and stops before the next one at a full second.
    for (int i = 0; i < static_cast<int>(0.75 / c.frameSeconds); ++i) eng::Engine::get().frame(c.frameSeconds);
    EXPECT_EQ(text->text(), c.text);
    eng::Time::setTimeScale(1);
  }
}

TEST_F(SceneComponentsTest, FrameCounterWithoutTextSwitchesItselfOff) {
  // There is no TextMesh on this object, and the component finds that out within its first frame.
  auto* hud = eng::GameObject::create("Hud")->addComponent<FPSHUD>();
  step();
  EXPECT_FALSE(hud->enabled());
}

TEST_F(SceneComponentsTest, FlingVelocity) {
  struct Case {
    float dy, dt, velocity;
  };
  // Velocity is distance over time as a whole number: 12 / 0.02 = 600, and 25 / 0.03 = 833.3 gives
  // 833. A movement of 9.9 px is too short to fling, and a touch time of 0 gives 0 where a plain
  // division would be infinite.
  const Case cases[] = {{12, 0.02f, 600}, {-15, 0.1f, -150}, {9.9f, 0.02f, 0}, {12, 0, 0}, {25, 0.03f, 833}};
  for (const Case& c : cases) {
    eng::Touch t;
    t.phase = eng::TouchPhase::Ended;
    t.deltaPosition = {0, c.dy};
    t.deltaTime = c.dt;
    const float v = GUITouchScroll::FlingVelocity(t);
    EXPECT_EQ(v, c.velocity) << c.dy << " px in " << c.dt << " s";
    EXPECT_TRUE(std::isfinite(v));
  }
}

class TouchScrollTest : public CarouselTest {
 protected:
  // Rows are 40 px high and begin 15 px from the top of the screen, 10 for the window margin plus
  // 5 for the list margin.
  GUITouchScroll* makeList(int rows) {
    auto* list = eng::GameObject::create("List")->addComponent<GUITouchScroll>();
    list->numRows = rows;
    list->rowSize = {200, 40};
    list->windowMargin = {10, 10};
    list->listMargin = {5, 5};
    return list;
  }
};

TEST_F(TouchScrollTest, RowUnderTheFinger) {
  GUITouchScroll* list = makeList(3);
  // y from the bottom: 640 - 100 is 100 from the top, 85 into the list: row 2.
  EXPECT_EQ(list->TouchToRowIndex({50, 540}), 2);
  // 640 - 40 - 15 = 585 px into the list would be row 14, which three rows do not have.
  EXPECT_EQ(list->TouchToRowIndex({50, 40}), 3) << "below the last row: numRows";
  list->scrollPosition.y = 40;
  // Scrolling by 40 px adds one row: 85 + 40 = 125, and 125 / 40 gives 3. With rows 0 to 2 this is
  // again the value for no row.
  EXPECT_EQ(list->TouchToRowIndex({50, 540}), 3);
}

TEST_F(TouchScrollTest, TapSelectsARowWithoutFling) {
  GUITouchScroll* list = makeList(20);
  eng::LogCapture log;
  // Pointer y counts from the top, unlike the touch position given to TouchToRowIndex, so 100 is
  // 85 px into the list: row 2.
  input.pointerDown(50, 100);
  step();
  EXPECT_EQ(list->selected, 2);
  input.pointerUp(50, 100);
  step();
  EXPECT_TRUE(log.contains("Player selected row 2"));
  EXPECT_EQ(list->scrollVelocity, 0);
  EXPECT_NE(gui_.lastFrame().findText("Row Number 0"), nullptr);
  EXPECT_NE(gui_.lastFrame().findText("GUI Scrolling with Touches"), nullptr);
}

TEST_F(TouchScrollTest, QuickReleaseFlingsForAQuarterSecond) {
  GUITouchScroll* list = makeList(20);
  input.pointerDown(50, 400);
  step();
  input.pointerMove(50, 380);
  step();
  // The press had selected a row; moving the finger turns the touch into a scroll and drops the
  // selection.
  EXPECT_EQ(list->selected, -1);
  // Move and release fall in the same frame, so the ended touch still carries the 40 px step that
  // sets the fling speed.
  input.pointerMove(50, 340);
  input.pointerUp(50, 340);
  step();
  EXPECT_GT(list->scrollVelocity, 2000);  // 40 px in a 60th of a second
  // Ten frames are 0.17 s, inside the quarter second; the ten after them reach 0.33 s, by when the
  // fling has stopped.
  step(10);
  EXPECT_NE(list->scrollVelocity, 0);
  step(10);
  EXPECT_EQ(list->scrollVelocity, 0);
}

TEST_F(SceneComponentsTest, TouchScrollDrawsItsTwentyBoxes) {
  eng::GameObject::create("Scroll")->addComponent<TouchScroll>();
  step();
  EXPECT_NE(gui_.lastFrame().findText("xxxx_0"), nullptr);
  EXPECT_NE(gui_.lastFrame().findText("xxxx_19"), nullptr);
}

TEST_F(SceneComponentsTest, TextUtilities) {
  struct NameCase {
    const char* text;
    bool valid;
  };
  // A name starts with a letter or underscore and goes on with letters, digits or underscores; an
  // empty name is refused.
  const NameCase names[] = {{"abc1", true}, {"1abc", false}, {"", false}, {"_x9", true}, {"a b", false}, {"a-", false}};
  for (const NameCase& c : names) EXPECT_EQ(String_Extention::IsValidVariableName(c.text), c.valid) << c.text;
  struct ReplaceCase {
    const char* text;
    const char* replacement;
    const char* result;
  };
  // A run of special characters becomes one replacement, so both "b--c" and "--" get a single one.
  // An accented letter counts as special, and an empty replacement simply removes it.
  const ReplaceCase replaces[] = {
      {"a b--c", "_", "a_b_c"}, {"abc", "_", "abc"}, {"--", "x", "x"}, {"", "_", ""}, {"é1", "", "1"}};
  for (const ReplaceCase& c : replaces)
    EXPECT_EQ(String_Extention::ReplaceSpecialChars(c.text, c.replacement), c.result) << c.text;
}

TEST_F(SceneComponentsTest, GameStateManagerIsMadeOnceOnFirstUse) {
  // The state is static and may be left over from another test, so it is set before the manager is
  // first asked for.
  GameStateManager::current = GameStateManager::init;
  EXPECT_EQ(eng::GameObject::find("GameStateManagerManager"), nullptr);
  GameStateManager* first = GameStateManager::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(eng::GameObject::find("GameStateManagerManager"), &first->gameObject());
  EXPECT_EQ(GameStateManager::Instance(), first);
  EXPECT_EQ(GameStateManager::FriendName(), "Blue Guy");
  GameStateManager::FriendName("Red Guy");
  EXPECT_EQ(GameStateManager::FriendName(), "Red Guy");
  EXPECT_EQ(GameStateManager::HighScore(), 0);
  EXPECT_EQ(GameStateManager::LivesRemaining(), 3);
  GameStateManager::onFriendDie();
  EXPECT_EQ(GameStateManager::LivesRemaining(), 2);
  // Lockout, a stopped clock and the life lost above are all in place before the frame, so the
  // checks after it show start undoing each of them.
  GameStateManager::ScoringLockout = true;
  eng::Time::setTimeScale(0);
  step();
  EXPECT_FALSE(GameStateManager::ScoringLockout);
  EXPECT_EQ(eng::Time::timeScale(), 1);
  EXPECT_EQ(GameStateManager::LivesRemaining(), 3) << "start resets the lives";
  // Once its object is gone (never in play), the next use makes a new one.
  eng::Engine::get().resetForTests();
  GameStateManager* second = GameStateManager::Instance();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(eng::GameObject::find("GameStateManagerManager"), &second->gameObject());
  GameStateManager::current = GameStateManager::init;
}

TEST_F(SceneComponentsTest, JoystickReadingAndAngle) {
  struct ValueCase {
    float x, y, value;
  };
  // The reading is whichever axis is pushed further, with its sign kept: for 0.1 and -0.6 it is
  // -0.6.
  const ValueCase values[] = {{0.5f, -0.2f, 0.5f}, {0.1f, -0.6f, -0.6f}, {-0.7f, 0.3f, -0.7f}, {0, 0, 0}};
  for (const ValueCase& c : values) EXPECT_FLOAT_EQ(JoystickReading::value(c.x, c.y), c.value) << c.x << "," << c.y;
  struct AngleCase {
    float y, x, degrees;
  };
  // Angles run clockwise from the positive x axis, and y is passed before x. Straight up is 90
  // degrees counterclockwise, so it reads 360 - 90 = 270, while straight down reads 90.
  const AngleCase angles[] = {{0, 1, 0}, {1, 0, 270}, {-1, 0, 90}, {0, -1, 180}};
  for (const AngleCase& c : angles)
    EXPECT_NEAR(JoystickReading::clockwiseAngle(c.y, c.x, 0, 0, 360), c.degrees, 1e-3f) << c.y << "," << c.x;
}

}  // namespace

namespace {

TEST_F(SceneComponentsTest, JoystickCharactersFollowTheHorizontalAxis) {
  MoveAround::isMoveAround = false;
  MoveAround::rotatevariable = false;
  RightJoystick::isRight = false;
  RightJoystick::MovePlayer = false;
  auto* fire = eng::GameObject::create("Fire");
  auto* flame = fire->addComponent<eng::MeshRenderer>();
  // Switched off first, so that finding it enabled after the step proves the joystick lit it.
  flame->setEnabled(false);
  auto* character = eng::GameObject::create("Character");
  // The height of 4 differs from the pinned height on purpose: the step must replace y and leave x
  // and z alone.
  character->transform().setPosition({1, 4, 2});
  auto* turner = character->addComponent<RightJoystick>();
  input.keyDown(eng::Key::Right);
  step();
  EXPECT_FLOAT_EQ(turner->rotatePos, 1);
  EXPECT_TRUE(RightJoystick::MovePlayer);
  EXPECT_TRUE(RightJoystick::isRight);
  EXPECT_TRUE(flame->enabled()) << "the object named Fire lights up";
  const eng::Vec3 p = character->transform().position();
  EXPECT_FLOAT_EQ(p.y, MoveAround::kPinnedHeight);
  EXPECT_FLOAT_EQ(p.x, 1);
  EXPECT_FLOAT_EQ(p.z, 2);
  input.keyUp(eng::Key::Right);
  step();
  EXPECT_FALSE(MoveAround::rotatevariable);
  EXPECT_TRUE(RightJoystick::MovePlayer) << "kept until the walker has moved";
  // No walker exists here to clear these flags, so the test does it for whichever test runs next.
  RightJoystick::isRight = false;
  RightJoystick::MovePlayer = false;
}

TEST_F(SceneComponentsTest, WalkerTurnsWhileMovingAndBackWhenStill) {
  MoveAround::isMoveAround = false;
  RightJoystick::MovePlayer = false;
  auto* character = eng::GameObject::create("Character");
  auto* walker = character->addComponent<MoveAround>();
  // This is the angle the walker returns to when still. It is compared with localEulerAngles
  // below, so it is in degrees.
  walker->angleinradian1 = 90;
  input.keyDown(eng::Key::Left);
  step();
  EXPECT_TRUE(walker->AnimationFlag);
  EXPECT_TRUE(MoveAround::rotatevariable);
  EXPECT_TRUE(MoveAround::isMoveAround);
  EXPECT_NEAR(character->transform().localEulerAngles().y, 90, 1e-3f);
  EXPECT_FLOAT_EQ(character->transform().position().y, MoveAround::kPinnedHeight);
  // Releasing the key ends the walking animation and sets runFlag, while the facing must stay at
  // the kept angle.
  input.keyUp(eng::Key::Left);
  step();
  EXPECT_FALSE(walker->AnimationFlag);
  EXPECT_TRUE(walker->runFlag);
  EXPECT_FALSE(MoveAround::rotatevariable);
  EXPECT_NEAR(character->transform().localEulerAngles().y, 90, 1e-3f) << "turned back to the kept angle";
  MoveAround::isMoveAround = false;
}

}  // namespace
