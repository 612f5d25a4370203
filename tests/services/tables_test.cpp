// The build tables, the named enums, the permission request, the second
// analytics facade and the scene builder.
#include "services/ad_placement_names_video.h"
#include "services/analytics_events.h"
#include "services/android_permissions_manager.h"
#include "services/build_pipeline.h"
#include "services/flurry_integration.h"
#include "services/intestitial_ads_handler.h"
#include "services/iap_adapter.h"
#include "services/service_objects.h"
#include "services_fixture.h"

namespace {

// A define symbol is the table's prefix joined to the entry's own part, so 9GAMES becomes
// STORE_9GAMES. An entry without a part gives an empty string, not a bare prefix.
TEST(BuildTables, DefineSymbolsCarryTheirPrefix) {
  // Names and symbols are compared to the letter, including the trailing space in the description
  // of the free type.
  struct Case {
    std::string name, symbol;
    std::string expectedName, expectedSymbol;
  } cases[] = {
      {BuildStore::PlayStore.Name, BuildStore::PlayStore.DefineSymbol(), "Google Play Store", "STORE_PLAYSTORE"},
      {BuildStore::NineGames.Name, BuildStore::NineGames.DefineSymbol(), "9 Games", "STORE_9GAMES"},
      {BuildStore::Unknown.Name, BuildStore::Unknown.DefineSymbol(), "Unknown", ""},
      {BuildType::Free.Description, BuildType::Free.DefineSymbol(), "ADS & NO IAP ", "TYPE_FREE"},
      {BuildType::None.Name, BuildType::None.DefineSymbol(), "None", ""},
      {AdsMediation::HeyZap.Name, AdsMediation::HeyZap.DefineSymbol(), "HeyZap", "ADS_HEYZAP"},
      {PaymentMediation::None.Name, PaymentMediation::None.DefineSymbol(), "None", ""},
      {GameServicesMediation::GooglePlayGameServices.Name, GameServicesMediation::GooglePlayGameServices.DefineSymbol(),
       "GooglePlayGameServices", "GAMESEVICES_GPGS"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.name, c.expectedName);
    EXPECT_EQ(c.symbol, c.expectedSymbol) << c.expectedName;
  }
  // Starts with a null symbol. The setter takes the bare part and the getter adds the prefix, so
  // passing TYPE_BETA here would double it.
  BuildType t("X", "", nullptr);
  t.DefineSymbol("BETA");
  EXPECT_EQ(t.DefineSymbol(), "TYPE_BETA");
  EXPECT_EQ(BuildStore::All().size(), 24u);
  EXPECT_EQ(BuildPlatform::Android.Stores.size(), 20u);
  // The lists hold pointers to the shared table entries, so this compares addresses: a copy of
  // PlayPhone with equal fields would not pass. The place in the list counts too.
  EXPECT_EQ(BuildPlatform::Android.Stores.back(), &BuildStore::PlayPhone);
  EXPECT_EQ(BuildPlatform::AllPlatforms().size(), 4u);
  EXPECT_EQ(BuildType::AllTypes().size(), 7u);
  EXPECT_EQ(AdsMediation::AllTypes().front(), &AdsMediation::None);
  EXPECT_EQ(GameServicesMediation::AllTypes().size(), 3u);
}

TEST(NamedEnums, MemberNames) {
  // The count and some numeric values are pinned, so inserting or moving a member shows up here
  // even when every name still converts.
  EXPECT_EQ(ANALYTICS_EVENTS_COUNT, 51);
  EXPECT_STREQ(toString(ANALYTICS_EVENTS::COINS_), "COINS_");
  EXPECT_STREQ(toString(ANALYTICS_EVENTS::SUB_CHALLANGES), "SUB_CHALLANGES");
  EXPECT_EQ(static_cast<int>(ANALYTICS_EVENTS::COINS_PURCHASE_1000), 33);
  // Parsing is case-sensitive and reports an unknown name as nullopt instead of picking some
  // default member.
  EXPECT_EQ(parseANALYTICS_EVENTS("coins_"), std::nullopt);
  EXPECT_EQ(AdPlacementNamesVideo_COUNT, 15);
  EXPECT_STREQ(toString(AdPlacementNamesVideo::PauseMenu), "PauseMenu");
  EXPECT_EQ(static_cast<int>(AdPlacementNamesVideo::Store), 14);
  EXPECT_EQ(parseAdPlacementNamesVideo("RewardDoubler"), AdPlacementNamesVideo::RewardDoubler);
  // With 15 members the last value is 14, so 15 is one past the end. The result must be an empty
  // string; EXPECT_STREQ would tell it from a null pointer.
  EXPECT_STREQ(toString(static_cast<AdPlacementNamesVideo>(15)), "");
  EXPECT_EQ(parseAdsNetworkPriority("SUPERSONIC"), AdsNetworkPriority::SUPERSONIC);
  EXPECT_EQ(static_cast<int>(AdsNetworkPriority::FACEBOOK), 4);
}

TEST_F(ServicesTest, PermissionRequestIsOneRecordedRequest) {
  make<AndroidPermissionsManager>("AndroidPermissionsManager");
  // No frame has run yet, so adding the component is enough to send the request. All four
  // permissions go in one request, and their order is compared as well.
  ASSERT_EQ(eng::PhoneBridge::permissionRequests().size(), 1u);
  EXPECT_EQ(eng::PhoneBridge::permissionRequests()[0],
            (std::vector<std::string>{"android.permission.ACCESS_COARSE_LOCATION", "android.permission.RECORD_AUDIO",
                                      "android.permission.WRITE_EXTERNAL_STORAGE",
                                      "android.permission.ACCESS_FINE_LOCATION"}));
}

TEST_F(ServicesTest, FlurryFacadeDoesNothingAndItsTableIsRebuilt) {
  // The instance is null until a component exists and is set as soon as one is added, with no
  // frame in between.
  EXPECT_EQ(FlurryIntegration::SharedInstance(), nullptr);
  auto* flurry = make<FlurryIntegration>("FlurryIntegration");
  EXPECT_EQ(FlurryIntegration::SharedInstance(), flurry);
  flurry->LogEventsFlurry(ANALYTICS_EVENTS::YOUWIN);
  // The stale entry shows that the table is replaced and not merged: key 99 must be gone once the
  // component has run.
  FlurryEventNames::events = {{99, "stale"}};
  make<FlurryEventNames>("FlurryEventNames");
  frames(1);
  EXPECT_EQ(FlurryEventNames::events.size(), 61u);
  EXPECT_EQ(FlurryEventNames::events.at(45), "QUICK_PLAY_BATTING");
  EXPECT_EQ(FlurryEventNames::events.at(46), "QUICK_PLAY_BATTING/BOWLING");
  EXPECT_EQ(FlurryEventNames::events.at(61), "NONE");
  EXPECT_EQ(FlurryEventNames::events.count(99), 0u);
}

TEST_F(ServicesTest, ServiceObjectsOfTheFirstSceneSurviveLoadsOnce) {
  // The fakes go in before the service objects, which look for their vendors as they start up.
  useAds();
  useStore();
  useGames();
  addServiceObjects();
  frames(2);
  for (const char* name : {"AdsManager", "IntestitialAdsHandler", "AnalyticsCheck", "IAPAdapter", "GPGSAdapter",
                           "GPGSMediator", "GameSocialAdapter", "AdmobAdapter", "StaticGameData"})
    EXPECT_NE(eng::GameObject::find(name), nullptr) << name;
  EXPECT_NE(IntestitialAdsHandler::instance(), nullptr);
  EXPECT_EQ(games().count("activate"), 1);
  EXPECT_EQ(store().initializeCount(), 1);
  // The first scene entered again: the copies remove themselves.
  addServiceObjects();
  // Gives the copies time to start and be removed before the survivors are counted.
  frames(2);
  EXPECT_EQ(eng::findObjectsOfType<AnalyticsCheck>().size(), 1u);
  EXPECT_EQ(eng::findObjectsOfType<IAPAdapter>().size(), 1u);
  // A copy must leave without starting the store again, or the purchase set-up would run twice.
  EXPECT_EQ(store().initializeCount(), 1);
  // The permission request is not held to once: each of the two entries to the scene sends its
  // own.
  EXPECT_EQ(eng::PhoneBridge::permissionRequests().size(), 2u);
}

}  // namespace
