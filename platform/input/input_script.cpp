/*
 * Turns script text into a list of steps sorted by time and plays it back as raw pointer and key
 * events. Parsing stops at the first bad line and returns its number and a message; the list is
 * sorted and marked ok once every line has passed. Playback walks the steps with one forward
 * index, so it depends on that order and on time that does not run backwards. Whatever outlasts
 * its step (tap releases, swipes, key ups) waits in lists that each feed() serves before it starts
 * new steps.
 */
#include "platform/input/input_script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/screen.h"
#include "platform/input/input_system.h"

namespace eng {
namespace {

// A step is due when its time is reached, give or take float noise in frame times.
constexpr double kDueSlack = 1e-6;

// Far off the canvas either way, and still exact enough as a float once scaled
// to any screen: a position past it would reach the game as infinity.
constexpr int kMaxCoordinate = 100000;

// The words are views into the line, so they are valid only as long as the script text is.
std::vector<std::string_view> splitWords(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    size_t start = i;
    while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

bool parseNumber(std::string_view s, double& out) {
  // from_chars takes a leading minus but no plus, so a plus is dropped first.
  if (!s.empty() && s[0] == '+') s.remove_prefix(1);
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // The whole word must be used up, so "12px" fails; isfinite turns away "inf" and "nan", which
  // from_chars accepts.
  return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

struct CommandShape {
  const char* name;
  InputScriptStep::Kind kind;
  // Negative for a command that takes a key name instead of numbers.
  int numbers;  // count of numeric arguments
  const char* usage;
};
const CommandShape kCommands[] = {
    {"tap", InputScriptStep::Kind::Tap, 2, "tap X Y"},
    {"press", InputScriptStep::Kind::Press, 2, "press X Y"},
    {"move", InputScriptStep::Kind::Move, 2, "move X Y"},
    {"release", InputScriptStep::Kind::Release, 2, "release X Y"},
    {"swipe", InputScriptStep::Kind::Swipe, 5, "swipe X1 Y1 X2 Y2 DURATION"},
    {"back", InputScriptStep::Kind::Key, 0, "back"},
    {"key", InputScriptStep::Kind::Key, -1, "key NAME"},
};

// An offending token as the message shows it: cut short, control bytes escaped.
std::string shown(std::string_view token) { return log::loggableText(token, 80); }

InputScriptParseResult failure(int line, const std::string& message) {
  InputScriptParseResult r;
  r.errorLine = line;
  r.error = "input script line " + std::to_string(line) + ": " + message;
  return r;
}

}  // namespace

InputScriptParseResult parseInputScript(std::string_view text) {
  InputScriptParseResult result;
  // Editors on some systems start a UTF-8 file with a byte-order mark.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  int lineNo = 0;
  size_t pos = 0;
  // The last line sets pos to size + 1, which ends the loop. Text ending in a newline yields one
  // more, empty line, and empty text parses as a script without steps.
  while (pos <= text.size()) {
    size_t nl = text.find('\n', pos);
    std::string_view line = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
    ++lineNo;
    // Cut before splitting, so a comment may follow a command on the same line.
    if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    auto words = splitWords(line);
    if (words.empty()) continue;

    if (words[0] != "at") return failure(lineNo, "expected 'at T <command>', got '" + shown(words[0]) + "'");
    if (words.size() < 2) return failure(lineNo, "missing time after 'at'");
    InputScriptStep step;
    step.line = lineNo;
    if (!parseNumber(words[1], step.time) || step.time < 0)
      return failure(lineNo, "bad time '" + shown(words[1]) + "' (seconds, 0 or more)");
    if (words.size() < 3) return failure(lineNo, "missing command after the time");

    const CommandShape* shape = nullptr;
    for (const auto& c : kCommands)
      if (words[2] == c.name) shape = &c;
    if (!shape)
      return failure(lineNo, "unknown command '" + shown(words[2]) +
                                 "' (tap, press, move, release, swipe, back, key)");
    step.kind = shape->kind;
    std::vector<std::string_view> args(words.begin() + 3, words.end());

    if (shape->numbers < 0) {  // key NAME
      if (args.size() != 1) return failure(lineNo, std::string("expected '") + shape->usage + "'");
      auto key = keyFromName(args[0]);
      if (!key) return failure(lineNo, "unknown key '" + shown(args[0]) + "'");
      step.key = *key;
    } else {
      if (static_cast<int>(args.size()) != shape->numbers)
        return failure(lineNo, std::string("expected '") + shape->usage + "'");
      // Five slots fit the longest command, swipe. The argument count was checked against the
      // table above, so the loop stays inside; slots not filled remain 0.
      double v[5] = {};
      for (size_t i = 0; i < args.size(); ++i) {
        if (!parseNumber(args[i], v[i])) return failure(lineNo, "bad number '" + shown(args[i]) + "'");
        // A swipe's fifth number (index 4) is its duration, so the position limit does not apply
        // to it.
        const bool coordinate = step.kind != InputScriptStep::Kind::Swipe || i < 4;
        if (coordinate && std::fabs(v[i]) > kMaxCoordinate)
          return failure(lineNo, "position '" + shown(args[i]) + "' out of range (-" +
                                     std::to_string(kMaxCoordinate) + " to " + std::to_string(kMaxCoordinate) + ")");
      }
      step.from = {static_cast<float>(v[0]), static_cast<float>(v[1])};
      if (step.kind == InputScriptStep::Kind::Swipe) {
        step.to = {static_cast<float>(v[2]), static_cast<float>(v[3])};
        step.duration = v[4];
        if (step.duration <= 0) return failure(lineNo, "swipe duration must be above 0");
      }
      // "back" shares its kind with "key" but has no argument to name the key, so the key is
      // filled in here.
      if (std::string_view(shape->name) == "back") step.key = Key::Escape;
    }
    result.script.steps.push_back(step);
  }
  // The sort must be stable: a press and a move both at 1.0 have to play in the order they were
  // written.
  std::stable_sort(result.script.steps.begin(), result.script.steps.end(),
                   [](const InputScriptStep& a, const InputScriptStep& b) { return a.time < b.time; });
  result.ok = true;
  return result;
}

InputScriptParseResult loadInputScript(const std::string& path) {
  const FileRead file = readFileBounded(path, kMaxInputScriptBytes);
  if (!file.ok()) {
    InputScriptParseResult r;
    r.error = "input script '" + shown(path) + "' " +
              (file.status == ReadStatus::TooLarge ? std::string("is larger than 16 MB")
                                                   : std::string(readStatusText(file.status)));
    return r;
  }
  InputScriptParseResult r = parseInputScript(file.bytes);
  if (!r.ok) r.error = shown(path) + ": " + r.error;
  return r;
}

ScriptPlayer::ScriptPlayer(InputScript script) : script_(std::move(script)) {}

// Running out of steps is not enough: a final tap still owes its release kTapHold seconds later.
bool ScriptPlayer::finished() const {
  return next_ >= script_.steps.size() && releases_.empty() && swipes_.empty() && keyUps_.empty();
}

// Canvas and raw events both have y down, so this only scales: on a 1920 pixel wide screen, canvas
// x 480 becomes 960. The screen size is read at each call, so after a resize the later points of a
// running swipe follow the new size.
Vec2 ScriptPlayer::toScreen(Vec2 c) const {
  return {c.x * static_cast<float>(Screen::width()) / kCanvasWidth,
          c.y * static_cast<float>(Screen::height()) / kCanvasHeight};
}

void ScriptPlayer::feed(double now, InputSystem& input) {
  // What earlier steps left for this frame goes first.
  for (Key k : keyUps_) input.keyUp(k);
  keyUps_.clear();

  for (auto it = swipes_.begin(); it != swipes_.end();) {
    // The parser admits only durations above 0, so the division is sound. A swipe from 2.0 lasting
    // 0.5 is at t = 0.5, its midpoint, when now is 2.25.
    double t = (now - it->start) / it->duration;
    if (t + kDueSlack >= 1.0) {
      Vec2 end = toScreen(it->to);
      // The move comes first because a release alone produces no drag event; without it the GUI
      // would not see the drag reach the end point.
      input.pointerMove(end.x, end.y);
      input.pointerUp(end.x, end.y);
      it = swipes_.erase(it);
    } else {
      Vec2 p = toScreen(lerp(it->from, it->to, static_cast<float>(t)));
      input.pointerMove(p.x, p.y);
      ++it;
    }
  }

  for (auto it = releases_.begin(); it != releases_.end();) {
    if (it->time <= now + kDueSlack) {
      Vec2 p = toScreen(it->pos);
      input.pointerUp(p.x, p.y);
      it = releases_.erase(it);
    } else {
      ++it;
    }
  }

  // A loop, because a slow frame can make several steps due at once: going from 1.0 to 1.2 feeds
  // steps at 1.05 and 1.1 together, in order. InputSystem then spreads repeated state changes of
  // one source over later frames.
  while (next_ < script_.steps.size() && script_.steps[next_].time <= now + kDueSlack) {
    const InputScriptStep& s = script_.steps[next_++];
    Vec2 p = toScreen(s.from);
    switch (s.kind) {
      case InputScriptStep::Kind::Tap:
        input.pointerDown(p.x, p.y);
        // Timed from the step, not from now: a tap at 1.0 fed at 1.03 is still due for release at
        // 1.05. Pending releases were already served above, so it goes out in the next feed at the
        // earliest, however late this frame is.
        releases_.push_back({s.time + kTapHold, s.from});
        break;
      case InputScriptStep::Kind::Press: input.pointerDown(p.x, p.y); break;
      case InputScriptStep::Kind::Move: input.pointerMove(p.x, p.y); break;
      case InputScriptStep::Kind::Release: input.pointerUp(p.x, p.y); break;
      case InputScriptStep::Kind::Swipe:
        input.pointerDown(p.x, p.y);
        swipes_.push_back({s.time, s.duration, s.from, s.to});
        break;
      case InputScriptStep::Kind::Key:
        input.keyDown(s.key);
        // Served at the top of the next feed, so the key is held for at least this frame.
        keyUps_.push_back(s.key);
        break;
    }
  }
}

}  // namespace eng
