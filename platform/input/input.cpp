/*
 * Forwards static input queries to the InputSystem registered in g_system and gives neutral
 * answers, such as no touches, nothing held and a zero position, while none is registered. The
 * pointer is not owned: a system registers itself when built and unregisters when destroyed if it
 * is still the current one. Touch and event lists are handed out by reference, so with a system
 * present their contents change at its next onInput(). Key names are looked up in both directions
 * through one table.
 */
#include "platform/input/input.h"

#include <cctype>
#include <string>

#include "platform/core/log.h"
#include "platform/input/input_system.h"

namespace eng {
namespace {

InputSystem* g_system = nullptr;

// Expanded from the same list as the enum, so a Key's integer value is its index here.
const char* const kKeyNames[] = {
#define ENG_KEY_NAME(name) #name,
    ENG_KEY_LIST(ENG_KEY_NAME)
#undef ENG_KEY_NAME
};

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // The casts keep bytes above 127 from reaching tolower as negative values, which is undefined.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// The list getters return references, so the empty answer needs storage that outlives the call.
const std::vector<Touch> kNoTouches;
const std::vector<InputEvent> kNoEvents;

}  // namespace

const char* keyName(Key key) {
  int i = static_cast<int>(key);
  return (i >= 0 && i < kKeyCount) ? kKeyNames[i] : "None";
}

std::optional<Key> keyFromName(std::string_view name) {
  // Relies on the ten digit keys being consecutive in the key list: "7" becomes Num0 + 7, which is
  // Num7.
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
    return static_cast<Key>(static_cast<int>(Key::Num0) + (name[0] - '0'));
  if (equalsIgnoreCase(name, "Enter")) return Key::Return;
  if (equalsIgnoreCase(name, "Back")) return Key::Escape;
  // Starts at 1 because entry 0 is None.
  for (int i = 1; i < kKeyCount; ++i)
    if (equalsIgnoreCase(name, kKeyNames[i])) return static_cast<Key>(i);
  return std::nullopt;
}

InputSystem* Input::system() { return g_system; }
void Input::setSystem(InputSystem* system) { g_system = system; }

int Input::touchCount() { return g_system ? static_cast<int>(g_system->touches().size()) : 0; }

Touch Input::getTouch(int index) {
  // Without a system touchCount() is 0, so any index is refused here and g_system is not null
  // below.
  if (index < 0 || index >= touchCount()) {
    log::error("Input::getTouch: index " + std::to_string(index) + " out of range");
    return Touch{};
  }
  return g_system->touches()[index];
}

const std::vector<Touch>& Input::touches() { return g_system ? g_system->touches() : kNoTouches; }

bool Input::getMouseButton(int b) { return g_system && g_system->getMouseButton(b); }
bool Input::getMouseButtonDown(int b) { return g_system && g_system->getMouseButtonDown(b); }
bool Input::getMouseButtonUp(int b) { return g_system && g_system->getMouseButtonUp(b); }
Vec3 Input::mousePosition() { return g_system ? g_system->mousePosition() : Vec3{}; }

bool Input::getKey(Key k) { return g_system && g_system->getKey(k); }
bool Input::getKeyDown(Key k) { return g_system && g_system->getKeyDown(k); }
bool Input::getKeyUp(Key k) { return g_system && g_system->getKeyUp(k); }

float Input::getAxis(std::string_view axis) {
  // Two keys for one direction count once (Right and D give 1, not 2), and opposite directions
  // held together cancel to 0.
  auto held = [](Key a, Key b) { return getKey(a) || getKey(b); };
  float v = 0;
  if (axis == "Horizontal") {
    if (held(Key::Right, Key::D)) v += 1;
    if (held(Key::Left, Key::A)) v -= 1;
  } else if (axis == "Vertical") {
    if (held(Key::Up, Key::W)) v += 1;
    if (held(Key::Down, Key::S)) v -= 1;
  }
  return v;
}

bool Input::multiTouchEnabled() { return g_system ? g_system->multiTouchEnabled() : true; }
void Input::setMultiTouchEnabled(bool enabled) {
  if (g_system) g_system->setMultiTouchEnabled(enabled);
}

const std::vector<InputEvent>& Input::frameEvents() { return g_system ? g_system->frameEvents() : kNoEvents; }

void Input::takeLatchedTouches(std::vector<LatchedTouch>& out) {
  if (g_system) {
    g_system->takeLatchedTouches(out);
  } else {
    // Cleared here too, so a caller that reuses its vector does not handle old reports again.
    out.clear();
  }
}

}  // namespace eng
