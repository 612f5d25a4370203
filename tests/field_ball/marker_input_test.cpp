// The pitch marker under the player's finger: the drag within its limits and
// the quick tap that fixes the length, and the marker's sprite sheet.
#include "ball_fixture.h"
#include "field/ball_cursor.h"
#include "field/ball_cursor_animate.h"
#include "field/tap_control.h"
#include "framework/gui.h"
#include "platform/device/cursor.h"
#include "platform/render/material.h"

// Feeds pointer presses, moves and releases to the pitch marker and checks where it ends up and
// whether its length gets fixed. The fixture puts a BallCursor on the marker, adds a TapControl
// and calls setBallCursor from the GUI pass while the state is SET_BALL_CURSOR; a tap that counts
// moves the state on to SET_BOWLING_SPEED, which also ends those calls. Tests of other states add
// their own call to BallCursorUpdate. Consecutive taps need a pause between them, or the second is
// taken as part of a double tap.
class MarkerInputTest : public BallFieldTest {
 protected:
  void SetUp() override {
    BallFieldTest::SetUp();
    cursor = marker->addComponent<BallCursor>();
    // xLimit works both ways, from -1.5 to 1.5, while yLimit is the far bound of the marker's z.
    cursor->xLimit = 1.5f;
    cursor->yLimit = 10;
    tapper = object("TapControl", {})->addComponent<TapControl>();
    ctl->isPlayerBatting = false;
    ctl->currentState = INGAME_STATES::SET_BALL_CURSOR;
    addGui([this] {
      if (ctl->currentState == INGAME_STATES::SET_BALL_CURSOR) indicator->setBallCursor();
    });
    step();
  }
  bool confirmed() const { return ctl->currentState == INGAME_STATES::SET_BOWLING_SPEED; }
  eng::Vec3 markerAt() const { return marker->transform().position(); }

  BallCursor* cursor = nullptr;
  TapControl* tapper = nullptr;
};

TEST_F(MarkerInputTest, AQuickTapOnTheGroundFixesTheLengthOfTheMarker) {
  // The length is taken from where the marker stands, here z 7.3, so the place is set before the
  // tap.
  marker->transform().setPosition({0.3f, 0, 7.3f});
  tap(480, 450);
  EXPECT_TRUE(confirmed());
  EXPECT_EQ(indicator->ballLenghtType, BALL_LENGTH_TYPES::FULL_PITCHED);
  EXPECT_LT((markerAt() - eng::Vec3{0.3f, 0, 7.3f}).magnitude(), 1e-3f) << "a tap does not move the marker";
}

TEST_F(MarkerInputTest, TapsThatDoNotConfirm) {
  struct Case {
    const char* name;
    float x, y;
    std::function<void()> before;
  } cases[] = {
      {"on the dial", 90, 600, [] {}},
      {"with a back press pending", 480, 450, [] { gui::isBackKeyPressed = true; }},
      {"above the ground", 480, 5, [] {}},
      {"during the pause screen", 480, 450, [] { GameStates::currentState = GAME_STATE::PAUSE_MENU; }},
      {"while the settings panel slides", 480, 450, [this] { gm->moveOut = 0; }},
  };
  // The state is not put back between rounds, so a tap that wrongly confirms makes the later cases
  // fail too. The first failure is the one to look at.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.before();
    tap(c.x, c.y);
    EXPECT_FALSE(confirmed());
    gui::isBackKeyPressed = false;
    GameStates::currentState = GAME_STATE::INGAME;
    gm->moveOut = -1;
    seconds(0.5);  // the next touch is a new tap, not a second one
  }
  // With the touch pad any touch on the screen latches.
  tapper->touchPad = true;
  // The same point was refused above as off the ground, so only the touchPad flag can account for
  // the different result.
  tap(480, 5);
  EXPECT_TRUE(confirmed());
}

TEST_F(MarkerInputTest, APressHeldPastTheTapWindowIsNotATap) {
  input_.pointerDown(480, 450);
  // Held in one place, so only the length of the press can rule it out. The ordinary tap at the
  // same point afterwards shows that nothing else was in the way.
  seconds(0.35);
  input_.pointerUp(480, 450);
  step(2);
  EXPECT_FALSE(confirmed());
  seconds(0.5);
  tap(480, 450);
  EXPECT_TRUE(confirmed());
}

// The first press of the match starts a drag (the marker keeps its offset to
// the finger); the drag stays within x -xLimit..xLimit and z 3..yLimit.
TEST_F(MarkerInputTest, DragMovesTheMarkerWithinItsBand) {
  EXPECT_EQ(cursor->pressState(), -1) << "up before the first press";
  const eng::Vec3 start = markerAt();
  input_.pointerDown(300, 500);
  step();
  // A move of three pixels each way separates the two behaviours: a marker that keeps its offset
  // barely shifts, while one that snaps to the finger would leave the half-unit allowance.
  input_.pointerMove(303, 497);
  step();
  seconds(0.3);  // held past the tap window
  EXPECT_LT((markerAt() - start).magnitude(), 0.5f) << "no jump to the finger";
  EXPECT_EQ(markerAt().y, 0);
  // Far enough to overshoot, so the marker must rest exactly on its limit. The near bound of 3
  // below is not set by this test, unlike the other limits.
  input_.pointerMove(955, 497);
  step();
  EXPECT_FLOAT_EQ(markerAt().x, 1.5f);
  input_.pointerMove(0, 497);
  step();
  EXPECT_FLOAT_EQ(markerAt().x, -1.5f);
  input_.pointerMove(300, 639);
  step();
  EXPECT_FLOAT_EQ(markerAt().z, 3) << "toward the bowler it stops at 3";
  input_.pointerMove(300, 100);
  step();
  EXPECT_FLOAT_EQ(markerAt().z, 10);
  input_.pointerUp(300, 100);
  step();
  EXPECT_EQ(cursor->pressState(), -1);
  EXPECT_FALSE(confirmed()) << "a drag is not a tap";
}

