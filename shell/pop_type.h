#pragma once
// POP_TYPE: which message box is up (NONE: none). The members come from
// shell/pop_type_list.h, the one list of them.
#include <cstdint>
#include <optional>
#include <string_view>

enum class POP_TYPE : int32_t {
#define X(name) name,
#include "shell/pop_type_list.h"
#undef X
};

inline constexpr int32_t POP_TYPE_COUNT = 0
#define X(name) +1
#include "shell/pop_type_list.h"
#undef X
    ;

// The member name; "" for a value outside the enum.
const char* toString(POP_TYPE value);
// The member spelled exactly like name; nullopt for anything else.
std::optional<POP_TYPE> parsePOP_TYPE(std::string_view name);
