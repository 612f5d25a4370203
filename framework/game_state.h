#pragma once
// GAME_STATE: one value per screen and popup of the game. Values are stored
// and compared as numbers (the on-field actors act only while the current
// state is INGAME), and the transition log prints the member name.
// Members come from framework/game_state_list.h, the one list of them.
#include <cstdint>
#include <optional>
#include <string_view>

enum class GAME_STATE : int32_t {
#define X(name) name,
#include "framework/game_state_list.h"
#undef X
};

// How many members GAME_STATE has (values run 0 .. GAME_STATE_COUNT - 1).
inline constexpr int32_t GAME_STATE_COUNT = 0
#define X(name) +1
#include "framework/game_state_list.h"
#undef X
    ;

// The member name, as spelled in the list; "" for a value outside the enum.
const char* toString(GAME_STATE value);
// The member spelled exactly like name (case matters); nullopt for anything else.
std::optional<GAME_STATE> parseGAME_STATE(std::string_view name);
