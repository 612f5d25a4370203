#pragma once
// Value enums of the match side: the kind of a delivery (BALL_TYPE) and the
// store items whose powers the HUD offers (STORE). Members come from one list
// file each.
#include <cstdint>
#include <optional>
#include <string_view>

enum class BALL_TYPE : int32_t {
#define X(name) name,
#include "match/ball_type_list.h"
#undef X
};

enum class STORE : int32_t {
#define X(name) name,
#include "match/store_item_list.h"
#undef X
};

inline constexpr int32_t BALL_TYPE_COUNT = 0
#define X(name) +1
#include "match/ball_type_list.h"
#undef X
    ;

inline constexpr int32_t STORE_COUNT = 0
#define X(name) +1
#include "match/store_item_list.h"
#undef X
    ;

// The member name; "" for a value outside the enum.
const char* toString(BALL_TYPE value);
const char* toString(STORE value);
std::optional<BALL_TYPE> parseBALL_TYPE(std::string_view name);
std::optional<STORE> parseSTORE(std::string_view name);

// A stored delivery kind; a value outside the enum reads as GOOD_BALL.
BALL_TYPE ballTypeFromStored(int value);
