#pragma once
// Stand-in for the calls the game makes into the phone's own code: toasts,
// the clipboard, activity calls and permission requests. Everything is
// recorded so tests can read it; toasts are kept for an overlay to draw.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct Toast {
  std::string text;
  double shownAt = 0;    // real time
  double expiresAt = 0;  // real time
};

class PhoneBridge {
 public:
  // A new toast replaces the one on show. Negative durations count as 0.
  static void showToast(const std::string& text, float seconds);
  // The toast still on show at the clock's current time.
  static std::optional<Toast> currentToast();
  static const std::vector<Toast>& toasts();  // every toast shown, in order

  // The real-time clock toasts are timed with; by default seconds of a steady
  // clock since the first use. The runner sets it to the engine's real time.
  static void setClock(std::function<double()> clock);

  // Through SDL when its video subsystem is up (the system clipboard), else in memory.
  static void setClipboard(const std::string& text);
  static std::string clipboard();

  static void callActivity(const std::string& methodName);
  static const std::vector<std::string>& activityCalls();

  // Recorded and granted at once.
  static void requestPermissions(const std::vector<std::string>& permissions);
  static const std::vector<std::vector<std::string>>& permissionRequests();
  static bool permissionGranted(const std::string& permission);

  // Forgets all records, the clipboard and the clock; for tests.
  static void reset();
};

}  // namespace eng
