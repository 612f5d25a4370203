/*
 * Converts match steps to names and back through one table expanded from the member list.
 */
#include "field/ingame_states.h"

#include <iterator>

#include "framework/enum_names.h"

namespace {

constexpr const char* kNames[] = {
#define X(name) #name,
#include "field/ingame_states_list.h"
#undef X
};
// The value is the table index, so both lengths must match.
static_assert(std::size(kNames) == static_cast<size_t>(INGAME_STATES_COUNT));

}  // namespace

const char* toString(INGAME_STATES value) { return enum_names::nameOf(kNames, static_cast<int32_t>(value)); }

std::optional<INGAME_STATES> parseINGAME_STATES(std::string_view name) {
  if (auto v = enum_names::valueOf(kNames, name)) return static_cast<INGAME_STATES>(*v);
  return std::nullopt;
}
