#pragma once
// The shell's answers to the screen framework's hooks (framework/game_hooks.h).

namespace framework_hooks {

// Installs them; the shell object does it when it wakes. Calling it again
// changes nothing.
void install();

}  // namespace framework_hooks
