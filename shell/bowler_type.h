#pragma once
// A player's bowling style. Member names are data (saved records store them), so the enum comes
// from one list file (bowler_type_list.h) and has a name table (shell/player_types.cpp).
#include <cstdint>
#include <optional>
#include <string_view>

enum class BOWLER_TYPE : int32_t {
#define X(name) name,
#include "shell/bowler_type_list.h"
#undef X
};

inline constexpr int32_t BOWLER_TYPE_COUNT = 0
#define X(name) +1
#include "shell/bowler_type_list.h"
#undef X
    ;

// The member name; "" for a value outside the enum.
const char* toString(BOWLER_TYPE value);
// The member spelled exactly like name; nullopt for anything else.
std::optional<BOWLER_TYPE> parseBOWLER_TYPE(std::string_view name);
