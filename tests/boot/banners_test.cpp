// The sliding message banner: every step rises, holds 3 s, sinks and then
// clears only its own flag; the live-score step only rises.
#include <vector>

#include "boot_fixture.h"
#include "menus/menu_strips.h"

namespace {

using G = GAME_STATE;

// Boots the shell and parks it on a screen that draws no banner, so the banner moves only when a
// test calls a step itself.
class BannersTest : public BootTest {
 protected:
  void SetUp() override {
    BootTest::SetUp();
    gm = bootShell();
    GameStates::RegisterStates(G::CREDITS, [] {});  // a screen with no handler of its own that draws no banner
    GameStates::SetCurrent_State_TO(G::CREDITS);
    step();
    // Done after the frame above, so whatever the boot did to the banner is wiped before the test
    // starts.
    gm->PlateOffset = 0;
    gm->reverse = false;
  }
  // With every listed flag up, a step that clears the wrong one is caught.
  void raiseAll() {
    for (bool MenuBanners::*flag : kFlags) gm->*flag = true;
  }
  // Each pass builds a new MenuStrips, so the banner's progress has to survive in the GameManager.
  void passes(void (MenuStrips::*bannerStep)(), int n) {
    for (int i = 0; i < n; ++i) (MenuStrips(*gm).*bannerStep)();
  }
  static constexpr bool MenuBanners::*kFlags[] = {&GameManager::isInsufficientBal, &GameManager::isInsufficientBal1,
                                                   &GameManager::isInsufficientBal2,
                                                   &GameManager::isNotAllowToPlay_IPL};
  GameManager* gm = nullptr;
};

TEST_F(BannersTest, EachStepRisesHoldsSinksAndClearsOnlyItsOwnFlag) {
  struct Case {
    const char* name;
    void (MenuStrips::*bannerStep)();
    bool MenuBanners::*flag;
  };
  const std::vector<Case> cases{
      {"moveBanner", &MenuStrips::moveBanner, &GameManager::isInsufficientBal},
      {"moveBannerForWeekly", &MenuStrips::moveBannerForWeekly, &GameManager::isInsufficientBal2},
      {"moveBannerIPL", &MenuStrips::moveBannerIPL, &GameManager::isNotAllowToPlay_IPL},
      {"moveBanner1", &MenuStrips::moveBanner1, &GameManager::isInsufficientBal1},
  };
  for (const Case& c : cases) {
    // The steps share this offset and direction, so each case must start from rest and not where
    // the last one stopped.
    gm->PlateOffset = 0;
    gm->reverse = false;
    raiseAll();
    // Rising from 0 to 64 in 16 passes is 4 a pass.
    passes(c.bannerStep, 16);
    EXPECT_EQ(64.0f, gm->PlateOffset) << c.name << ": risen in 16 passes";
    // No time goes by during these passes, so the banner must stay at 64 however often the step is
    // called.
    passes(c.bannerStep, 10);
    EXPECT_EQ(64.0f, gm->PlateOffset) << c.name << ": holding";
    EXPECT_TRUE(gm->reverse) << c.name;
    // Just over the hold time, so the result does not hang on the exact moment it ends.
    seconds(3.1);
    // From 64 to -4 is 68, which is 17 passes of 4. The flag is still up at that point; only the
    // next pass puts the offset back to 0 and clears it.
    passes(c.bannerStep, 17);
    EXPECT_EQ(-4.0f, gm->PlateOffset) << c.name << ": the last sinking pass";
    EXPECT_TRUE(gm->*c.flag) << c.name;
    passes(c.bannerStep, 1);
    EXPECT_EQ(0.0f, gm->PlateOffset) << c.name;
    EXPECT_FALSE(gm->reverse) << c.name;
    // The comparison is false for the case's own flag, which must be down, and true for the
    // others, which must still be up.
    for (bool MenuBanners::*flag : kFlags) EXPECT_EQ(flag != c.flag, gm->*flag) << c.name;
  }
}

TEST_F(BannersTest, LiveScoreStepOnlyRises) {
  raiseAll();
  passes(&MenuStrips::moveBannerIPL_LiveScore, 16);
  EXPECT_EQ(64.0f, gm->PlateOffset);
  seconds(3.1);
  // 18 passes after the hold are enough to bring the other banners down, so 40 would show any
  // sinking.
  passes(&MenuStrips::moveBannerIPL_LiveScore, 40);
  EXPECT_EQ(64.0f, gm->PlateOffset) << "never turns or sinks";
  EXPECT_FALSE(gm->reverse);
  for (bool MenuBanners::*flag : kFlags) EXPECT_TRUE(gm->*flag);
}

}  // namespace
