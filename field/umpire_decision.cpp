/*
 * Turns umpire signals into their names and back through one table built from the shared signal
 * list, so a signal's value is also its place in the table.
 */
#include "field/umpire_decision.h"

#include <iterator>

#include "framework/enum_names.h"

namespace {

constexpr const char* kNames[] = {
#define X(name) #name,
#include "field/umpire_decision_list.h"
#undef X
};
static_assert(std::size(kNames) == static_cast<size_t>(UMPIRE_DECISION_COUNT));

}  // namespace

const char* toString(UMPIRE_DECISION value) { return enum_names::nameOf(kNames, static_cast<int32_t>(value)); }

std::optional<UMPIRE_DECISION> parseUMPIRE_DECISION(std::string_view name) {
  if (auto v = enum_names::valueOf(kNames, name)) return static_cast<UMPIRE_DECISION>(*v);
  return std::nullopt;
}
