#pragma once
// BATSMAN_STATES: the states of the striker and the non-striker. The member
// names come from field/batsman_states_list.h and double as clip and bat
// collider names.
#include <cstdint>
#include <optional>
#include <string_view>

enum class BATSMAN_STATES : int32_t {
#define X(name) name,
#include "field/batsman_states_list.h"
#undef X
};

inline constexpr int32_t BATSMAN_STATES_COUNT = 0
#define X(name) +1
#include "field/batsman_states_list.h"
#undef X
    ;
// States 0..53 have a clip and a collider slot; NONE has neither.
inline constexpr int32_t kBatsmanClipCount = BATSMAN_STATES_COUNT - 1;

// The member name; "" for a value outside the enum.
const char* toString(BATSMAN_STATES value);
// The member spelled exactly like name; nullopt for anything else.
std::optional<BATSMAN_STATES> parseBATSMAN_STATES(std::string_view name);

// One of the 20 strokes (0..13 and 41, 43, 45, 47, 49, 51).
bool isShotState(BATSMAN_STATES state);
// The stroke's follow-through: value + 22 for 0..13, value + 1 for the six
// others; NONE for a state that is not a stroke.
BATSMAN_STATES followThroughOf(BATSMAN_STATES state);
// The offset followThroughOf adds (22 or 1); 0 for a state that is not a stroke.
int followThroughOffset(BATSMAN_STATES state);
