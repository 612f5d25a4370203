// Window pictures of the spin-to-win, weekly and league screens for review,
// written to the folder named by FE_SCREENSHOT_DIR (a picture maker, run
// under Xvfb by scripts/screens.sh; it fails without it). The machine's 3D face is not drawn here, only its GUI
// over a stand-in backdrop.
#include <string>

#include "menus/gacha_manager.h"
#include "menus/gacha_outcome_table.h"
#include "menus/league_screens.h"
#include "menus/spin_to_win_toggle_action.h"
#include "platform/prefs/prefs_store.h"
#include "tests/boot/boot_fixture.h"
#include "tests/framework/window_shot.h"

namespace {

using G = GAME_STATE;

class Screenshots : public BootTest {
 protected:
  void SetUp() override {
    if (!shot.open("FE_SCREENSHOT_DIR")) GTEST_FAIL() << shot.error();
    BootTest::SetUp();
    eng::Resources::setAssetRoot(std::string(ENG_BINARY_DIR) + "/assets");  // the generated pictures
    shot.attach(gui_);
    gm = bootShell();
    gm->Total_Coins = 4200;
    eng::Prefs::setInt("Initial_coin", 4200);
  }
  void TearDown() override {
    if (!shot.isOpen()) return;
    BootTest::TearDown();
    shot.close(gui_);
  }
  void show(G from, G screen, const std::string& name) {
    GameStates::SetCurrent_State_TO(from);
    GameStates::SetCurrent_State_TO(screen);
    shot.shoot(name, [this] { step(2); });
  }
  WindowShot shot;
  GameManager* gm = nullptr;
};

}  // namespace

TEST_F(Screenshots, SpinToWinWeeklyAndLeagueScreens) {
  GameStates::SetCurrent_State_TO(G::SPIN_TO_WIN);
  step();
  gm->buttonList[2]->isSelected = true;
  show(G::HIT_N_SCORE_SUB_MENU, G::SPIN_TO_WIN, "spin-to-win-packs.png");
  gm->showppopupflag = true;
  show(G::HIT_N_SCORE_SUB_MENU, G::SPIN_TO_WIN, "spin-to-win-short-of-coins.png");
  gm->showppopupflag = false;

  eng::Prefs::setInt("totalBalls", 12);
  GameStates::SetCurrent_State_TO(G::NONE);
  eng::SceneManager::loadScene("MINI_GAME_GECHA");
  step(2);
  GachaManager* machine = GachaManager::SharedInstance();
  ASSERT_NE(nullptr, machine);
  // The window draws only the GUI: a backdrop behind everything stands in for
  // the scene's camera, which clears the frame in play.
  auto* backdrop = addGui([] {
    gui::setGUIScale();
    gui::DrawTexture(0, 0, 960, 640, IMAGE_TYPE::TEX_COMMON_BG);
  });
  backdrop->setGuiDepth(1000);
  machine->totlaRunsGains = 9;
  shot.shoot("spin-to-win-machine.png", [this] { step(2); });
  machine->isBack = true;
  shot.shoot("spin-to-win-back-popup.png", [this] { step(2); });
  machine->isBack = false;
  machine->isGameEnd = true;
  machine->applyOutcome(GachaOutcomeTable(99, 1, 1));
  shot.shoot("spin-to-win-end-popup.png", [this] { step(2); });
  eng::destroy(&machine->gameObject());
  step();

  gm->isAcceptedTerms = true;
  show(G::MAIN_MENU, G::TERMS, "weekly-terms.png");
  eng::Prefs::setInt("Weekly_Tournament_TotalRuns", 212);
  gm->isPlayingWeekly_Tournament = true;
  show(G::TERMS, G::REWARDHALL, "weekly-hall-of-fame.png");
  show(G::MAIN_MENU, G::COMPETITION_DETAILS_SCREEN, "league-details.png");

  GameStates::SetCurrent_State_TO(G::NONE);
  auto* panels = addGui([this] {
    gui::setGUIScale();
    LeagueScreens(*gm).T20_LeaderBoard_5000Runs();
  });
  shot.shoot("league-leaderboard-5000-runs.png", [this] { step(2); });
  eng::Prefs::setInt("UserPreviousIPlRuns", 1480);
  eng::Prefs::setInt("IPLCurrentMatchRunsSET", 64);
  panels->draw = [this] {
    gui::setGUIScale();
    LeagueScreens(*gm).T20_LeaderBoard_SeasonWinner();
  };
  shot.shoot("league-leaderboard-season-winner.png", [this] { step(2); });
}
