/*
 * Maps screen states to names and back by table index, which matches the enum value because both
 * expand the same list.
 */
#include "framework/game_state.h"

#include <iterator>

#include "framework/enum_names.h"

namespace {

constexpr const char* kGameStateNames[] = {
#define X(name) #name,
#include "framework/game_state_list.h"
#undef X
};
// Stops the build if table and count ever differ in length.
static_assert(std::size(kGameStateNames) == static_cast<size_t>(GAME_STATE_COUNT));

}  // namespace

const char* toString(GAME_STATE value) { return enum_names::nameOf(kGameStateNames, static_cast<int32_t>(value)); }

std::optional<GAME_STATE> parseGAME_STATE(std::string_view name) {
  if (auto v = enum_names::valueOf(kGameStateNames, name)) return static_cast<GAME_STATE>(*v);
  return std::nullopt;
}
