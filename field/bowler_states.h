#pragma once
// BOWLER_STATES: the bowler's machine, from standing at the top of the run-up
// through the throw and follow-through to the fielding double. Members and
// values come from field/bowler_states_list.h.
#include <cstdint>
#include <optional>
#include <string_view>

enum class BOWLER_STATES : int32_t {
#define X(name, value) name = value,
#include "field/bowler_states_list.h"
#undef X
};

// The member name; "" for a value outside the enum.
const char* toString(BOWLER_STATES value);
// The member spelled exactly like name; nullopt for anything else.
std::optional<BOWLER_STATES> parseBOWLER_STATES(std::string_view name);
