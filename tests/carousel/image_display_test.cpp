/*
 * Tests the help pager by making it from its template, placing its page position, running one
 * frame and reading back the draw commands. openHelp instantiates the display and gives it the
 * page counts; drawAt holds the swipe control at a fractional position and returns the help
 * textures drawn there, and pages filters out the dots. The last test plays an input script
 * instead and checks where the control comes to rest. Textures and screen size have to be in place
 * before openHelp, because the page width and swipe area are worked out while the template is
 * instantiated.
 */
#include "framework/image_display.h"

#include <cmath>
#include <string>
#include <vector>

#include "carousel_fixture.h"
#include "content/image_display_template.h"
#include "framework/scale_rect.h"
#include "platform/core/log.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/gui/draw_list.h"
#include "platform/input/input_script.h"

namespace {

struct Drawn {
  std::string texture;
  float x, y, w, h, alpha;
};

class ImageDisplayTest : public CarouselTest {
 protected:
  void SetUp() override {
    CarouselTest::SetUp();
    registerImageDisplayTemplate();
    shell = standInShell();
  }

  // What the help screen does: make the carousel, then set the page count.
  ImageDisplay* openHelp(bool batting) {
    // A helpCount of 1 selects the batting pages and 2 the bowling pages. maxValue below is the
    // last page index, one less than totalScreens: 8 batting pages run from 0 to 7, 5 bowling
    // pages from 0 to 4.
    shell->helpCount = batting ? 1 : 2;
    eng::GameObject* go = eng::Templates::instantiate(kImageDisplayTemplate);
    if (!go) return nullptr;
    ImageDisplay::SharedInstance()->totalScreens = batting ? 8 : 5;
    SwipeControl1::SharedInstance()->maxValue = batting ? 7 : 4;
    if (!batting) SwipeControl1::SharedInstance()->currentValue = 0;
    return ImageDisplay::SharedInstance();
  }

  // One frame with the view held at s; the help pictures and dots it drew.
  std::vector<Drawn> drawAt(ImageDisplay* display, float s) {
    SwipeControl1* ctrl = display->swipeCtrl.get();
    // With controlEnabled clear the control does not glide back to its current page, so the frame
    // is drawn at exactly s. The flag stays clear afterwards, so a test that still needs a moving
    // control must call this last.
    ctrl->controlEnabled = false;
    ctrl->smoothValue = s;
    step();
    std::vector<Drawn> out;
    // rfind with position 0 can match only at the start, so this is a prefix test. Draw order is
    // kept.
    for (const eng::DrawCommand& c : gui_.lastFrame().commands)
      if (c.kind == eng::DrawKind::Texture && c.texture.rfind("TEX_HELP_", 0) == 0)
        out.push_back({c.texture, c.local.x, c.local.y, c.local.width, c.local.height, c.color.a});
    return out;
  }
  // Because order is kept, the current page comes first and its fading neighbour second.
  static std::vector<Drawn> pages(const std::vector<Drawn>& all) {
    std::vector<Drawn> out;
    for (const Drawn& d : all)
      if (d.texture.find("DOTS") == std::string::npos) out.push_back(d);
    return out;
  }

