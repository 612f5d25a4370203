#pragma once
// SHOT_ACCURACY: the timing grade of a stroke, from VERY_EARLY to VERY_LATE.
#include <cstdint>
#include <optional>
#include <string_view>

enum class SHOT_ACCURACY : int32_t {
#define X(name) name,
#include "field/shot_accuracy_list.h"
#undef X
};

inline constexpr int32_t SHOT_ACCURACY_COUNT = 0
#define X(name) +1
#include "field/shot_accuracy_list.h"
#undef X
    ;

// The member name; "" for a value outside the enum.
const char* toString(SHOT_ACCURACY value);
// The member spelled exactly like name; nullopt for anything else.
std::optional<SHOT_ACCURACY> parseSHOT_ACCURACY(std::string_view name);
