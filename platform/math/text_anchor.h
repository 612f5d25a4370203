#pragma once
// Where content sits inside its rect: GUI labels and 3D text both place text by it.
#include <string>

namespace eng {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};
const char* textAnchorName(TextAnchor anchor);
// "MiddleCenter" -> MiddleCenter; false when unknown.
bool textAnchorFromName(const std::string& name, TextAnchor& out);

}  // namespace eng