  GameManager* shell = nullptr;
};

TEST_F(ImageDisplayTest, TemplateMakesTheCloneWithBothComponents) {
  addHelpTextures();
  ImageDisplay* display = openHelp(true);
  ASSERT_NE(display, nullptr);
  EXPECT_EQ(display->gameObject().name(), "ImageDisplay(Clone)");
  EXPECT_EQ(eng::GameObject::find("ImageDisplay(Clone)"), &display->gameObject());
  SwipeControl1* ctrl = display->swipeCtrl.get();
  ASSERT_EQ(ctrl, display->getComponent<SwipeControl1>());
  EXPECT_EQ(ctrl->partWidth, kPageWidth);
  EXPECT_EQ(ctrl->mouseRect, (eng::Rect{65, 100, 900, 500}));
  // The two click areas halve the swipe area: 900 / 2 = 450 each, with the right one starting at
  // 65 + 450 = 515.
  EXPECT_EQ(ctrl->leftEdgeRectForClickSwitch, (eng::Rect{65, 100, 450, 500}));
  EXPECT_EQ(ctrl->rightEdgeRectForClickSwitch, (eng::Rect{515, 100, 450, 500}));
  ASSERT_EQ(display->dot.size(), 2u);
  ASSERT_NE(display->dot[0], nullptr);
  EXPECT_EQ(display->dot[0]->name(), "TEX_HELP_DOTS_SPRITE");
}

TEST_F(ImageDisplayTest, SwipeAreaIsScaledToTheScreen) {
  addHelpTextures();
  eng::Screen::setSize(1920, 1280);
  ImageDisplay* display = openHelp(true);
  // The screen is twice the 960 by 640 layout in both directions, so 65, 100, 900, 500 become 130,
  // 200, 1800, 1000.
  EXPECT_EQ(display->swipeCtrl->mouseRect, (eng::Rect{130, 200, 1800, 1000}));
  EXPECT_EQ(display->swipeCtrl->partWidth, kPageWidth) << "the picture's own pixel width";
}

TEST_F(ImageDisplayTest, MissingFirstPageFallsBackToThePageWidthOnScreen) {
  eng::Screen::setSize(1920, 1280);
  // The capture has to be open before openHelp, since the missing texture is reported while the
  // display is being made.
  eng::LogCapture log;
  ImageDisplay* display = openHelp(true);
  ASSERT_NE(display, nullptr);
  // With no texture to measure, the width is the 824 layout units times the screen scale of 2;
  // partFactor is its reciprocal.
  EXPECT_FLOAT_EQ(display->swipeCtrl->partWidth, 1648);
  EXPECT_FLOAT_EQ(display->swipeCtrl->partFactor, 1.0f / 1648);
  bool logged = false;
  for (const auto& line : log.lines())
    logged |= line.level == eng::LogLevel::Error && line.text.find("TEX_HELP_BATTING_0") != std::string::npos;
  EXPECT_TRUE(logged);
  step();  // draws nothing, and does not fall over
}

TEST_F(ImageDisplayTest, CrossFadeAtFractionalPages) {
  addHelpTextures();
  ImageDisplay* display = openHelp(true);
  step(30);
  struct Case {
    float s;
    std::vector<Drawn> expected;  // current, then the neighbour
  };
  // The current page is s rounded, with halves going to the even page. It sits at 65 - (s - page)
  // * 824 with alpha 1 - |s - page|, and the neighbour takes the rest. At 2.5 the page is 2, with
  // page 3 to its right; at 3.5 it is 4, at 65 + 412 = 477, with page 3 to its left. At -0.12
  // there is no page before the first, and at 4.0 the neighbour would have alpha 0, so one picture
  // is drawn.
  const Case cases[] = {
      {2.3f, {{"TEX_HELP_BATTING_2", 65 - 0.3f * 824, 180, 824, 368, 0.7f},
              {"TEX_HELP_BATTING_3", 65 - 0.3f * 824 + 824, 180, 824, 368, 0.3f}}},
      {2.5f, {{"TEX_HELP_BATTING_2", -347, 180, 824, 368, 0.5f}, {"TEX_HELP_BATTING_3", 477, 180, 824, 368, 0.5f}}},
      {3.5f, {{"TEX_HELP_BATTING_4", 477, 180, 824, 368, 0.5f}, {"TEX_HELP_BATTING_3", -347, 180, 824, 368, 0.5f}}},
      {-0.12f, {{"TEX_HELP_BATTING_0", 65 + 0.12f * 824, 180, 824, 368, 0.88f}}},
      {4.0f, {{"TEX_HELP_BATTING_4", 65, 180, 824, 368, 1.0f}}},
      // The page count bounds the current page: page 8 would be the first bowling page.
      {8.0f, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.s);
    const std::vector<Drawn> got = pages(drawAt(display, c.s));
    ASSERT_EQ(got.size(), c.expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].texture, c.expected[i].texture);
      EXPECT_NEAR(got[i].x, c.expected[i].x, 1e-3f);
      EXPECT_FLOAT_EQ(got[i].y, c.expected[i].y);
      EXPECT_FLOAT_EQ(got[i].w, 824);
      EXPECT_FLOAT_EQ(got[i].h, 368);
      EXPECT_NEAR(got[i].alpha, c.expected[i].alpha, 1e-4f);
    }
  }
}

TEST_F(ImageDisplayTest, HelpCountChoosesTheSet) {
  addHelpTextures();
  ImageDisplay* display = openHelp(true);
  // Of these counts 1 alone gives the batting set. The same display is kept throughout, so the set
  // is chosen again when drawing, not fixed at creation.
  for (int helpCount : {1, 2, 3, 6, 0}) {
    SCOPED_TRACE(helpCount);
    shell->helpCount = helpCount;
    const std::vector<Drawn> got = pages(drawAt(display, 1));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].texture, helpCount == 1 ? "TEX_HELP_BATTING_1" : "TEX_HELP_BOWLING_1");
  }
}

