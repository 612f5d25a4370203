/*
 * Turns a fielder state into its name and back by position in a table expanded from the same list
 * as the enum.
 */
#include "field/fielder_states.h"

#include <iterator>

#include "framework/enum_names.h"

namespace {

constexpr const char* kNames[] = {
#define X(name) #name,
#include "field/fielder_states_list.h"
#undef X
};
static_assert(std::size(kNames) == static_cast<size_t>(FIELDER_STATES_COUNT));

}  // namespace

const char* toString(FIELDER_STATES value) { return enum_names::nameOf(kNames, static_cast<int32_t>(value)); }

std::optional<FIELDER_STATES> parseFIELDER_STATES(std::string_view name) {
  // The index found is already the enum value, as members count up from 0.
  if (auto v = enum_names::valueOf(kNames, name)) return static_cast<FIELDER_STATES>(*v);
  return std::nullopt;
}
