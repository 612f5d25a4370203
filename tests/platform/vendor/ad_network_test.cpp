/*
 * Tests the desktop ad network, which plays ads as simple cards, and the scripted fake that other
 * tests can use in its place. EventLog subscribes to a network and turns its events into names, so
 * a test compares one ordered list. For the desktop network a call only starts the work: frames()
 * must run before events arrive, and seconds() moves the card's clock. The fake needs no frame
 * loop; deliver() hands out its queued answers. Behaviour is chosen through Settings overrides on
 * the desktop side and through setters on the fake.
 */
#include <gtest/gtest.h>

#include "platform/gui/gui.h"
#include "platform/vendor/desktop_ad_network.h"
#include "platform/vendor/fake_ad_network.h"
#include "vendor_fixture.h"

using namespace eng;

namespace {

// Every event of a network, as names in firing order.
struct EventLog {
  std::vector<std::string> names;
  std::vector<std::string> rewardedPlacements;
  // The handlers capture this and are registered under it as their key. removeKey(&log) therefore
  // detaches one whole log, which must happen before the log dies if its network will go on
  // firing.
  explicit EventLog(AdNetwork& ads) {
    auto& e = ads.events();
    // Makes a handler for events without arguments. It keeps only the pointer to the name, which
    // is fine for string literals.
    auto put = [this](const char* n) { return [this, n] { names.push_back(n); }; };
    e.interstitialReady.add(put("ready"), this);
    e.interstitialLoadFailed.add([this](AdError) { names.push_back("loadFailed"); }, this);
    e.interstitialShowSucceeded.add(put("showSucceeded"), this);
    e.interstitialShowFailed.add([this](AdError) { names.push_back("showFailed"); }, this);
    e.interstitialClicked.add(put("clicked"), this);
    e.interstitialOpened.add(put("opened"), this);
    e.interstitialClosed.add(put("closed"), this);
    e.rewardedAvailabilityChanged.add(
        [this](bool a) { names.push_back(a ? "available" : "unavailable"); }, this);
    e.rewardedOpened.add(put("rvOpened"), this);
    e.rewarded.add([this](AdPlacementInfo p) {
      names.push_back("rewarded");
      rewardedPlacements.push_back(p.placementName);
    }, this);
    e.rewardedClosed.add(put("rvClosed"), this);
    e.rewardedStarted.add(put("rvStarted"), this);
    e.rewardedEnded.add(put("rvEnded"), this);
    e.rewardedShowFailed.add([this](AdError) { names.push_back("rvShowFailed"); }, this);
  }
  using V = std::vector<std::string>;
};

// A game screen with a button under the card.
struct GameButton : Behaviour {
  int clicks = 0;
  void onGUI() override {
    // Covers x 380 to 580 and y 270 to 370, so a tap at (480, 320) lands in its centre.
    if (Gui::button({380, 270, 200, 100}, "PLAY")) ++clicks;
  }
};

class DesktopAdsTest : public VendorTest {
 protected:
  void SetUp() override {
    VendorTest::SetUp();
    hook(ads_.frameHook());
    // The availability event from init waits for the first frame. A log attached before that frame
    // sees "available" first; one attached later does not.
    ads_.init("appkey", {"interstitial", "rewardedvideo"});
  }
  DesktopAdNetwork ads_;
};

TEST_F(DesktopAdsTest, InterstitialPassesWithoutACardUnlessTheSettingAsks) {
  EventLog log(ads_);
  ads_.loadInterstitial();
  frames(1);
  // Drops the events of init and load, so the list below holds only what the show caused.
  log.names.clear();
  ads_.showInterstitial("BatsmenExit2Wickets");
  frames(1);
  EXPECT_EQ(ads_.card(), DesktopAdNetwork::Card::None);
  // With no card to hold it open, the whole sequence fits in one frame.
  EXPECT_EQ(log.names, (EventLog::V{"opened", "showSucceeded", "closed"}));
  EXPECT_EQ(drawn().findText("AD"), nullptr);
  EXPECT_FALSE(ads_.isInterstitialReady());  // used up all the same
}

TEST_F(DesktopAdsTest, InterstitialCardClosesByItselfAfterThreeSeconds) {
  Settings::setForTests("ads_interstitial_card", "show");
  EventLog log(ads_);
  ads_.loadInterstitial();
  EXPECT_TRUE(log.names.empty());  // never inside the call
  frames(1);
  EXPECT_EQ(log.names, (EventLog::V{"available", "ready"}));
  ASSERT_TRUE(ads_.isInterstitialReady());

  log.names.clear();
  ads_.showInterstitial("Settings");
  frames(1);
  EXPECT_EQ(ads_.card(), DesktopAdNetwork::Card::Interstitial);
  EXPECT_EQ(ads_.cardPlacement(), "Settings");
  EXPECT_NE(drawn().findText("AD"), nullptr);
  EXPECT_LT(drawn().findText("AD")->depth, -1000);  // on top of the game's GUI
  EXPECT_EQ(drawn().findText("Settings"), nullptr);  // the placement is the game's name, not the player's

  Time::setTimeScale(0);  // the card runs on real time
  seconds(2.8);
  EXPECT_EQ(ads_.card(), DesktopAdNetwork::Card::Interstitial);
  EXPECT_EQ(log.names, (EventLog::V{"opened", "showSucceeded"}));
  // 2.8 + 0.3 = 3.1 seconds, just past the three-second limit.
  seconds(0.3);
  frames(1);
  EXPECT_EQ(ads_.card(), DesktopAdNetwork::Card::None);
  EXPECT_EQ(log.names, (EventLog::V{"opened", "showSucceeded", "closed"}));
  EXPECT_EQ(drawn().findText("AD"), nullptr);
  EXPECT_FALSE(ads_.isInterstitialReady());  // a new load is needed
}

TEST_F(DesktopAdsTest, ATapClosesTheCardAndNeverReachesTheGameBelow) {
  Settings::setForTests("ads_interstitial_card", "show");
  auto* game = GameObject::create("Menu")->addComponent<GameButton>();
  // Shows first that this tap does hit the button. Otherwise an unchanged count at the end would
  // prove nothing.
  tap(480, 320);
  ASSERT_EQ(game->clicks, 1);
  EventLog log(ads_);
  ads_.loadInterstitial();
  frames(1);
  ads_.showInterstitial("PauseMenu");
  frames(2);
  tap(480, 320);
  frames(1);
  EXPECT_EQ(ads_.card(), DesktopAdNetwork::Card::None);
  EXPECT_EQ(log.names.back(), "closed");
  // Well short of three seconds, so it was the tap and not the timer that closed the card.
  EXPECT_LT(Time::realtimeSinceStartup(), 1.0);
  EXPECT_EQ(game->clicks, 1);
}

TEST_F(DesktopAdsTest, RewardedOutcomeDecidesTheReward) {
  // A tap and a timeout end the video alike. The outcome setting alone decides whether "rvEnded"
  // and "rewarded" come before "rvClosed".
  struct Case {
    const char* outcome;
    bool byTap;
    EventLog::V events;
  } cases[] = {
      {"", false, {"rvOpened", "rvStarted", "rvEnded", "rewarded", "rvClosed"}},
      {"complete", true, {"rvOpened", "rvStarted", "rvEnded", "rewarded", "rvClosed"}},
      {"skip", false, {"rvOpened", "rvStarted", "rvClosed"}},
      {"skip", true, {"rvOpened", "rvStarted", "rvClosed"}},
  };
  // Lets the availability event pass before the first log is attached, which keeps it out of the
  // expected lists.
  frames(1);
  ASSERT_TRUE(ads_.isRewardedVideoAvailable());
  for (const auto& c : cases) {
    Settings::setForTests("rewarded_outcome", c.outcome);
    EventLog log(ads_);
    ads_.showRewardedVideo("FreeCoins");
    frames(2);
    EXPECT_NE(drawn().findText("REWARDED VIDEO"), nullptr);
    EXPECT_EQ(drawn().findText("FreeCoins"), nullptr);
    // A point far from the centre: the tap need not hit a button.
    if (c.byTap) tap(100, 100);
    else seconds(3.1);
    frames(1);
    EXPECT_EQ(log.names, c.events) << c.outcome << (c.byTap ? " tap" : " timeout");
    if (!log.rewardedPlacements.empty()) {
      EXPECT_EQ(log.rewardedPlacements, (EventLog::V{"FreeCoins"}));
    }
    // ads_ outlives this round's log, so the handlers must go before the log they point to is
    // destroyed.
    ads_.events().removeKey(&log);
  }
}

TEST_F(DesktopAdsTest, NoFillMeansFailedLoadsAndNoVideo) {
  // ads_ already went through init in SetUp without this setting. A second network is needed to
  // see init itself run with no fill.
  DesktopAdNetwork empty;
  hook(empty.frameHook());
  Settings::setForTests("ads_fill", "never");
  EventLog log(empty);
  empty.init("k", {"interstitial", "rewardedvideo"});
  empty.loadInterstitial();
  frames(1);
  EXPECT_EQ(log.names, (EventLog::V{"loadFailed"}));  // availability stays false: no event
  empty.showInterstitial("Settings");
  empty.showRewardedVideo("FreeCoins");
  frames(1);
  EXPECT_EQ(log.names, (EventLog::V{"loadFailed", "showFailed", "rvShowFailed"}));
  EXPECT_EQ(empty.card(), DesktopAdNetwork::Card::None);
  EXPECT_FALSE(empty.isRewardedVideoAvailable());
}

TEST_F(DesktopAdsTest, OneCardAtATimeAndAFailedLoadCanBeRetried) {
  Settings::setForTests("ads_interstitial_card", "show");
  EventLog log(ads_);
  // Fill is not fixed at init: changing the setting between the two loads makes the first fail and
  // the second succeed.
  Settings::setForTests("ads_fill", "never");
  ads_.loadInterstitial();
  frames(1);
  Settings::setForTests("ads_fill", "always");
  ads_.loadInterstitial();
  frames(1);
  EXPECT_TRUE(ads_.isInterstitialReady());
  ads_.showInterstitial("Learn");
  ads_.showRewardedVideo("FreeCoins");  // refused while the card is up
  frames(1);
  // "available" still leads the list, because it stems from the init in SetUp, before fill was
  // turned off. There is no "closed", since the refused video leaves the open card alone.
  EXPECT_EQ(log.names, (EventLog::V{"available", "loadFailed", "ready", "opened", "showSucceeded", "rvShowFailed"}));
}

TEST_F(DesktopAdsTest, CardLengthComesFromTheSettings) {
  Settings::setForTests("ads_card_seconds", "1");
  frames(1);
  ads_.showRewardedVideo("RewardDoubler");
  frames(1);
  // 0.9 seconds is inside the one-second card; with the 0.2 below it comes to 1.1 and the card is
  // gone.
  seconds(0.9);
  EXPECT_NE(ads_.card(), DesktopAdNetwork::Card::None);
  seconds(0.2);
  EXPECT_EQ(ads_.card(), DesktopAdNetwork::Card::None);
}

// The fake: records, scripted answers delivered later, events fired at will.
TEST(FakeAdNetwork, RecordsCallsAndAnswersByScript) {
  FakeAdNetwork fake;
  EventLog log(fake);
  fake.setUserId("device-1");
  fake.init("key", {"interstitial", "rewardedvideo"});
  fake.loadInterstitial();
  EXPECT_TRUE(log.names.empty());
  fake.deliver();
  EXPECT_EQ(log.names, (EventLog::V{"ready"}));
  // For init the recorded text is the list of ad units, joined by a comma.
  EXPECT_EQ(fake.placements("init"), (EventLog::V{"interstitial,rewardedvideo"}));
  EXPECT_EQ(fake.appKey(), "key");

  // Affects later loads only. The ad loaded above can still be shown, so the first show succeeds.
  fake.setFill(false);
  fake.showInterstitial("Settings");
  fake.showInterstitial("Learn");  // the one loaded ad is used up
  fake.loadInterstitial();
  fake.deliver();
  EXPECT_EQ(log.names, (EventLog::V{"ready", "opened", "showSucceeded", "closed", "showFailed", "loadFailed"}));
  EXPECT_EQ(fake.placements("showInterstitial"), (EventLog::V{"Settings", "Learn"}));
  EXPECT_EQ(fake.count("loadInterstitial"), 2);
}

TEST(FakeAdNetwork, RewardedOutcomes) {
  // Nothing leaves the caller without any event, even after deliver(), which lets a test play a
  // network that never answers. Without availability the show fails whatever outcome was scripted.
  struct Case {
    bool available;
    FakeAdNetwork::RewardedOutcome outcome;
    EventLog::V events;
  } cases[] = {
      {true, FakeAdNetwork::RewardedOutcome::Complete, {"rvOpened", "rvStarted", "rvEnded", "rewarded", "rvClosed"}},
      {true, FakeAdNetwork::RewardedOutcome::Skip, {"rvOpened", "rvStarted", "rvClosed"}},
      {true, FakeAdNetwork::RewardedOutcome::ShowFailed, {"rvShowFailed"}},
      {true, FakeAdNetwork::RewardedOutcome::Nothing, {}},
      {false, FakeAdNetwork::RewardedOutcome::Complete, {"rvShowFailed"}},
  };
  for (const auto& c : cases) {
    FakeAdNetwork fake;
    EventLog log(fake);
    fake.setRewardedAvailable(c.available);
    fake.setRewardedOutcome(c.outcome);
    fake.showRewardedVideo("FreeCoins");
    fake.deliver();
    EXPECT_EQ(log.names, c.events) << static_cast<int>(c.outcome) << c.available;
  }

  FakeAdNetwork fake;
  EventLog log(fake);
  // The fire calls reach the listeners at once, with no deliver() in between, and this one also
  // updates the state the getter reads.
  fake.fireRewardedAvailability(true);
  EXPECT_TRUE(fake.isRewardedVideoAvailable());
  fake.fireRewarded("RewardDoubler");
  // The cap is kept per placement, so "FreeCoins" stays uncapped.
  fake.setCapped("SpinToWin", true);
  EXPECT_TRUE(fake.isRewardedVideoPlacementCapped("SpinToWin"));
  EXPECT_FALSE(fake.isRewardedVideoPlacementCapped("FreeCoins"));
  EXPECT_EQ(log.rewardedPlacements, (EventLog::V{"RewardDoubler"}));
  fake.events().removeKey(&log);
  // After removeKey this second reward goes unrecorded, and the size stays 1.
  fake.fireRewarded("x");
  EXPECT_EQ(log.rewardedPlacements.size(), 1u);
}

}  // namespace
