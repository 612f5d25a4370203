/*
 * Turns the command-line words into an Options value or into one error text. parseOptions goes
 * through the words once, left to right, with a single index: an option that takes values first
 * checks through need that they exist, then steps the index over them. The number readers accept a
 * word only when all of it is used up, while range checks stay with each option. A repeated option
 * is no error; the last one wins.
 */
#include "app/options.h"

#include <charconv>
#include <cmath>

#include "platform/core/log.h"

namespace app {

namespace {
// Plain decimal only ("2.5", "10", "1e3"): no hex, no "inf" or "nan", no blanks.
bool toDouble(const std::string& s, double& out) {
  // from_chars reads "0x10" as 0 and stops at the x, so comparing p with the end is what rejects
  // it. It does accept "inf" and "nan", hence isfinite. A minus sign passes here; callers refuse
  // negatives themselves.
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out, std::chars_format::general);
  return !s.empty() && ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}
// An argument as an error message shows it: short, control bytes escaped.
std::string shown(const std::string& arg) { return eng::log::loggableText(arg, 80); }
// For an unsigned T a minus sign does not match, so "-1" fails instead of wrapping round. A number
// too big for T fails through ec.
template <class T>
bool toInt(const std::string& s, T& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

const char* usage() {
  return "usage: cricket [options]\n"
         "  --headless               no window, no GPU, no sound device; fixed 1/60 s frames\n"
         "  --data-dir DIR           where the profile and saves live\n"
         "  --asset-dir DIR          where the textures, sounds and clips are read from\n"
         "  --seconds S              quit cleanly after S seconds (game time headless, real time in a window)\n"
         "  --seed N                 seed the random numbers (repeatable runs)\n"
         "  --input FILE             play an input script\n"
         "  --scene NAME             start in the named scene (e.g. TestScene3D)\n"
         "  --screenshot-at S FILE   save the frame at S seconds as PNG (window runs only)\n"
         "  --width W --height H     window or canvas size (default 960x640)\n"
         "  --fullscreen             fill the screen\n"
         "  --help                   this text\n";
}

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  auto need = [&](size_t& i, int count) {
    // With "--seed" as the last of 3 words, i is 2 and 2 + 1 >= 3 reports the missing value. Only
    // the count is checked: a next word that looks like an option is taken as the value.
    if (i + count >= args.size()) {
      error = "option " + shown(args[i]) + " needs " + std::to_string(count) + " value" + (count > 1 ? "s" : "");
      return false;
    }
    return true;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    // The reference stays on the option's own name while ++i moves to its values, so later
    // messages and the width or height choice still see the name.
    const std::string& a = args[i];
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--data-dir" || a == "--asset-dir") {
      if (!need(i, 1)) return std::nullopt;
      // An empty name would silently mean the default folder.
      if (args[++i].empty()) {
        error = a + " takes a folder, not an empty name";
        return std::nullopt;
      }
      (a == "--data-dir" ? o.dataDir : o.assetDir) = args[i];
    } else if (a == "--scene") {
      if (!need(i, 1)) return std::nullopt;
      o.scene = args[++i];
    } else if (a == "--input") {
      if (!need(i, 1)) return std::nullopt;
      o.inputFile = args[++i];
    } else if (a == "--seconds") {
      if (!need(i, 1)) return std::nullopt;
      // Negative times are refused because a negative value in Options means the option was not
      // given.
      if (!toDouble(args[++i], o.seconds) || o.seconds < 0) {
        error = "--seconds takes a number of seconds, not '" + shown(args[i]) + "'";
        return std::nullopt;
      }
    } else if (a == "--seed") {
      if (!need(i, 1)) return std::nullopt;
      unsigned s = 0;
      if (!toInt(args[++i], s)) {
        error = "--seed takes a whole number, not '" + shown(args[i]) + "'";
        return std::nullopt;
      }
      // Zero is a seed too; only an empty optional means none was given.
      o.seed = s;
    } else if (a == "--screenshot-at") {
      if (!need(i, 2)) return std::nullopt;
      if (!toDouble(args[++i], o.screenshotAt) || o.screenshotAt < 0) {
        error = "--screenshot-at takes seconds and a file name";
        return std::nullopt;
      }
      o.screenshotFile = args[++i];
      if (o.screenshotFile.empty()) {
        error = "--screenshot-at takes seconds and a file name";
        return std::nullopt;
      }
    } else if (a == "--width" || a == "--height") {
      if (!need(i, 1)) return std::nullopt;
      int v = 0;
      if (!toInt(args[++i], v) || v < 64 || v > 16384) {
        error = a + " takes a size in pixels (64 to 16384)";
        return std::nullopt;
      }
      (a == "--width" ? o.width : o.height) = v;
    } else {
      error = "unknown option '" + shown(a) + "'";
      return std::nullopt;
    }
  }
  // A headless run draws nothing, so it has no frame to save.
  if (o.headless && !o.screenshotFile.empty()) {
    error = "--screenshot-at needs a window: a headless run draws nothing (leave out --headless; with no display, "
            "run under xvfb-run)";
    return std::nullopt;
  }
  return o;
}

}  // namespace app
