#pragma once
// The value enums of a player record: batting hand, bowling arm and bowling
// style. Member names are data (saved records store them), so each enum comes
// from one list file and has a name table.
#include <cstdint>
#include <optional>
#include <string_view>

enum class BATSMAN_TYPE : int32_t {
#define X(name) name,
#include "shell/batsman_type_list.h"
#undef X
};

enum class BOWLER_HAND_TYPE : int32_t {
#define X(name) name,
#include "shell/bowler_hand_type_list.h"
#undef X
};

enum class BOWLER_TYPE : int32_t {
#define X(name) name,
#include "shell/bowler_type_list.h"
#undef X
};

inline constexpr int32_t BATSMAN_TYPE_COUNT = 0
#define X(name) +1
#include "shell/batsman_type_list.h"
#undef X
    ;
inline constexpr int32_t BOWLER_HAND_TYPE_COUNT = 0
#define X(name) +1
#include "shell/bowler_hand_type_list.h"
#undef X
    ;
inline constexpr int32_t BOWLER_TYPE_COUNT = 0
#define X(name) +1
#include "shell/bowler_type_list.h"
#undef X
    ;

// Member names; "" for a value outside the enum.
const char* toString(BATSMAN_TYPE value);
const char* toString(BOWLER_HAND_TYPE value);
const char* toString(BOWLER_TYPE value);
// The member spelled exactly like name; nullopt for anything else.
std::optional<BATSMAN_TYPE> parseBATSMAN_TYPE(std::string_view name);
std::optional<BOWLER_HAND_TYPE> parseBOWLER_HAND_TYPE(std::string_view name);
std::optional<BOWLER_TYPE> parseBOWLER_TYPE(std::string_view name);
