#pragma once
// Scene building for the services: the run-long service objects of the first
// scene, and the banner bridge of a match scene. Called by the scene builders.
#include <functional>
#include <optional>

// Creates, in the active scene: the ad manager with its launch-data holder,
// the interstitial handler, the analytics client with its reachability
// checker, the purchase adapter, the game-service binding, mediator and
// facade, the permission request, the second analytics facade and the dormant
// ad adapter. The run-long ones keep themselves over scene loads; a second
// call (the first scene entered again) makes copies that remove themselves.
void addServiceObjects();

// The banner-network bridge for a match scene (its over count starts with
// the scene). `completedOvers` gives the match's completed-over count, or
// nullopt while no match controller exists.
void addMatchServiceObjects(std::function<std::optional<int>()> completedOvers);
