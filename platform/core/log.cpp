/*
 * Hands each message first to the current LogCapture and then, unless output is quiet or the level
 * is too low, to standard error. One mutex covers both steps, so lines from different threads do
 * not mix. loggableText and loggableUrl log nothing themselves; they prepare strings for a caller
 * to log.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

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
// Lines may come from worker threads (file writes); one at a time.
std::mutex g_mutex;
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
  std::lock_guard lock(g_mutex);
  // Comes before the filter, so a capture also gets lines that are never printed.
  if (g_capture) g_capture->lines_.push_back({level, std::string(message)});
  if (g_quiet || level < g_min) return;
  // A string_view need not end in a null, so the precision bounds the read.
  std::fprintf(stderr, "%s %.*s\n", levelName(level), static_cast<int>(message.size()), message.data());
}

std::string log::loggableText(std::string_view text, size_t max) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  size_t shown = 0;
  for (size_t i = 0; i < text.size(); ++i, ++shown) {
    // Counts input bytes: byte 0x1B becomes the four characters \x1B but uses up one of max, and
    // the dots come on top.
    if (shown == max) {
      out += "...";
      break;
    }
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7F) {
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

std::string log::loggableUrl(std::string_view url) {
  const size_t scheme = url.find("://");
  if (scheme == std::string_view::npos) return "(not a web address)";
  const std::string_view rest = url.substr(scheme + 3);
  size_t authorityEnd = rest.find_first_of("/?#");
  if (authorityEnd == std::string_view::npos) authorityEnd = rest.size();
  std::string_view authority = rest.substr(0, authorityEnd);
  if (const size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  std::string_view path = rest.substr(authorityEnd);
  path = path.substr(0, path.find_first_of("?#"));
  std::string out(url.substr(0, scheme + 3));
  out += authority;
  out += path;
  return loggableText(out, 200);
}

// Captures nest: the newest gets the lines and hands back to the previous one, so they must end in
// reverse order.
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
