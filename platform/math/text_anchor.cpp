/*
 * Maps text anchors to names and back through one table, whose order matches the enum because both
 * expand the same macro list.
 */
#include "platform/math/text_anchor.h"

#include <array>

namespace eng {

namespace {
constexpr std::array kAnchorNames = {
#define ENG_TEXT_ANCHOR_NAME(name) #name,
    ENG_TEXT_ANCHOR_LIST(ENG_TEXT_ANCHOR_NAME)
#undef ENG_TEXT_ANCHOR_NAME
};
}  // namespace

const char* textAnchorName(TextAnchor anchor) {
  // A negative value becomes a huge size_t, so it fails the range check too.
  const auto i = static_cast<size_t>(anchor);
  return i < kAnchorNames.size() ? kAnchorNames[i] : "?";
}

bool textAnchorFromName(const std::string& name, TextAnchor& out) {
  for (size_t i = 0; i < kAnchorNames.size(); ++i) {
    if (name == kAnchorNames[i]) {
      out = static_cast<TextAnchor>(i);
      return true;
    }
  }
  return false;
}

}  // namespace eng
