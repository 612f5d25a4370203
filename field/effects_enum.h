#pragma once
// EFFECTS: the in-match banners (0..13 are pictures 270 + value).
// Members come from field/effects_list.h, the one list of them.
#include <cstdint>
#include <optional>
#include <string_view>

enum class EFFECTS : int32_t {
#define X(name) name,
#include "field/effects_list.h"
#undef X
};

inline constexpr int32_t EFFECTS_COUNT = 0
#define X(name) +1
#include "field/effects_list.h"
#undef X
    ;

// The member name; "" for a value outside the enum.
const char* toString(EFFECTS value);
// The member spelled exactly like name; nullopt for anything else.
std::optional<EFFECTS> parseEFFECTS(std::string_view name);
