/*
 * Turns STORE values into their names and back through one name table, expanded from the same item
 * list as the enum, so index and value agree.
 */
#include "match/match_value_types.h"

#include <iterator>

#include "framework/enum_names.h"

namespace {

constexpr const char* kStoreNames[] = {
#define X(name) #name,
#include "match/store_item_list.h"
#undef X
};
static_assert(std::size(kStoreNames) == static_cast<size_t>(STORE_COUNT));

}  // namespace

const char* toString(STORE value) { return enum_names::nameOf(kStoreNames, static_cast<int32_t>(value)); }

std::optional<STORE> parseSTORE(std::string_view name) {
  if (auto v = enum_names::valueOf(kStoreNames, name)) return static_cast<STORE>(*v);
  return std::nullopt;
}
