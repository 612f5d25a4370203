/*
 * Converts message box values to names and back by their position in a table expanded from the
 * enum's own list, so both follow the same order.
 */
#include "shell/pop_type.h"

#include <iterator>

#include "framework/enum_names.h"

namespace {

constexpr const char* kNames[] = {
#define X(name) #name,
#include "shell/pop_type_list.h"
#undef X
};
static_assert(std::size(kNames) == static_cast<size_t>(POP_TYPE_COUNT));

}  // namespace

const char* toString(POP_TYPE value) { return enum_names::nameOf(kNames, static_cast<int32_t>(value)); }

std::optional<POP_TYPE> parsePOP_TYPE(std::string_view name) {
  if (auto v = enum_names::valueOf(kNames, name)) return static_cast<POP_TYPE>(*v);
  return std::nullopt;
}
