#pragma once
// BALL_LENGTH_TYPES: the length band of a delivery (YORKER to BOUNCER).
#include <cstdint>
#include <optional>
#include <string_view>

enum class BALL_LENGTH_TYPES : int32_t {
#define X(name) name,
#include "field/ball_length_types_list.h"
#undef X
};

inline constexpr int32_t BALL_LENGTH_TYPES_COUNT = 0
#define X(name) +1
#include "field/ball_length_types_list.h"
#undef X
    ;

// The member name; "" for a value outside the enum.
const char* toString(BALL_LENGTH_TYPES value);
// The member spelled exactly like name; nullopt for anything else.
std::optional<BALL_LENGTH_TYPES> parseBALL_LENGTH_TYPES(std::string_view name);