TEST_F(ImageDisplayTest, PageDots) {
  addHelpTextures();
  ImageDisplay* display = openHelp(true);
  std::vector<Drawn> dots;
  for (const Drawn& d : drawAt(display, 2.3f))
    if (d.texture.find("DOTS") != std::string::npos) dots.push_back(d);
  // One dot per page, as set by totalScreens. Position 2.3 rounds to page 2, so dot 2 takes the
  // current-page texture.
  ASSERT_EQ(dots.size(), 8u);
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    // x = 475 - 4w + i(w + 5) with w = 9; y = 600 - 4.5 rounded to even.
    EXPECT_FLOAT_EQ(dots[static_cast<size_t>(i)].x, 475 - 4 * 9 + static_cast<float>(i) * 14);
    EXPECT_FLOAT_EQ(dots[static_cast<size_t>(i)].y, 596);
    EXPECT_FLOAT_EQ(dots[static_cast<size_t>(i)].w, 8);
    EXPECT_FLOAT_EQ(dots[static_cast<size_t>(i)].h, 8);
    EXPECT_EQ(dots[static_cast<size_t>(i)].texture, i == 2 ? "TEX_HELP_DOTS" : "TEX_HELP_DOTS_SPRITE");
  }
}

TEST_F(ImageDisplayTest, BowlingDotsRoundTheCurrentPagesX) {
  addHelpTextures();
  ImageDisplay* display = openHelp(false);
  std::vector<Drawn> dots;
  for (const Drawn& d : drawAt(display, 0))
    if (d.texture.find("DOTS") != std::string::npos) dots.push_back(d);
  ASSERT_EQ(dots.size(), 5u);
  // Five dots start at 475 - 2.5 * 9 = 452.5. The current page's dot has its x rounded, half to
  // even, giving 452; dot 1 keeps the unrounded 452.5 + 14 = 466.5.
  EXPECT_FLOAT_EQ(dots[0].x, 452) << "452.5 to even";
  EXPECT_FLOAT_EQ(dots[1].x, 466.5f);
  EXPECT_EQ(dots[0].texture, "TEX_HELP_DOTS");
}

TEST_F(ImageDisplayTest, DrawsOnTopOfTheScreens) {
  addHelpTextures();
  ImageDisplay* display = openHelp(true);
  const std::vector<Drawn> got = drawAt(display, 0);
  ASSERT_FALSE(got.empty());
  // Dots are checked along with the pages, so the whole pager shares one depth.
  for (const eng::DrawCommand& c : gui_.lastFrame().commands)
    if (c.texture.rfind("TEX_HELP_", 0) == 0) {
      EXPECT_EQ(c.depth, -1);
    }
}

// The help pager driven by a played input script: the mouse is also touch 0,
// so each drag goes through both of the control's paths, as on a phone.
TEST_F(ImageDisplayTest, ScriptedDragsAndFlicksLandOnPages) {
  addHelpTextures();
  ImageDisplay* display = openHelp(true);
  SwipeControl1* ctrl = display->swipeCtrl.get();
  const auto script = eng::parseInputScript(
      "# one page left, slowly\n"
      "at 0.5 swipe 800 300 388 300 0.5\n"
      "# a quick short flick left\n"
      "at 2.0 swipe 800 300 700 300 0.05\n"
      "# a tap on the right half (the touch path takes the step back)\n"
      "at 3.0 tap 800 300\n"
      "# far to the right: held at the first page's edge\n"
      "at 4.0 swipe 100 300 900 300 0.3\n"
      "# far to the left: the last page\n"
      "at 6.0 swipe 900 300 70 300 0.1\n"
      "at 6.05 move 70 300\n");
  ASSERT_TRUE(script.ok) << script.error;
  input.playScript(script.script);

  // Steps whole frames until the engine's real time reaches t, so it can end up to a frame late.
  // The times used below fall between script events, or inside a drag that is meant to be seen
  // half done.
  auto runUntil = [&](double t) {
    while (eng::Time::realtimeSinceStartup() < t) step();
  };
  runUntil(0.75);
  EXPECT_GT(ctrl->smoothValue, 0.2f) << "follows the held drag";
  EXPECT_EQ(ctrl->currentValue, 0);
  runUntil(1.9);
  EXPECT_EQ(ctrl->currentValue, 1);
  EXPECT_NEAR(ctrl->smoothValue, 1, 0.01f);
  runUntil(2.9);
  EXPECT_EQ(ctrl->currentValue, 1) << "a quarter page does not turn it";
  EXPECT_NEAR(ctrl->smoothValue, 1, 0.01f);
  runUntil(3.9);
  EXPECT_EQ(ctrl->currentValue, 1);
  runUntil(4.25);
  // This is the lower end of the over-drag band: a held drag can pull the first page 0.12 of a
  // page past its edge and no further.
  EXPECT_FLOAT_EQ(ctrl->smoothValue, -0.12f);
  runUntil(5.9);
  EXPECT_EQ(ctrl->currentValue, 0);
  EXPECT_NEAR(ctrl->smoothValue, 0, 0.01f);
  runUntil(8);
  EXPECT_FALSE(input.scriptPlaying());
  EXPECT_EQ(ctrl->currentValue, 2);
  // Drawing comes last because drawAt stops the control.
  const std::vector<Drawn> shown = pages(drawAt(display, ctrl->smoothValue));
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown[0].texture, "TEX_HELP_BATTING_2");
}

}  // namespace
