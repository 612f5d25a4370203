/*
 * Turns stump clip values into their names and back, using a table built from the same list as the
 * enum, so index and value agree.
 */
#include "field/stumps_animation.h"

#include <iterator>

#include "framework/enum_names.h"

namespace {

constexpr const char* kNames[] = {
#define X(name) #name,
#include "field/stumps_animation_list.h"
#undef X
};
static_assert(std::size(kNames) == static_cast<size_t>(STUMPS_ANIMATION_COUNT));

}  // namespace

const char* toString(STUMPS_ANIMATION value) { return enum_names::nameOf(kNames, static_cast<int32_t>(value)); }

std::optional<STUMPS_ANIMATION> parseSTUMPS_ANIMATION(std::string_view name) {
  if (auto v = enum_names::valueOf(kNames, name)) return static_cast<STUMPS_ANIMATION>(*v);
  return std::nullopt;
}
