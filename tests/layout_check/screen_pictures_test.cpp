// Window pictures of every screen case for review, written to the folder
// named by SCREENS_DIR (a picture maker, run under Xvfb by scripts/screens.sh,
// which also makes the contact sheet; it fails without it).
#include <gtest/gtest.h>

#include "tests/framework/window_shot.h"
#include "tests/layout_check/screen_cases.h"

namespace {

class ScreenPictures : public ScreenFixture, public ::testing::WithParamInterface<size_t> {
 protected:
  void SetUp() override {
    if (!shot.open("SCREENS_DIR")) GTEST_FAIL() << shot.error();
    ScreenFixture::SetUp();
    shot.attach(gui_);
  }
  void TearDown() override {
    if (!shot.isOpen()) return;
    ScreenFixture::TearDown();
    shot.close(gui_);
  }
  WindowShot shot;
};

}  // namespace

TEST_P(ScreenPictures, Shot) {
  const ScreenCase& sc = screenCases()[GetParam()];
  sc.show(*this);
  shot.shoot(sc.name() + ".png", [this] { step(2); });
}

INSTANTIATE_TEST_SUITE_P(, ScreenPictures, ::testing::Range<size_t>(0, screenCases().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) { return screenCases()[info.param].name(); });
