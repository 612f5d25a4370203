#pragma once
// The input backend: raw events are queued as they arrive (from SDL, an input
// script or a test) and turned into one frame's touches, pointer, keys and GUI
// events in onInput, step 1 of the frame.
//
// Rules:
// - Touch 0 is the pointer: the left mouse button makes touch 0 (or a finger,
//   whichever lands first), and touch 0 drives mouse button 0 and the mouse
//   position. Right and middle buttons are plain buttons 1 and 2.
// - A touch, button or key changes state at most once per frame. When a press
//   and its release (or a release and a new press) are queued for the same
//   frame, the second change and every later event of the same source are
//   carried over to the next frame, so both the Began frame and the Ended frame
//   are seen (a quick click is never lost).
// - A touch that ends within kTapTime s of when it began, without ever having
//   moved more than kTapRadius px from where it began, is a tap; a touch that begins within kTapTime s and kTapRadius px of
//   the previous tap of the same finger counts one more (double tap = 2).

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/subsystem.h"
#include "platform/input/input.h"

union SDL_Event;

namespace eng {

class ScriptPlayer;
struct InputScript;

class InputSystem : public FrameSubsystem {
 public:
  static constexpr float kTapRadius = 20.0f;
  static constexpr double kTapTime = 0.5;

  // Becomes the system the Input facade reads.
  InputSystem();
  ~InputSystem() override;
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  // Feeds a due script step (if a script plays), then builds this frame's input.
  void onInput(double realTime) override;

  // Raw events; x, y in screen pixels from the TOP-left as SDL gives them.
  // They take effect at the next onInput. `at`: the real time (the engine's
  // clock, seconds) at which the touch went down or lifted, when its source
  // knows it; otherwise it counts as happening at the last frame's input
  // step, the earliest moment it can have happened.
  void pointerDown(float x, float y, double at = -1);
  void pointerMove(float x, float y);
  void pointerUp(float x, float y, double at = -1);
  void mouseButtonPress(int button);  // 1 right, 2 middle (button 0 is pointerDown/Up)
  void mouseButtonRelease(int button);
  void fingerDown(int64_t id, float x, float y, double at = -1);
  void fingerMove(int64_t id, float x, float y);
  void fingerUp(int64_t id, float x, float y, double at = -1);
  void keyDown(Key key);
  void keyUp(Key key);
  void keyRepeat(Key key);        // auto-repeat of a held key: a GUI KeyDown event only
  void textInput(char32_t ch);    // a typed character: a GUI KeyDown event with key None
  void cancelTouches();           // every touch ends as Canceled (no click); for focus loss

  // Translates one SDL event into the raw events above (sdl_input.cpp). SDL
  // stamps an event when the frame polls for it, not when it happened, so a
  // window's touches carry no moment of their own.
  void handleSdlEvent(const SDL_Event& event);

  // Plays an input script from now on; replaces one already playing.
  void playScript(InputScript script);
  bool scriptPlaying() const;  // false once every step of the script has been fed

  // This frame's state (what the Input facade returns).
  const std::vector<Touch>& touches() const { return touches_; }
  bool getMouseButton(int button) const;      // held
  bool getMouseButtonDown(int button) const;  // pressed this frame
  bool getMouseButtonUp(int button) const;    // released this frame
  Vec3 mousePosition() const;                 // pixels from the bottom-left
  bool getKey(Key key) const;
  bool getKeyDown(Key key) const;
  bool getKeyUp(Key key) const;
  const std::vector<InputEvent>& frameEvents() const { return events_; }

  // The latch of began / ended / canceled touch reports (see LatchedTouch).
  // It keeps the newest kLatchCapacity reports when nobody takes them.
  static constexpr size_t kLatchCapacity = 32;
  void takeLatchedTouches(std::vector<LatchedTouch>& out);

  bool multiTouchEnabled() const { return multiTouch_; }
  // Off: while a touch is down, further fingers are ignored until they lift.
  void setMultiTouchEnabled(bool enabled) { multiTouch_ = enabled; }

  // Drops queued events and all state (touches, keys, tap memory).
  void reset();

 private:
  enum class RawType {
    PointerDown, PointerMove, PointerUp, ButtonDown, ButtonUp, FingerDown, FingerMove, FingerUp,
    KeyDown, KeyUp, KeyRepeat, Text, Cancel
  };
  struct RawEvent {
    RawType type;
    int64_t id = 0;  // finger id, button or key
    Vec2 pos;        // top-left pixels
    char32_t ch = 0;
    double at = -1;  // real time it happened, when known
  };
  // Where a state change comes from; each may change once per frame.
  struct Source {
    int kind = 0;  // 1 mouse pointer, 2 finger, 3 button, 4 key
    int64_t id = 0;
    bool operator==(const Source&) const = default;
  };
  struct Contact {
    bool mouse = false;
    int64_t fingerSdlId = 0;
    Touch touch;
    Vec2 pos;       // top-left, latest
    Vec2 prevPos;   // top-left, at the previous report
    Vec2 startPos;  // top-left, where it began
    double startTime = 0;
    double lastReport = 0;
    double changedAt = 0;  // real time of the press or the lift this frame reports
    bool beganThisFrame = false;
    bool wandered = false;  // went beyond kTapRadius from startPos at some point: no tap
  };
  struct TapMemory {
    double endTime = 0;
    Vec2 pos;
    int count = 0;
  };

  void queue(RawEvent e) { queue_.push_back(e); }
  static Source sourceOf(const RawEvent& e);
  static bool isTransition(RawType t);
  bool apply(const RawEvent& e, double now);
  bool anyBeganThisFrame() const;
  Contact* findContact(bool mouse, int64_t sdlId);
  bool beginContact(bool mouse, int64_t sdlId, Vec2 pos, double now, double at);
  void moveContact(Contact& c, Vec2 pos);
  void endContact(Contact& c, Vec2 pos, double now, bool canceled, double at);
  void pointerEvent(InputEventType type, Vec2 pos);
  void finishFrame(double now);

  std::vector<RawEvent> queue_;
  std::vector<Contact> contacts_;
  std::vector<Touch> touches_;
  std::vector<InputEvent> events_;
  std::vector<LatchedTouch> latch_;
  int dragEvent_ = -1;  // index of this frame's coalesced drag event
  std::map<int, TapMemory> taps_;
  Vec2 mousePos_;       // top-left
  double lastFrame_ = 0;  // real time of the last onInput
  std::array<bool, 3> buttonHeld_{}, buttonDown_{}, buttonUp_{};
  std::array<bool, kKeyCount> keyHeld_{}, keyDown_{}, keyUp_{};
  bool multiTouch_ = true;
  std::unique_ptr<ScriptPlayer> script_;
};

}  // namespace eng
