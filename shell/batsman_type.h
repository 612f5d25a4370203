#pragma once
// A player's batting hand. Member names are data (saved records store them), so the enum comes
// from one list file (batsman_type_list.h) and has a name table (shell/player_types.cpp).
#include <cstdint>
#include <optional>
#include <string_view>

enum class BATSMAN_TYPE : int32_t {
#define X(name) name,
#include "shell/batsman_type_list.h"
#undef X
};

inline constexpr int32_t BATSMAN_TYPE_COUNT = 0
#define X(name) +1
#include "shell/batsman_type_list.h"
#undef X
    ;

// The member name; "" for a value outside the enum.
const char* toString(BATSMAN_TYPE value);
// The member spelled exactly like name; nullopt for anything else.
std::optional<BATSMAN_TYPE> parseBATSMAN_TYPE(std::string_view name);
