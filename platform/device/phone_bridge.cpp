/*
 * Keeps every request in one BridgeState and reaches outside it only for the log, the clock and
 * SDL's clipboard. A toast goes both into the history and into the current slot, which is emptied
 * when currentToast() finds it expired, so no timer runs. Times come from now(), which prefers the
 * clock given to setClock().
 */
#include "platform/device/phone_bridge.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>

#include "platform/core/log.h"

namespace eng {
namespace {

// The first call fixes the zero point, so times count from first use.
double steadySeconds() {
  static const auto start = std::chrono::steady_clock::now();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct BridgeState {
  std::vector<Toast> toasts;
  std::optional<Toast> current;
  std::function<double()> clock;
  std::string clipboard;
  std::vector<std::string> activityCalls;
  std::vector<std::vector<std::string>> permissionRequests;
  std::vector<std::string> granted;
};
BridgeState& bridge() {
  static BridgeState s;
  return s;
}

double now() { return bridge().clock ? bridge().clock() : steadySeconds(); }

bool sdlVideoUp() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

void PhoneBridge::showToast(const std::string& text, float seconds) {
  double t = now();
  // Shown at 10 for 2.5 seconds, a toast expires at 12.5. A negative duration becomes 0, making
  // expiresAt equal shownAt.
  Toast toast{text, t, t + std::max(0.0f, seconds)};
  log::info("Toast: " + text);
  bridge().toasts.push_back(toast);
  bridge().current = toast;
}

std::optional<Toast> PhoneBridge::currentToast() {
  auto& cur = bridge().current;
  // The end is exclusive: at exactly expiresAt the toast is gone. The history keeps its copy.
  if (cur && now() >= cur->expiresAt) cur.reset();
  return cur;
}

const std::vector<Toast>& PhoneBridge::toasts() { return bridge().toasts; }

void PhoneBridge::setClock(std::function<double()> clock) { bridge().clock = std::move(clock); }

void PhoneBridge::setClipboard(const std::string& text) {
  // Stored whether or not SDL is up, so clipboard() has a value to fall back on.
  bridge().clipboard = text;
  if (sdlVideoUp() && SDL_SetClipboardText(text.c_str()) != 0)
    log::warning(std::string("PhoneBridge: clipboard not set: ") + SDL_GetError());
}

std::string PhoneBridge::clipboard() {
  if (sdlVideoUp()) {
    if (char* text = SDL_GetClipboardText()) {
      std::string s(text);
      // SDL allocated this text and the caller must release it with SDL_free, hence the copy
      // first.
      SDL_free(text);
      return s;
    }
  }
  return bridge().clipboard;
}

void PhoneBridge::callActivity(const std::string& methodName) {
  log::info("PhoneBridge: activity call " + methodName);
  bridge().activityCalls.push_back(methodName);
}

const std::vector<std::string>& PhoneBridge::activityCalls() { return bridge().activityCalls; }

void PhoneBridge::requestPermissions(const std::vector<std::string>& permissions) {
  // The request is kept as given, repeats included, while granted gains each name once: asking for
  // "a" twice adds one entry.
  bridge().permissionRequests.push_back(permissions);
  for (const auto& p : permissions)
    if (!permissionGranted(p)) bridge().granted.push_back(p);
}

const std::vector<std::vector<std::string>>& PhoneBridge::permissionRequests() {
  return bridge().permissionRequests;
}

bool PhoneBridge::permissionGranted(const std::string& permission) {
  const auto& g = bridge().granted;
  return std::find(g.begin(), g.end(), permission) != g.end();
}

void PhoneBridge::reset() { bridge() = BridgeState{}; }

}  // namespace eng
