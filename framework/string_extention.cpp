#include "framework/string_extention.h"

#include <regex>

std::string String_Extention::ReplaceSpecialChars(const std::string& str, const std::string& replacement) {
  // A whole run becomes one replacement: "a--b" with "_" gives "a_b". In the replacement, "$"
  // sequences such as "$&" have a special meaning to regex_replace.
  static const std::regex special("[^0-9a-zA-Z]+");
  return std::regex_replace(str, special, replacement);
}

bool String_Extention::IsValidVariableName(const std::string& str) {
  static const std::regex name("([A-Za-z_][A-Za-z_0-9]*)$");
  std::smatch match;
  if (!std::regex_search(str, match, name)) return false;
  // The pattern is tied only to the end, so "9abc" matches "abc"; 3 of 4 characters fails here.
  return static_cast<size_t>(match.length(0)) == str.size();
}
