/*
 * Builds rows of tiles in a test scene, steps the engine and checks both the tile positions and
 * the swipe control that the row adds to its own object. A test fills the row first, then steps
 * once so the row can set itself up, and only then reads swipeCtrl. From there it either lets the
 * row settle, writes the control's values by hand or feeds pointer input. The selected option is
 * static in each row class, so it outlives a single row, and the tests compare it with the
 * control's currentValue.
 */
#include "framework/swipe_scrollable_objects.h"

#include <cmath>
#include <vector>

#include "carousel_fixture.h"

namespace {

class SwipeRowTest : public CarouselTest {
 protected:
  // The row is attached before its tiles exist, so obj must be full before the first step, when
  // the row counts them.
  template <class Row>
  Row* makeRow(int tiles) {
    auto* holder = eng::GameObject::create("Row");
    Row* row = holder->addComponent<Row>();
    for (int i = 0; i < tiles; ++i) {
      auto* tile = eng::GameObject::create("Tile");
      // A height other than zero lets a later test see that the row moves tiles in x and z but
      // leaves y alone.
      tile->transform().setPosition({0, 5, 0});
      row->obj.push_back(tile);
    }
    return row;
  }
};

TEST_F(SwipeRowTest, StartValuesForTwoThreeAndFiveTiles) {
  struct Case {
    int tiles, screenWidth;
    int maxValue, startValue;
    float partWidth;
  };
  // maxValue is tiles - 1. startValue is half of that, with ties going to the even number: 0.5
  // gives 0, 1.5 gives 2. partWidth drops the fraction: 1000 / 3 is 333.
  const Case cases[] = {{2, 960, 1, 0, 960}, {3, 960, 2, 1, 480}, {5, 1280, 4, 2, 320}, {4, 1000, 3, 2, 333}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tiles);
    eng::Engine::get().resetForTests();
    eng::Screen::setSize(c.screenWidth, 640);
    auto* row = makeRow<SwipeScrollableObjects>(c.tiles);
    step();
    SwipeControl1* ctrl = row->swipeCtrl.get();
    ASSERT_NE(ctrl, nullptr) << "the row adds its own control";
    EXPECT_EQ(&ctrl->gameObject(), &row->gameObject());
    EXPECT_TRUE(ctrl->skipAutoSetup);
    EXPECT_FALSE(ctrl->clickEdgeToSwitch);
    EXPECT_EQ(ctrl->mouseRect, (eng::Rect{0, 0, static_cast<float>(c.screenWidth), 640}));
    EXPECT_EQ(ctrl->maxValue, c.maxValue);
    EXPECT_EQ(ctrl->startValue, c.startValue);
    EXPECT_EQ(ctrl->partWidth, c.partWidth);
    EXPECT_FLOAT_EQ(row->swipeSmoothFactor, 1.0f / static_cast<float>(c.maxValue));
    EXPECT_FLOAT_EQ(row->xDist, 115);
    // It shows the last tile first and glides to tile 1.
    EXPECT_GT(ctrl->smoothValue, static_cast<float>(c.maxValue) - 0.1f);
    // The target is already tile 1 while smoothValue still lags near the end. With two tiles, tile
    // 1 is the last, so there is nothing to glide.
    EXPECT_EQ(ctrl->currentValue, 1);
    step(180);
    EXPECT_NEAR(ctrl->smoothValue, 1.0f, 1e-3f);
    EXPECT_EQ(SwipeScrollableObjects::currentSelectedOption, 1);
  }
}

TEST_F(SwipeRowTest, LeagueAndRoundRowsSelectTheFirstTile) {
  // A stale 7 proves that the later 0 was written by the row.
  SwipeScrollableObjects1::currentSelectedOption = 7;
  SwipeScrollableObjects2::currentSelectedOption = 7;
  auto* leagues = makeRow<SwipeScrollableObjects1>(5);
  auto* rounds = makeRow<SwipeScrollableObjects2>(15);
  step();
  EXPECT_EQ(leagues->swipeCtrl->currentValue, 0);
  EXPECT_EQ(rounds->swipeCtrl->currentValue, 0);
  EXPECT_GT(rounds->swipeCtrl->smoothValue, 13.9f);
  EXPECT_EQ(SwipeScrollableObjects1::currentSelectedOption, 0);
  EXPECT_EQ(SwipeScrollableObjects2::currentSelectedOption, 0);
  rounds->swipeCtrl->currentValue = 9;
  step();
  EXPECT_EQ(SwipeScrollableObjects2::currentSelectedOption, 9) << "published on the next GUI pass";
  EXPECT_EQ(SwipeScrollableObjects1::currentSelectedOption, 0) << "each class has its own selection";
}

