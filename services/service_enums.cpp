/*
 * Gives three service enums their name tables and the conversions in both directions. Each table
 * is expanded from a list file, so an entry's position in the list is its index in the table. The
 * casts between index and enum therefore rely on the members being numbered from 0 in list order.
 */
#include <iterator>

#include "framework/enum_names.h"
#include "services/ad_placement_names_video.h"
#include "services/ads_network_priority.h"
#include "services/analytics_events.h"

namespace {

// #name turns each entry's spelling into a string, so renaming an entry also changes the text that
// is parsed and printed.
constexpr const char* kPlacementNames[] = {
#define X(name) #name,
#include "services/ad_placement_names_video_list.h"
#undef X
};
// Stops the build when table and enum differ in length; it does not compare their order.
static_assert(std::size(kPlacementNames) == static_cast<size_t>(AdPlacementNamesVideo_COUNT));

constexpr const char* kEventNames[] = {
#define X(name) #name,
#include "services/analytics_events_list.h"
#undef X
};
static_assert(std::size(kEventNames) == static_cast<size_t>(ANALYTICS_EVENTS_COUNT));

constexpr const char* kNetworkNames[] = {
#define X(name) #name,
#include "services/ads_network_priority_list.h"
#undef X
};
static_assert(std::size(kNetworkNames) == static_cast<size_t>(AdsNetworkPriority_COUNT));

}  // namespace

const char* toString(AdPlacementNamesVideo value) {
  return enum_names::nameOf(kPlacementNames, static_cast<int32_t>(value));
}
std::optional<AdPlacementNamesVideo> parseAdPlacementNamesVideo(std::string_view name) {
  // Tests whether a name was found, not the index itself, so the first entry, index 0, still
  // counts as a match.
  if (auto v = enum_names::valueOf(kPlacementNames, name)) return static_cast<AdPlacementNamesVideo>(*v);
  return std::nullopt;
}

const char* toString(ANALYTICS_EVENTS value) { return enum_names::nameOf(kEventNames, static_cast<int32_t>(value)); }
std::optional<ANALYTICS_EVENTS> parseANALYTICS_EVENTS(std::string_view name) {
  if (auto v = enum_names::valueOf(kEventNames, name)) return static_cast<ANALYTICS_EVENTS>(*v);
  return std::nullopt;
}

const char* toString(AdsNetworkPriority value) {
  return enum_names::nameOf(kNetworkNames, static_cast<int32_t>(value));
}
std::optional<AdsNetworkPriority> parseAdsNetworkPriority(std::string_view name) {
  if (auto v = enum_names::valueOf(kNetworkNames, name)) return static_cast<AdsNetworkPriority>(*v);
  return std::nullopt;
}
