#pragma once
// Logging: one line per message on standard error, level first.
// Tests can capture lines to check what the game logged.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Debug, Info, Warning, Error };

namespace log {
void write(LogLevel level, std::string_view message);
inline void debug(std::string_view m) { write(LogLevel::Debug, m); }
inline void info(std::string_view m) { write(LogLevel::Info, m); }
inline void warning(std::string_view m) { write(LogLevel::Warning, m); }
inline void error(std::string_view m) { write(LogLevel::Error, m); }

// Lowest level printed to standard error (default Info; Debug with ENG_LOG_DEBUG=1).
void setMinimumLevel(LogLevel level);
// Silences standard error output (captures still see every line).
void setQuiet(bool quiet);
const char* levelName(LogLevel level);

// A web address fit for a log: scheme, host and path only. A user name or
// password, the query and the fragment may carry secrets and are left out;
// control bytes are escaped.
std::string loggableUrl(std::string_view url);
// At most `max` characters of untrusted text, control bytes shown as \xNN.
std::string loggableText(std::string_view text, size_t max = 80);
}  // namespace log

// Collects every line logged while it lives (for tests).
class LogCapture {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  const std::vector<Line>& lines() const { return lines_; }
  bool contains(std::string_view text) const;
  size_t count(std::string_view text) const;
  void clear() { lines_.clear(); }

 private:
  friend void log::write(LogLevel, std::string_view);
  std::vector<Line> lines_;
  LogCapture* previous_ = nullptr;
};

}  // namespace eng
