/*
 * Maps timing grades to their names and back, both ways through one table expanded from the grade
 * list.
 */
#include "field/shot_accuracy.h"

#include <iterator>

#include "framework/enum_names.h"

namespace {

constexpr const char* kNames[] = {
#define X(name) #name,
#include "field/shot_accuracy_list.h"
#undef X
};
static_assert(std::size(kNames) == static_cast<size_t>(SHOT_ACCURACY_COUNT));

}  // namespace

const char* toString(SHOT_ACCURACY value) { return enum_names::nameOf(kNames, static_cast<int32_t>(value)); }

std::optional<SHOT_ACCURACY> parseSHOT_ACCURACY(std::string_view name) {
  // The index found in the table is the enum value.
  if (auto v = enum_names::valueOf(kNames, name)) return static_cast<SHOT_ACCURACY>(*v);
  return std::nullopt;
}
