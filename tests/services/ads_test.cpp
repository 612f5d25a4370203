// Ad-network admission, the rewarded-video walk and reward, interstitials and
// the banner bridge.
#include <climits>
#include <optional>

#include "framework/coin_tally.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "services/admob_adapter.h"
#include "services/ads_manager.h"
#include "services/buzzcity_plugin.h"
#include "services/intestitial_ads_handler.h"
#include "services/iron_source_video_ads_wrapper.h"
#include "services/json_helper.h"
#include "services/service_objects.h"
#include "services/static_game_data.h"
#include "services_fixture.h"

namespace {

// ---- Pure rules -----------------------------------------------------------

TEST(AdsAdmission, OsVersionParse) {
  struct Case {
    const char* os;
    std::vector<int> values;
  } cases[] = {
      {"Android OS 8.1.0 / API-27 (OPM1)", {8, 1, 0}},
      {"Android OS 8.1.0", {8, 1, 0}},  // no '/': the last char still goes, "8.1." ends in an empty part
      {"Android OS 7.1.2 / API-25 (N2G47O)", {7, 1, 2}},
      {"Android OS 10 / API-29 (QP1A)", {10}},
      {"", {0}},  // an empty text stays empty
      {"Linux 6.1.0-18-amd64 x86_64", {6, 1, 1864866}},
      {"Android OS 4..4 / x)", {4, 0, 0}},  // reading stops at the first empty part
      {"Android OS 99999999999.1 ", {INT32_MAX, 1}},
  };
  for (const auto& c : cases) EXPECT_EQ(AdsManager::OsVersionValues(c.os), c.values) << c.os;

  eng::LogCapture log;  // the two intermediate texts are logged
  AdsManager::OsVersionValues("Android OS 8.1.0 / API-27 (OPM1)", true);
  EXPECT_TRUE(log.contains("Get Ads Related Data :: OS cut : Android OS 8.1.0"));
  EXPECT_FALSE(log.contains("Get Ads Related Data :: OS cut : Android OS 8.1.0 "));  // the last char dropped
  EXPECT_TRUE(log.contains("Get Ads Related Data :: OS digits : 8.1.0"));
}

TEST(AdsAdmission, RemoveBetweenTakesEveryShortestRun) {
  EXPECT_EQ(AdsManager::RemoveBetween("a/x)b/y)c", '/', ')'), "abc");
  EXPECT_EQ(AdsManager::RemoveBetween("a/b", '/', ')'), "a/b");
  EXPECT_EQ(AdsManager::RemoveBetween("(a)(b) c", '(', ')'), " c");
}

TEST(AdsAdmission, PriorityDocumentReading) {
  struct Case {
    std::string doc;
    bool readable;
    size_t rows;
  } cases[] = {
      {AdPriorityConfig, true, 1},
      {"not json", false, 0},
      {"{\"Items\":[]}", false, 0},
      {R"({"Items":[{"_NetworkName":["SUPERSONIC","ZEDO"],"_PriorityAndroid":[1],"_AndroidRam":[0,0],"_AndroidOS":["0","0"]}]})",
       false, 0},  // a column shorter than the names
      {R"({"Items":[{"_NetworkName":["SUPERSONIC"],"_PriorityAndroid":[1],"_AndroidRam":[0],"_AndroidOS":["1.x"]}]})",
       false, 0},
      {R"({"Items":[{"_NetworkName":["SUPERSONIC"],"_PriorityAndroid":["1"],"_AndroidRam":[0],"_AndroidOS":["1"]}]})",
       false, 0},  // a field of the wrong type
      {R"({"Items":[{"_NetworkName":[]}]})", true, 0},
  };
  for (const auto& c : cases) {
    eng::Engine::get().resetForTests();
    auto* data = eng::GameObject::create()->addComponent<StaticGameData>();
    data->priorityDocument = c.doc;
    EXPECT_EQ(data->FillAdPriorityRelatedData(), c.readable) << c.doc;
    EXPECT_EQ(data->isInitialDataFetched, c.readable) << c.doc;
    EXPECT_EQ(data->pAdsPriorityData().size(), c.rows) << c.doc;
  }
  eng::Engine::get().resetForTests();
}

TEST(AdsAdmission, JsonObjectCutting) {
  const std::string text = R"({"a": {"b": {"c": 1}, "d": 2}, "e": {"f": 3}, "list": [ {"x":1}, {"y":{"z":2}} ], "e": {"g": 4}})";
  EXPECT_EQ(JsonHelper::GetJsonObject(text, "a"), std::optional<std::string>(R"({"b": {"c": 1}, "d": 2})"));
  EXPECT_EQ(JsonHelper::GetJsonObject(text, "missing"), std::nullopt);
  EXPECT_EQ(JsonHelper::GetJsonObjects(text, "e"), (std::optional<std::vector<std::string>>{{R"({"f": 3})", R"({"g": 4})"}}));
  EXPECT_EQ(JsonHelper::GetJsonObjectArray(text, "list"),
            (std::optional<std::vector<std::string>>{{R"({"x":1})", R"({"y":{"z":2}})"}}));
  EXPECT_EQ(JsonHelper::GetJsonObjectArray(text, "a"), std::nullopt);
  // The writer keeps the record's field order and reads back the same.
  auto items = JsonHelper::FromJson(AdPriorityConfig);
  ASSERT_TRUE(items);
  auto again = JsonHelper::FromJson(JsonHelper::ToJson(*items));
  ASSERT_TRUE(again);
  EXPECT_EQ((*again)[0]._NetworkName, (*items)[0]._NetworkName);
  EXPECT_EQ(JsonHelper::ToJson(*items).rfind("{\"Items\":[{\"_NetworkName\":[\"SUPERSONIC\"]", 0), 0u);
}

// ---- The start-up chain on the headless engine ----------------------------

class AdsManagerTest : public ServicesTest {
 protected:
  // The first scene's ad objects with a document; frames until the chain is done.
  AdsManager* boot(const std::string& document, const char* os = "Android OS 8.1.0 / API-27 (OPM1)") {
    eng::Application::setOperatingSystemOverride(os);
    auto* data = make<StaticGameData>("StaticGameData");
    data->_AdsPriorityDBURL = "AdsPriority";
    data->priorityDocument = document;
    auto* manager = make<AdsManager>("AdsManager");
    frames(5);
    return manager;
  }
};

TEST_F(AdsManagerTest, BuiltInDocumentListsTheVideoClientOnce) {
  ASSERT_GT(eng::Application::systemMemorySize(), 0);
  useAds();
  AdsManager* manager = boot(AdPriorityConfig);
  ASSERT_EQ(manager->aAdsNetworkList.size(), 1u);
  EXPECT_EQ(manager->aAdsNetworkList[0].get(), static_cast<IAdNetworksBaseClass*>(IronSourceVideoAdsWrapper::Instance()));
  EXPECT_EQ(manager->gameObject().getComponent<IronSourceVideoAdsWrapper>(), IronSourceVideoAdsWrapper::Instance());
}

TEST_F(AdsManagerTest, DocumentsDecideTheList) {
  struct Case {
    std::string doc;
    const char* os;
    size_t listed;
    std::vector<int> priorities;
  } cases[] = {
      {R"({"Items":[{"_NetworkName":["SUPERSONIC","SUPERSONIC"],"_PriorityAndroid":[1,2],"_AndroidRam":[0,0],"_AndroidOS":["0.0.0","0.0.0"]}]})",
       "Android OS 8.1.0 / API-27 (OPM1)", 2, {1, 2}},
      {R"({"Items":[{"_NetworkName":["ZEDO","SUPERSONIC"],"_PriorityAndroid":[5,2],"_AndroidRam":[0,0],"_AndroidOS":["0","7.0"]}]})",
       "Android OS 8.1.0 / API-27 (OPM1)", 1, {2, 5}},
      {R"({"Items":[{"_NetworkName":["SUPERSONIC"],"_PriorityAndroid":[1],"_AndroidRam":[0],"_AndroidOS":["8.1.0"]}]})",
       "Android OS 8.1.0 / API-27 (OPM1)", 0, {1}},  // equal version
      {R"({"Items":[{"_NetworkName":["SUPERSONIC"],"_PriorityAndroid":[-1],"_AndroidRam":[0],"_AndroidOS":["0"]}]})",
       "Android OS 8.1.0 / API-27 (OPM1)", 0, {-1}},
      {R"({"Items":[{"_NetworkName":["SUPERSONIC"],"_PriorityAndroid":[1],"_AndroidRam":[2000000000],"_AndroidOS":["0"]}]})",
       "Android OS 8.1.0 / API-27 (OPM1)", 0, {1}},  // not enough memory
      {R"({"Items":[{"_NetworkName":["BANNERLAND"],"_PriorityAndroid":[1],"_AndroidRam":[0],"_AndroidOS":["0"]}]})",
       "Android OS 8.1.0 / API-27 (OPM1)", 0, {}},  // unknown network
      {"{broken", "Android OS 8.1.0 / API-27 (OPM1)", 0, {}},
      {R"({"Items":[{"_NetworkName":[]}]})", "Android OS 8.1.0 / API-27 (OPM1)", 0, {}},
  };
  for (const auto& c : cases) {
    eng::Engine::get().resetForTests();
    AdsManager* manager = boot(c.doc, c.os);
    EXPECT_EQ(manager->aAdsNetworkList.size(), c.listed) << c.doc;
    std::vector<int> priorities;
    for (const auto& d : manager->mAdsData) priorities.push_back(d.mPriority);
    EXPECT_EQ(priorities, c.priorities) << c.doc;
  }
}

// The start-up rule itself, on the manager and the launch data it reads: a
// network is judged by its own configured row, found by name whatever the
// order (ZEDO's row comes first here), with memory and version strictly
// above that row's and a priority other than -1.
TEST_F(AdsManagerTest, ShouldInitJudgesEachNetworkByItsOwnRow) {
  struct Case {
    int memory;
    const char* device;  // the system's version
    int zedoRam;
    const char* zedoOs;
    int ram;  // SUPERSONIC's row
    const char* os;
    int priority;
    bool admitted;
    const char* why;
  } cases[] = {
      {2048, "8.0.0", 0, "0", 0, "0.0.0", 1, true, "the built-in values"},
      {1024, "8.0.0", 0, "0", 1024, "0.0.0", 1, false, "equal memory is refused"},
      {1025, "8.0.0", 0, "0", 1024, "0.0.0", 1, true, "more memory"},
      {2048, "7.1.0", 0, "0", 0, "7.1.0", 1, false, "an equal version is refused"},
      {2048, "7.1.2", 0, "0", 0, "7.1", 1, true, "a longer equal beginning counts as greater"},
      {2048, "7.1", 0, "0", 0, "7.1.0", 1, false, "a shorter equal beginning is refused"},
      {2048, "7.0.9", 0, "0", 0, "7.1", 1, false, "a lower minor version"},
      {2048, "8", 0, "0", 0, "7.9.9", 1, true, "a higher major version"},
      {2048, "8.0.0", 0, "0", 0, "0.0.0", -1, false, "priority -1 is refused"},
      {2048, "8.0.0", 0, "0", 4096, "0", 1, false, "the first row would admit it on memory"},
      {2048, "8.0.0", 0, "0", 0, "9", 1, false, "the first row would admit it on version"},
      {2048, "8.0.0", 4096, "9", 0, "0", 1, true, "the first row would refuse it"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    eng::Engine::get().resetForTests();
    eng::Application::setOperatingSystemOverride(std::string("Android OS ") + c.device + " / API-27 (OPM1)");
    auto* data = make<StaticGameData>("StaticGameData");
    data->priorityDocument = R"({"Items":[{"_NetworkName":["ZEDO","SUPERSONIC"],"_PriorityAndroid":[2,1],)"
                             R"("_AndroidRam":[)" + std::to_string(c.zedoRam) + "," + std::to_string(c.ram) +
                             R"(],"_AndroidOS":[")" + c.zedoOs + R"(",")" + c.os + R"("]}]})";
    ASSERT_TRUE(data->FillAdPriorityRelatedData());
    make<AdsManager>("AdsManager");
    frames(1);  // the manager's start takes its copy of the rows
    AdsManager::CAdData row;
    row.pMemorySize = c.memory;
    row.mAdNetworkPriority = AdsNetworkPriority::SUPERSONIC;
    row.mPriority = c.priority;
    EXPECT_EQ(row.ShouldInit(AdsNetworkPriority::SUPERSONIC), c.admitted);
  }
  // A network the document does not name never qualifies.
  eng::Engine::get().resetForTests();
  auto* data = make<StaticGameData>("StaticGameData");
  data->priorityDocument = R"({"Items":[{"_NetworkName":["ZEDO"],"_PriorityAndroid":[1],"_AndroidRam":[0],"_AndroidOS":["0"]}]})";
  ASSERT_TRUE(data->FillAdPriorityRelatedData());
  make<AdsManager>("AdsManager");
  frames(1);
  AdsManager::CAdData row;
  row.pMemorySize = 2048;
  EXPECT_FALSE(row.ShouldInit(AdsNetworkPriority::SUPERSONIC));
}

// Rows ready before the manager's first frame: neither step waits, so the
// client is listed by the end of the frame the manager starts in.
TEST_F(AdsManagerTest, RowsReadyAtItsStartListTheClientInItsFirstFrame) {
  useAds();
  eng::Application::setOperatingSystemOverride("Android OS 8.1.0 / API-27 (OPM1)");
  ASSERT_TRUE(make<StaticGameData>("StaticGameData")->FillAdPriorityRelatedData());
  auto* manager = make<AdsManager>("AdsManager");
  frames(1);
  EXPECT_TRUE(manager->isListFilled);
  ASSERT_EQ(manager->aAdsNetworkList.size(), 1u);
  EXPECT_EQ(manager->aAdsNetworkList[0].get(), static_cast<IAdNetworksBaseClass*>(IronSourceVideoAdsWrapper::Instance()));
}

TEST_F(AdsManagerTest, WithoutPriorityKeyNothingIsListed) {
  eng::Application::setOperatingSystemOverride("Android OS 8.1.0");
  make<StaticGameData>("StaticGameData");  // no key set
  auto* manager = make<AdsManager>("AdsManager");
  frames(5);
  EXPECT_TRUE(manager->aAdsNetworkList.empty());
  EXPECT_FALSE(manager->isListFilled);
}

// The first scene's gate for a player who has agreed: it leaves for the main
// menu in its start, so the scene lives one frame.
class LeaveInFirstFrame : public eng::Behaviour {
 public:
  void start() override { eng::SceneManager::loadScene("Next"); }
};

// However short the first scene's life and in whatever order its objects are
// made, the manager ends with the rows and the video client, and the launch
// data reads empty once its scene is gone (nothing reads a dead holder).
TEST_F(AdsManagerTest, FirstSceneLeftInItsFirstFrameStillListsTheVideoClient) {
  struct Case {
    const char* why;
    eng::SceneManager::Builder build;
  } cases[] = {
      {"the game's first scene, gate made after the services", [](eng::Scene&) {
         addServiceObjects();
         eng::GameObject::create("StartUp")->addComponent<LeaveInFirstFrame>();
       }},
      {"gate first, then the manager, then the launch data", [](eng::Scene&) {
         eng::GameObject::create("StartUp")->addComponent<LeaveInFirstFrame>();
         eng::GameObject::create("AdsManager")->addComponent<AdsManager>();
         eng::GameObject::create("StaticGameData")->addComponent<StaticGameData>()->_AdsPriorityDBURL = "AdsPriority";
       }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.why);
    restart();
    useAds();
    useStore();
    useGames();
    ads().setRewardedAvailable(true);
    eng::Application::setOperatingSystemOverride("Android OS 8.1.0 / API-27 (OPM1)");
    eng::SceneManager::registerScene("First", c.build);
    eng::SceneManager::registerScene("Next", [](eng::Scene&) {});
    eng::LogCapture log;
    eng::SceneManager::loadScene("First");
    frames(1);  // built at the end of this frame
    ASSERT_NE(eng::GameObject::find("StaticGameData"), nullptr);
    frames(3);  // its first frame leaves it
    ASSERT_EQ(eng::GameObject::find("StaticGameData"), nullptr);
    EXPECT_EQ(StaticGameData::Instance(), nullptr);

    AdsManager* manager = AdsManager::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->mList_AdsPriority.size(), 1u);
    EXPECT_EQ(manager->GetDBValues(0), (std::vector<int>{0, 0, 0}));
    ASSERT_EQ(manager->mAdsData.size(), 1u);
    // Its row judged again with the holder gone: by the manager's own copy.
    EXPECT_TRUE(manager->mAdsData[0].ShouldInit(AdsNetworkPriority::SUPERSONIC));
    ASSERT_EQ(manager->aAdsNetworkList.size(), 1u);
    EXPECT_EQ(manager->aAdsNetworkList[0].get(),
              static_cast<IAdNetworksBaseClass*>(IronSourceVideoAdsWrapper::Instance()));
    // The chain's lines, each once, in their order (the interstitial handler's
    // own line under the same prefix left out).
    std::vector<std::string> chain;
    for (const auto& line : log.lines()) {
      const bool chainLine = line.text.find(" url = ") == 0 || line.text.find("Get Ads Related Data :: ") == 0;
      if (chainLine && line.text.find("initilaze call") == std::string::npos) chain.push_back(line.text);
    }
    EXPECT_EQ(chain, (std::vector<std::string>{
                         " url = AdsPriority",
                         "Get Ads Related Data :: SUPERSONIC :: priority : 1 :: Ram : 0",
                         "Get Ads Related Data :: OS : Android OS 8.1.0 / API-27 (OPM1)",
                         "Get Ads Related Data :: OS cut : Android OS 8.1.0",
                         "Get Ads Related Data :: OS digits : 8.1.0",
                         "Get Ads Related Data :: network name :: Supersonic :: Meets Config of RAM & OS and Priority",
                         "Get Ads Related Data :: 1",
                         "Get Ads Related Data :: 1",
                     }));

    int rewards = 0;
    manager->ShowRewardedAds([&rewards](bool earned) { rewards += earned; }, "FreeCoins");
    frames(2);
    EXPECT_EQ(ads().placements("showRewardedVideo"), std::vector<std::string>{"FreeCoins"});
    EXPECT_EQ(rewards, 1);
  }
}

TEST_F(AdsManagerTest, ASecondManagerRemovesItself) {
  auto* first = make<AdsManager>("AdsManager");
  auto* second = make<AdsManager>("AdsManager");
  EXPECT_EQ(second, nullptr);
  EXPECT_EQ(AdsManager::Instance(), first);
}

// ---- Rewarded videos --------------------------------------------------------

// A scripted client for the walk.
class ScriptedClient : public eng::Behaviour, public IAdNetworksBaseClass {
 public:
  bool ready = false;
  int shown = 0;
  std::function<void(bool)> callback;
  AdsNetworkPriority GetIdentifierForAdsNetwork() override { return AdsNetworkPriority::ZEDO; }
  void InitMethod() override {}
  void ShowMethod(std::function<void(bool)> cb, const std::string&) override {
    ++shown;
    callback = std::move(cb);
  }
  bool DoesAdsMeetConfig() override { return ready; }
};

class RewardedTest : public ServicesTest {};

TEST_F(RewardedTest, WalkResumesAtTheClientThatServedLast) {
  make<ShowToast>("ShowToast");
  auto* manager = make<AdsManager>("AdsManager");
  auto* a = make<ScriptedClient>("A");
  auto* b = make<ScriptedClient>("B");
  manager->aAdsNetworkList = {a, b};
  b->ready = true;

  manager->ShowRewardedAds(giveReward, "FreeCoins");
  EXPECT_EQ(b->shown, 1);
  EXPECT_EQ(manager->mAdIndex, 1);

  // B not ready: the walk starts at B and ends in the toast without trying A.
  b->ready = false;
  a->ready = true;
  manager->ShowRewardedAds(giveReward, "FreeCoins");
  EXPECT_EQ(a->shown, 0);
  EXPECT_EQ(manager->mAdIndex, 0);
  EXPECT_EQ(toastTexts(), std::vector<std::string>{"NO ADS AVAILABLE"});

  // Then from A again.
  eng::Engine::get().runFor(3.5);
  manager->ShowRewardedAds(giveReward, "FreeCoins");
  EXPECT_EQ(a->shown, 1);
  EXPECT_FALSE(manager->isShowAdsCalled);
}

TEST_F(RewardedTest, NoClientShowsOneToastPerWindowAndNoCoins) {
  GameManager* gm = makeGameManager(500);
  make<ShowToast>("ShowToast");
  auto* manager = make<AdsManager>("AdsManager");
  manager->ShowRewardedAds(giveReward, "FreeCoins");
  manager->ShowRewardedAds(giveReward, "FreeCoins");  // while the first toast is pending
  EXPECT_EQ(toastTexts(), std::vector<std::string>{"NO ADS AVAILABLE"});
  eng::Engine::get().runFor(3.2);
  manager->ShowRewardedAds(giveReward, "FreeCoins");
  EXPECT_EQ(toastTexts().size(), 2u);
  EXPECT_EQ(gm->Total_Coins, 500);
}

TEST_F(RewardedTest, MissingToastBridgeOrManagerIsNoCrash) {
  auto* manager = make<AdsManager>("AdsManager");
  manager->ShowRewardedAds(giveReward, "FreeCoins");  // no ShowToast in the scene
  EXPECT_TRUE(toastTexts().empty());
  eng::Engine::get().resetForTests();
  EXPECT_EQ(AdsManager::Instance(), nullptr);
  EXPECT_EQ(IronSourceVideoAdsWrapper::Instance(), nullptr);
}

TEST_F(RewardedTest, EachEarnedRewardPaysExactly100Once) {
  useAds();
  GameManager* gm = makeGameManager(1000);
  make<ShowToast>("ShowToast");
  ads().setRewardedAvailable(true);
  AdsManager* manager = nullptr;
  {
    eng::Application::setOperatingSystemOverride("Android OS 8.1.0 / API-27 (OPM1)");
    make<StaticGameData>("StaticGameData")->_AdsPriorityDBURL = "AdsPriority";
    manager = make<AdsManager>("AdsManager");
    frames(5);
  }
  ASSERT_EQ(manager->aAdsNetworkList.size(), 1u);
  // Availability was asked for when the client was made: no event needed.
  EXPECT_TRUE(IronSourceVideoAdsWrapper::Instance()->isIronSorceAdsAvailable);

  manager->ShowRewardedAds(giveReward, "FreeCoins");
  frames(2);
  EXPECT_EQ(ads().placements("showRewardedVideo"), std::vector<std::string>{"FreeCoins"});
  EXPECT_EQ(gm->Total_Coins, 1100);
  EXPECT_EQ(eng::Prefs::getInt("Initial_coin"), 1100);

  // A stray second "rewarded" event pays nothing.
  ads().fireRewarded("FreeCoins");
  EXPECT_EQ(gm->Total_Coins, 1100);

  manager->ShowRewardedAds(giveReward, "RewardDoubler");
  frames(2);
  EXPECT_EQ(gm->Total_Coins, 1200);

  // Closed before the reward, or failed to show: nothing.
  ads().setRewardedOutcome(eng::FakeAdNetwork::RewardedOutcome::Skip);
  manager->ShowRewardedAds(giveReward, "FreeCoins");
  frames(2);
  ads().setRewardedOutcome(eng::FakeAdNetwork::RewardedOutcome::ShowFailed);
  manager->ShowRewardedAds(giveReward, "FreeCoins");
  frames(2);
  EXPECT_EQ(gm->Total_Coins, 1200);
  EXPECT_TRUE(toastTexts().empty());

  // Availability follows the events.
  ads().fireRewardedAvailability(false);
  manager->ShowRewardedAds(giveReward, "FreeCoins");
  EXPECT_EQ(toastTexts(), std::vector<std::string>{"NO ADS AVAILABLE"});
}

TEST_F(RewardedTest, PauseIsForwardedToTheNetwork) {
  useAds();
  make<IronSourceVideoAdsWrapper>("Client");
  eng::Engine::get().setApplicationPaused(true);
  eng::Engine::get().setApplicationPaused(false);
  EXPECT_EQ(ads().placements("onApplicationPause"), (std::vector<std::string>{"true", "false"}));
}

// ---- Interstitials ----------------------------------------------------------

class InterstitialTest : public ServicesTest {};

TEST_F(InterstitialTest, StartUpSetsTheNetworkUpInOrder) {
  eng::Settings::setForTests("ad_app_key", "0a1b2c3d");
  useAds();
  make<IntestitialAdsHandler>("IntestitialAdsHandler");
  frames(1);
  std::vector<std::string> names;
  for (const auto& c : ads().calls()) names.push_back(c.name);
  EXPECT_EQ(names, (std::vector<std::string>{"setUserId", "setClientSideCallbacks", "shouldTrackNetworkState",
                                             "setAdaptersDebug", "advertiserId", "validateIntegration", "init",
                                             "loadInterstitial"}));
  EXPECT_EQ(ads().placements("setUserId")[0], eng::Application::deviceUniqueIdentifier());
  EXPECT_EQ(ads().placements("init")[0], "interstitial,rewardedvideo");
  EXPECT_EQ(ads().appKey(), "0a1b2c3d");
}

TEST_F(InterstitialTest, EveryRequestReachesTheNetworkAndAClosedAdLoadsTheNext) {
  useAds();
  auto* handler = make<IntestitialAdsHandler>("IntestitialAdsHandler");
  frames(2);  // loaded
  handler->ShowInterstitialAd("QuickChallenge");
  handler->ShowInterstitialAd("PauseMenu");  // nothing loaded until the first closes and reloads
  frames(3);
  EXPECT_EQ(ads().placements("showInterstitial"), (std::vector<std::string>{"QuickChallenge", "PauseMenu"}));
  EXPECT_EQ(ads().count("loadInterstitial"), 2);  // start-up, then after the close
  EXPECT_TRUE(ads().isInterstitialReady());
}

TEST_F(InterstitialTest, AFailedLoadDoesNotEndInterstitialsForTheRun) {
  useAds();
  ads().setFill(false);
  auto* handler = make<IntestitialAdsHandler>("IntestitialAdsHandler");
  frames(2);
  EXPECT_EQ(ads().count("loadInterstitial"), 1);
  ads().setFill(true);
  handler->ShowInterstitialAd("Settings");  // nothing loaded: asks for a new load
  EXPECT_EQ(ads().count("loadInterstitial"), 2);
  handler->ShowInterstitialAd("Settings");  // that load is on its way: no third
  EXPECT_EQ(ads().count("loadInterstitial"), 2);
  frames(2);
  handler->ShowInterstitialAd("Learn");
  frames(2);
  EXPECT_EQ(ads().placements("showInterstitial").back(), "Learn");
  EXPECT_EQ(ads().count("showInterstitial"), 3);
}

TEST_F(InterstitialTest, OneHandlerPerRunAndNoNetworkIsNoAd) {
  auto* first = make<IntestitialAdsHandler>("IntestitialAdsHandler");
  EXPECT_EQ(make<IntestitialAdsHandler>("IntestitialAdsHandler"), nullptr);
  EXPECT_EQ(IntestitialAdsHandler::instance(), first);
  frames(1);
  first->ShowInterstitialAd("Store");  // no network installed
  EXPECT_EQ(first->lastPlacement, "Store");
}

TEST_F(InterstitialTest, DisabledHandlerHearsNoEvents) {
  useAds();
  auto* handler = make<IntestitialAdsHandler>("IntestitialAdsHandler");
  frames(2);
  handler->setEnabled(false);
  ads().fireInterstitialClosed();
  EXPECT_EQ(ads().count("loadInterstitial"), 1);
  handler->setEnabled(true);
  ads().fireInterstitialClosed();
  EXPECT_EQ(ads().count("loadInterstitial"), 2);
}

// ---- Banner bridge ----------------------------------------------------------

TEST_F(ServicesTest, CallAdsAtEachNewMultipleOfThreeOvers) {
  std::optional<int> overs;  // no match controller yet
  BuzzcityPlugin::NoOfOversDoneSource = [&] { return overs; };
  make<BuzzcityPlugin>("BuzzcityPlugin");
  frames(3);
  EXPECT_TRUE(eng::PhoneBridge::activityCalls().empty());
  for (int n : {0, 1, 2, 3, 3, 4, 5, 6, 6}) {  // first innings
    overs = n;
    frames(4);
  }
  for (int n : {0, 1, 2, 3, 4}) {  // second innings with the same component
    overs = n;
    frames(4);
  }
  EXPECT_EQ(eng::PhoneBridge::activityCalls(), (std::vector<std::string>{"CallAds", "CallAds"}));
}

TEST_F(ServicesTest, DormantAdmobAdapterOnlyTouchesCoinsOnRequest) {
  GameManager* gm = makeGameManager(700);
  auto* admob = make<AdmobAdapter>("AdmobAdapter");
  frames(2);
  EXPECT_EQ(gm->Total_Coins, 700);
  admob->misUpadteCoins = true;
  frames(1);
  EXPECT_EQ(gm->Total_Coins, 800);
  EXPECT_EQ(eng::Prefs::getInt("Initial_coin"), 800);
  frames(2);
  EXPECT_EQ(gm->Total_Coins, 800);
  // A balance past the tally's bound is held at it, with no overflow.
  gm->Total_Coins = INT_MAX - 10;
  admob->misUpadteCoins = true;
  frames(1);
  EXPECT_EQ(gm->Total_Coins, kMaxTally);
  EXPECT_EQ(eng::Prefs::getInt("Initial_coin"), kMaxTally);
}

}  // namespace
