#pragma once
// Runs the game: sets up the platform services for a window or a headless run,
// loads the first scene and steps frames until quit or --seconds.
#include "app/options.h"

namespace app {

int run(const Options& options);

}  // namespace app
