// Spin-to-win: the purchase screen (one pack ticked at a time, its cost and
// spins, a short balance, a mis-set pack text) and the machine (a spin's
// cycle, the end popup's picture and payout, the back popup, the back key).
#include <climits>
#include <string>

#include "framework/coin_tally.h"
#include "menus/gacha_manager.h"
#include "menus/gacha_outcome_table.h"
#include "menus/gacha_scene_components.h"
#include "menus/spin_to_win_toggle_action.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "tests/boot/boot_fixture.h"

namespace spin_to_win_test {

namespace {

using eng::Prefs;
using G = GAME_STATE;

struct Point {
  float x, y;
};
constexpr Point kBack{93 + 81, 542 + 41}, kContinue{670 + 105, 542 + 41}, kPopupOk{400 + 75, 370 + 34};
constexpr Point kSpin{418 + 66, 495 + 37}, kMachineBack{25 + 49, 588 + 21}, kYes{420 + 73, 345 + 29},
    kNo{420 + 73, 415 + 29}, kEndOk{600 + 66, 495 + 37};
Point rowToggle(int i) { return {240, 248 + 34.0f * static_cast<float>(i) + 11}; }

class SpinToWinTest : public BootTest {
 protected:
  void SetUp() override {
    BootTest::SetUp();
    for (const char* t : {"TEX_SPINTOWIN_TICK_SIGN", "TEX_YOU_WIN", "TEX_WICKET", "TEX_YOU_LOSE", "TEX_COIN",
                          "TEX_GACHA_WIN", "TEX_GACHA_LOSE", "TEX_TRY_AGAIN", "TEX_EXTRA_SPIN", "TEX_BLACK",
                          "TEX_0RUN", "TEX_1RUN", "TEX_2RUNS", "TEX_3RUNS", "TEX_4RUNS", "TEX_6RUNS", "TEX_NO_BALL",
                          "TEX_NO_BALL_1_RUN", "TEX_NO_BALL_2_RUN", "TEX_NO_BALL_3_RUN"})
      addTexture(t);
    GameStates::RegisterStates(G::STORE, [] {});  // a stand-in: the first registration wins
    gm = bootShell();
    coins(0);
  }
  void coins(int c) {
    gm->Total_Coins = c;
    Prefs::setInt("Initial_coin", c);
  }
  GameManager* gm = nullptr;
};

// ---- The purchase screen ---------------------------------------------------

class PurchaseScreenTest : public SpinToWinTest {
 protected:
  void SetUp() override {
    SpinToWinTest::SetUp();
    GameStates::SetCurrent_State_TO(G::SPIN_TO_WIN);
    step();
    ASSERT_EQ(6u, gm->buttonList.size());
  }
  ToggleAction& row(int i) { return *gm->buttonList[static_cast<size_t>(i)].get(); }
  int selectedRows() {
    int n = 0;
    for (auto& r : gm->buttonList) n += r->isSelected ? 1 : 0;
    return n;
  }
};

TEST_F(PurchaseScreenTest, RowsHoldThePackSpinsAndOneTickAtATime) {
  for (int i = 0; i < 6; ++i) EXPECT_EQ(std::to_string(gm->ballCount[static_cast<size_t>(i)]), row(i).currentValue);
  EXPECT_TRUE(drewText("Runs x 200 Coins"));
  EXPECT_TRUE(gm->isgatchGame);  // the store's back returns here
  // The screen is its two pictures and the rows: no power strip over them.
  coins(4321);
  step();
  EXPECT_FALSE(drewTexture("TEX_STRIP_POWERUP"));
  EXPECT_FALSE(drewText("4321"));

  tap(rowToggle(0).x, rowToggle(0).y);
  tap(rowToggle(3).x, rowToggle(3).y);
  EXPECT_EQ(1, selectedRows());
  EXPECT_TRUE(row(3).isSelected);
  EXPECT_EQ(3, gm->currentIndex);
  EXPECT_EQ(28, gm->purchasedBalls);
  EXPECT_TRUE(gm->isAllowContinue);
  EXPECT_TRUE(drewTexture("TEX_SPINTOWIN_TICK_SIGN"));

  tap(rowToggle(1).x, rowToggle(1).y);  // a lower row ticked after a higher one
  EXPECT_EQ(1, selectedRows());
  EXPECT_EQ(12, gm->purchasedBalls);

  // Tapping the only ticked row clears it, and Continue does nothing then.
  coins(10000);
  tap(rowToggle(1).x, rowToggle(1).y);
  EXPECT_EQ(0, selectedRows());
  EXPECT_FALSE(gm->isAllowContinue);
  tap(kContinue.x, kContinue.y);
  EXPECT_EQ(G::SPIN_TO_WIN, GameStates::currentState);
  EXPECT_EQ(10000, Prefs::getInt("Initial_coin"));
}

TEST_F(PurchaseScreenTest, BuyingAPackTakesItsCostAndReplacesTheSpinsLeft) {
  coins(500);
  Prefs::setInt("totalBalls", 3);  // left from an earlier visit
  tap(rowToggle(0).x, rowToggle(0).y);
  tap(kContinue.x, kContinue.y);
  EXPECT_EQ(0, gm->Total_Coins);
  EXPECT_EQ(0, Prefs::getInt("Initial_coin"));
  EXPECT_EQ(5, Prefs::getInt("totalBalls"));
  EXPECT_EQ(G::NONE, GameStates::currentState);
  EXPECT_TRUE(gm->isLoading);
  step();
  EXPECT_NE(nullptr, eng::GameObject::find("SPRITE_REEL"));  // the machine's scene is up
  EXPECT_EQ(gm, GameManager::SharedInstance());
}

TEST_F(PurchaseScreenTest, AShortBalanceShowsTheCoinsPopupWhoseOkOpensTheStore) {
  coins(2499);
  Prefs::setInt("totalBalls", 4);
  tap(rowToggle(4).x, rowToggle(4).y);  // 2500 coins
  tap(kContinue.x, kContinue.y);
  EXPECT_TRUE(gm->showppopupflag);
  step();
  EXPECT_TRUE(drewText("  Insufficient coins !\n\nBuy or Win more Coins ! "));
  EXPECT_EQ(2499, Prefs::getInt("Initial_coin"));
  EXPECT_EQ(4, Prefs::getInt("totalBalls"));
  EXPECT_EQ(G::SPIN_TO_WIN, GameStates::currentState);
  tap(kPopupOk.x, kPopupOk.y);
  EXPECT_EQ(G::STORE, GameStates::currentState);
  EXPECT_FALSE(gm->showppopupflag);
}

// Each pack at its cost: the cost buys it (the coins all taken, its spins
// stored, the machine's scene on its way), one coin less is refused.
TEST_F(PurchaseScreenTest, EachPacksCostBuysItAndOneCoinLessIsRefused) {
  eng::SceneManager::registerScene("Between", [](eng::Scene&) {});
  const std::pair<int, int> packs[] = {{500, 5}, {1000, 12}, {1500, 20}, {2000, 28}, {2500, 36}, {3000, 50}};
  for (int i = 0; i < 6; ++i) {
    const auto [cost, spins] = packs[i];
    for (int balance : {cost - 1, cost}) {
      const bool bought = balance == cost;
      SCOPED_TRACE("pack " + std::to_string(i) + ", " + std::to_string(balance) + " coins");
      gm->showppopupflag = false;
      for (auto& r : gm->buttonList) r->isSelected = false;
      GameStates::SetCurrent_State_TO(G::SPIN_TO_WIN);
      step();
      coins(balance);
      Prefs::setInt("totalBalls", 0);
      tap(rowToggle(i).x, rowToggle(i).y);
      tap(kContinue.x, kContinue.y);
      EXPECT_EQ(!bought, gm->showppopupflag);
      EXPECT_EQ(bought ? 0 : balance, gm->Total_Coins);
      EXPECT_EQ(bought ? 0 : balance, Prefs::getInt("Initial_coin"));
      EXPECT_EQ(bought ? spins : 0, Prefs::getInt("totalBalls"));
      EXPECT_EQ(bought ? G::NONE : G::SPIN_TO_WIN, GameStates::currentState);
      if (!bought) continue;
      step();  // the machine's scene, left again for the next pack
      eng::SceneManager::loadScene("Between");
      step();
      gm->isLoading = false;
    }
  }
}

TEST_F(PurchaseScreenTest, APackTextThatIsNoNumberBuysTheRowsShownSpins) {
  const std::pair<const char*, int> texts[] = {{"2O", 20}, {"", 20}, {"20 ", 20}, {"7", 7}};
  for (auto [text, spins] : texts) {
    row(2).currentValue = text;
    row(2).isSelected = false;
    tap(rowToggle(2).x, rowToggle(2).y);
    ASSERT_TRUE(row(2).isSelected) << text;
    EXPECT_EQ(spins, gm->purchasedBalls) << '"' << text << '"';
  }
  EXPECT_EQ(G::SPIN_TO_WIN, GameStates::currentState);
}

TEST_F(PurchaseScreenTest, BackReturnsToTheHitAndScoreMenuAndTheBackKeyDoesNothing) {
  pressBack();
  EXPECT_EQ(G::SPIN_TO_WIN, GameStates::currentState);
  EXPECT_FALSE(drewText("DO YOU WANT TO RETURN \nTO\nMAIN MENU?"));
  tap(kBack.x, kBack.y);
  EXPECT_EQ(G::HIT_N_SCORE_SUB_MENU, GameStates::currentState);
}

// ---- The machine -----------------------------------------------------------

class MachineTest : public SpinToWinTest {
 protected:
  void SetUp() override {
    SpinToWinTest::SetUp();
    GameStates::SetCurrent_State_TO(G::NONE);
    for (const char* name : {"left_Eye", "right_Eye", "Mouth", "SPRITE_REEL"}) {
      auto* go = eng::GameObject::create(name);
      go->addComponent<eng::MeshRenderer>()->setMaterial(eng::Material::create(name));
    }
    eng::GameObject::find("SPRITE_REEL")->addComponent<GachaSpinAnimation>();
    music = eng::GameObject::create("BGSound")->addComponent<eng::AudioSource>();
  }
  // The machine with spins left as the purchase stored them.
  GachaManager* machine(int spins, int sceneRate = 100) {
    Prefs::setInt("totalBalls", spins);
    gm->isLoading = true;
    auto* m = eng::GameObject::create("GachaManager")->addComponent<GachaManager>();
    m->rewardValue = sceneRate;
    m->BGSound = &music->gameObject();
    step();
    return m;
  }
  bool shown(const char* part) { return eng::GameObject::find(part)->getComponent<eng::Renderer>()->enabled(); }
  std::string picture(const char* part) {
    auto& tex = eng::GameObject::find(part)->getComponent<eng::Renderer>()->material()->mainTexture();
    return tex ? tex->name() : "";
  }
  eng::AudioSource* music = nullptr;
};

TEST_F(MachineTest, StartTakesTheSpinsLeftAndTheirCoinsPerRun) {
  const std::pair<int, int> cases[] = {{5, 100}, {28, 150}, {50, 200}, {7, 60}};
  for (auto [spins, rate] : cases) {
    GachaManager* m = machine(spins, 60);
    EXPECT_EQ(spins, GachaManager::totalBalls);
    EXPECT_EQ(rate, m->rewardValue) << spins;
    EXPECT_FALSE(gm->isLoading);
    eng::destroy(&m->gameObject());
    step();
  }
}

TEST_F(MachineTest, ASpinTurnsTheReelLandsOnTheFifthTickAndHolds) {
  GachaManager* m = machine(5);
  EXPECT_TRUE(shown("Mouth"));
  EXPECT_FALSE(shown("SPRITE_REEL"));

  tap(kSpin.x, kSpin.y);
  EXPECT_TRUE(m->isSpinning);
  EXPECT_EQ(4, GachaManager::totalBalls);
  EXPECT_EQ(4, Prefs::getInt("totalBalls"));
  EXPECT_FALSE(shown("left_Eye"));
  EXPECT_TRUE(shown("SPRITE_REEL"));
  EXPECT_TRUE(eng::GameObject::find("SPRITE_REEL")->getComponent<GachaSpinAnimation>()->enabled());

  tap(kSpin.x, kSpin.y);  // no second spin while one turns
  EXPECT_EQ(4, GachaManager::totalBalls);
  seconds(3.5);
  EXPECT_EQ("", m->gachaOutput);

  seconds(0.6);  // the fifth tick, four seconds after the press
  EXPECT_NE("", m->gachaOutput);
  EXPECT_TRUE(shown("Mouth"));
  EXPECT_FALSE(shown("SPRITE_REEL"));
  EXPECT_NE("", picture("Mouth"));
  EXPECT_TRUE(m->isSpinning);  // the 0.75 s hold
  EXPECT_EQ(m->totlaRunsGains, Prefs::getInt("totlaRunsGains"));
  seconds(0.8);
  EXPECT_FALSE(m->isSpinning);
}

TEST_F(MachineTest, AWicketWithNoRunsEndsWithTryAgainAndPaysNothing) {
  coins(300);
  GachaManager* m = machine(3);
  m->isGameEnd = true;  // a spin was made
  m->applyOutcome(GachaOutcomeTable(99, 1, 1));
  EXPECT_EQ(0, GachaManager::totalBalls);
  EXPECT_EQ(0, Prefs::getInt("totalBalls"));
  EXPECT_EQ("TEX_WICKET", picture("left_Eye"));
  EXPECT_EQ("TEX_YOU_LOSE", picture("Mouth"));
  step();
  EXPECT_TRUE(drewTexture("TEX_TRY_AGAIN"));
  EXPECT_FALSE(drewText("0 x 100 = 0"));
  tap(kEndOk.x, kEndOk.y);
  EXPECT_EQ(300, Prefs::getInt("Initial_coin"));
  EXPECT_EQ(G::HIT_N_SCORE_SUB_MENU, GameStates::currentState);
}

TEST_F(MachineTest, AWicketAfterRunsShowsTheLossWithTheSumAndOkPaysIt) {
  coins(300);
  GachaManager* m = machine(12);
  m->isGameEnd = true;
  m->totlaRunsGains = 7;
  m->applyOutcome(GachaOutcomeTable(50, 3, 1));
  step();
  EXPECT_TRUE(drewTexture("TEX_GACHA_LOSE"));
  EXPECT_TRUE(drewText("7"));
  EXPECT_TRUE(drewText("7 x 100 = 700"));
  tap(kEndOk.x, kEndOk.y);
  EXPECT_EQ(1000, gm->Total_Coins);
  EXPECT_EQ(1000, Prefs::getInt("Initial_coin"));
  EXPECT_EQ(G::HIT_N_SCORE_SUB_MENU, GameStates::currentState);
  step();  // the menu scene replaces the machine, which paid once
  EXPECT_EQ(1000, Prefs::getInt("Initial_coin"));
}

// Paid on a balance past the tally's bound, the balance is held at it: no overflow.
TEST_F(MachineTest, APayOnABalancePastTheTallysBoundIsHeldAtIt) {
  coins(INT_MAX - 10);
  GachaManager* m = machine(12);
  m->isGameEnd = true;
  m->totlaRunsGains = 7;
  m->applyOutcome(GachaOutcomeTable(50, 3, 1));
  step();
  tap(kEndOk.x, kEndOk.y);
  EXPECT_EQ(kMaxTally, gm->Total_Coins);
  EXPECT_EQ(kMaxTally, Prefs::getInt("Initial_coin"));
}

TEST_F(MachineTest, AnExtraSpinOnTheLastSpinKeepsTheGameOpen) {
  GachaManager* m = machine(1);
  m->isGameEnd = true;
  GachaManager::totalBalls = 0;  // the last spin was taken
  m->applyOutcome(GachaOutcomeTable(10, 90, 1));
  EXPECT_EQ(1, GachaManager::totalBalls);
  step();
  EXPECT_FALSE(drewTexture("TEX_GACHA_WIN"));
  m->applyOutcome(GachaOutcomeTable(10, 50, 1));  // that spin lands on two runs
  GachaManager::totalBalls = 0;
  step();
  EXPECT_TRUE(drewTexture("TEX_GACHA_WIN"));
}

// The end popup and the back popup never show together: the end popup, once
// up, ignores Back and the back key; a back popup opened during the last spin
// stays alone until No, and the end popup follows it.
TEST_F(MachineTest, OnePopupAtATime) {
  const char* backText = "Do you Want to return to \n\n     Previous Menu ?";
  GachaManager* m = machine(1);
  m->isGameEnd = true;
  m->applyOutcome(GachaOutcomeTable(99, 1, 1));  // a wicket with no runs
  step();
  ASSERT_TRUE(drewTexture("TEX_TRY_AGAIN"));
  tap(kMachineBack.x, kMachineBack.y);
  pressBack();
  EXPECT_FALSE(m->isBack);
  EXPECT_FALSE(drewText(backText));
  EXPECT_TRUE(drewTexture("TEX_TRY_AGAIN"));
  eng::destroy(&m->gameObject());
  step();

  m = machine(1);
  tap(kMachineBack.x, kMachineBack.y);
  ASSERT_TRUE(m->isBack);
  m->isGameEnd = true;  // the last spin lands on two runs under the back popup
  m->applyOutcome(GachaOutcomeTable(10, 50, 1));
  GachaManager::totalBalls = 0;
  step();
  EXPECT_TRUE(drewText(backText));
  EXPECT_FALSE(drewTexture("TEX_GACHA_WIN"));
  tap(kNo.x, kNo.y);
  step();
  EXPECT_FALSE(drewText(backText));
  EXPECT_TRUE(drewTexture("TEX_GACHA_WIN"));
}

TEST_F(MachineTest, BackDuringASpinThenYesPaysOnlyTheEarlierRuns) {
  coins(50);
  GachaManager* m = machine(3);
  m->totlaRunsGains = 7;
  tap(kSpin.x, kSpin.y);
  seconds(1);
  tap(kMachineBack.x, kMachineBack.y);
  EXPECT_TRUE(m->isBack);
  step();
  EXPECT_TRUE(drewText("Do you Want to return to \n\n     Previous Menu ?"));
  tap(kYes.x, kYes.y);
  EXPECT_EQ(750, Prefs::getInt("Initial_coin"));
  EXPECT_EQ(G::HIT_N_SCORE_SUB_MENU, GameStates::currentState);
  seconds(5);  // the running spin never lands
  EXPECT_EQ(750, Prefs::getInt("Initial_coin"));
  EXPECT_EQ(nullptr, GachaManager::SharedInstance());
}

TEST_F(MachineTest, TheBackKeyOpensAndClosesTheMachinesOwnPopupAndSavesNoMatch) {
  gm->DataPrefix = "Q";
  GachaManager* m = machine(3);
  pressBack();
  EXPECT_TRUE(m->isBack);
  EXPECT_FALSE(drewText("DO YOU WANT TO RETURN \nTO\nMAIN MENU?"));
  EXPECT_TRUE(drewText("Do you Want to return to \n\n     Previous Menu ?"));
  EXPECT_EQ(1.0f, eng::Time::timeScale());
  pressBack();
  EXPECT_FALSE(m->isBack);
  EXPECT_EQ(0, Prefs::getInt("QisShowGameSaveDataPopup"));
  EXPECT_EQ(G::NONE, GameStates::currentState);
  pressBack();
  tap(kNo.x, kNo.y);
  EXPECT_FALSE(m->isBack);
  EXPECT_EQ(G::NONE, GameStates::currentState);
}

}  // namespace

}  // namespace spin_to_win_test
