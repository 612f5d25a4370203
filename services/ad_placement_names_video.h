#pragma once
// AdPlacementNamesVideo: the placements of interstitials and rewarded videos.
// Members come from services/ad_placement_names_video_list.h.
#include <cstdint>
#include <optional>
#include <string_view>

enum class AdPlacementNamesVideo : int32_t {
#define X(name) name,
#include "services/ad_placement_names_video_list.h"
#undef X
};

inline constexpr int32_t AdPlacementNamesVideo_COUNT = 0
#define X(name) +1
#include "services/ad_placement_names_video_list.h"
#undef X
    ;

// The placement name ("PauseMenu"); "" for a value outside the enum.
const char* toString(AdPlacementNamesVideo value);
std::optional<AdPlacementNamesVideo> parseAdPlacementNamesVideo(std::string_view name);
