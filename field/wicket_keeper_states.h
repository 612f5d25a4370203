#pragma once
// WICKET_KEEPER_STATES: the states of the wicket-keeper; the value indexes its clips.
// Members come from field/wicket_keeper_states_list.h, the one list of them.
#include <cstdint>
#include <optional>
#include <string_view>

enum class WICKET_KEEPER_STATES : int32_t {
#define X(name) name,
#include "field/wicket_keeper_states_list.h"
#undef X
};

inline constexpr int32_t WICKET_KEEPER_STATES_COUNT = 0
#define X(name) +1
#include "field/wicket_keeper_states_list.h"
#undef X
    ;

// The member name; "" for a value outside the enum.
const char* toString(WICKET_KEEPER_STATES value);
// The member spelled exactly like name; nullopt for anything else.
std::optional<WICKET_KEEPER_STATES> parseWICKET_KEEPER_STATES(std::string_view name);
