// From the main menu to each of these screens and back: the spin-to-win
// purchase and its machine, the weekly terms and hall of fame, the league's
// details. Each trip ends on the main menu with no match saved and no coins
// moved but those the trip spends or wins.
#include <string>

#include "menus/gacha_manager.h"
#include "platform/prefs/prefs_store.h"
#include "shell/resume_screens.h"
#include "tests/boot/boot_fixture.h"

namespace mode_screens_round_trip {

namespace {

using eng::Prefs;
using G = GAME_STATE;

struct Point {
  float x, y;
};
constexpr Point kFunAndEarn{104 + 185, 405 + 35}, kSpinToWin{200 + 108, 214 + 103}, kSubMenuBack{48 + 81, 542 + 41},
    kPackBack{93 + 81, 542 + 41}, kFirstPack{240, 248 + 11}, kContinue{670 + 105, 542 + 41},
    kMachineYes{420 + 73, 345 + 29}, kTermsTick{252 + 13, 217 + 12}, kAgree{235 + 79, 310 + 21},
    kLeagueBack{93 + 81, 542 + 41};

class ModeScreensRoundTrip : public BootTest {
 protected:
  void SetUp() override {
    BootTest::SetUp();
    eng::SceneManager::loadScene("MainMenu");
    step(2);
    gm = GameManager::SharedInstance();
    ASSERT_NE(nullptr, gm);
    gm->stopAllRoutines();
    coins(6000);
    toMainMenu();
  }
  void toMainMenu() {
    StadiumRotation::IS_MAINMENU_LOADED = true;
    StadiumRotation::IS_STADIUM_LOADING = false;
    GameStates::SetCurrent_State_TO(G::MAIN_MENU);
    step();
  }
  void coins(int c) {
    gm->Total_Coins = c;
    Prefs::setInt("Initial_coin", c);
  }
  void expectOnTheMenuWithNothingSaved() {
    EXPECT_EQ(G::MAIN_MENU, GameStates::currentState);
    for (const char* p : {"Q", "T", "H", "QC", "W", "IPL"})
      EXPECT_EQ(0, Prefs::getInt(std::string(p) + "isShowGameSaveDataPopup")) << p;
    EXPECT_EQ(1.0f, eng::Time::timeScale());
  }
  GameManager* gm = nullptr;
};

TEST_F(ModeScreensRoundTrip, SpinToWinPurchaseScreenAndBack) {
  tap(kFunAndEarn.x, kFunAndEarn.y);
  ASSERT_EQ(G::HIT_N_SCORE_SUB_MENU, GameStates::currentState);
  tap(kSpinToWin.x, kSpinToWin.y);
  ASSERT_EQ(G::SPIN_TO_WIN, GameStates::currentState);
  pressBack();  // the purchase screen takes only its own back button
  EXPECT_EQ(G::SPIN_TO_WIN, GameStates::currentState);
  tap(kPackBack.x, kPackBack.y);
  EXPECT_EQ(G::HIT_N_SCORE_SUB_MENU, GameStates::currentState);
  tap(kSubMenuBack.x, kSubMenuBack.y);
  expectOnTheMenuWithNothingSaved();
  EXPECT_EQ(6000, Prefs::getInt("Initial_coin"));
  EXPECT_FALSE(Prefs::hasKey("totalBalls"));
}

TEST_F(ModeScreensRoundTrip, SpinToWinMachineLeftWithTheBackKeyPaysTheRunsAndSavesNoMatch) {
  gm->DataPrefix = "Q";  // whatever mode the menu last held
  tap(kFunAndEarn.x, kFunAndEarn.y);
  tap(kSpinToWin.x, kSpinToWin.y);
  tap(kFirstPack.x, kFirstPack.y);
  tap(kContinue.x, kContinue.y);
  step(2);
  GachaManager* machine = GachaManager::SharedInstance();
  ASSERT_NE(nullptr, machine);
  EXPECT_EQ(5, GachaManager::totalBalls);
  EXPECT_EQ(5500, Prefs::getInt("Initial_coin"));
  machine->totlaRunsGains = 3;  // won so far, at 100 coins a run

  pressBack();
  EXPECT_TRUE(machine->isBack);
  EXPECT_FALSE(drewText("DO YOU WANT TO RETURN \nTO\nMAIN MENU?"));
  tap(kMachineYes.x, kMachineYes.y);
  EXPECT_EQ(G::HIT_N_SCORE_SUB_MENU, GameStates::currentState);
  step(3);
  EXPECT_EQ(nullptr, GachaManager::SharedInstance());
  toMainMenu();  // the menu scene is back; its stadium gate opens
  tap(kFunAndEarn.x, kFunAndEarn.y);
  tap(kSubMenuBack.x, kSubMenuBack.y);
  expectOnTheMenuWithNothingSaved();
  EXPECT_EQ(5800, Prefs::getInt("Initial_coin"));
  EXPECT_EQ(5, Prefs::getInt("totalBalls"));  // unspent spins stay until the next purchase
}

TEST_F(ModeScreensRoundTrip, WeeklyTermsAndHallOfFameAndBack) {
  ResumeScreens(*gm).LoadWeeklyTournament();  // the weekly entry
  ASSERT_EQ(G::TERMS, GameStates::currentState);
  step();
  pressBack();
  EXPECT_EQ(G::TERMS, GameStates::currentState);
  tap(kTermsTick.x, kTermsTick.y);
  tap(kAgree.x, kAgree.y);
  ASSERT_EQ(G::REWARDHALL, GameStates::currentState);
  pressBack();
  expectOnTheMenuWithNothingSaved();
  EXPECT_EQ(6000, Prefs::getInt("Initial_coin"));
}

TEST_F(ModeScreensRoundTrip, LeagueDetailsAndBack) {
  GameStates::SetCurrent_State_TO(G::COMPETITION_DETAILS_SCREEN);
  step();
  pressBack();
  EXPECT_EQ(G::COMPETITION_DETAILS_SCREEN, GameStates::currentState);
  tap(kLeagueBack.x, kLeagueBack.y);
  expectOnTheMenuWithNothingSaved();
}

}  // namespace

}  // namespace mode_screens_round_trip
