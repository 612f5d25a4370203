#pragma once
// UMPIRE_DECISION: the umpire's signals; the value indexes its clips.
// Members come from field/umpire_decision_list.h, the one list of them.
#include <cstdint>
#include <optional>
#include <string_view>

enum class UMPIRE_DECISION : int32_t {
#define X(name) name,
#include "field/umpire_decision_list.h"
#undef X
};

inline constexpr int32_t UMPIRE_DECISION_COUNT = 0
#define X(name) +1
#include "field/umpire_decision_list.h"
#undef X
    ;

// The member name; "" for a value outside the enum.
const char* toString(UMPIRE_DECISION value);
// The member spelled exactly like name; nullopt for anything else.
std::optional<UMPIRE_DECISION> parseUMPIRE_DECISION(std::string_view name);
