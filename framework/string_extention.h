#pragma once
// String_Extention: two text helpers built on regular expressions.
#include <string>

class String_Extention {
 public:
  // Every run of characters outside 0-9, a-z, A-Z becomes replacement.
  static std::string ReplaceSpecialChars(const std::string& str, const std::string& replacement);
  // A letter or underscore, then letters, digits or underscores, and nothing else.
  static bool IsValidVariableName(const std::string& str);
};
