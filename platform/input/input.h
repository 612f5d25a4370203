#pragma once
// What the game reads of the player's input this frame: touches (the mouse is
// touch 0 on the desktop), the pointer, keys and the frame's input events for
// the GUI. Input is a static facade over the current InputSystem, which turns
// raw platform events into this state once per frame.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/math/vector.h"

namespace eng {

class InputSystem;

enum class TouchPhase {
  Began,       // first frame of the touch
  Moved,       // position changed since the previous frame
  Stationary,  // held without moving
  Ended,       // lifted this frame; gone the frame after
  Canceled,    // taken away by the system (focus lost); gone the frame after
};

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;       // pixels, origin bottom-left
  Vec2 deltaPosition;  // since the touch's previous report
  float deltaTime = 0; // seconds since the touch's previous report (0 when it began)
  int tapCount = 1;
};

// A touch's began, ended or canceled report as the input layer latched it,
// with how many touches were down in that frame. Consumers that run in
// physics steps (which a frame may have none of) read these instead of the
// frame's touches, so no began or ended report is missed. A began report is
// placed where the touch went down, which a slow frame's touch may have left;
// each report keeps the moment it happened, which a slow frame may be past.
struct LatchedTouch {
  Touch touch;
  int touchCount = 0;
  float time = 0;  // game time at which the touch went down or lifted
};

// Keys the game and the GUI use. Escape doubles as the phone's back key.
#define ENG_KEY_LIST(X)                                                                            \
  X(None) X(Escape) X(Return) X(Space) X(Backspace) X(Tab) X(Left) X(Right) X(Up) X(Down)          \
  X(A) X(B) X(C) X(D) X(E) X(F) X(G) X(H) X(I) X(J) X(K) X(L) X(M) X(N) X(O) X(P) X(Q) X(R) X(S)   \
  X(T) X(U) X(V) X(W) X(X) X(Y) X(Z)                                                               \
  X(Num0) X(Num1) X(Num2) X(Num3) X(Num4) X(Num5) X(Num6) X(Num7) X(Num8) X(Num9)                 \
  X(F1) X(F2) X(F3) X(F4) X(F5) X(F6) X(F7) X(F8) X(F9) X(F10) X(F11) X(F12)

enum class Key {
#define ENG_KEY_ENUM(name) name,
  ENG_KEY_LIST(ENG_KEY_ENUM)
#undef ENG_KEY_ENUM
};
inline constexpr int kKeyCount = 0
#define ENG_KEY_COUNT(name) +1
    ENG_KEY_LIST(ENG_KEY_COUNT)
#undef ENG_KEY_COUNT
    ;

// "Escape", "A", "Num0", ...
const char* keyName(Key key);
// Case-insensitive member name; also "0".."9" for the digits and "Enter"/"Back"
// for Return/Escape. Empty when unknown (None is not a name one can look up).
std::optional<Key> keyFromName(std::string_view name);

enum class InputEventType { PointerDown, PointerUp, PointerDrag, KeyDown };

// One input event of the frame, as the GUI sees it.
struct InputEvent {
  InputEventType type = InputEventType::PointerDown;
  Vec2 position;           // screen pixels, origin top-left
  int button = 0;          // pointer events come from touch 0, so always 0
  Key key = Key::None;     // KeyDown: the key, or None for typed text
  char32_t character = 0;  // KeyDown from text input: the typed character
};

class Input {
 public:
  static int touchCount();
  // Out of range gives a default Touch (and logs); check touchCount() first.
  static Touch getTouch(int index);
  static const std::vector<Touch>& touches();

  // Button 0 is touch 0 (left mouse button or first finger); 1 right, 2 middle.
  static bool getMouseButton(int button);
  static bool getMouseButtonDown(int button);
  static bool getMouseButtonUp(int button);
  // Pixels from the bottom-left, z = 0.
  static Vec3 mousePosition();

  static bool getKey(Key key);
  static bool getKeyDown(Key key);
  static bool getKeyUp(Key key);
  // "Horizontal" (Left/A -1, Right/D +1) or "Vertical" (Down/S -1, Up/W +1); 0 for other names.
  static float getAxis(std::string_view axis);

  static bool multiTouchEnabled();
  static void setMultiTouchEnabled(bool enabled);

  // This frame's pointer and key events in the order they happened.
  static const std::vector<InputEvent>& frameEvents();

  // The began / ended / canceled reports latched since the last take, oldest
  // first, moved into `out` (which is cleared first); the latch is then empty.
  static void takeLatchedTouches(std::vector<LatchedTouch>& out);

  // The system the facade reads; an InputSystem makes itself current when built.
  static InputSystem* system();
  static void setSystem(InputSystem* system);
};

}  // namespace eng
