/*
 * Builds SDL events by hand, passes them to handleSdlEvent and checks the touches, buttons, keys
 * and characters that come out. Events take effect at the next onInput call, so a first batch of
 * presses and text is read after one frame and a batch of releases after a second. The helpers
 * zero the event and fill in the fields a test cares about.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "platform/device/screen.h"
#include "platform/input/input_system.h"

namespace eng {
namespace {

// The default which of 0 plays a real mouse; SDL_TOUCH_MOUSEID marks an event made from a finger.
SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  e.button.which = which;
  return e;
}

// SDL gives finger positions as fractions of the window, not pixels.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

TEST(SdlInput, TranslatesMouseFingersKeysAndText) {
  Screen::reset();
  InputSystem in;
  in.handleSdlEvent(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 30, 40));
  in.handleSdlEvent(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 30, 40));
  // Mouse events SDL makes up from a finger must not double it.
  in.handleSdlEvent(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 500, 500, SDL_TOUCH_MOUSEID));
  in.handleSdlEvent(finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f));
  in.handleSdlEvent(key(SDL_KEYDOWN, SDLK_AC_BACK));
  in.handleSdlEvent(key(SDL_KEYDOWN, SDLK_q));
  in.handleSdlEvent(key(SDL_KEYDOWN, SDLK_q, true));
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // Six UTF-8 bytes hold characters of 1, 2 and 3 bytes, so decoding has to yield three events,
  // not six.
  std::strcpy(text.text.text, "a\xC3\xA9\xE2\x82\xAC");  // "aé€"
  in.handleSdlEvent(text);
  in.onInput(0);

  // The mouse is touch 0 and the finger touch 1; the made-up mouse press adds no third.
  ASSERT_EQ(in.touches().size(), 2u);
  EXPECT_EQ(in.touches()[0].position, Vec2(30, 600));
  // 0.5 * 960 = 480 across, and 640 - 0.25 * 640 = 480 up.
  EXPECT_EQ(in.touches()[1].position, Vec2(480, 480));  // normalised x screen size, y flipped
  EXPECT_TRUE(in.getMouseButtonDown(1));
  EXPECT_TRUE(in.getKeyDown(Key::Escape));
  EXPECT_TRUE(in.getKeyDown(Key::Q));

  std::vector<char32_t> typed;
  int keyEvents = 0;
  for (const InputEvent& e : in.frameEvents()) {
    if (e.type == InputEventType::KeyDown && e.key == Key::None) typed.push_back(e.character);
    if (e.type == InputEventType::KeyDown && e.key == Key::Q) ++keyEvents;
  }
  EXPECT_EQ(typed, (std::vector<char32_t>{U'a', U'é', U'€'}));
  EXPECT_EQ(keyEvents, 2);  // the press and its repeat

  in.handleSdlEvent(key(SDL_KEYUP, SDLK_q));
  in.handleSdlEvent(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 35, 40));
  in.onInput(0.1);
  EXPECT_TRUE(in.getKeyUp(Key::Q));
  EXPECT_TRUE(in.getMouseButtonUp(0));
  // The release carries its own position, so x moves to 35 without a motion event.
  EXPECT_EQ(in.touches()[0].position, Vec2(35, 600));
}

}  // namespace
}  // namespace eng
