/*
 * Copies a string while skipping delimited runs: with '(' and ')', "a(b)c" gives "ac" and "a(b"
 * stays whole.
 */
#include "services/text_cut.h"

namespace text_cut {

std::string RemoveBetween(const std::string& s, char begin, char end) {
  std::string out;
  size_t i = 0;
  while (i < s.size()) {
    if (s[i] == begin) {
      const size_t close = s.find(end, i + 1);
      if (close != std::string::npos) {
        i = close + 1;
        continue;
      }
    }
    out += s[i++];
  }
  return out;
}

}  // namespace text_cut
