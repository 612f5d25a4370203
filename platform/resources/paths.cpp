/*
 * Looks for two fixed DejaVu font files and returns a path only when a regular file is there; the
 * error_code overload keeps a failed check from throwing.
 */
#include "platform/resources/paths.h"

#include <filesystem>

namespace eng {

namespace {
std::string ifPresent(const char* path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec) ? std::string(path) : std::string();
}
}  // namespace

std::string defaultSystemFontPath() {
  return ifPresent("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
}

std::string defaultSystemBoldFontPath() {
  return ifPresent("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
}

}  // namespace eng
