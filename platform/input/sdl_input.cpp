// SDL events to InputSystem raw events. Kept apart so the input logic itself
// builds and tests without SDL.
#include <SDL.h>

#include "platform/core/screen.h"
#include "platform/input/input_system.h"

namespace eng {
namespace {

// The three range tests rely on SDL's keycodes for a-z, 0-9 and F1-F12 being consecutive, and they
// need Key to list its members in the same order: SDLK_c becomes Key::A + 2. A symbol with no
// mapping gives Key::None, which handleSdlEvent drops.
Key translateKey(SDL_Keycode sym) {
  if (sym >= SDLK_a && sym <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (sym - SDLK_a));
  if (sym >= SDLK_0 && sym <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (sym - SDLK_0));
  if (sym >= SDLK_F1 && sym <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (sym - SDLK_F1));
  switch (sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_SPACE: return Key::Space;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    default: return Key::None;
  }
}

// Decodes UTF-8 text from SDL_TEXTINPUT; malformed bytes are skipped.
template <class F>
void forEachCodePoint(const char* s, F&& f) {
  const auto* p = reinterpret_cast<const unsigned char*>(s);
  while (*p) {
    char32_t cp;
    int extra;
    if (*p < 0x80) { cp = *p; extra = 0; }
    else if ((*p & 0xE0) == 0xC0) { cp = *p & 0x1F; extra = 1; }
    else if ((*p & 0xF0) == 0xE0) { cp = *p & 0x0F; extra = 2; }
    else if ((*p & 0xF8) == 0xF0) { cp = *p & 0x07; extra = 3; }
    else { ++p; continue; }
    ++p;
    bool ok = true;
    // Each continuation byte adds six bits: 0xC3 0xA9 starts as 3 and becomes (3 << 6) | 0x29 =
    // 0xE9. The terminating zero is no continuation byte, so a sequence cut short stops here
    // before p can pass the end of the string. After a break p stays on the offending byte, which
    // is then read as a possible new start.
    for (int i = 0; i < extra; ++i, ++p) {
      if ((*p & 0xC0) != 0x80) { ok = false; break; }
      cp = (cp << 6) | (*p & 0x3F);
    }
    if (ok) f(cp);
  }
}

// SDL numbers middle 2 and right 3, while the engine wants right 1 and middle 2, so the value
// can't be passed through. Other buttons give -1, which neither branch in handleSdlEvent accepts.
int sdlButton(Uint8 b) {
  switch (b) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

}  // namespace

void InputSystem::handleSdlEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Mouse events SDL makes up from fingers would double the finger touches.
      if (e.button.which == SDL_TOUCH_MOUSEID) return;
      int b = sdlButton(e.button.button);
      bool down = e.type == SDL_MOUSEBUTTONDOWN;
      auto x = static_cast<float>(e.button.x), y = static_cast<float>(e.button.y);
      // The left button takes the pointer path because it has to produce a touch as well as a
      // button state.
      if (b == 0) down ? pointerDown(x, y) : pointerUp(x, y);
      else if (b > 0) down ? mouseButtonPress(b) : mouseButtonRelease(b);
      return;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      pointerMove(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // SDL gives finger positions as fractions of the window, so 0.5 on a 1280 pixel wide screen
      // becomes 640.
      float x = e.tfinger.x * static_cast<float>(Screen::width());
      float y = e.tfinger.y * static_cast<float>(Screen::height());
      int64_t id = e.tfinger.fingerId;
      if (e.type == SDL_FINGERDOWN) fingerDown(id, x, y);
      else if (e.type == SDL_FINGERUP) fingerUp(id, x, y);
      else fingerMove(id, x, y);
      return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      Key k = translateKey(e.key.keysym.sym);
      if (k == Key::None) return;
      // SDL reports auto-repeat as further KEYDOWN events; sending them to keyRepeat keeps a held
      // key from counting as pressed again.
      if (e.type == SDL_KEYUP) keyUp(k);
      else if (e.key.repeat) keyRepeat(k);
      else keyDown(k);
      return;
    }
    case SDL_TEXTINPUT:
      // One SDL text event can carry several characters, and each is queued separately.
      forEachCodePoint(e.text.text, [this](char32_t c) { textInput(c); });
      return;
    default: return;
  }
}

}  // namespace eng
