/*
 * Builds the services as named game objects, each with its components, in a fixed order. The
 * launch-data holder comes before the ad manager that reads it, and helper components come before
 * the service that shares their object. The match function hands over its callback first and
 * creates the component second.
 */
#include "services/service_objects.h"

#include <utility>

#include "platform/core/object.h"
#include "platform/net/reachability_checker.h"
#include "services/admob_adapter.h"
#include "services/ads_manager.h"
#include "services/analytics_check.h"
#include "services/android_permissions_manager.h"
#include "services/buzzcity_plugin.h"
#include "services/flurry_integration.h"
#include "services/game_social_adapter.h"
#include "services/gpgs_adapter.h"
#include "services/iap_adapter.h"
#include "services/intestitial_ads_handler.h"
#include "services/static_game_data.h"

void addServiceObjects() {
  using eng::GameObject;
  // The launch data belongs to this scene; the manager reads it once at start-up.
  GameObject::create("StaticGameData")->addComponent<StaticGameData>()->_AdsPriorityDBURL = "AdsPriority";
  GameObject::create("AdsManager")->addComponent<AdsManager>();
  GameObject::create("IntestitialAdsHandler")->addComponent<IntestitialAdsHandler>();

  GameObject* analytics = GameObject::create("AnalyticsCheck");
  // The checker is attached first, so it is already on the object when AnalyticsCheck is added.
  analytics->addComponent<eng::ReachabilityChecker>();
  analytics->addComponent<AnalyticsCheck>();

  // Companions first: a duplicate service removes its whole object in its awake.
  GameObject* iap = GameObject::create("IAPAdapter");
  // In the reverse order, a duplicate IAPAdapter could already have given up the object before
  // InAppIntegration was attached to it.
  iap->addComponent<InAppIntegration>();
  iap->addComponent<IAPAdapter>();

  GameObject::create("GPGSAdapter")->addComponent<GPGSAdapter>();
  GameObject::create("GPGSMediator")->addComponent<GPGSMediator>();
  GameObject* social = GameObject::create("GameSocialAdapter");
  // Same order as for the purchase object: the helper, then the service.
  social->addComponent<GCAdapter>();
  social->addComponent<GameSocialAdapter>();

  GameObject::create("AndroidPermissionsManager")->addComponent<AndroidPermissionsManager>();
  GameObject* flurry = GameObject::create("FlurryIntegration");
  flurry->addComponent<FlurryIntegration>();
  flurry->addComponent<FlurryEventNames>();
  GameObject::create("ApplicationBinding")->addComponent<ApplicationBinding>();
  GameObject::create("AdmobAdapter")->addComponent<AdmobAdapter>();
}

void addMatchServiceObjects(std::function<std::optional<int>()> completedOvers) {
  // The callback sits in a static and outlives this call, so whatever it captures must stay valid
  // until the next call replaces it.
  BuzzcityPlugin::NoOfOversDoneSource = std::move(completedOvers);
  eng::GameObject::create("BuzzcityPlugin")->addComponent<BuzzcityPlugin>();
}
