#include "platform/core/log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace eng {
namespace {
LogCapture* g_capture = nullptr;
bool g_quiet = false;
LogLevel minimumLevel() {
  static LogLevel level = [] {
    const char* v = std::getenv("ENG_LOG_DEBUG");
    return (v && std::strcmp(v, "1") == 0) ? LogLevel::Debug : LogLevel::Info;
  }();
  return level;
}
LogLevel g_min = minimumLevel();
}  // namespace

const char* log::levelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "DEBUG";
    case LogLevel::Info: return "INFO";
    case LogLevel::Warning: return "WARNING";
    case LogLevel::Error: return "ERROR";
  }
  return "INFO";
}

void log::setMinimumLevel(LogLevel level) { g_min = level; }
void log::setQuiet(bool quiet) { g_quiet = quiet; }

void log::write(LogLevel level, std::string_view message) {
  if (g_capture) g_capture->lines_.push_back({level, std::string(message)});
  if (g_quiet || level < g_min) return;
  std::fprintf(stderr, "%s %.*s\n", levelName(level), static_cast<int>(message.size()), message.data());
}

LogCapture::LogCapture() : previous_(g_capture) { g_capture = this; }
LogCapture::~LogCapture() { g_capture = previous_; }

bool LogCapture::contains(std::string_view text) const { return count(text) > 0; }
size_t LogCapture::count(std::string_view text) const {
  size_t n = 0;
  for (const auto& l : lines_)
    if (l.text.find(text) != std::string::npos) ++n;
  return n;
}

}  // namespace eng
