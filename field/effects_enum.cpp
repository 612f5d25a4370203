/*
 * Converts EFFECTS values to their names and back through a table expanded from the same member
 * list as the enum, so a value is also its name's index.
 */
#include "field/effects_enum.h"

#include <iterator>

#include "framework/enum_names.h"

namespace {

constexpr const char* kNames[] = {
#define X(name) #name,
#include "field/effects_list.h"
#undef X
};
static_assert(std::size(kNames) == static_cast<size_t>(EFFECTS_COUNT));

}  // namespace

const char* toString(EFFECTS value) { return enum_names::nameOf(kNames, static_cast<int32_t>(value)); }

std::optional<EFFECTS> parseEFFECTS(std::string_view name) {
  if (auto v = enum_names::valueOf(kNames, name)) return static_cast<EFFECTS>(*v);
  return std::nullopt;
}
