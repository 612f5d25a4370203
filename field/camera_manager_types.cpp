/*
 * Converts shot values to their names and back through one table indexed by the enum's value.
 */
#include "field/camera_manager_types.h"

#include <iterator>

#include "framework/enum_names.h"

namespace {

// Expanded from the same list as the enum, so entry i names value i.
constexpr const char* kNames[] = {
#define X(name) #name,
#include "field/camera_manager_types_list.h"
#undef X
};
static_assert(std::size(kNames) == static_cast<size_t>(CAMERA_TYPES_COUNT));

}  // namespace

const char* toString(CAMERA_TYPES value) { return enum_names::nameOf(kNames, static_cast<int32_t>(value)); }

std::optional<CAMERA_TYPES> parseCAMERA_TYPES(std::string_view name) {
  if (auto v = enum_names::valueOf(kNames, name)) return static_cast<CAMERA_TYPES>(*v);
  return std::nullopt;
}
