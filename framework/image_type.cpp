/*
 * Converts picture values to names and back through one table. The table expands the same list as
 * the enum, so each value is the index of its name.
 */
#include "framework/image_type.h"

#include <iterator>

#include "framework/enum_names.h"

namespace {

constexpr const char* kImageTypeNames[] = {
#define X(name) #name,
#include "framework/image_type_list.h"
#undef X
};
static_assert(std::size(kImageTypeNames) == static_cast<size_t>(IMAGE_TYPE_COUNT));

}  // namespace

const char* toString(IMAGE_TYPE value) { return enum_names::nameOf(kImageTypeNames, static_cast<int32_t>(value)); }

std::optional<IMAGE_TYPE> parseIMAGE_TYPE(std::string_view name) {
  if (auto v = enum_names::valueOf(kImageTypeNames, name)) return static_cast<IMAGE_TYPE>(*v);
  return std::nullopt;
}
