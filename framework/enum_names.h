#pragma once
// Lookups between values and member names for the game's named enums (the
// names go into logs, resource paths and stored records). Each enum keeps its
// names in one list file and hands the expanded table to these.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace enum_names {

// names[v], or "" for a value outside the table (a bad cast or bad arithmetic).
inline const char* nameOf(std::span<const char* const> names, int32_t value) {
  if (value < 0 || static_cast<size_t>(value) >= names.size()) return "";
  return names[static_cast<size_t>(value)];
}

// The index of the entry spelled exactly like name (case matters), or nullopt.
std::optional<int32_t> valueOf(std::span<const char* const> names, std::string_view name);

}  // namespace enum_names
