/*
 * Converts three player enums to their member names and back. Each name table is expanded from a
 * list header, with X turning a member into its text, and a value serves as the index of its name.
 * The casts therefore need the enum values to run from 0 in list order. A name that is not in the
 * table parses to nullopt.
 */
#include "shell/player_types.h"

#include <iterator>

#include "framework/enum_names.h"

namespace {

constexpr const char* kBatsmanNames[] = {
#define X(name) #name,
#include "shell/batsman_type_list.h"
#undef X
};
constexpr const char* kBowlerHandNames[] = {
#define X(name) #name,
#include "shell/bowler_hand_type_list.h"
#undef X
};
constexpr const char* kBowlerNames[] = {
#define X(name) #name,
#include "shell/bowler_type_list.h"
#undef X
};
// These stop the build when a table and its enum differ in length; a difference in order alone
// would pass.
static_assert(std::size(kBatsmanNames) == static_cast<size_t>(BATSMAN_TYPE_COUNT));
static_assert(std::size(kBowlerHandNames) == static_cast<size_t>(BOWLER_HAND_TYPE_COUNT));
static_assert(std::size(kBowlerNames) == static_cast<size_t>(BOWLER_TYPE_COUNT));

// E cannot be deduced from the arguments, so the caller names it and must pass the table of that
// same enum.
template <class E>
std::optional<E> parseIn(std::span<const char* const> names, std::string_view name) {
  if (auto v = enum_names::valueOf(names, name)) return static_cast<E>(*v);
  return std::nullopt;
}

}  // namespace

const char* toString(BATSMAN_TYPE value) { return enum_names::nameOf(kBatsmanNames, static_cast<int32_t>(value)); }
const char* toString(BOWLER_HAND_TYPE value) {
  return enum_names::nameOf(kBowlerHandNames, static_cast<int32_t>(value));
}
const char* toString(BOWLER_TYPE value) { return enum_names::nameOf(kBowlerNames, static_cast<int32_t>(value)); }

std::optional<BATSMAN_TYPE> parseBATSMAN_TYPE(std::string_view name) {
  return parseIn<BATSMAN_TYPE>(kBatsmanNames, name);
}
std::optional<BOWLER_HAND_TYPE> parseBOWLER_HAND_TYPE(std::string_view name) {
  return parseIn<BOWLER_HAND_TYPE>(kBowlerHandNames, name);
}
std::optional<BOWLER_TYPE> parseBOWLER_TYPE(std::string_view name) { return parseIn<BOWLER_TYPE>(kBowlerNames, name); }
