#pragma once
// CAMERA_TYPES: the shots the camera director can be asked for.
// Members come from field/camera_manager_types_list.h, the one list of them.
#include <cstdint>
#include <optional>
#include <string_view>

enum class CAMERA_TYPES : int32_t {
#define X(name) name,
#include "field/camera_manager_types_list.h"
#undef X
};

inline constexpr int32_t CAMERA_TYPES_COUNT = 0
#define X(name) +1
#include "field/camera_manager_types_list.h"
#undef X
    ;

// The member name; "" for a value outside the enum.
const char* toString(CAMERA_TYPES value);
// The member spelled exactly like name; nullopt for anything else.
std::optional<CAMERA_TYPES> parseCAMERA_TYPES(std::string_view name);
