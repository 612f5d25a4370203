#pragma once
// INGAME_STATES: the steps of a match, from the resume of a saved match and
// the ground view through the toss and each delivery to the innings end and
// the match end. Members come from field/ingame_states_list.h.
#include <cstdint>
#include <optional>
#include <string_view>

enum class INGAME_STATES : int32_t {
#define X(name) name,
#include "field/ingame_states_list.h"
#undef X
};

inline constexpr int32_t INGAME_STATES_COUNT = 0
#define X(name) +1
#include "field/ingame_states_list.h"
#undef X
    ;

// The member name; "" for a value outside the enum.
const char* toString(INGAME_STATES value);
// The member spelled exactly like name; nullopt for anything else.
std::optional<INGAME_STATES> parseINGAME_STATES(std::string_view name);