TEST_F(SwipeRowTest, TilesBetweenTwoPagesStandHalfAUnitBack) {
  auto* row = makeRow<SwipeScrollableObjects>(5);
  step();
  SwipeControl1* ctrl = row->swipeCtrl.get();
  // Keeps the control from easing the hand-set 1.5 back to a whole page.
  ctrl->controlEnabled = false;
  ctrl->smoothValue = 1.5f;
  step();
  const float spacing = 115.0f / 4;  // 28.75
  // Depth runs from -313 at the selected position to -314 one page or more away, so tiles 1 and 2,
  // each half a page off, get -313.5.
  const float expectedZ[] = {-314, -313.5f, -313.5f, -314, -314};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const eng::Vec3 p = row->obj[static_cast<size_t>(i)]->transform().position();
    EXPECT_NEAR(p.x, (static_cast<float>(i) - 1.5f) * spacing, 1e-4f);
    EXPECT_FLOAT_EQ(p.y, 5);
    EXPECT_FLOAT_EQ(p.z, expectedZ[i]);
  }
}

TEST_F(SwipeRowTest, SelectedTileStandsAtMinXInFront) {
  auto* row = makeRow<SwipeScrollableObjects1>(3);
  // The range is 100 wide over two gaps, so tiles stand 50 apart and tile 1 lands at -20 + 50 =
  // 30.
  row->minXPos = -20;
  row->maxXPos = 80;
  step(180);
  const eng::Vec3 front = row->obj[0]->transform().position();
  EXPECT_NEAR(front.x, -20, 1e-3f);
  EXPECT_NEAR(front.z, -313, 1e-3f);
  EXPECT_NEAR(row->obj[1]->transform().position().x, 30, 1e-3f);
}

TEST_F(SwipeRowTest, OneTileRowIsFixedAndFinite) {
  auto* row = makeRow<SwipeScrollableObjects>(1);
  step();
  SwipeControl1* ctrl = row->swipeCtrl.get();
  EXPECT_EQ(ctrl->maxValue, 0);
  EXPECT_EQ(ctrl->partWidth, 0);
  EXPECT_EQ(ctrl->partFactor, 0);
  EXPECT_EQ(row->swipeSmoothFactor, 0);
  EXPECT_EQ(ctrl->currentValue, 0);
  // With no second page, even a 700 px drag must leave the tile where it is.
  input.pointerDown(800, 300);
  step();
  input.pointerMove(100, 300);
  step();
  input.pointerUp(100, 300);
  step(30);
  const eng::Vec3 p = row->obj[0]->transform().position();
  EXPECT_EQ(p.x, 0);
  EXPECT_EQ(p.z, -313);
  EXPECT_EQ(ctrl->smoothValue, 0);
}

TEST_F(SwipeRowTest, FullScreenDragRunsThroughTheWholeRow) {
  auto* row = makeRow<SwipeScrollableObjects>(5);
  step(180);
  SwipeControl1* ctrl = row->swipeCtrl.get();
  ASSERT_NEAR(ctrl->smoothValue, 1, 1e-3f);
  input.pointerDown(900, 300);
  step();
  // Dragging left raises the value: 1 + 480 / 240 = 3.
  input.pointerMove(900 - 480, 300);  // two pages of 240 px
  step();
  EXPECT_FLOAT_EQ(ctrl->smoothValue, ctrl->prevSmoothValue[0]);
  EXPECT_NEAR(ctrl->smoothValue, 3, 1e-3f);
  input.pointerUp(900 - 480, 300);
  step(120);
  EXPECT_EQ(SwipeScrollableObjects::currentSelectedOption, 3);
}

}  // namespace
