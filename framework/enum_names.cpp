#include "framework/enum_names.h"

namespace enum_names {

// A linear scan: names are parsed rarely (stored records, scripts), and the
// largest table has a few hundred entries.
std::optional<int32_t> valueOf(std::span<const char* const> names, std::string_view name) {
  for (size_t i = 0; i < names.size(); ++i) {
    if (name == names[i]) return static_cast<int32_t>(i);
  }
  return std::nullopt;
}

}  // namespace enum_names
