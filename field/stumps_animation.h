#pragma once
// STUMPS_ANIMATION: the stumps' break clips (bowled, stumped, and NORMAL).
#include <cstdint>
#include <optional>
#include <string_view>

enum class STUMPS_ANIMATION : int32_t {
#define X(name) name,
#include "field/stumps_animation_list.h"
#undef X
};

inline constexpr int32_t STUMPS_ANIMATION_COUNT = 0
#define X(name) +1
#include "field/stumps_animation_list.h"
#undef X
    ;

// The member name; "" for a value outside the enum.
const char* toString(STUMPS_ANIMATION value);
// The member spelled exactly like name; nullopt for anything else.
std::optional<STUMPS_ANIMATION> parseSTUMPS_ANIMATION(std::string_view name);
