#pragma once
// Where content sits inside its rect: GUI labels and 3D text both place text by it.
#include <string>

namespace eng {

// The one list of anchors: the enum and the name table are made from it.
#define ENG_TEXT_ANCHOR_LIST(X)                \
  X(UpperLeft) X(UpperCenter) X(UpperRight)    \
  X(MiddleLeft) X(MiddleCenter) X(MiddleRight) \
  X(LowerLeft) X(LowerCenter) X(LowerRight)

enum class TextAnchor {
#define ENG_TEXT_ANCHOR_ENUM(name) name,
  ENG_TEXT_ANCHOR_LIST(ENG_TEXT_ANCHOR_ENUM)
#undef ENG_TEXT_ANCHOR_ENUM
};
const char* textAnchorName(TextAnchor anchor);
// "MiddleCenter" -> MiddleCenter; false when unknown.
bool textAnchorFromName(const std::string& name, TextAnchor& out);

}  // namespace eng