TEST_F(MarkerInputTest, DragActsOnlyWhileThePlayerPlacesTheMarker) {
  // The fixture's GUI pass does nothing outside the marker's state. This extra call makes the
  // update run anyway, so it has to turn the drag down by itself.
  addGui([this] { cursor->BallCursorUpdate(); });
  ctl->currentState = INGAME_STATES::SET_SPIN_DIR;
  const eng::Vec3 start = markerAt();
  input_.pointerDown(300, 500);
  step();
  input_.pointerMove(900, 300);
  step();
  input_.pointerUp(900, 300);
  step();
  EXPECT_LT((markerAt() - start).magnitude(), 1e-4f);
}

// The marker's press and its release each show the system pointer (it may
// have been hidden since); outside the marker's state they leave it alone.
TEST_F(MarkerInputTest, PressAndReleaseShowTheSystemPointer) {
  eng::Cursor::setVisible(false);
  input_.pointerDown(300, 500);
  step();
  EXPECT_TRUE(eng::Cursor::visible()) << "the press";
  // Hidden again before each phase, so a visible pointer can only come from the event just sent.
  eng::Cursor::setVisible(false);
  input_.pointerMove(310, 490);
  step();
  EXPECT_FALSE(eng::Cursor::visible()) << "a drag leaves it as it is";
  input_.pointerUp(310, 490);
  step();
  EXPECT_TRUE(eng::Cursor::visible()) << "the release";

  ctl->currentState = INGAME_STATES::SET_SPIN_DIR;
  addGui([this] { cursor->BallCursorUpdate(); });
  eng::Cursor::setVisible(false);
  input_.pointerDown(300, 500);
  step();
  input_.pointerUp(300, 500);
  step();
  EXPECT_FALSE(eng::Cursor::visible()) << "not while the marker is not being placed";
  // The pointer's visibility is static and outlives the fixture, so it is put back for the tests
  // that follow.
  eng::Cursor::setVisible(true);
}

// With 5 by 5 cells at five a second, the cell is the whole part of t * 5, its column adds 0.2 to
// x and its row takes 0.2 from y, starting at 0.8. At t = 4.9 that is cell 24, column 4 and row 4,
// so (0.8, 0); at 5.0 cell 25 wraps to the first.
TEST(BallCursorAnimate, SpriteCellsRunTopRowFirstAtFiveASecond) {
  struct Case {
    float t;
    eng::Vec2 offset;
  } cases[] = {{0, {0, 0.8f}}, {0.2f, {0.2f, 0.8f}}, {0.99f, {0.8f, 0.8f}}, {1.0f, {0, 0.6f}},
               {4.9f, {0.8f, 0}}, {5.0f, {0, 0.8f}}};
  for (const Case& c : cases) {
    const auto cell = Ball_Cursor_Animate::cellAt(c.t, 5, 5, 0, 0, 25, 5);
    EXPECT_NEAR(cell.offset.x, c.offset.x, 1e-5f) << c.t;
    EXPECT_NEAR(cell.offset.y, c.offset.y, 1e-5f) << c.t;
    EXPECT_NEAR(cell.scale.x, 0.2f, 1e-6f);
  }
  // A count of zero cannot be divided by, so the scale falls back to the full texture.
  EXPECT_EQ(Ball_Cursor_Animate::cellAt(1, 0, 5, 0, 0, 25, 5).scale, (eng::Vec2{1, 1})) << "a bad sheet shows whole";
}

TEST_F(MarkerInputTest, SpriteSheetRunsOnTheMarkersSpriteWhileItIsPlaced) {
  // The renderer sits on the marker's first child, although the animating component is added to
  // the marker itself.
  auto* sprite = marker->transform().getChild(0)->gameObject().getComponent<eng::MeshRenderer>();
  sprite->setSharedMaterial(eng::Material::create("MarkerSheet", eng::Color::white()));
  marker->addComponent<Ball_Cursor_Animate>();
  step();
  const auto& material = sprite->material();
  EXPECT_EQ(material->mainTextureScale(), (eng::Vec2{0.2f, 0.2f}));
  const eng::Vec2 first = material->mainTextureOffset();
  // Longer than the 0.2 s one cell lasts and far short of the 5 s loop, so the offset must differ.
  seconds(0.25);
  EXPECT_NE(material->mainTextureOffset(), first);
  ctl->currentState = INGAME_STATES::SET_BOWLING_SPEED;
  const eng::Vec2 held = material->mainTextureOffset();
  // Time for two more cells, had the sheet kept running.
  seconds(0.5);
  EXPECT_EQ(material->mainTextureOffset(), held) << "still once the marker is fixed";
}
