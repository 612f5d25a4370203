// The store: buying the carousel items with coins (each bat once, the bat
// bought replacing the one owned, power-ups into the mode's pool, refusals
// when coins are short), the popups, the way back by where it was opened
// from, the rewarded coins (and the toast when no video is ready, in a match
// too), the owned-item registry and the coin counter.
#include "content/match_scene.h"
#include "field/camera_manager.h"
#include "framework/show_toast.h"
#include "framework/swipe_scrollable_objects.h"
#include "match/in_gamecontroller.h"
#include "match/store.h"
#include "menus/in_game_coin.h"
#include "menus/store_screens.h"
#include "platform/device/phone_bridge.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "services/ads_manager.h"
#include "services/ads_network_priority.h"
#include "shell/game_manager.h"
#include "tests/boot/boot_fixture.h"

namespace store_test {

namespace {

using eng::Prefs;
using G = GAME_STATE;

struct Point {
  float x, y;
};
constexpr Point kPurchase{740 + 100, 435 + 34}, kYes{314 + 75, 353 + 34}, kOk{400 + 75, 370 + 34},
    kBack{23 + 80, 435 + 34}, kFree{638 + 50, 518 + 13};

class StoreTest : public BootTest {
 protected:
  void SetUp() override {
    BootTest::SetUp();
    gm = bootShell();
    gm->Bat0 = "true";
    gm->Bat1 = gm->Bat2 = "false";
    SwipeScrollableObjects2::currentSelectedOption = 0;
  }
  void TearDown() override {
    SwipeScrollableObjects::currentSelectedOption = 1;
    SwipeScrollableObjects2::currentSelectedOption = 0;
    BootTest::TearDown();
  }
  void coins(int c) {
    gm->Total_Coins = c;
    Prefs::setInt("Initial_coin", c);
  }
  // Purchase, then Yes on the confirmation.
  void buy(int option) {
    SwipeScrollableObjects::currentSelectedOption = option;
    tap(kPurchase.x, kPurchase.y);
    step();
    tap(kYes.x, kYes.y);
    step();
  }
  GameManager* gm = nullptr;
};

TEST_F(StoreTest, BatsAreBoughtOnceEach) {
  GameStates::SetCurrent_State_TO(G::MAIN_MENU);
  GameStates::SetCurrent_State_TO(G::STORE);
  step();
  coins(4999);
  buy(0);
  EXPECT_TRUE(gm->store_popup_insufficient_coins);
  EXPECT_TRUE(drewText("Insufficient Coins !\n\n Buy or Win more Coins ! "));
  EXPECT_EQ(4999, gm->Total_Coins);
  tap(kOk.x, kOk.y);
  EXPECT_FALSE(gm->store_popup_insufficient_coins);

  coins(5000);
  buy(0);
  EXPECT_EQ(0, gm->Total_Coins);
  EXPECT_EQ(0, Prefs::getInt("Initial_coin"));
  EXPECT_EQ(1, Prefs::getInt("Coins5000"));
  EXPECT_EQ("true", Prefs::getString("Bat1"));
  EXPECT_EQ("false", Prefs::getString("Bat0"));

  coins(20000);
  buy(0);
  EXPECT_TRUE(drewText("You have already purchased this "));
  EXPECT_EQ(20000, gm->Total_Coins);
  tap(kOk.x, kOk.y);

  buy(2);  // the better bat replaces the first
  EXPECT_EQ(10000, gm->Total_Coins);
  EXPECT_EQ("true", Prefs::getString("Bat2"));
  EXPECT_EQ("false", Prefs::getString("Bat1"));
}

// The cheaper bat bought after the better one replaces it; with both bought
// once neither can be bought again.
TEST_F(StoreTest, TheCheaperBatBoughtAfterTheBetterReplacesIt) {
  GameStates::SetCurrent_State_TO(G::MAIN_MENU);
  GameStates::SetCurrent_State_TO(G::STORE);
  step();
  coins(30000);
  buy(2);
  ASSERT_EQ("true", Prefs::getString("Bat2"));
  buy(0);
  EXPECT_FALSE(gm->store_popup_insufficient_coins);
  EXPECT_EQ(15000, gm->Total_Coins);
  EXPECT_EQ(15000, Prefs::getInt("Initial_coin"));
  EXPECT_EQ("true", Prefs::getString("Bat1"));
  EXPECT_EQ("false", Prefs::getString("Bat2"));
  EXPECT_EQ("false", Prefs::getString("Bat0"));
  for (int option : {2, 0}) {
    buy(option);
    EXPECT_TRUE(drewText("You have already purchased this ")) << option;
    EXPECT_EQ(15000, gm->Total_Coins) << option;
    tap(kOk.x, kOk.y);
  }
  EXPECT_EQ("true", Prefs::getString("Bat1"));
}

TEST_F(StoreTest, PowerUpsGoIntoTheCurrentModesPool) {
  struct Case {
    bool ipl, weekly;
    int ShellProfile::*pool;
    const char* key;
  };
  for (const Case& c : {Case{false, false, &GameManager::Total_PowerUp, "Total_PowerUp"},
                        Case{false, true, &GameManager::Weekly_Total_PowerUp, "WTotal_PowerUp"},
                        Case{true, true, &GameManager::IPL_Total_PowerUp, "IPLTotal_PowerUp"}}) {
    gm->isPlayingIPL = c.ipl;
    gm->isPlayingWeekly_Tournament = c.weekly;
    const int before = gm->*c.pool;
    coins(2500);
    SwipeScrollableObjects::currentSelectedOption = 1;
    StoreScreens(*gm).Purchase_Items();
    StoreScreens(*gm).Purchase_Items();
    StoreScreens(*gm).Purchase_Items();  // the third is short of coins
    EXPECT_EQ(before + 50, gm->*c.pool) << c.key;
    EXPECT_EQ(before + 50, Prefs::getInt(c.key)) << c.key;
    EXPECT_EQ(500, gm->Total_Coins) << c.key;
    EXPECT_TRUE(gm->store_popup_insufficient_coins) << c.key;
    gm->store_popup_insufficient_coins = false;
  }
}

// Each carousel item at its price: the price buys it (the coins all taken,
// the item given), one coin less is refused with nothing taken or given.
TEST_F(StoreTest, EachItemsPriceBuysItAndOneCoinLessIsRefused) {
  struct Case {
    int option, price;
    const char* givenKey;  // what the purchase writes
  };
  for (const Case& c : {Case{0, 5000, "Coins5000"}, Case{1, 1000, "Total_PowerUp"}, Case{2, 10000, "Coins10000"}}) {
    for (int balance : {c.price - 1, c.price}) {
      const bool bought = balance == c.price;
      SCOPED_TRACE("option " + std::to_string(c.option) + ", " + std::to_string(balance) + " coins");
      Prefs::setInt("Coins5000", 0);
      Prefs::setInt("Coins10000", 0);
      gm->store_popup_insufficient_coins = false;
      const int given = Prefs::getInt(c.givenKey);
      coins(balance);
      SwipeScrollableObjects::currentSelectedOption = c.option;
      StoreScreens(*gm).Purchase_Items();
      EXPECT_EQ(!bought, gm->store_popup_insufficient_coins);
      EXPECT_EQ(bought ? 0 : balance, gm->Total_Coins);
      EXPECT_EQ(bought ? 0 : balance, Prefs::getInt("Initial_coin"));
      EXPECT_EQ(bought, Prefs::getInt(c.givenKey) != given);
    }
  }
}

// Back by where the store was opened from. A league without a screen of its
// own goes to the registry's main menu. With nowhere to go back to (a league
// past the third, a store opened over a result) it goes to the main menu too:
// the back key presses the store's BACK, so a store that stayed would have
// no way off it.
TEST_F(StoreTest, BackLeadsWhereTheStoreWasOpenedFrom) {
  GameStates::RegisterStates(G::SPIN_TO_WIN, [] {});
  GameStates::RegisterStates(G::SUB_CHALLANGES_ONE, [] {});
  GameStates::RegisterStates(G::SUB_CHALLANGES_TWO, [] {});
  struct Case {
    G from;
    int round;
    bool gacha, tournament;
    int league;
    G expected;
  };
  const Case cases[] = {
      {G::MAIN_MENU, 0, true, false, 1, G::MAIN_MENU},
      {G::GAME_DECISION, 0, true, false, 0, G::SPIN_TO_WIN},
      {G::GAME_DECISION, 0, false, true, 0, G::MAIN_MENU},
      {G::GAME_DECISION, 3, false, false, 1, G::SUB_CHALLANGES_ONE},
      {G::GAME_DECISION, 3, false, false, 2, G::SUB_CHALLANGES_TWO},
      {G::GAME_DECISION, 3, false, false, 3, G::MAIN_MENU},      // SUB_CHALLANGES_THREE has no screen
      {G::SUB_CHALLANGES_ONE, 3, false, false, 4, G::MAIN_MENU},  // a league past the third
      {G::GAME_DECISION, 0, false, false, 0, G::MAIN_MENU},       // opened over a result
      {G::GAME_DECISION, -1, false, false, 0, G::MAIN_MENU},
      {G::SPIN_TO_WIN, -1, false, false, 0, G::SPIN_TO_WIN},
  };
  for (bool backKey : {false, true}) {
    for (const Case& c : cases) {
      GameStates::SetCurrent_State_TO(c.from);
      GameStates::SetCurrent_State_TO(G::STORE);
      SwipeScrollableObjects2::currentSelectedOption = c.round;
      gm->isgatchGame = c.gacha;
      gm->isPlayingTournament = c.tournament;
      gm->LeagueSelectedNo = c.league;
      step();
      if (backKey) pressBack();
      else tap(kBack.x, kBack.y);
      step();
      EXPECT_EQ(c.expected, GameStates::currentState)
          << (backKey ? "back key, " : "BACK, ") << toString(c.from) << " round " << c.round << " league " << c.league;
    }
  }
}

TEST_F(StoreTest, BackInAMatchReturnsToThePauseMenuAndRestoresTheOverviewCamera) {
  auto* match = eng::GameObject::create("InGame")->addComponent<InGamecontroller>();
  auto* cameras = eng::GameObject::create("Main Camera")->addComponent<CameraManager>();
  auto* overview = eng::GameObject::create("FieldView")->addComponent<eng::Camera>();
  cameras->FieldViewCamera = eng::Ref<eng::Camera>(overview);
  overview->setEnabled(false);
  (void)match;
  GameStates::RegisterStates(G::PAUSE_MENU, [] {});
  GameStates::SetCurrent_State_TO(G::PAUSE_MENU);
  GameStates::SetCurrent_State_TO(G::STORE);
  gm->isStoreButtonFromPauseClicked = true;
  step();
  tap(kBack.x, kBack.y);
  EXPECT_EQ(G::PAUSE_MENU, GameStates::currentState);
  EXPECT_TRUE(overview->enabled());
  EXPECT_FALSE(gm->isStoreButtonFromPauseClicked);
}

// The store opened from the pause menu lives in the match scene: with no video
// ready its FREE button tells the player so there as in the menus.
TEST_F(StoreTest, FreeCoinsInAMatchWithNoVideoReadyShowTheToast) {
  eng::GameObject::create("AdsManager")->addComponent<AdsManager>();  // kept over loads; nothing listed
  coins(500);
  size_t shown = 0;
  for (const char* scene : {content::kInGameScene, content::kFunGameScene}) {
    SCOPED_TRACE(scene);
    eng::SceneManager::loadScene(scene);
    step(2);
    GameStates::SetCurrent_State_TO(G::PAUSE_MENU);
    GameStates::SetCurrent_State_TO(G::STORE);
    gm->isStoreButtonFromPauseClicked = true;
    step();
    tap(kFree.x, kFree.y);
    ASSERT_EQ(eng::PhoneBridge::toasts().size(), ++shown);
    EXPECT_EQ(eng::PhoneBridge::toasts().back().text, "NO ADS AVAILABLE");
    EXPECT_EQ(gm->Total_Coins, 500);
  }
}

// A network client with a video always ready, watched to the end.
class WatchedVideo : public eng::Behaviour, public IAdNetworksBaseClass {
 public:
  std::vector<std::string> placements;
  AdsNetworkPriority GetIdentifierForAdsNetwork() override { return AdsNetworkPriority::SUPERSONIC; }
  void InitMethod() override {}
  void ShowMethod(std::function<void(bool)> done, const std::string& placement) override {
    placements.push_back(placement);
    done(true);
  }
  bool DoesAdsMeetConfig() override { return true; }
};

// FREE shows a video for "FreeCoins"; a watched one pays exactly 100 coins,
// stored at once, and nothing is said; an unwatched one pays nothing.
TEST_F(StoreTest, RewardedCoinsAreBookedOnlyForAWatchedVideo) {
  eng::GameObject::create("Toast")->addComponent<ShowToast>();
  auto* ads = eng::GameObject::create("AdsManager")->addComponent<AdsManager>();
  auto* video = eng::GameObject::create("Video")->addComponent<WatchedVideo>();
  ads->aAdsNetworkList = {video};
  coins(10);
  Store::GiveRewardsToUser(*gm, false);
  EXPECT_EQ(10, gm->Total_Coins);

  GameStates::SetCurrent_State_TO(G::MAIN_MENU);
  GameStates::SetCurrent_State_TO(G::STORE);
  step();
  tap(kFree.x, kFree.y);
  EXPECT_EQ(std::vector<std::string>{"FreeCoins"}, video->placements);
  EXPECT_EQ(110, gm->Total_Coins);
  EXPECT_EQ(110, Prefs::getInt("Initial_coin"));
  EXPECT_TRUE(eng::PhoneBridge::toasts().empty()) << "the coins come without a word";
}

TEST_F(StoreTest, RegistryListsOwnedItemsAndBuysWithTheSecondBalance) {
  Prefs::setInt("VAMPIRE BATSMAN", 1);
  Prefs::setInt("JUMP TO SEMIFINAL", 1);
  Prefs::setInt("SPEED BALL", 1);
  auto* registry = eng::GameObject::create("Store")->addComponent<Store>();
  step();
  EXPECT_EQ(std::vector<STORE>{STORE::VAMPIRE_BATSMAN}, registry->StoreBattingUnLockList);
  EXPECT_EQ(std::vector<STORE>{STORE::SPEED_BALL}, registry->StoreBowlingUnLockList);

  Prefs::setInt("TotalCoinsEarned", 1499);
  registry->UnLock(STORE::FIRE_BALL);
  EXPECT_TRUE(gm->store_popup_insufficient_coins);
  EXPECT_FALSE(Store::isUnLock(STORE::FIRE_BALL));
  Prefs::setInt("TotalCoinsEarned", 1600);
  registry->UnLock(STORE::FIRE_BALL);
  EXPECT_TRUE(Store::isUnLock(STORE::FIRE_BALL));
  EXPECT_EQ(100, gm->TotalCoinsEarned);
  EXPECT_EQ(2u, registry->StoreBowlingUnLockList.size());
  registry->UnLock(STORE::FIRE_BALL);  // owned: nothing more
  EXPECT_EQ(2u, registry->StoreBowlingUnLockList.size());
  Store::Lock(STORE::FIRE_BALL);
  EXPECT_FALSE(Store::isUnLock(STORE::FIRE_BALL));
}

// Each registry item at its price in the second balance: the price buys it,
// one coin less is refused with nothing taken.
TEST_F(StoreTest, EachRegistryItemsPriceBuysItAndOneCoinLessIsRefused) {
  auto* registry = eng::GameObject::create("Store")->addComponent<Store>();
  step();
  const std::pair<STORE, int> items[] = {{STORE::SPRING_BAT, 1500},     {STORE::VAMPIRE_BATSMAN, 3500},
                                         {STORE::BAT_MAD_UMPIRE, 5000}, {STORE::JUMP_TO_SEMIFINAL, 10000},
                                         {STORE::FIRE_BALL, 1500},      {STORE::SPEED_BALL, 3500},
                                         {STORE::BALL_MAD_UMPIRE, 5000}};
  for (auto [id, price] : items) {
    for (int balance : {price - 1, price}) {
      const bool bought = balance == price;
      SCOPED_TRACE("item " + std::to_string(static_cast<int>(id)) + ", " + std::to_string(balance) + " coins");
      Store::Lock(id);
      gm->store_popup_insufficient_coins = gm->store_popup_success = false;
      Prefs::setInt("TotalCoinsEarned", balance);
      registry->UnLock(id);
      EXPECT_EQ(bought, Store::isUnLock(id));
      EXPECT_EQ(bought, gm->store_popup_success);
      EXPECT_EQ(!bought, gm->store_popup_insufficient_coins);
      EXPECT_EQ(bought ? 0 : balance, Prefs::getInt("TotalCoinsEarned"));
    }
  }
}

// The strip's star reads 10 in a quick challenge whatever the level is, and
// the player's level otherwise.
TEST_F(StoreTest, TheStripsStarReadsTenInAQuickChallenge) {
  gm->Total_level = 3;
  for (bool challenge : {false, true}) {
    gm->isPlayingQuickChallenges = challenge;
    GameStates::SetCurrent_State_TO(G::STORE);
    step();
    EXPECT_EQ(drewText("3"), !challenge) << challenge;
    EXPECT_EQ(drewText("10"), challenge) << challenge;
  }
}

// The counter shows "totalCoins" digit by digit, which nothing in the game
// writes: whatever the balance, it reads zero.
TEST_F(StoreTest, CoinCounterShowsItsKeyDigitByDigit) {
  auto* counter = eng::GameObject::create("Coins")->addComponent<InGameCoin>();
  for (size_t i = 0; i < 10; ++i) {
    counter->numbers[i] = eng::Texture::create(std::to_string(i), 1, 1, std::vector<uint8_t>(4, 255));
    auto* place = eng::GameObject::create("Digit" + std::to_string(i));
    place->addComponent<eng::MeshRenderer>();
    counter->NumFonts[i] = eng::Ref<eng::GameObject>(place);
  }
  coins(40210);
  seconds(0.3);
  for (size_t i = 0; i < 7; ++i) EXPECT_EQ("0", counter->NumOfCoins[i]) << i;
  Prefs::setInt("totalCoins", 40210);
  seconds(1.5);
  EXPECT_EQ("0", counter->NumOfCoins[0]);
  EXPECT_EQ("1", counter->NumOfCoins[1]);
  EXPECT_EQ("4", counter->NumOfCoins[4]);
  EXPECT_EQ("0", counter->NumOfCoins[6]);
  EXPECT_EQ("4", counter->NumFonts[4]->getComponent<eng::MeshRenderer>()->material()->mainTexture()->name());
}

}  // namespace

}  // namespace store_test
