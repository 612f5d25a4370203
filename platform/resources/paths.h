#pragma once
// Files outside the asset folder that the game may fall back on.
#include <string>

namespace eng {

// The system's DejaVu Sans (regular / bold) if installed, else "". The GUI
// uses it when the game's own font resource is missing.
std::string defaultSystemFontPath();
std::string defaultSystemBoldFontPath();

}  // namespace eng
