/*
 * Converts length bands to and from their names through a table expanded from the same list as the
 * enum, so a band's value is its index there.
 */
#include "field/ball_length_types.h"

#include <iterator>

#include "framework/enum_names.h"

namespace {

constexpr const char* kNames[] = {
#define X(name) #name,
#include "field/ball_length_types_list.h"
#undef X
};
static_assert(std::size(kNames) == static_cast<size_t>(BALL_LENGTH_TYPES_COUNT));

}  // namespace

const char* toString(BALL_LENGTH_TYPES value) { return enum_names::nameOf(kNames, static_cast<int32_t>(value)); }

// An index found in kNames casts straight to the enum.
std::optional<BALL_LENGTH_TYPES> parseBALL_LENGTH_TYPES(std::string_view name) {
  if (auto v = enum_names::valueOf(kNames, name)) return static_cast<BALL_LENGTH_TYPES>(*v);
  return std::nullopt;
}
