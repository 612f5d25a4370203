/*
 * Commits the shared store through save(), which skips unchanged data; resuming saves nothing.
 */
#include "platform/prefs/prefs_saver.h"

#include "platform/prefs/prefs_store.h"

namespace eng {

void PrefsSaver::onApplicationPause(bool paused) {
  if (paused) prefs().save();
}

void PrefsSaver::onQuit() { prefs().save(); }

}  // namespace eng
