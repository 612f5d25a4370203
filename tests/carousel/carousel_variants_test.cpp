/*
 * Checks how the swipe carousels, the gapped strip, the rolling credits and the border masks lay
 * out their pictures, and how drags turn into page values. Objects are mostly built through a
 * template, so their fields are set before they wake and configure the swipe control beside them.
 * A test then runs frames and reads either the control's values or the draw commands of the last
 * frame. Fingers are given in screen pixels, while picture rects are read in the carousel's own
 * space, before its matrix. Where exact positions matter, the control is switched off and
 * smoothValue is set by hand.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "carousel_fixture.h"
#include "framework/credits_display.h"
#include "framework/image_display_no_fade.h"
#include "framework/image_display_xy.h"
#include "framework/swipe_control_xy.h"
#include "platform/core/log.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/gui/draw_list.h"

namespace {

// Four bytes for each pixel. The tests go by a picture's name and size; the alpha they compare
// comes from the draw command's colour, not from these bytes.
std::shared_ptr<eng::Texture> picture(const std::string& name, int w, int h) {
  return eng::Texture::create(name, w, h, std::vector<uint8_t>(static_cast<size_t>(w * h * 4), 200));
}
std::vector<std::shared_ptr<eng::Texture>> pictures(int n, int w = 200, int h = 100) {
  std::vector<std::shared_ptr<eng::Texture>> out;
  for (int i = 0; i < n; ++i) out.push_back(picture("img" + std::to_string(i), w, h));
  return out;
}

class CarouselVariantsTest : public CarouselTest {
 protected:
  // Builds an object the way a scene does: fields set before awake.
  eng::GameObject* build(const std::function<void(eng::GameObject&)>& builder) {
    // The builder runs inside instantiate and takes the test's locals by reference, so the
    // pointers it fills are ready when build returns.
    eng::Templates::registerTemplate("Test/Carousel", builder);
    return eng::Templates::instantiate("Test/Carousel");
  }
  // Textures drawn in the last frame: name, local (matrix-space) rect, alpha.
  struct Drawn {
    std::string name;
    eng::Rect local;
    float alpha;
  };
  // Keeps the commands in drawing order and matches the start of the name, so a test can ask for
  // the pictures ("img") or the dots ("dot") alone.
  std::vector<Drawn> drawnImages(const std::string& prefix = "img") const {
    std::vector<Drawn> out;
    for (const eng::DrawCommand& c : gui_.lastFrame().commands)
      if (c.kind == eng::DrawKind::Texture && c.texture.rfind(prefix, 0) == 0)
        out.push_back({c.texture, c.local, c.color.a});
    return out;
  }
};

TEST_F(CarouselVariantsTest, HorizontalXYConfiguresItsControlAndDragsOnXOnly) {
  ImageDisplayXYHorizontal* carousel = nullptr;
  build([&](eng::GameObject& go) {
    // The control does not set itself up, which leaves its distances, range and active area to the
    // carousel.
    go.addComponent<SwipeControlXY>()->skipAutoSetup = true;
    carousel = go.addComponent<ImageDisplayXYHorizontal>();
    carousel->img = pictures(4);
  });
  SwipeControlXY* ctrl = carousel->swipeCtrl.get();
  ASSERT_NE(ctrl, nullptr);
  // A 200 x 100 picture is centred on the carousel's origin, hence -100 and -50. The page distance
  // below is its width, and four pictures give a highest index of 3.
  EXPECT_EQ(carousel->imgRect, (eng::Rect{-100, -50, 200, 100}));
  EXPECT_EQ(ctrl->pxDistBetweenValues.x, 200);
  EXPECT_EQ(ctrl->pxDistBetweenValues.y, 0);
  EXPECT_EQ(ctrl->partFactor.y, 0) << "the unused axis does not drag";
  EXPECT_EQ(ctrl->maxValue.x, 3);
  EXPECT_EQ(ctrl->activeArea, carousel->imgRect);
  EXPECT_EQ(carousel->matrixPosition.x, 480);
  EXPECT_EQ(carousel->matrixPosition.y, 320);
  // Half the picture's height, 50, and 14 more. The vertical carousel has the same 14 beside half
  // its width: 100 + 14 = 114.
  EXPECT_EQ(carousel->dotRelativeCenterPos.y, 64);
  step();
  EXPECT_EQ(ctrl->matrix, carousel->matrix) << "input maps into the carousel's space";

  input.pointerDown(480, 320);  // the matrix origin
  step();
  // 100 px to the left over a page of 200 px is half a page on. The 40 px downwards must count for
  // nothing.
  input.pointerMove(380, 360);
  step();
  EXPECT_FLOAT_EQ(ctrl->smoothValue.x, 0.5f);
  EXPECT_EQ(ctrl->smoothValue.y, 0);
  input.pointerUp(380, 360);
  step(60);
  EXPECT_EQ(ctrl->currentValue.x, 0) << "both paths: the release rounds 0.5 to even";
  // The y distance is 0, so a division by it would show up here as an infinity or NaN.
  EXPECT_TRUE(std::isfinite(ctrl->smoothValue.y));
  EXPECT_EQ(ctrl->currentValue.y, 0);
}

TEST_F(CarouselVariantsTest, HorizontalCrossFadeAndDisplayAll) {
  ImageDisplayXYHorizontal* carousel = nullptr;
  build([&](eng::GameObject& go) {
    go.addComponent<SwipeControlXY>()->skipAutoSetup = true;
    carousel = go.addComponent<ImageDisplayXYHorizontal>();
    carousel->img = pictures(4);
  });
  SwipeControlXY* ctrl = carousel->swipeCtrl.get();
  // With the control on, the next frame could move smoothValue away from the value set here.
  ctrl->controlEnabled = false;
  // A quarter of the way from picture 1 to picture 2: picture 1 stands at -100 - 0.25 * 200 = -150
  // with alpha 0.75, and picture 2 a page further on, at 50, with alpha 0.25.
  ctrl->smoothValue = {1.25f, 0};
  step();
  std::vector<Drawn> got = drawnImages();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].name, "img1");
  EXPECT_FLOAT_EQ(got[0].local.x, -150);
  EXPECT_FLOAT_EQ(got[0].alpha, 0.75f);
  EXPECT_EQ(got[1].name, "img2");
  EXPECT_FLOAT_EQ(got[1].local.x, 50);
  EXPECT_FLOAT_EQ(got[1].alpha, 0.25f);

  // All four pictures are now drawn, not just the two around the value. Picture i stands at -100 +
  // (i - 1.5) * 200, so the first is at -400 and the last at 200.
  carousel->displayAll = true;
  ctrl->smoothValue = {1.5f, 0};
  step();
  got = drawnImages();
  ASSERT_EQ(got.size(), 4u);
  EXPECT_FLOAT_EQ(got[0].local.x, -100 - 1.5f * 200) << "image 0 stands 1.5 widths left of imgRect.x";
  EXPECT_FLOAT_EQ(got[3].local.x, -100 + 1.5f * 200);
}

TEST_F(CarouselVariantsTest, VerticalXYPagesOnY) {
  ImageDisplayXYVertical* carousel = nullptr;
  build([&](eng::GameObject& go) {
    go.addComponent<SwipeControlXY>()->skipAutoSetup = true;
    carousel = go.addComponent<ImageDisplayXYVertical>();
    carousel->img = pictures(3);
  });
  SwipeControlXY* ctrl = carousel->swipeCtrl.get();
  EXPECT_EQ(ctrl->maxValue.x, 0);
  EXPECT_EQ(ctrl->maxValue.y, 2);
  EXPECT_EQ(carousel->dotRelativeCenterPos.x, 114);
  step();
  input.pointerDown(480, 320);
  step();
  input.pointerMove(480, 270);  // 50 px up the screen: half a page
  step();
  EXPECT_FLOAT_EQ(ctrl->smoothValue.y, 0.5f);
  ctrl->controlEnabled = false;
  // Half a page of 100 px moves picture 0 from -50 up to -100 and puts picture 1 at 0.
  ctrl->smoothValue = {0, 0.5f};
  step();
  const std::vector<Drawn> got = drawnImages();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].name, "img0");
  EXPECT_FLOAT_EQ(got[0].local.y, -100);
  EXPECT_EQ(got[1].name, "img1");
  EXPECT_FLOAT_EQ(got[1].local.y, 0);
}

TEST_F(CarouselVariantsTest, RotatingTheMatrixTurnsDrawingAndInputTogether) {
  ImageDisplayXYHorizontal* carousel = nullptr;
  build([&](eng::GameObject& go) {
    go.addComponent<SwipeControlXY>()->skipAutoSetup = true;
    carousel = go.addComponent<ImageDisplayXYHorizontal>();
    carousel->img = pictures(4);
  });
  SwipeControlXY* ctrl = carousel->swipeCtrl.get();
  step();
  carousel->matrixAngle = 90;
  step();
  EXPECT_EQ(ctrl->matrix, carousel->matrix);
  // The point 100 px along the carousel's own x axis. The matrix origin is at (480, 320), so a
  // quarter turn must keep x at 480 and put the whole 100 px on y.
  const eng::Vec3 mapped = ctrl->matrix.multiplyPoint3x4({100, 0, 0});
  EXPECT_NEAR(mapped.x, 480, 1e-3f);
  EXPECT_NEAR(std::fabs(mapped.y - 320), 100, 1e-3f) << "the carousel's x axis now runs along the screen's y";
  // A drag along the screen's y, against the carousel's x axis, now pages on.
  input.pointerDown(480, 320);
  step();
  // The direction is taken from the mapped point, so the drag runs against the carousel's axis
  // whichever way a positive angle turns. 100 px of a 200 px page gives 0.5.
  input.pointerMove(480, 320 + (mapped.y > 320 ? -100 : 100));
  step();
  EXPECT_NEAR(ctrl->smoothValue.x, 0.5f, 1e-4f);
}

TEST_F(CarouselVariantsTest, SwipeControlXYWarnsAboutAZeroDistance) {
  eng::LogCapture log;
  auto* ctrl = eng::GameObject::create("XY")->addComponent<SwipeControlXY>();
  ctrl->pxDistBetweenValues = {0, 0};
  step();
  EXPECT_TRUE(log.contains(SwipeControlXY::kZeroDistanceWarning));
  // A zero distance must give a factor of 0 and not the infinity of a division, so a drag on that
  // axis moves nothing.
  ctrl->Setup();
  EXPECT_EQ(ctrl->partFactor.x, 0);
  EXPECT_EQ(ctrl->partFactor.y, 0);
}

TEST_F(CarouselVariantsTest, SwipeControlXYIgnoresFingersPastItsTwentyLatches) {
  auto* ctrl = eng::GameObject::create("XY")->addComponent<SwipeControlXY>();
  ctrl->skipAutoSetup = true;
  ctrl->SetActiveArea({0, 0, 960, 640});
  ctrl->Setup();
  // The fingers stand 40 px apart from x = 20 to x = 860, all inside the active area. Two more
  // than there are latches go down, and these must not write past the end of the array.
  for (int f = 0; f < 22; ++f) input.fingerDown(100 + f, 20 + 40 * static_cast<float>(f), 300);
  step();
  ASSERT_EQ(eng::Input::touchCount(), 22);
  for (int latch : ctrl->fingerStartArea) EXPECT_EQ(latch, 1);
  for (int f = 0; f < 22; ++f) input.fingerUp(100 + f, 20 + 40 * static_cast<float>(f), 300);
  step();
  for (int latch : ctrl->fingerStartArea) EXPECT_EQ(latch, 0);
  EXPECT_TRUE(std::isfinite(ctrl->smoothValue.x));
}

TEST_F(CarouselVariantsTest, SwipeControlXYSetupRoundsTheOldValue) {
  auto* ctrl = eng::GameObject::create("XY")->addComponent<SwipeControlXY>();
  ctrl->currentValue = {2.5f, 3.5f};
  ctrl->startValue = {1, 0};
  // Setup takes smoothValue from the old currentValue before startValue replaces it; in the other
  // order smoothValue.x would be 1. Halves round to even: 2.5 gives 2 and 3.5 gives 4.
  ctrl->Setup();
  EXPECT_EQ(ctrl->smoothValue.x, 2);
  EXPECT_EQ(ctrl->smoothValue.y, 4);
  EXPECT_EQ(ctrl->currentValue.x, 1);
}

TEST_F(CarouselVariantsTest, NoFadeStripShowsItsNeighbours) {
  ImageDisplayNoFade* strip = nullptr;
  build([&](eng::GameObject& go) {
    go.addComponent<SwipeControl1>()->skipAutoSetup = true;
    strip = go.addComponent<ImageDisplayNoFade>();
    strip->img = pictures(10);
    strip->distanceBetweenImages = 10;
    strip->dot = {picture("dotOff", 6, 6), picture("dotOn", 6, 6)};
  });
  SwipeControl1* ctrl = strip->swipeCtrl.get();
  EXPECT_EQ(ctrl->maxValue, 9);
  // The control's page is the picture's width alone, while the strip sets its pictures 200 + 10 =
  // 210 px apart.
  EXPECT_EQ(ctrl->partWidth, 200);
  ctrl->controlEnabled = false;
  struct Case {
    float s;
    std::vector<std::string> images;
    float firstX;
  };
  // The strip draws from one picture before the whole part of the value to three after it, cut to
  // the list: 4.25 gives 3 to 7, 0 gives 0 to 3, and 9 gives 8 and 9. At 4.25 the first is 1.25
  // steps to the left, at -362.5.
  const Case cases[] = {{0, {"img0", "img1", "img2", "img3"}, -100},
                        {9, {"img8", "img9"}, -100 - 210},
                        {4.25f, {"img3", "img4", "img5", "img6", "img7"}, -100 - 0.25f * 210 - 210}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.s);
    ctrl->smoothValue = c.s;
    step();
    const std::vector<Drawn> got = drawnImages();
    ASSERT_EQ(got.size(), c.images.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].name, c.images[i]);
      EXPECT_FLOAT_EQ(got[i].alpha, 1);
    }
    EXPECT_NEAR(got[0].local.x, c.firstX, 1e-3f);
  }
  // These dots are from the last case: the value 4.25 lights dot 4, and each of the ten pictures
  // has its dot.
  const std::vector<Drawn> dots = drawnImages("dot");
  ASSERT_EQ(dots.size(), 10u);
  EXPECT_EQ(dots[4].name, "dotOn");
  EXPECT_FLOAT_EQ(dots[1].local.x - dots[0].local.x, 6) << "no gap between dots";
}

TEST_F(CarouselVariantsTest, CreditsClockOverOneCycle) {
  struct Case {
    double t;
    int page;
  };
  // Three images: -1 for 1.25 s, pages 0..2 for 2.5 s each, 3 for 1.25 s.
  const Case cases[] = {{0, -1},  {1.2, -1}, {1.3, 0}, {3.7, 0},  {3.8, 1},  {6.2, 1},
                        {6.3, 2}, {8.7, 2},  {8.8, 3}, {9.9, 3},  {10.1, -1}, {11.3, 0}};
  // The second argument is the last index, 2 for three pictures. The cycle lasts 1.25 + 3 * 2.5 +
  // 1.25 = 10 s and then starts again, so 11.3 s reads as 1.3 s and gives page 0.
  for (const Case& c : cases) EXPECT_EQ(CreditsDisplay::clockPage(c.t, 2), c.page) << c.t;
}

TEST_F(CarouselVariantsTest, CreditsRollUpwards) {
  CreditsDisplay* credits = nullptr;
  build([&](eng::GameObject& go) {
    go.addComponent<SwipeControl1>()->skipAutoSetup = true;
    credits = go.addComponent<CreditsDisplay>();
    credits->img = {picture("img0", 300, 80), picture("img1", 200, 100), picture("img2", 200, 100)};
  });
  SwipeControl1* ctrl = credits->swipeCtrl.get();
  EXPECT_EQ(credits->myRect, (eng::Rect{-100, -50, 200, 100})) << "sized by the second image";
  EXPECT_EQ(ctrl->maxValue, 2);
  EXPECT_EQ(ctrl->partWidth, 200);
  while (eng::Time::realtimeSinceStartup() < 0.6) step();
  EXPECT_TRUE(drawnImages().empty()) << "page -1 draws nothing";
  while (eng::Time::realtimeSinceStartup() < 5) step();
  // Page 1 runs from 3.75 s to 6.25 s of the clock, so 5 s falls in the middle of it.
  ASSERT_EQ(ctrl->currentValue, 1);
  ctrl->controlEnabled = false;
  ctrl->smoothValue = 1.25f;
  step();
  const std::vector<Drawn> got = drawnImages();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].name, "img1");
  EXPECT_FLOAT_EQ(got[0].local.y, -50 - 25);
  EXPECT_FLOAT_EQ(got[0].alpha, 0.75f);
  EXPECT_EQ(got[1].name, "img2");
  EXPECT_FLOAT_EQ(got[1].local.y, -75 + 100);
  EXPECT_FLOAT_EQ(got[1].alpha, 0.25f);
  // 2.95 lies 0.95 past the last index, beyond the 0.9 at which the roll goes blank.
  ctrl->smoothValue = 2.95f;
  step();
  EXPECT_TRUE(drawnImages().empty()) << "past the last image by 0.9";
}

TEST_F(CarouselVariantsTest, BordersMaskOutsideTheBand) {
  ExampleGUIBorders* borders = nullptr;
  eng::GuiStyle style;
  style.normal.background = picture("border", 4, 4);
  build([&](eng::GameObject& go) {
    SwipeControl1* ctrl = go.addComponent<SwipeControl1>();
    ctrl->skipAutoSetup = true;
    ctrl->matrix = eng::Mat4::translate({480, 320, 0});
    borders = go.addComponent<ExampleGUIBorders>();
    borders->borderStyle = style;
  });
  step();
  std::vector<eng::Rect> boxes;
  for (const eng::DrawCommand& c : gui_.lastFrame().commands)
    if (c.texture == "border") boxes.push_back(c.rect);
  ASSERT_EQ(boxes.size(), 2u);
  // The control's matrix puts the origin at y = 320 and the open band reaches 100 px to either
  // side. One box ends at 220, the other begins at 420, and the upper one spans the full 960 px.
  EXPECT_FLOAT_EQ(boxes[0].yMax(), 320 - 100);
  EXPECT_FLOAT_EQ(boxes[1].y, 320 + 100);
  EXPECT_LE(boxes[0].x, 0);
  EXPECT_GE(boxes[0].xMax(), 960);
  borders->displayBorders = false;
  step();
  for (const eng::DrawCommand& c : gui_.lastFrame().commands) EXPECT_NE(c.texture, "border");
}

}  // namespace
