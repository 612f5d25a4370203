/*
 * Turns keeper states into names and back through a table expanded from the same list as the enum,
 * so a name's index equals its state's value.
 */
#include "field/wicket_keeper_states.h"

#include <iterator>

#include "framework/enum_names.h"

namespace {

constexpr const char* kNames[] = {
#define X(name) #name,
#include "field/wicket_keeper_states_list.h"
#undef X
};
static_assert(std::size(kNames) == static_cast<size_t>(WICKET_KEEPER_STATES_COUNT));

}  // namespace

const char* toString(WICKET_KEEPER_STATES value) { return enum_names::nameOf(kNames, static_cast<int32_t>(value)); }

std::optional<WICKET_KEEPER_STATES> parseWICKET_KEEPER_STATES(std::string_view name) {
  if (auto v = enum_names::valueOf(kNames, name)) return static_cast<WICKET_KEEPER_STATES>(*v);
  return std::nullopt;
}
