#pragma once
// Scripted input for headless and window runs (--input FILE). One step a line:
//   at T tap X Y | press X Y | move X Y | release X Y | swipe X1 Y1 X2 Y2 DURATION | back | key NAME
// T in seconds of real time since start; positions on the 960x640 design
// canvas, y down, within -100000..100000, scaled to the screen size when
// played; '#' starts a comment.
//
// Playback (ScriptPlayer::feed, once per frame before input is read): a step
// at time T is fed in the first frame whose real time is >= T.
// - tap: press at T, release at the same point kTapHold s later (at 60 Hz the
//   press lands on frame n, the release on frame n+3: Began, Stationary x2, Ended).
// - swipe: press at T, then one move a frame along the line, then the release
//   at the end point in the first frame at or after T + DURATION.
// - back / key NAME: key down at T, key up in the next frame.

#include <string>
#include <string_view>
#include <vector>

#include "platform/input/input.h"

namespace eng {

class InputSystem;

struct InputScriptStep {
  enum class Kind { Tap, Press, Move, Release, Swipe, Key };
  Kind kind = Kind::Tap;
  double time = 0;
  Vec2 from;              // canvas position (tap, press, move, release, swipe start)
  Vec2 to;                // swipe end
  double duration = 0;    // swipe
  Key key = Key::None;    // back (Escape) and key NAME
  int line = 0;
};

struct InputScript {
  std::vector<InputScriptStep> steps;  // sorted by time, file order kept for equal times
};

struct InputScriptParseResult {
  bool ok = false;
  InputScript script;
  int errorLine = 0;   // 1-based; 0 when the file could not be read
  std::string error;   // "input script line 3: ..." when !ok
};

InputScriptParseResult parseInputScript(std::string_view text);
// Reads a regular file of at most 16 MB (a device, FIFO or folder is refused).
// A leading UTF-8 byte-order mark is skipped; messages quote at most 80
// characters of an offending token, control bytes escaped.
constexpr size_t kMaxInputScriptBytes = 16u << 20;
InputScriptParseResult loadInputScript(const std::string& path);

// Feeds a script's steps into an InputSystem as raw events at their times.
class ScriptPlayer {
 public:
  static constexpr double kTapHold = 0.05;
  static constexpr float kCanvasWidth = 960.0f;
  static constexpr float kCanvasHeight = 640.0f;

  explicit ScriptPlayer(InputScript script);
  // Queues the raw events due by `realTime`; call once per frame before onInput reads the queue.
  void feed(double realTime, InputSystem& input);
  // Every step fed, including tap releases, swipe ends and key ups.
  bool finished() const;

 private:
  struct Release {
    double time;
    Vec2 pos;
  };
  struct Swipe {
    double start, duration;
    Vec2 from, to;
  };
  Vec2 toScreen(Vec2 canvas) const;

  InputScript script_;
  size_t next_ = 0;
  std::vector<Release> releases_;
  std::vector<Swipe> swipes_;
  std::vector<Key> keyUps_;  // released in the next feed
};

}  // namespace eng
