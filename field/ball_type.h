#pragma once
// BALL_TYPE: the kind of a delivery, as the bowler and the umpire book it in
// the open over. Members come from field/ball_type_list.h.
#include <cstdint>
#include <optional>
#include <string_view>

enum class BALL_TYPE : int32_t {
#define X(name) name,
#include "field/ball_type_list.h"
#undef X
};

inline constexpr int32_t BALL_TYPE_COUNT = 0
#define X(name) +1
#include "field/ball_type_list.h"
#undef X
    ;

// The member name; "" for a value outside the enum.
const char* toString(BALL_TYPE value);
std::optional<BALL_TYPE> parseBALL_TYPE(std::string_view name);

// A stored delivery kind; a value outside the enum reads as GOOD_BALL.
BALL_TYPE ballTypeFromStored(int value);
