#pragma once
// FIELDER_STATES: the states of a fielder; the value indexes the shared clip array.
// Members come from field/fielder_states_list.h, the one list of them.
#include <cstdint>
#include <optional>
#include <string_view>

enum class FIELDER_STATES : int32_t {
#define X(name) name,
#include "field/fielder_states_list.h"
#undef X
};

inline constexpr int32_t FIELDER_STATES_COUNT = 0
#define X(name) +1
#include "field/fielder_states_list.h"
#undef X
    ;

// The member name; "" for a value outside the enum.
const char* toString(FIELDER_STATES value);
// The member spelled exactly like name; nullopt for anything else.
std::optional<FIELDER_STATES> parseFIELDER_STATES(std::string_view name);
