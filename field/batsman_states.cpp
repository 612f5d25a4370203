/*
 * Turns batsman states into names and back through one table built from the shared list, and finds
 * a stroke's follow-through by adding an offset to its value.
 */
#include "field/batsman_states.h"

#include <iterator>

#include "framework/enum_names.h"

namespace {

constexpr const char* kNames[] = {
#define X(name) #name,
#include "field/batsman_states_list.h"
#undef X
};
static_assert(std::size(kNames) == static_cast<size_t>(BATSMAN_STATES_COUNT));
static_assert(BATSMAN_STATES_COUNT == 55);

}  // namespace

const char* toString(BATSMAN_STATES value) { return enum_names::nameOf(kNames, static_cast<int32_t>(value)); }

std::optional<BATSMAN_STATES> parseBATSMAN_STATES(std::string_view name) {
  if (auto v = enum_names::valueOf(kNames, name)) return static_cast<BATSMAN_STATES>(*v);
  return std::nullopt;
}

bool isShotState(BATSMAN_STATES state) { return followThroughOffset(state) != 0; }

int followThroughOffset(BATSMAN_STATES state) {
  auto v = static_cast<int32_t>(state);
  if (v >= 0 && v <= 13) return 22;
  switch (state) {
    case BATSMAN_STATES::HOOK_BOUNCE:
    case BATSMAN_STATES::PULL_BOUNCE:
    case BATSMAN_STATES::LEG_GLANCE_BOUNCE:
    case BATSMAN_STATES::SQUARE_CUT_BOUNCE:
    case BATSMAN_STATES::LATE_CUT_BOUNCE:
    case BATSMAN_STATES::UPPER_CUT: return 1;
    default: return 0;
  }
}

// An offset of 0 marks a state that is no stroke and is caught before the sum, or RUN would be its
// own follow-through. PULL gives 13 + 22 = 35, PULL_RETURN, and UPPER_CUT 51 + 1 = 52.
BATSMAN_STATES followThroughOf(BATSMAN_STATES state) {
  int offset = followThroughOffset(state);
  if (offset == 0) return BATSMAN_STATES::NONE;
  return static_cast<BATSMAN_STATES>(static_cast<int32_t>(state) + offset);
}
