#pragma once
// Cutting delimited runs out of a text (device and system strings).
#include <string>

namespace text_cut {

// `s` with every shortest run from `begin` to the next `end` removed, the
// delimiters included; a `begin` with no `end` after it stays.
std::string RemoveBetween(const std::string& s, char begin, char end);

}  // namespace text_cut
