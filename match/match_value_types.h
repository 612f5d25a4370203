#pragma once
// Value enums of the match side: the kind of a delivery (BALL_TYPE, shared
// with the actors in field/ball_type.h) and the store items whose powers the
// HUD offers (STORE). Members come from one list file each.
#include <cstdint>
#include <optional>
#include <string_view>

#include "field/ball_type.h"

enum class STORE : int32_t {
#define X(name) name,
#include "match/store_item_list.h"
#undef X
};

inline constexpr int32_t STORE_COUNT = 0
#define X(name) +1
#include "match/store_item_list.h"
#undef X
    ;

// The member name; "" for a value outside the enum.
const char* toString(STORE value);
std::optional<STORE> parseSTORE(std::string_view name);
