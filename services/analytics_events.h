#pragma once
// ANALYTICS_EVENTS: the event names the screens hand to FlurryIntegration.
// Members come from services/analytics_events_list.h.
#include <cstdint>
#include <optional>
#include <string_view>

enum class ANALYTICS_EVENTS : int32_t {
#define X(name) name,
#include "services/analytics_events_list.h"
#undef X
};

inline constexpr int32_t ANALYTICS_EVENTS_COUNT = 0
#define X(name) +1
#include "services/analytics_events_list.h"
#undef X
    ;

// The event name; "" for a value outside the enum.
const char* toString(ANALYTICS_EVENTS value);
std::optional<ANALYTICS_EVENTS> parseANALYTICS_EVENTS(std::string_view name);
